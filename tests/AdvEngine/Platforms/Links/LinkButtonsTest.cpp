/*
 * Tests the buttons that lead out of the game, to a shop page, a support mail or the rating
 * question. The opener is replaced by a shell command that writes the address it receives to a
 * file, which Opened reads back. The rating answer lives in the profile, so profiles have to be
 * started before it is used, and again after a relaunch.
 */
#include "support/GameTest.h"

#include "AdvEngine/Platforms/Links/LinkButtons.h"
#include "AdvEngine/Platforms/Links/RateApp.h"
#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Services/Files/Settings.h"
#include "Engine/Services/Platform/Process.h"
#include "Engine/UI/Button.h"

#include <fstream>

using namespace VX;
using Target = PlatformsManager::Target;

namespace {

class LinkButtonsTest : public GameTest {
protected:
    void SetUp() override {
        // An empty scene will do, since the tests only ask whether it is loaded and call the
        // answers on the component itself.
        WriteScene("RateApp", R"({"RootObject": {"sceneType": "Interface"}})");
        Launch();
        StartProfiles();
        // Written aside and renamed, so that the file is never seen before it is whole.
        Desktop::SetOpener({"sh", "-c", R"(printf '%s' "$1" > "$0.part" && mv "$0.part" "$0")", opened.string()});
    }

    void StartProfiles() {
        bool ready = false;
        Profile::Init([&ready] { ready = true; });
        ASSERT_TRUE(StepUntil([&] { return ready; }, 5));
    }

    std::string Opened() {
        // Waits only while there is no file, and after a timeout the result is an empty string.
        // The file is not removed in between, so a second link within one test could read back as
        // the first.
        WaitUntil([this] { return std::filesystem::exists(opened); }, 10);
        std::ifstream file(opened);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    static int32_t Answer() { return Profile::LoadGlobalVar<int32_t>(RateApp::ProfileKey, true); }

    const std::filesystem::path opened = data.Path() / "opened.txt";
};

} // namespace

TEST_F(LinkButtonsTest, AStoreEntryWinsOverAPlatformEntryAndWithoutEitherTheButtonGoes) {
    // For "Both", the MicrosoftStore entry matches and beats the entry for platform 2.
    // "PlatformOnly" has an entry for platform 11 alone, so its object is hidden. "Empty" matches
    // platform 2 but has no address, so it stays visible with its button disabled.
    LoadScene(R"({"children": {
        "Both": {"OpenPlatformCustomURLOnClick": {
            "ShopCustomUrls": [{"Url": "https://shop.example/steam", "TypeShop": "Steam_Win"},
                               {"Url": "https://shop.example/ms", "TypeShop": "MicrosoftStore"}],
            "PlatformCustomUrls": [{"Url": "https://example.org/desktop", "TypePlatform": 2}]}},
        "PlatformOnly": {"OpenPlatformCustomURLOnClick": {
            "PlatformCustomUrls": [{"Url": "https://example.org/android", "TypePlatform": 11}]}},
        "Empty": {"Image": {}, "Button": {}, "OpenPlatformCustomURLOnClick": {
            "PlatformCustomUrls": [{"TypePlatform": 2}]}}}})");
    EXPECT_FALSE(Find("Test/PlatformOnly")->IsActiveSelf());
    EXPECT_TRUE(Find("Test/Empty")->IsActiveSelf()) << "shown, but it cannot be pressed";
    EXPECT_FALSE(Find<UI::Button>("Test/Empty")->IsInteractable());

    Find<OpenPlatformCustomURLOnClick>("Test/Both")->OnOpenWWWPath();
    EXPECT_EQ(Opened(), "https://shop.example/ms");
}

TEST_F(LinkButtonsTest, MailTextsAreEscapedWithSpacesAsPercentTwenty) {
    // A blank becomes %20 and a plus sign %2B, so the two cannot be confused: "1+1 & more" turns
    // into "1%2B1%20%26%20more".
    for (const auto& [text, escaped] : std::vector<std::pair<std::string, std::string>>{
             {"FEEDBACK/SUPPORT", "FEEDBACK%2FSUPPORT"},
             {"A question about the dam", "A%20question%20about%20the%20dam"},
             {"1+1 & more", "1%2B1%20%26%20more"}}) {
        EXPECT_EQ(OpenCustomEmailOnClick::MyEscapeURL(text), escaped);
    }
    EXPECT_THAT(OpenCustomEmailOnClick::MailBody(), testing::HasSubstr("\n\nDevice Type: Desktop\n\n"));

    // Without a support address nothing is opened.
    const Ref<SceneObject> button = LoadScene(R"({"Image": {}, "Button": {}, "ButtonBase": {}, "SendMail": {}})");
    button->GetComponent<SendMail>()->OnButtonClick();
    // The opener works in its own process, so the missing file means something only after a short
    // wait.
    StepSeconds(0.3);
    EXPECT_FALSE(std::filesystem::exists(opened));

    // The address is looked up at each press: the same button works now without its scene being
    // loaded again.
    ASSERT_TRUE(Settings::Set("supportMail", "help@example.org"));
    button->GetComponent<SendMail>()->OnButtonClick();
    EXPECT_THAT(Opened(),
                testing::StartsWith("mailto:help@example.org?subject=FEEDBACK%2FSUPPORT&body=Please%20Enter"));
}

TEST_F(LinkButtonsTest, EachRatingStageAsksOncePerInstallation) {
    const std::string stage1 = R"({"children": {"Ask": {"RateApp": {"sceneId": 1, "mDelay": 1}}}})";
    LoadScene(stage1);
    // Half of the one-second delay has passed here, so the question must not be up yet.
    StepSeconds(0.5);
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("RateApp")) << "it waits for its delay";
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("RateApp"); }, 3));
    // The state is stored when the question appears, before any answer, so a player who ignores it
    // is not asked for stage 1 again.
    EXPECT_EQ(Answer(), static_cast<int32_t>(RateApp::State::lateScene2)) << "showing it counts as later";
    EXPECT_EQ(RateApp::CurrentStage(), 1);

    Find<RateApp>("Test/Ask")->OnNeverClick();
    EXPECT_EQ(Answer(), static_cast<int32_t>(RateApp::State::never));
    // Puts back the state from before the "never" answer, because stage 2 can only be due from
    // there. It is saved before the relaunch so that the next run finds it.
    Profile::SaveGlobalVar(RateApp::ProfileKey, static_cast<int32_t>(RateApp::State::lateScene2), true);
    Profile::Save();
    Relaunch();
    StartProfiles();

    LoadScene(stage1);
    ASSERT_TRUE(StepUntil([] { return !Find("Test/Ask"); }, 3)) << "stage 1 was asked: it removes itself";
    LoadScene(R"({"children": {"Ask": {"RateApp": {"sceneId": 2}}}})", "Test2");
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("RateApp"); }, 3)) << "stage 2 is still due";
    // On stage 1 "later" leaves stage 2 to come, but no stage follows this one, so the answer is
    // stored as final.
    Find<RateApp>("Test2/Ask")->OnLateClick();
    EXPECT_EQ(Answer(), static_cast<int32_t>(RateApp::State::never)) << "later on the last stage is never";
}
