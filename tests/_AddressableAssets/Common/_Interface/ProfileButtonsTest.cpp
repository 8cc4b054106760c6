/*
 * Drives the naming panels and the profile list through real clicks and checks the profiles, the
 * stored variables and the scenes that follow. Each test starts the game with a set of profiles,
 * opens a panel, waits until input is accepted and presses controls found by their path. The
 * outcome is read from Profile and GameManager and from which scene gets loaded: the cutscene when
 * a name is accepted, a prompt when it is not. Loading takes several frames, so nearly every press
 * is followed by a bounded wait before anything is checked.
 */
#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileInfo.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileVars.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextField.h"
#include "Engine/UI/Toggle.h"
#include "support/InputDriver.h"

using namespace VX;
using Difficulty = GameManager::GameDifficulty;

namespace {

/// The shipped naming and profile panels, over an empty scene, with the new game's first cutscene.
class ProfileButtonsTest : public GameManagerFixture {
protected:
    ProfileButtonsTest() {
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
          {"$type": "Adv.advAction", "$name": "Mode", "_name": "HOModeSelect", "_sceneName": "Gate_Start"}]})");
        // The scenes get a fixed duration of 5 and no interface scene, which leaves time to see
        // the first one loaded after a press.
        for (const char* cutscene : {"Main_Intro_Full_Part1", "Main_Intro_Full_Part2"}) {
            WriteScene(cutscene, R"({"RootObject": {"sceneType": "Cutscene"},
                                     "advCutscene": {"FixedDuration": true, "Duration": 5, "InterfaceSceneName": ""}})");
        }
    }

    // Hides the fixture's Start and calls it first, because profiles are created in the running
    // game. They are made in the order given, and one frame passes before the test goes on.
    void Start(std::initializer_list<const char*> profiles = {}) {
        GameManagerFixture::Start();
        for (const char* name : profiles) Profile::CreateProfile(name);
        Step();
    }

    // A loaded panel may still have interaction locked, and a click would then be lost, so this
    // waits for the lock to open and gives four more frames. A failed assertion here only leaves
    // this helper; the calling test runs on.
    void Open(const char* panel) {
        ASSERT_NO_FATAL_FAILURE(OpenPanel(panel));
        ASSERT_TRUE(StepUntil([] { return InteractionLocker::Enabled(); }, 5));
        Step(4);
    }

    static std::string Paper(const char* panel, std::string_view control) {
        return std::string(panel) + "/Canvas/Frame/Paper/" + std::string(control);
    }
    static Ref<UI::TextField> Field(const char* panel) { return Find<UI::TextField>(Paper(panel, "Name")); }

    // Canvases of the run's 1280 x 720 screen show a unit as a pixel.
    void Press(std::string_view path) {
        // The click goes to the middle of the rectangle, not to the object's own position, which
        // may lie elsewhere. An object at (300, 200) with a local centre of (50, 0) is clicked at
        // (350, 200).
        const Ref<UI::RectTransform> rect = Find<UI::RectTransform>(path);
        input.Click(rect->Owner().Position2D() + rect->LocalRect().Center());
    }

    static bool ModeExecuted() {
        return Adv::advActionsManager::GetInstance()->GetAction("Gate_Start", "HOModeSelect")->IsExecuted();
    }

    // The driver is handed the fixture's Step, so that a click can advance the game by frames
    // while it is carried out.
    InputDriver input{[this] { Step(); }};
};

TEST_F(ProfileButtonsTest, TheNameFieldOffersTheFirstFreePlayerName) {
    // Taken names are matched without regard to case: PLAYER blocks "Player" and PLAYER1 blocks
    // "Player1", which leaves "Player2".
    Start({"PLAYER", "PLAYER1"});
    Open("NewProfile");
    EXPECT_EQ(Field("NewProfile")->GetText(), "Player2");
}

// What the player writes decides: a new name makes the profile and begins its game; an empty or taken one asks again.
TEST_F(ProfileButtonsTest, ANewProfileIsMadeOnlyOfAFreshName) {
    struct Case {
        const char* name;
        const char* typed;
        const char* opens;
        const char* created;
        const char* fieldAfter;
    };
    // The first name loses its outer spaces and is stored in capitals, so "  anna " becomes the
    // profile ANNA. A null in the created column marks a refusal; only then is the last column
    // compared, so "anna" there is not read. A name of spaces alone is trimmed to nothing, and the
    // field is left empty.
    for (const Case& test : {Case{"fresh", "  anna ", "Main_Intro_Full_Part1", "ANNA", "anna"},
                             Case{"taken in another case", "player", "ProfileExist", nullptr, "player"},
                             Case{"only spaces", "   ", "PromptEnterName", nullptr, ""}}) {
        SCOPED_TRACE(test.name);
        Start({"PLAYER"});
        // Counted after Start has made PLAYER, so a refused name must leave exactly this number.
        const int profiles = Profile::GetNumProfiles();
        Open("NewProfile");
        Field("NewProfile")->SetText(test.typed);
        Press(Paper("NewProfile", "Difficulty/Expert"));
        Press(Paper("NewProfile", "Begin"));
        ASSERT_TRUE(StepUntil([&] { return ScenesLoader::IsSceneLoaded(test.opens); }, 5));
        if (test.created) {
            EXPECT_EQ(Profile::GetSelectedProfile(), test.created);
            EXPECT_TRUE(Profile::IsGlobalVarExist(ProfileVars::PROFILE_NAMED_VAR, false));
            EXPECT_EQ(GameManager::Instance()->GetDifficulty(), Difficulty::Expert);
            EXPECT_EQ(GameManager::Instance()->GetDifficultyMG(), Difficulty::Expert);
            EXPECT_TRUE(ModeExecuted()) << "new profiles carry their finds";
        } else {
            EXPECT_EQ(Profile::GetNumProfiles(), profiles);
            EXPECT_EQ(Field("NewProfile")->GetText(), test.fieldAfter);
        }
        Quit();
    }
}

// Naming the profile in play: its own name in another case is no rename, another player's name is refused.
TEST_F(ProfileButtonsTest, NamingTheProfileInPlayKeepsItsOwnNameAndRefusesAnothers) {
    Start({"PLAYER", "ANNA"});
    Profile::SelectProfile("PLAYER");
    Step();
    // Remembered before the panel opens, to be compared once the profile has been named with no
    // difficulty toggle on.
    const Difficulty before = GameManager::Instance()->GetDifficulty();
    Open("RenameProfile");
    Field("RenameProfile")->SetText("anna");
    Press(Paper("RenameProfile", "Begin"));
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("ProfileExist"); }, 5));
    EXPECT_EQ(Profile::GetSelectedProfile(), "PLAYER");

    // The prompt has to be gone before Begin is pressed again, and unloading takes frames, hence
    // the wait.
    GameScenesManager::Instance()->UnloadByName("ProfileExist", false);
    ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("ProfileExist"); }, 5));
    // This matches the selected PLAYER except for case, so it is accepted: the game begins, and
    // the profile count and the selected name stay the same.
    Field("RenameProfile")->SetText("player");
    // With no difficulty chosen, the stored one stays.
    for (const char* toggle : {"Casual", "Hard", "Expert"})
        Find<UI::Toggle>(Paper("RenameProfile", std::string("Difficulty/") + toggle))->SetIsOnWithoutNotify(false);
    const int profiles = Profile::GetNumProfiles();
    Press(Paper("RenameProfile", "Begin"));
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Main_Intro_Full_Part1"); }, 5));
    EXPECT_EQ(Profile::GetSelectedProfile(), "PLAYER");
    EXPECT_EQ(Profile::GetNumProfiles(), profiles);
    EXPECT_TRUE(Profile::IsGlobalVarExist(ProfileVars::PROFILE_NAMED_VAR, false));
    EXPECT_EQ(GameManager::Instance()->GetDifficulty(), before);
}

// The list selects a profile by its plate and strikes another out only after asking; the one in play has no seal.
TEST_F(ProfileButtonsTest, TheProfilesListSelectsAndStrikesOutAfterAsking) {
    Start({"PLAYER", "ANNA"});
    Profile::SelectProfile("PLAYER");
    Step();
    Open("Profiles");
    const std::vector<ProfileInfo> listed = Profile::GetProfileInfos();
    // Rows are numbered from 1 in the order of the list, so the profile at index 0 is in Row1.
    // Both paths are worked out once and used again after ANNA is selected, which relies on the
    // rows keeping their places.
    const auto rowOf = [&](std::string_view name) {
        const auto at = std::ranges::find(listed, name, &ProfileInfo::ProfileName);
        return Paper("Profiles", "Row" + std::to_string(at - listed.begin() + 1));
    };
    const std::string anna = rowOf("ANNA");
    const std::string player = rowOf("PLAYER");
    EXPECT_FALSE(Find(player + "/Delete")->IsActiveSelf());
    EXPECT_TRUE(Find(anna + "/Delete")->IsActiveSelf());
    // The first row past the end must be hidden; with two profiles listed that is Row3.
    EXPECT_FALSE(Find(Paper("Profiles", "Row" + std::to_string(listed.size() + 1)))->IsActiveSelf());

    Press(anna);
    ASSERT_TRUE(StepUntil([] { return Profile::GetSelectedProfile() == "ANNA"; }, 2));
    Step(2);
    // PLAYER's seal was hidden while that profile was in play. Selecting ANNA brings it out, so
    // this press must come after the selection and the frames that refresh the rows.
    Press(player + "/Delete");
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("PromptDeleteProfile"); }, 5));
    ASSERT_TRUE(StepUntil([] { return InteractionLocker::Enabled(); }, 5));
    Step(2);
    Press("PromptDeleteProfile/Canvas/Frame/Paper/Strike");
    ASSERT_TRUE(StepUntil([] { return !Profile::IsProfileExist("PLAYER"); }, 2));
    EXPECT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("PromptDeleteProfile"); }, 2));
}

} // namespace
