/*
 * Checks how long the tutorial hint stays and what closes it: its own timer, a click on its seal,
 * a collection notification or a tap on a zone in the scene. Hints are shown through the game
 * object, which holds the current panel, and the fixture records the text ID passed to OnClose at
 * every closing. The HUD menu has to be loaded first, while a scene is loaded just for the tests
 * of the tap zone.
 */
#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/AdventureEngine/Tutorials/advTutorialPanel.h"
#include "AdvEngine/AdventureEngine/Tutorials/advTutorialPanel_Close.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "support/GameplayMenuContent.h"
#include "support/InputDriver.h"

using namespace VX;

namespace {

/// The shipped hint strip in a small HUD, with texts of known lengths: "Hint/Len_N" is N letters long.
class advTutorialPanelTest : public GameManagerFixture {
protected:
    void SetUp() override {
        // The JSON object is opened here, gains one member with a leading comma per length, and is
        // closed when the file is written.
        std::string terms = R"({"Hint/Short": "The drawer.")";
        for (int length : {0, 50, 60, 61, 75, 100, 200})
            terms += fmt::format(R"(, "Hint/Len_{}": "{}")", length, std::string(length, 'a'));
        WriteResource("Localization/English.json", terms + "}");
        WriteResource("Interface/Nativeui/Hud.json", GameplayMenuContent::kHudRoot);
        WriteResource("MenuComparer.json", GameplayMenuContent::Comparer("Hud", {}));
        Start();
        Adv::advGameplayMenuManager::Instance()->LoadComparerMenu();
        Adv::advTutorialPanel::OnClose.Add(Callback<std::string>([this](std::string text) { closed.push_back(text); }));
    }

    Ref<Adv::advTutorialPanel> Panel() const { return game->GetTutorialPanel(); }

    std::vector<std::string> closed;
};

// The expected times follow a line from 4 s at 50 letters to 8 s at 100 and stay flat outside it:
// 75 letters give 4 + 4 * 25 / 50 = 6 s, while 0 letters give 4 s and 200 give 8 s.
TEST_F(advTutorialPanelTest, AHintStandsLongerTheLongerItsText) {
    for (const auto& [length, seconds] :
         std::vector<std::pair<int, float>>{{0, 4}, {50, 4}, {75, 6}, {100, 8}, {200, 8}}) {
        EXPECT_FLOAT_EQ(game->ShowTutorialPanel(fmt::format("Hint/Len_{}", length), false), seconds) << length;
    }
    // A pending hint ignores its length and gets a time long enough to count as endless.
    EXPECT_FLOAT_EQ(game->ShowTutorialPanel("Hint/Short", true), 99999);
}

TEST_F(advTutorialPanelTest, EqualLengthLimitsMakeAStepInsteadOfDividingByZero) {
    ASSERT_TRUE(game->ShowTutorialPanel("Hint/Short", false) > 0);
    const Ref<Adv::advTutorialPanel> panel = Panel();
    // With both limits at 60, the share (length - min) / (max - min) would divide by zero. The
    // limit itself must give the short time, and one letter more the long one.
    panel->tutorialLenghtMin = panel->tutorialLenghtMax = 60;
    EXPECT_FLOAT_EQ(panel->SetText("Hint/Len_60", false), 4);
    EXPECT_FLOAT_EQ(panel->SetText("Hint/Len_61", false), 8);
}

TEST_F(advTutorialPanelTest, ATimedHintClosesItselfInGameTimeButNotWhilePaused) {
    game->ShowTutorialPanel("Hint/Short", false);
    // The hint of 11 letters stands for 4 s. The 3 s before the pause and the 1.2 s after it make
    // 4.2 s and close it; had the paused 3 s counted, it would have been gone at the first check.
    StepSeconds(3);
    vxApplication::SetPause(game, true);
    StepSeconds(3);
    EXPECT_TRUE(Panel());
    vxApplication::SetPause(game, false);
    StepSeconds(1.2);
    EXPECT_FALSE(Panel());
    EXPECT_EQ(closed, std::vector<std::string>{"Hint/Short"});

    // A pending hint waits for whatever closes it.
    game->ShowTutorialPanel("Hint/Short", true);
    StepSeconds(20);
    EXPECT_TRUE(Panel());
}

TEST_F(advTutorialPanelTest, TheSealOrACollectNotificationClosesTheHint) {
    game->ShowTutorialPanel("Hint/Short", true);
    Step(3);
    // This point is the seal's place on the screen, so it has to move with the strip's layout.
    InputDriver([this] { Step(); }).Click({968, 643});
    EXPECT_FALSE(Panel());
    EXPECT_EQ(closed.size(), 1u);

    game->ShowTutorialPanel("Hint/Len_50", true);
    // The reference is kept because the game no longer returns the panel once it is closed, and
    // Close is called on it again below.
    const Ref<Adv::advTutorialPanel> panel = Panel();
    Collection::OnItemNotificationBroadcast.Raise(nullptr);
    EXPECT_FALSE(Panel());
    // Closing again destroys nothing more, but still tells the listeners.
    panel->Close();
    EXPECT_EQ(closed, (std::vector<std::string>{"Hint/Short", "Hint/Len_50", "Hint/Len_50"}));
}

TEST_F(advTutorialPanelTest, ATapOnItsSceneZoneClosesTheHintAndIsUsedUp) {
    // The veil is loaded inactive, because its panel link can't be written in the scene and a zone
    // that wakes without it reports an error. The link is set first and the veil activated after.
    LoadScene(R"({"children": {
        "Camera": {"position": [640, 360, -10], "Camera": {}},
        "Veil": {"active": false, "position": [640, 300], "BoxCollider2D": {"Size": [1280, 400]},
                 "ClickableObject": {}, "advTutorialPanel_Close": {"MyClickable": "."}}}})");
    GestureManager::Instance();
    TouchManager::Instance();
    vxApplication::Instance();
    game->ShowTutorialPanel("Hint/Short", true);
    Find<Adv::advTutorialPanel_Close>("Test/Veil")->MyTutorialPanel = Panel();
    Find("Test/Veil")->SetActive(true);
    Step(3);
    const Ref<Adv::advTutorialPanel_Close> veil = Find<Adv::advTutorialPanel_Close>("Test/Veil");
    InputDriver([this] { Step(); }).Tap({640, 300});
    EXPECT_FALSE(Panel());
    // The handler's result tells whether the tap was consumed; false lets it through.
    EXPECT_FALSE(veil->ClickedHandler(nullptr)) << "with the hint gone, taps go on to the scene";
}

TEST_F(advTutorialPanelTest, AZoneWithoutItsLinksSaysSo) {
    // Both errors are expected before the load, since the zone reports its missing links while the
    // scene comes up.
    ExpectError("advTutorialPanel_Close Veil: MyClickable is not selected!");
    ExpectError("advTutorialPanel_Close Veil: MyTutorialPanel is not selected!");
    LoadScene(R"({"children": {"Veil": {"advTutorialPanel_Close": {}}}})");
}

} // namespace
