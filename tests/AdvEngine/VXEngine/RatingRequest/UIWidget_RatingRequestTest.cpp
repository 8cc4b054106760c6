/*
 * Enters a level that the rating settings list, lets the real prompt panel come up, clicks its
 * buttons through simulated input, and reads back the stored answer. The fixture writes the level
 * and settings before the game starts, then puts a recording script in place of the system's link
 * opener. A relaunch inside a test shows whether an answer outlives the run. The store page has to
 * be set before the level is entered, since without one the prompt ends at once.
 */
#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/RatingRequest/RatingRequestManagerV2.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Services/Files/Files.h"
#include "Engine/Services/Files/Settings.h"
#include "Engine/Services/Platform/Process.h"
#include "Engine/UI/Graphic.h"
#include "support/InputDriver.h"

using namespace VX;

namespace {

/// The shipped prompt panel at a level of its own; the store page, when set, goes to a recording opener.
class RatingPanelTest : public GameManagerFixture {
protected:
    void SetUp() override {
        WriteScene("Hall", R"({"RootObject": {}})");
        WriteResource("RateAppSettings.json", R"({"PackArray": [{"SceneName": "Hall"}]})");
        Start();
        // The shell sees the address as $0 and writes it to a side file that is then renamed. The
        // rename makes the final file appear complete, so a test that polls for its existence
        // cannot read half an address.
        Desktop::SetOpener({"/bin/sh", "-c",
                            "printf '%s' \"$0\" > '" + opened.string() + ".part' && mv '" + opened.string() +
                                ".part' '" + opened.string() + "'"});
    }

    void EnterHall() {
        GameScenesManager::Instance()->Load("Hall", /*isAdditive=*/true, /*manualRun=*/false,
                                            RootObject::SceneType::GameLevel, /*sync=*/false);
        ASSERT_TRUE(StepUntil([] { return bool(Find("Hall")); }));
        Step(3);
    }
    static bool PanelShown() { return ScenesLoader::IsSceneLoaded("RateApp"); }
    void Press(const char* button) {
        const Ref<UI::Graphic> plate = Find<UI::Graphic>(std::string("RateApp/Canvas/Frame/Paper/") + button);
        ASSERT_TRUE(plate);
        input.Click(Vec2(plate->WorldBounds().Center()));
    }
    // The tests read 1 after Now, 2 after Later, 5 after Never and 0 while nothing was answered.
    static int Answer() { return Profile::LoadGlobalVar<int32_t>("RateApp", /*bCommon=*/true); }

    const std::filesystem::path opened = data.Path() / "opened.txt";
    InputDriver input{[this] { Step(); }};
};

} // namespace

TEST_F(RatingPanelTest, RatingNowOpensTheStorePageAndEndsThePromptsForGood) {
    ASSERT_TRUE(Settings::Set("storePage", "https://store.example.org/mourn-vale"));
    EnterHall();
    ASSERT_TRUE(PanelShown());
    Press("Now");
    EXPECT_TRUE(StepUntil([] { return !PanelShown(); }));
    EXPECT_EQ(Answer(), 1);
    // The opener is a separate process, so its file may show up some frames after the panel has
    // closed.
    ASSERT_TRUE(StepUntil([this] { return std::filesystem::exists(opened); }, 5));
    EXPECT_EQ(Files::Read(opened).value_or(""), "https://store.example.org/mourn-vale");
    EXPECT_FALSE(game->RatingRequest()->CurrentSetting());

    Start(/*relaunch=*/true);
    EnterHall();
    // An absence cannot be waited for, so the level runs for two seconds to give a prompt time to
    // appear.
    StepSeconds(2);
    EXPECT_FALSE(PanelShown());
}

TEST_F(RatingPanelTest, LaterClosesThePanelAndAsksAgainInALaterRun) {
    ASSERT_TRUE(Settings::Set("storePage", "https://store.example.org/mourn-vale"));
    EnterHall();
    Press("Later");
    EXPECT_TRUE(StepUntil([] { return !PanelShown(); }));
    EXPECT_EQ(Answer(), 2);
    EXPECT_FALSE(std::filesystem::exists(opened));

    Start(/*relaunch=*/true);
    EnterHall();
    EXPECT_TRUE(StepUntil(&PanelShown));
    Press("Never");
    EXPECT_TRUE(StepUntil([] { return !PanelShown(); }));
    EXPECT_EQ(Answer(), 5);
}

TEST_F(RatingPanelTest, WithoutAStorePageThePromptEndsAtOnceUnanswered) {
    EnterHall();
    EXPECT_TRUE(StepUntil([] { return !PanelShown(); }));
    EXPECT_EQ(Answer(), 0);
    EXPECT_FALSE(game->RatingRequest()->CurrentSetting());
}
