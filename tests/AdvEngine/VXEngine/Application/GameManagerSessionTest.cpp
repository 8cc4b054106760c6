/*
 * Runs a launched game session frame by frame and checks its effects from outside: which queued
 * callbacks ran, what reached the profile files, which scenes were loaded. The tests start the
 * session through the fixture's Start, act on the game or the profile, let frames or game seconds
 * pass and then look. The first fixture starts the session in SetUp; the other two leave Start to
 * the test, because their resources have to be written before it. The tests about delayed saves
 * first make one save with a callback, since only the requests after it are held back.
 */
#include "GameManagerFixture.h"

#include "AdvEngine/AdventureEngine/Cutscenes/advCutscene.h"
#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/RatingRequest/RatingRequestManagerV2.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Services/Platform/Reachability.h"
#include "_AddressableAssets/Common/MainMenu.h"

#include <fstream>

using namespace VX;
using testing::ElementsAre;

namespace {

class GameManagerSessionTest : public GameManagerFixture {
protected:
    void SetUp() override { Start(); }

    /// Every profile file on disk, read whole.
    std::string ProfilesOnDisk() const {
        // The files are joined into one string, so a search tells that a text was written to some
        // profile, but not to which one.
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path())) {
            if (entry.path().extension() != ".pfl") continue;
            std::ifstream file(entry.path(), std::ios::binary);
            all.append(std::istreambuf_iterator<char>(file), {});
        }
        return all;
    }

    std::vector<int> ran;
    std::vector<std::string> texts;
};

TEST_F(GameManagerSessionTest, QueuedActionsRunOnePerFrameInTheirOrder) {
    for (int action = 1; action <= 3; ++action) {
        // The action number is captured by value, because the callbacks run in later frames, when
        // the loop variable is gone. The list is a fixture member and outlives them.
        game->RunOnMainThread.push_back(Callback<>([ran = &ran, action] { ran->push_back(action); }));
    }
    Step();
    EXPECT_THAT(ran, ElementsAre(1));
    Step(2);
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST_F(GameManagerSessionTest, SavesAfterTheFirstAreWrittenTogetherFiveSecondsLater) {
    Profile::Save(Callback<>());
    // Ten requests 0.1 s apart span about one second, well inside the delay. Each overwrites the
    // same variable, so "lit 9" can only come from a write made after the last of them.
    for (int request = 0; request < 10; ++request) {
        Profile::SaveGlobalVar("Lantern", "lit " + std::to_string(request), false);
        Profile::Save();
        StepSeconds(0.1);
    }
    EXPECT_EQ(ProfilesOnDisk().find("lit 9"), std::string::npos);
    // This makes about 6 s since the first request and 5.1 s since the last, enough whichever of
    // the two the delay is counted from.
    StepSeconds(5);
    EXPECT_NE(ProfilesOnDisk().find("lit 9"), std::string::npos);
}

TEST_F(GameManagerSessionTest, TheTimedSaveWaitsWhileTimeStands) {
    Profile::Save(Callback<>());
    Profile::SaveGlobalVar("Lantern", std::string("lit while time stands"), false);
    Profile::Save();
    Time::SetScale(0);
    // Ten seconds are twice the delay, so a timer that ignored the time scale would have written
    // by now.
    StepSeconds(10);
    EXPECT_EQ(ProfilesOnDisk().find("lit while time stands"), std::string::npos);
    Time::SetScale(1);
    // The full five seconds are allowed again, with half a second to spare, as none of the wait
    // may have counted while time stood.
    StepSeconds(5.5);
    EXPECT_NE(ProfilesOnDisk().find("lit while time stands"), std::string::npos);
}

TEST_F(GameManagerSessionTest, AWatchedCutsceneIsRecordedAsCompleted) {
    const Ref<Adv::advCutscene> cutscene =
        LoadScene(R"({"RootObject": {"sceneType": "Cutscene"}, "advCutscene": {"InterfaceSceneName": ""}})",
                  "Main_Intro")
            ->GetComponent<Adv::advCutscene>();
    Step();
    cutscene->CutsceneEnd(false);
    Step();
    // The variable's name is the scene's name with "_Completed" added, kept in the "Cutscenes"
    // group, so renaming the scene in the test changes what to look for.
    EXPECT_TRUE(Profile::IsLocalVarExist("Main_Intro_Completed", "Cutscenes"));
}

TEST_F(GameManagerSessionTest, APackageFileIsReadAndAMissingOneAnswersEmpty) {
    content.Write("package/Version/VersionInfo.json", R"({"VersionCode": 12})");
    const auto keep = [texts = &texts](std::string text) { texts->push_back(text); };
    game->GetFileFromAndroid("Version/VersionInfo.json", Callback<std::string>(keep));
    // The missing file is logged as an error, which has to be announced before the request. The
    // callback is still called, with an empty text, so a caller waiting for it is not left
    // hanging.
    ExpectError("Version/Missing.json");
    game->GetFileFromAndroid("Version/Missing.json", Callback<std::string>(keep));
    Step(2);
    EXPECT_THAT(texts, ElementsAre(R"({"VersionCode": 12})", ""));
}

TEST_F(GameManagerSessionTest, OnlyTheFirstStartOfTheMenuPicksThePlatformsInputMethod) {
    const Ref<vxInputManager> input = vxInputManager::Instance();
    // The gamepad is made active first, so that the menu's switch to the mouse shows as a change.
    input->SetIsGamepadActive(true);
    ASSERT_TRUE(input->IsGamepadActive());
    QV1::MainMenu::OnMainMenuStart.Raise();
    EXPECT_TRUE(input->IsMouseActive());
    EXPECT_FALSE(input->IsGamepadActive());

    // The player's choice after the first start must survive: a second start that picked again
    // would bring the mouse back.
    input->SetIsGamepadActive(true);
    QV1::MainMenu::OnMainMenuStart.Raise();
    EXPECT_TRUE(input->IsGamepadActive());
    EXPECT_TRUE(GameManager::IsMenuLoad());
}

TEST_F(GameManagerSessionTest, AMobilePlayerOfflineIsOfferedCloudSavesOnce) {
    WriteScene("CloudDialogue", R"({"RootObject": {"sceneType": "Interface"}})");
    PlatformsManager::UseFactory(PlatformsManager::Target::Android);
    Network::OverrideReachability(Reachability::None);

    QV1::MainMenu::OnMainMenuStart.Raise();
    // The offer does not come at once: it is still absent after two seconds and must appear within
    // the next two.
    StepSeconds(2);
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("CloudDialogue", true));
    StepUntil([] { return static_cast<bool>(ScenesLoader::GetLoadedScene("CloudDialogue")); }, 2);
    EXPECT_TRUE(GameManager::IsMenuLoad());

    // The dialogue is removed first, otherwise the last check would find the old one instead of a
    // second offer.
    GameScenesManager::Instance()->UnloadByName("CloudDialogue", true);
    Step(3);
    QV1::MainMenu::OnMainMenuStart.Raise();
    // Four seconds cover the whole span in which the first offer was allowed to appear.
    StepSeconds(4);
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("CloudDialogue", true));
}

} // namespace

namespace {

/// The session closes the profiles at quit and the application object saves them; whichever the engine asks first, a
/// change made just before quit comes back.
class GameManagerQuitTest : public GameManagerFixture, public testing::WithParamInterface<const char*> {};

TEST_P(GameManagerQuitTest, AChangeJustBeforeQuitComesBack) {
    WriteResource("SingletonsList.json", GetParam());
    WriteResource("Application.json", R"({"vxApplicationParams": {"SaveCompanyName": "Vale Works",
        "SaveProductName": "Mourn Vale"}})");
    Start();
    Profile::Save(Callback<>());
    Profile::SaveGlobalVar("Lantern", std::string("lit before quit"), false);
    // No frame is stepped between this request and the relaunch, so the timed save cannot have
    // written the change; only the work done at quit can.
    Profile::Save();
    Start(/*relaunch=*/true);
    EXPECT_EQ(Profile::LoadGlobalVar<std::string>("Lantern", false), "lit before quit");
}

INSTANTIATE_TEST_SUITE_P(
    EitherOrder, GameManagerQuitTest,
    testing::Values(R"({"$type": "SingletonsList", "Singletons": ["VX.GameManager", "VX.vxApplication"]})",
                    R"({"$type": "SingletonsList", "Singletons": ["VX.vxApplication", "VX.GameManager"]})"));

} // namespace

namespace {

class GameManagerRateAppTest : public GameManagerFixture {};

TEST_F(GameManagerRateAppTest, TheRateAppPromptGetsItsSettingsFromTheResource) {
    // The two entries differ in every field, the flag included, so a mixed-up order or a flag left
    // at one value would show.
    WriteResource("RateAppSettings.json", R"({"PackArray": [
        {"SceneName": "Hall", "WaitActionName": "Drawer", "ExecuteActionName": "Door", "IsShowed": false},
        {"SceneName": "Cellar", "WaitActionName": "Lamp", "ExecuteActionName": "Gate", "IsShowed": true}]})");
    Start();
    const auto& settings = game->RatingRequest()->Settings();
    ASSERT_EQ(settings.size(), 2u);
    EXPECT_EQ(settings[0].SceneName, "Hall");
    EXPECT_EQ(settings[0].ExecuteActionName, "Door");
    EXPECT_TRUE(settings[1].IsShowed);
    EXPECT_EQ(settings[1].WaitActionName, "Lamp");
}

} // namespace
