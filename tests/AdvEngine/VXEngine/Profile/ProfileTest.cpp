/*
 * Drives the static Profile calls through saving, relaunching, temporary mode, reset and deletion,
 * with the files kept below the test's own data folder. StartProfiles gives back how often the
 * ready callback ran, so a result of 1 also proves that loading finished within its three steps.
 * The Load calls show what is held in memory, while ReadProfile parses the file on disk, and
 * comparing the two tells whether a save was really written. A relaunch is used where a value must
 * be shown to come from the files.
 */
#include "AdvEngine/VXEngine/Profile/ProfileFixture.h"

using namespace VX;

namespace {

using ProfileTest = ProfileFixture;

TEST_F(ProfileTest, EveryKindOfVariableComesBackExactlyAfterARelaunch) {
    ASSERT_EQ(StartProfiles(), 1);
    const ProfileDate when = *ProfileDate::ParseIso("2025-03-09T21:15:30.125+01:00");
    Profile::SaveGlobalVar("flag", true, false);
    Profile::SaveGlobalVar("count", -42, false);
    Profile::SaveGlobalVar("ratio", 0.3f, false);
    // A float with no fraction must still load as a float after the trip through the file, not
    // turn into the integer 2.
    Profile::SaveGlobalVar("whole", 2.0f, false);
    Profile::SaveGlobalVar("name", std::string("Mira Åsvik"), false);
    // An empty ProfileText is a value of its own: after the relaunch the variable exists and loads
    // as nullopt, unlike one that was never saved.
    Profile::SaveGlobalVar("none", ProfileText(), false);
    Profile::SaveGlobalVar("when", when, false);
    // Text shaped like a date must stay text, so the file has to keep the two types apart instead
    // of judging by the look of the value.
    Profile::SaveGlobalVar("looks like a date", std::string("2025-03-09T21:15:30"), false);
    // With true as the last argument the value goes to the common variables instead of the
    // selected profile's own, so both stores make the round trip.
    Profile::SaveGlobalVar("Volume", 0.75f, true);
    Profile::SaveGlobalVar("Language", "German", true);
    Profile::SaveLocalVar("door_open", true, "Intro_Room");
    Profile::SaveLocalVar("tries", 3, "Intro_Room");
    Profile::SaveLocalVar("angle", 12.5f, "Intro_Room");
    Profile::SaveLocalVar("held", "key", "_advInventory_");
    bool saved = false;
    // A Save with a callback finishes before it returns: the flag is checked with no Step in
    // between.
    Profile::Save(Engine::Callback<>([&] { saved = true; }));
    ASSERT_TRUE(saved);

    ASSERT_EQ(StartProfiles(/*relaunch=*/true), 1);
    EXPECT_EQ(Profile::GetSelectedProfile(), "player");
    EXPECT_TRUE(Profile::LoadGlobalVar<bool>("flag", false));
    EXPECT_EQ(Profile::LoadGlobalVar<int>("count", false), -42);
    EXPECT_EQ(Profile::LoadGlobalVar<float>("ratio", false), 0.3f);
    EXPECT_EQ(Profile::LoadGlobalVar<float>("whole", false), 2.0f);
    EXPECT_EQ(Profile::LoadGlobalVar<std::string>("name", false), "Mira Åsvik");
    EXPECT_TRUE(Profile::IsGlobalVarExist("none", false));
    EXPECT_EQ(Profile::LoadGlobalVar<ProfileText>("none", false), std::nullopt);
    EXPECT_EQ(Profile::LoadGlobalVar<ProfileDate>("when", false), when);
    EXPECT_EQ(Profile::LoadGlobalVar<std::string>("looks like a date", false), "2025-03-09T21:15:30");
    EXPECT_EQ(Profile::LoadGlobalVar<float>("Volume", true), 0.75f);
    EXPECT_EQ(Profile::LoadGlobalVar<std::string>("Language", true), "German");
    EXPECT_TRUE(Profile::LoadLocalVar<bool>("door_open", "Intro_Room"));
    EXPECT_EQ(Profile::LoadLocalVar<int>("tries", "Intro_Room"), 3);
    EXPECT_EQ(Profile::LoadLocalVar<float>("angle", "Intro_Room"), 12.5f);
    EXPECT_EQ(Profile::LoadLocalVar<std::string>("held", "_advInventory_"), "key");
    // A stored float asked for as an int throws instead of being rounded, so callers must load
    // with the type they saved.
    EXPECT_THROW(Profile::LoadGlobalVar<int>("ratio", false), ProfileCastError);
}

TEST_F(ProfileTest, TheConversionIsOverOnceTheProfilesAreLoaded) {
    ASSERT_EQ(StartProfiles(), 1);
    // The -1 is a marker: if the call wrote any progress while no conversion runs, the last check
    // would see it.
    float progress = -1;
    EXPECT_FALSE(Profile::IsConvertedProcess(progress));
    EXPECT_EQ(progress, -1);
}

// Each round cuts one save at a different write step. In round 0 the file holds 0 and the save of
// 1 is cut, so the relaunch may find 0 or 1 but no broken or missing profile. The closing save
// then stores 1, which gives round 1 a known old value.
TEST_F(ProfileTest, ASaveCutOffAtAnyStepLeavesTheOldProgressOrTheNew) {
    ASSERT_EQ(StartProfiles(), 1);
    Profile::SaveLocalVar("chapter", 0, "Story");
    Profile::Save(Engine::Callback<>([] {}));
    AllowErrors("could not be saved");
    for (int step = 0; step < Engine::Files::kWriteStepCount; ++step) {
        Profile::SaveLocalVar("chapter", step + 1, "Story");
        {
            // The inner block limits the fault to this one save; the relaunch and the repeated
            // save after it must run without it.
            const Engine::Files::WriteFault powerCut(Engine::Files::WriteStep(step), /*crash=*/true);
            Profile::Save(Engine::Callback<>([] {}));
        }
        ASSERT_EQ(StartProfiles(/*relaunch=*/true), 1) << step;
        EXPECT_EQ(Profile::GetSelectedProfile(), "player") << step;
        const int chapter = Profile::LoadLocalVar<int>("chapter", "Story");
        EXPECT_TRUE(chapter == step || chapter == step + 1) << step << ": " << chapter;
        // Whatever the cut left, the next run's save goes through.
        Profile::SaveLocalVar("chapter", step + 1, "Story");
        Profile::Save(Engine::Callback<>([] {}));
    }
}

// Profile::Init is left out on purpose here. Writes are dropped, and reads answer with defaults:
// 0, false, an empty name and no profiles.
TEST_F(ProfileTest, VariablesBeforeTheProfilesAreLoadedAreHarmless) {
    EnsureLaunched();
    Profile::Save();
    Profile::SaveGlobalVar("a", 1, false);
    EXPECT_EQ(Profile::LoadGlobalVar<int>("a", false), 0);
    EXPECT_FALSE(Profile::IsLocalVarExist("a", "Hall"));
    EXPECT_EQ(Profile::GetSelectedProfile(), "");
    EXPECT_EQ(Profile::GetNumProfiles(), 0);
}

TEST_F(ProfileTest, TemporaryModeKeepsAReplayAwayFromTheSavedData) {
    ASSERT_EQ(StartProfiles(), 1);
    Profile::SaveLocalVar("door_open", true, "Hall");
    std::vector<std::string> switches;
    // Records the name announced at each switch. Entering temporary mode announces an empty name,
    // also when it is entered twice in a row, and leaving it announces the real profile again.
    Profile::OnProfileTempModeSwitch.Add([&](const std::string& name) { switches.push_back(name); });

    Profile::SetTempProfileMode(true);
    EXPECT_TRUE(Profile::TempProfileMode());
    EXPECT_FALSE(Profile::IsLocalVarExist("door_open", "Hall"));
    EXPECT_TRUE(Profile::LoadGlobalVar<bool>("EAddressablesPackType.Part1", true)) << "packs count as present";
    Profile::SaveLocalVar("door_open", false, "Hall");
    // Common variables are diverted as well, so this Volume must be gone once the mode ends.
    Profile::SaveGlobalVar("Volume", 0.1f, true);
    Profile::SetTempProfileMode(true);
    EXPECT_FALSE(Profile::IsLocalVarExist("door_open", "Hall")) << "each switch starts the temporary data afresh";

    Profile::SetTempProfileMode(false);
    EXPECT_TRUE(Profile::LoadLocalVar<bool>("door_open", "Hall"));
    EXPECT_FALSE(Profile::IsGlobalVarExist("Volume", true));
    EXPECT_EQ(switches, (std::vector<std::string>{"", "", "player"}));
}

// Save without a callback only notes that a save is wanted once an earlier save has started the
// waiting time, whereas Save with a callback writes at once.
TEST_F(ProfileTest, AfterTheFirstSaveRequestsOnlyAskForTheTimedSave) {
    ASSERT_EQ(StartProfiles(), 1);
    EXPECT_TRUE(Profile::IsWaitingSave()) << "the start-up already saved the new default profile";
    EXPECT_FALSE(Profile::IsWantToSave());
    Profile::SaveGlobalVar("progress", 1, false);
    // Counted before the requests, so that the save made at start-up does not disturb the
    // comparison.
    const int saves = CountLogged("--------------> save");
    Profile::Save();
    Profile::Save();
    EXPECT_TRUE(Profile::IsWantToSave());
    EXPECT_EQ(CountLogged("--------------> save"), saves);
    // The file still answers 0, the default for a missing int, although memory already holds 1.
    EXPECT_EQ(ReadProfile(Profile::GetSelectedProfileId())->ProfileVars.Get<int>("progress"), 0);

    bool saved = false;
    Profile::Save(Engine::Callback<>([&] { saved = true; }));
    EXPECT_TRUE(saved);
    EXPECT_EQ(ReadProfile(Profile::GetSelectedProfileId())->ProfileVars.Get<int>("progress"), 1);
}

TEST_F(ProfileTest, SavingStillWorksAfterTheProfilesWereClosed) {
    ASSERT_EQ(StartProfiles(), 1);
    Profile::SaveLocalVar("door_open", true, "Hall");
    // Closing must not discard what is in memory, since the save that follows still has to write
    // door_open.
    Profile::Close();
    bool saved = false;
    Profile::Save(Engine::Callback<>([&] { saved = true; }));
    EXPECT_TRUE(saved);
    EXPECT_TRUE(ReadProfile(Profile::GetSelectedProfileId())->IsExistProfileLocalVars("Hall", "door_open"));
}

TEST_F(ProfileTest, ResetEmptiesTheProfileAndMarksItNamed) {
    ASSERT_EQ(StartProfiles(), 1);
    Profile::SaveLocalVar("door_open", true, "Hall");
    Profile::SaveGlobalVar("GameDifficulty", 2, false);
    Profile::Save(Engine::Callback<>([] {}));
    std::vector<std::string> resets;
    Profile::OnProfileReseted.Add([&](const std::string& name) { resets.push_back(name); });
    Profile::Reset();
    Step();
    EXPECT_FALSE(Profile::IsLocalVarExist("door_open", "Hall"));
    EXPECT_FALSE(Profile::IsGlobalVarExist("GameDifficulty", false));
    EXPECT_TRUE(Profile::LoadGlobalVar<bool>("ProfileNamed", false));
    EXPECT_TRUE(Profile::IsProfileLoaded());
    EXPECT_EQ(resets, std::vector<std::string>{"player"});
    // Reset changes memory alone. The file keeps the old variables until a later save replaces
    // them.
    EXPECT_TRUE(ReadProfile(Profile::GetSelectedProfileId())->IsExistProfileLocalVars("Hall", "door_open"))
        << "nothing is written by it";
}

TEST_F(ProfileTest, TheDeletePromptDeletesTheRememberedProfileOnce) {
    ASSERT_EQ(StartProfiles(), 1);
    // No name has been remembered yet, so the prompt must leave the single profile in place.
    Profile::OnPromptDeleteProfile();
    EXPECT_EQ(Profile::GetNumProfiles(), 1);
    Profile::SetDeleteProfileName("player");
    Profile::OnPromptDeleteProfile();
    Step();
    EXPECT_EQ(Profile::GetNumProfiles(), 0);
    // Deleting the selected and last profile leaves no selection; no replacement is made.
    EXPECT_EQ(Profile::GetSelectedProfile(), "");
}

} // namespace
