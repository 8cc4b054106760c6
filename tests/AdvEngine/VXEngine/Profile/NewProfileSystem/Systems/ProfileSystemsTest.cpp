/*
 * Tests the profile system as a whole through the Profile facade, on real files: start-up,
 * creating, selecting, renaming, deleting, adding cloud copies and exporting, also with damaged
 * files and a disk that refuses writes. A test usually prepares files, starts the profiles, acts
 * and then steps frames until the delayed endings have run. It then compares what the facade says
 * with what the files hold, and a relaunch shows what really reached the disk. Facade events are
 * recorded as text where their order or their absence matters.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Systems/ProfileSystems.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/ProfileSavers_Base.h"

#include "AdvEngine/VXEngine/Profile/ProfileFixture.h"

using namespace VX;
using Engine::Files::WriteFault;
using Engine::Files::WriteStep;
using testing::ElementsAre;

namespace {

// Adds to the fixture a recorder for facade events and wrappers that wait for the delayed answers
// of Profile.
class ProfileSystemsTest : public ProfileFixture {
protected:
    /// Every facade event as "Event:name", in order.
    void RecordEvents() {
        // Only events after this call are recorded, so tests that are not about start-up call it
        // once the profiles are running.
        Profile::OnProfileCreated.Add([this](const std::string& name) { events.push_back("Created:" + name); });
        Profile::OnProfileSelected.Add([this](const std::string& name) { events.push_back("Selected:" + name); });
        Profile::OnProfileDeleted.Add([this](const std::string& name) { events.push_back("Deleted:" + name); });
        Profile::OnProfileUpdate.Add([this] { events.push_back("Update"); });
    }
    bool Create(const std::string& name) {
        // The optional keeps "no answer yet" apart from "answered false"; with a plain bool the
        // wait could not end on a failure.
        std::optional<bool> result;
        Profile::CreateProfile(name, [&](bool created) { result = created; });
        StepUntil([&] { return result.has_value(); });
        return result.value_or(false);
    }
    // Tells only that the callback ran, not that the selection changed: a refused selection calls
    // back too. Tests have to check the selected profile separately.
    bool Select(const std::string& name) {
        bool called = false;
        Profile::SelectProfile(name, [&] { called = true; });
        StepUntil([&] { return called; }, 2);
        return called;
    }
    static std::string GuidOf(std::string_view name) { return Profile::GetProfileSystems()->GetGuidByName(name); }
    /// A profile as the cloud copies hand it over.
    static std::shared_ptr<ProfileData> CloudProfile(std::string name, std::string guid = ProfileGuids::NewGuid()) {
        auto data = std::make_shared<ProfileData>(std::move(name), std::move(guid), "other device");
        // Marks the copy as named by its player. An unnamed current profile gives way to an added
        // one, so the flag matters to the tests that add profiles.
        data->ProfileVars.Set("ProfileNamed", true);
        data->AddLocalVars("Intro_Room").Set("door_open", true);
        return data;
    }

    std::vector<std::string> events;
};

// With an empty folder the start makes the default profile, lists it, selects it and writes both
// its file and the common file. The events come in that order, creation before selection.
TEST_F(ProfileSystemsTest, AFirstStartMakesSavesAndSelectsThePlayerProfile) {
    RecordEvents();
    ASSERT_EQ(StartProfiles(), 1);
    EXPECT_THAT(ListedNames(), ElementsAre("player"));
    EXPECT_EQ(Profile::GetSelectedProfile(), "player");
    EXPECT_FALSE(Profile::IsProfileLoaded()) << "not named by the player yet";
    EXPECT_EQ(ReadProfile(Profile::GetSelectedProfileId())->FileName, "player");
    EXPECT_EQ(ReadProfile("common_info")->ProfileVars.Get<std::string>("Profiles_CurrentProfile"), "player");
    EXPECT_THAT(events, ElementsAre("Created:player", "Update", "Selected:player"));

    // The time adds up over the updates: 10.9 stays below the limit, 0.2 more makes 11.1 and
    // passes it. The further 20 must not log a second time.
    Profile::Update(10.9f);
    EXPECT_EQ(CountLogged("Watch Dog Closed"), 0);
    Profile::Update(0.2f);
    Profile::Update(20);
    EXPECT_EQ(CountLogged("Watch Dog Closed"), 1);

    ASSERT_EQ(StartProfiles(/*relaunch=*/true), 1);
    Profile::Update(20);
    EXPECT_EQ(CountLogged("Watch Dog Closed"), 1) << "only a start without a common file arms it";
}

// When a GameManager exists, the endings of profile calls wait in its RunOnMainThread queue and
// one is taken per frame. The calls themselves therefore raise no event and run no callback.
TEST_F(ProfileSystemsTest, WithTheSessionTheEndingsComeFromItsQueueOnePerFrame) {
    // This list is what brings the GameManager into the launched game; the other tests here run
    // without it.
    WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": ["VX.GameManager"]})");
    EnsureLaunched();
    const Engine::Ref<GameManager> game = GameManager::Instance();
    ASSERT_TRUE(StepUntil([&] { return game->AchievementsWorker() != nullptr; }, 5)) << "the session's ready step";
    EXPECT_EQ(Profile::GetSelectedProfile(), "player");
    EXPECT_TRUE(std::filesystem::exists(FileOf(Profile::GetSelectedProfileId())));

    RecordEvents();
    bool created = false;
    Profile::CreateProfile("Ada", [&](bool result) { created = result; });
    EXPECT_TRUE(events.empty()) << "nothing inside the call";
    // One queued entry carries the whole ending of the creation: both events and the callback come
    // in a single step.
    EXPECT_EQ(game->RunOnMainThread.size(), 1u);
    Step();
    EXPECT_THAT(events, ElementsAre("Created:Ada", "Update"));
    EXPECT_TRUE(created);

    bool selected = false;
    Profile::SelectProfile("player", [&] { selected = true; });
    EXPECT_FALSE(selected);
    StepUntil([&] { return selected; }, 1);
    EXPECT_THAT(events, ElementsAre("Created:Ada", "Update", "Selected:player"));

    // A deletion selects the first remaining profile, and only a turn later tells that the deleted one is gone.
    events.clear();
    Profile::DeleteProfile("Ada");
    // One entry for the selection and one for the end of the deletion. "player" is already
    // selected here, yet its selection is announced again.
    EXPECT_EQ(game->RunOnMainThread.size(), 2u);
    Step();
    EXPECT_THAT(events, ElementsAre("Selected:player"));
    Step();
    EXPECT_THAT(events, ElementsAre("Selected:player", "Deleted:Ada"));
}

// The common file stores the selection by name. It is honoured if a listed profile has that name,
// otherwise the first of the list is taken.
TEST_F(ProfileSystemsTest, TheStoredSelectionIsLoadedAndAnUnlistedOneFallsBackToTheFirst) {
    WriteProfile("Ada");
    WriteProfile("Mira", ProfileGuids::NewGuid(), [](ProfileData& p) { p.ProfileVars.Set("chapter", 2); });
    WriteCommon([](ProfileData& c) { c.ProfileVars.Set("Profiles_CurrentProfile", std::string("Mira")); });
    ASSERT_EQ(StartProfiles(), 1);
    EXPECT_EQ(Profile::GetSelectedProfile(), "Mira");
    EXPECT_EQ(Profile::LoadGlobalVar<int>("chapter", false), 2);

    // Puts a name that no profile has into the common file, which has to be written before the
    // relaunch reads it.
    Profile::SaveGlobalVar("Profiles_CurrentProfile", std::string("Ghost"), true);
    Profile::SaveCommon();
    ASSERT_EQ(StartProfiles(/*relaunch=*/true), 1);
    // The ids are random, so which profile comes first is not known beforehand and the list itself
    // is asked.
    EXPECT_EQ(Profile::GetSelectedProfile(), ListedNames().front());
}

// A cut-off profile and an unreadable common file, neither with a previous copy, must not stop the
// start. Both are set aside, and the whole profile is selected although the stored selection is
// lost.
TEST_F(ProfileSystemsTest, DamagedFilesAreLoggedKeptAndTheGameStillStarts) {
    WriteProfile("Mira", ProfileGuids::NewGuid(), [](ProfileData& p) { p.ProfileVars.Set("chapter", 3); });
    const std::string damaged = ProfileGuids::NewGuid();
    (void)Engine::Files::WriteDurably(FileOf(damaged), R"({"FileName": "Ada", "ProfileVars": {"Vars": {"a": )");
    (void)Engine::Files::WriteDurably(FileOf("common_info"), "\x01\x02 not json");
    ExpectError("is damaged", 2);
    ASSERT_EQ(StartProfiles(), 1);
    EXPECT_THAT(ListedNames(), ElementsAre("Mira"));
    EXPECT_EQ(Profile::GetSelectedProfile(), "Mira");
    EXPECT_EQ(Profile::LoadGlobalVar<int>("chapter", false), 3);
    EXPECT_EQ(Engine::Files::Read(ProfilesFolder() / (damaged + ".pfl.damaged")),
              R"({"FileName": "Ada", "ProfileVars": {"Vars": {"a": )");
    // Writes a new common file under the freed name; the damaged one kept beside it has to stay as
    // it was.
    Profile::Save(Engine::Callback<>([] {}));
    EXPECT_EQ(Engine::Files::Read(ProfilesFolder() / "common_info.pfl.damaged"), "\x01\x02 not json");
    EXPECT_EQ(ReadProfile("common_info")->ProfileVars.Get<std::string>("Profiles_CurrentProfile"), "Mira");
}

// A profile that no longer reads is not replaced by a new one: it is set aside, and the copy that its last write
// replaced is played in its place, once the file itself is read again.
TEST_F(ProfileSystemsTest, AProfileThatCannotBeReadGivesWayToItsPreviousCopy) {
    EnsureLaunched();
    ProfileSavers_Base saver(SaveFolder());
    ProfileData ada("Ada", ProfileGuids::NewGuid(), "device");
    // Two saves leave chapter 2 in the file and chapter 1 in its previous copy. The value read
    // later thus tells which of the two was played.
    for (const int chapter : {1, 2}) {
        ada.ProfileVars.Set("chapter", chapter);
        saver.Save(ada, ada.FileName, ada.FileGuid, {});
    }
    const std::filesystem::path file = FileOf(ada.FileGuid);
    (void)Engine::Files::WriteDurably(file, "{ cut off");
    ExpectError("is damaged");
    ASSERT_EQ(StartProfiles(), 1);
    EXPECT_THAT(ListedNames(), ElementsAre("Ada")) << "no new profile takes its place";
    EXPECT_EQ(Profile::GetSelectedProfile(), "Ada");
    EXPECT_EQ(Profile::LoadGlobalVar<int>("chapter", false), 1);
    EXPECT_EQ(Engine::Files::Read(file.string() + ".damaged"), "{ cut off");
    // Restoring is not just a matter of memory: the copy is written back as the profile's file, so
    // the next start needs no repair.
    EXPECT_EQ(ReadProfile(ada.FileGuid)->ProfileVars.Get<int>("chapter"), 1) << "the copy is back in its place";
    EXPECT_EQ(CountLogged(fmt::format("The previous copy of {}.pfl is loaded in its place", ada.FileGuid)), 1);
    // The saver notes the names of files it restored, with their extension, until they are taken.
    EXPECT_THAT(ProfileSavers_Base::TakeRestoredFiles(), ElementsAre(ada.FileGuid + ".pfl"));

    // Nothing that lists the folder sees a previous copy.
    for (const auto& [name, bytes] : saver.GetProfileFiles()) EXPECT_THAT(name, testing::EndsWith(".pfl"));
    ASSERT_EQ(StartProfiles(/*relaunch=*/true), 1);
    EXPECT_THAT(ListedNames(), ElementsAre("Ada"));
    EXPECT_EQ(CountLogged("is loaded in its place"), 1) << "the second start finds the file whole";
}

// The same way back for the common file, which here carries both the selection and a setting.
TEST_F(ProfileSystemsTest, ACommonFileThatCannotBeReadGivesWayToItsPreviousCopy) {
    ASSERT_EQ(StartProfiles(), 1);
    ASSERT_TRUE(Create("Ada"));
    ASSERT_TRUE(Select("Ada"));
    Profile::SaveGlobalVar("Volume", 0.25f, /*bCommon=*/true);
    // This save and the one made by Quit both hold the volume and the selection. The previous copy
    // therefore has them too when the file itself is overwritten below.
    Profile::Save(Engine::Callback<>([] {}));
    const std::filesystem::path common = FileOf("common_info");
    Quit(); // Which saves once more.
    (void)Engine::Files::WriteDurably(common, "\x01\x02 not json");
    ExpectError("is damaged");
    ASSERT_EQ(StartProfiles(/*relaunch=*/true), 1);
    EXPECT_EQ(Profile::GetSelectedProfile(), "Ada");
    EXPECT_EQ(Profile::LoadGlobalVar<float>("Volume", true), 0.25f);
    EXPECT_EQ(Engine::Files::Read(ProfilesFolder() / "common_info.pfl.damaged"), "\x01\x02 not json");
    EXPECT_THAT(ProfileSavers_Base::TakeRestoredFiles(), ElementsAre("common_info.pfl"));
}

// A number where the selected name should be must not stop the start; the listed profile is taken
// as if no selection were stored.
TEST_F(ProfileSystemsTest, AHostileCommonSelectionIsPassedOver) {
    WriteProfile("Mira");
    WriteCommon([](ProfileData& c) { c.ProfileVars.Set("Profiles_CurrentProfile", 5); });
    ASSERT_EQ(StartProfiles(), 1);
    EXPECT_EQ(Profile::GetSelectedProfile(), "Mira");
}

// When the disk refuses the first profile, the game starts all the same with a profile that lives
// in memory. It is listed and selected and takes variables like any other.
TEST_F(ProfileSystemsTest, ADefaultProfileThatCannotBeWrittenIsPlayedFromMemory) {
    ExpectError("could not be saved");
    ExpectError("progress is kept for this run only");
    {
        // The fault covers the start and the first changes only; it ends with the block so that
        // the later save can succeed.
        const WriteFault fault(WriteStep::Write);
        ASSERT_EQ(StartProfiles(), 1);
        EXPECT_THAT(ListedNames(), ElementsAre("player"));
        EXPECT_EQ(Profile::GetSelectedProfile(), "player");
        Profile::SaveLocalVar("door_open", true, "Hall");
        EXPECT_TRUE(Profile::LoadLocalVar<bool>("door_open", "Hall"));
    }
    // Readiness is told once although the write failed, and further frames do not tell it again.
    EXPECT_EQ(*readyCount, 1);
    Step(5);
    EXPECT_EQ(*readyCount, 1);

    // Once the disk takes writes again, the next save keeps the progress.
    Profile::Save(Engine::Callback<>([] {}));
    // The relaunch reads from disk, so finding the variable shows that the late save wrote the
    // profile made in memory.
    ASSERT_EQ(StartProfiles(/*relaunch=*/true), 1);
    EXPECT_THAT(ListedNames(), ElementsAre("player"));
    EXPECT_TRUE(Profile::LoadLocalVar<bool>("door_open", "Hall"));
}

// Nothing saves explicitly between setting the variable and creating the new profile, so the
// creation itself has to write it.
TEST_F(ProfileSystemsTest, CreatingAProfileFirstWritesTheProgressOfTheCurrentOne) {
    ASSERT_EQ(StartProfiles(), 1);
    const std::string player = Profile::GetSelectedProfileId();
    Profile::SaveLocalVar("door_open", true, "Intro_Room");
    ASSERT_TRUE(Create("Ada"));
    EXPECT_TRUE(ReadProfile(player)->IsExistProfileLocalVars("Intro_Room", "door_open"));
    // Switching away and back shows that the progress is still there when the profile is selected
    // again.
    ASSERT_TRUE(Select("Ada"));
    ASSERT_TRUE(Select("player"));
    EXPECT_TRUE(Profile::LoadLocalVar<bool>("door_open", "Intro_Room"));
}

// A failed creation leaves list, selection, unsaved progress and events as they were, and only the
// callback answers false.
TEST_F(ProfileSystemsTest, ACreationThatCannotBeWrittenChangesNothing) {
    ASSERT_EQ(StartProfiles(), 1);
    RecordEvents();
    const std::string player = Profile::GetSelectedProfileId();
    // Progress that is not saved yet, to show that the failed write does not cost it.
    Profile::SaveLocalVar("door_open", true, "Intro_Room");
    AllowErrors("could not be saved");
    ExpectError("No profile \"Ada\" was made");
    {
        const WriteFault fault(WriteStep::Rename);
        EXPECT_FALSE(Create("Ada"));
    }
    Step(3);
    EXPECT_THAT(ListedNames(), ElementsAre("player"));
    EXPECT_EQ(Profile::GetSelectedProfileId(), player);
    EXPECT_TRUE(Profile::LoadLocalVar<bool>("door_open", "Intro_Room"));
    EXPECT_TRUE(events.empty());
    // This works without the fault and still adds nothing: the count stays at 1.
    EXPECT_TRUE(Create("player")) << "a listed name answers true and makes nothing";
    EXPECT_EQ(Profile::GetNumProfiles(), 1);
}

// Here no profile is current before the attempt, as the only one was deleted. The failure must
// lead back to that state and not leave a current profile that the list does not know.
TEST_F(ProfileSystemsTest, ACreationThatCannotBeWrittenLeavesNoUnlistedProfile) {
    ASSERT_EQ(StartProfiles(), 1);
    Profile::DeleteProfile("player");
    Step(3);
    ASSERT_EQ(Profile::GetSelectedProfileId(), "");
    AllowErrors("could not be saved");
    {
        const WriteFault fault(WriteStep::CreateTemporary);
        EXPECT_FALSE(Create("Ada"));
    }
    EXPECT_EQ(Profile::GetNumProfiles(), 0);
    EXPECT_EQ(Profile::GetSelectedProfileId(), "") << "no profile is current, as before";
    // Without a current profile a local variable has no place to go, so the call is ignored.
    Profile::SaveLocalVar("door_open", true, "Hall");
    EXPECT_FALSE(Profile::IsLocalVarExist("door_open", "Hall"));
}

// Selecting fails when neither the file nor its previous copy can be read. The current profile
// stays selected with its variables and no event is raised.
TEST_F(ProfileSystemsTest, AProfileThatCannotBeReadNorItsPreviousCopyIsNotSelected) {
    ASSERT_EQ(StartProfiles(), 1);
    ASSERT_TRUE(Create("Ada"));
    ASSERT_TRUE(Select("Ada"));
    const std::string ada = Profile::GetSelectedProfileId();
    Profile::SaveGlobalVar("chapter", 4, false);
    // The id is looked up while Ada is selected, so the files destroyed here belong to the profile
    // that is not being played.
    const std::filesystem::path player = FileOf(GuidOf("player"));
    (void)Engine::Files::WriteDurably(player, "{ cut off");
    (void)Engine::Files::WriteDurably(ProfileSavers_Base::PreviousOf(player), "{ cut off too");
    RecordEvents();
    ExpectError("is damaged");
    ExpectError("cannot be read and is not selected");
    EXPECT_TRUE(Select("player")) << "the callback still runs";
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Profile::GetSelectedProfile(), "Ada");
    EXPECT_EQ(Profile::GetSelectedProfileId(), ada);
    EXPECT_EQ(Profile::LoadGlobalVar<int>("chapter", false), 4);
    // Only the file itself is set aside; the unreadable previous copy stays in its place with its
    // bytes.
    EXPECT_EQ(Engine::Files::Read(player.string() + ".damaged"), "{ cut off");
    EXPECT_EQ(Engine::Files::Read(ProfileSavers_Base::PreviousOf(player)), "{ cut off too");
}

// Leaving a profile saves it first. If that fails, the selection is refused, as switching would
// lose chapter 2, which exists only in memory.
TEST_F(ProfileSystemsTest, AProfileThatCannotBeSavedIsNotLeft) {
    ASSERT_EQ(StartProfiles(), 1);
    ASSERT_TRUE(Create("Ada"));
    ASSERT_TRUE(Select("player"));
    const std::string player = GuidOf("player");
    Profile::SaveGlobalVar("chapter", 2, false);
    RecordEvents();
    AllowErrors("could not be saved");
    ExpectError("stays selected");
    {
        const WriteFault fault(WriteStep::SyncFile);
        EXPECT_TRUE(Select("Ada")) << "the callback still runs";
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Profile::GetSelectedProfileId(), player);
    EXPECT_EQ(Profile::LoadGlobalVar<int>("chapter", false), 2);
}

// Added data is filed under its id alone. A profile whose name is common_info must not replace the
// common file, whose Volume of 0.25 is the witness here.
TEST_F(ProfileSystemsTest, AnAddedProfileIsWrittenUnderItsOwnIdWhateverItsName) {
    WriteCommon([](ProfileData& common) { common.ProfileVars.Set("Volume", 0.25f); });
    ASSERT_EQ(StartProfiles(), 1);
    // Without this the unnamed default profile would be replaced by the added one, and the count
    // at the end would not be 2.
    Profile::SetProfileNamed();
    const std::shared_ptr<ProfileData> named = CloudProfile("common_info");
    Profile::AddProfile(named);
    Step(3);
    EXPECT_TRUE(std::filesystem::exists(FileOf(named->FileGuid)));
    EXPECT_EQ(ReadProfile("common_info")->ProfileVars.Get<float>("Volume"), 0.25f);

    ExpectError("has no file id", 2);
    // An empty id is what the common data itself is saved with, and the second id points out of
    // the folder. Together with the name common_info both could reach a file that is not the
    // profile's own, so they are refused.
    for (const char* guid : {"", "../common_info"}) {
        Profile::AddProfile(CloudProfile("common_info", guid));
        Step(3);
    }
    EXPECT_EQ(ReadProfile("common_info")->ProfileVars.Get<float>("Volume"), 0.25f);
    EXPECT_EQ(Profile::GetNumProfiles(), 2);
}

// Names are repaired in the order of the files, which the fixed ids make known. The first N keeps
// its name, the second cannot take N_d1, as the third file already has it, and becomes N_d2, and
// the last becomes N_d3.
TEST_F(ProfileSystemsTest, DuplicateNamesAreRepairedAtStartUpAndDeletionGoesByFileId) {
    const std::string a = WriteProfile("N", "10000000-0000-0000-0000-000000000000");
    const std::string b = WriteProfile("N", "20000000-0000-0000-0000-000000000000");
    const std::string c = WriteProfile("N_d1", "30000000-0000-0000-0000-000000000000");
    const std::string d = WriteProfile("N", "40000000-0000-0000-0000-000000000000");
    ASSERT_EQ(StartProfiles(), 1);
    EXPECT_THAT(ListedNames(), ElementsAre("N", "N_d2", "N_d1", "N_d3"));
    // The new names are written to the files too, not just changed in the list.
    EXPECT_EQ(ReadProfile(b)->FileName, "N_d2");
    EXPECT_EQ(ReadProfile(d)->FileName, "N_d3");
    EXPECT_EQ(ReadProfile(a)->FileName, "N");

    // Going by id removes exactly one of several profiles that once shared a name.
    Profile::DeleteProfileByGuid(d);
    Step(3);
    EXPECT_FALSE(std::filesystem::exists(FileOf(d)));
    EXPECT_TRUE(std::filesystem::exists(FileOf(a)));
    EXPECT_THAT(ListedNames(), ElementsAre("N", "N_d2", "N_d1"));
    // An unknown id is ignored and leaves list and files alone.
    Profile::DeleteProfileByGuid(ProfileGuids::NewGuid());
    EXPECT_EQ(Profile::GetNumProfiles(), 3);
    EXPECT_TRUE(std::filesystem::exists(FileOf(c)));
}

// An added copy with a name already in use gets a suffix and its own file, and the named current
// profile stays selected.
TEST_F(ProfileSystemsTest, AnAddedProfileWithAListedNameGetsANameOfItsOwn) {
    ASSERT_EQ(StartProfiles(), 1);
    ASSERT_TRUE(Create("Mira"));
    ASSERT_TRUE(Select("Mira"));
    Profile::SetProfileNamed();
    const std::shared_ptr<ProfileData> cloud = CloudProfile("Mira");
    Profile::AddProfile(cloud);
    Step(3);
    EXPECT_THAT(ListedNames(), ElementsAre("player", "Mira", "Mira_d1"));
    EXPECT_EQ(ReadProfile(cloud->FileGuid)->FileName, "Mira_d1");
    EXPECT_EQ(Profile::GetSelectedProfile(), "Mira");

    // Deleting by the repaired name has to hit the copy only; the file of the original Mira stays.
    Profile::DeleteProfile("Mira_d1");
    Step(3);
    EXPECT_FALSE(std::filesystem::exists(FileOf(cloud->FileGuid)));
    EXPECT_TRUE(std::filesystem::exists(FileOf(GuidOf("Mira"))));
}

// The unnamed current profile gives way to the copy, whose name is taken and becomes Mira_d1. The
// selection has to follow the repaired name: stored as Mira, it would select the other profile
// after the relaunch.
TEST_F(ProfileSystemsTest, AnAdoptedProfileWhoseNameIsTakenTakesTheRepairedNameAsSelected) {
    ASSERT_EQ(StartProfiles(), 1);
    ASSERT_TRUE(Create("Mira"));
    ASSERT_TRUE(Select("player"));
    const std::shared_ptr<ProfileData> cloud = CloudProfile("Mira");
    Profile::AddProfile(cloud);
    Step(3);
    EXPECT_THAT(ListedNames(), ElementsAre("Mira", "Mira_d1"));
    EXPECT_EQ(Profile::GetSelectedProfileId(), cloud->FileGuid);
    EXPECT_EQ(Profile::GetSelectedProfile(), "Mira_d1");
    // Writes the selection to the common file, from which the relaunch takes it.
    Profile::Save(Engine::Callback<>([] {}));
    ASSERT_EQ(StartProfiles(/*relaunch=*/true), 1);
    EXPECT_EQ(Profile::GetSelectedProfileId(), cloud->FileGuid);
    EXPECT_EQ(Profile::GetSelectedProfile(), "Mira_d1");
}

// Replacing an unnamed profile deletes its file, which must not happen when the added data has the
// same id: that would delete the profile just installed.
TEST_F(ProfileSystemsTest, AnUnnamedCurrentProfileGivesWayToAnAddedOneUnlessItIsTheSame) {
    ASSERT_EQ(StartProfiles(), 1);
    const std::string player = Profile::GetSelectedProfileId();

    // The same profile, copied back from the cloud: nothing is deleted.
    std::shared_ptr<ProfileData> same = CloudProfile("player", player);
    // Without the flag the current profile stays unnamed, so the second half of the test can still
    // replace it.
    same->ProfileVars.Remove("ProfileNamed");
    Profile::AddProfile(same);
    Step(3);
    EXPECT_TRUE(std::filesystem::exists(FileOf(player)));
    EXPECT_THAT(ListedNames(), ElementsAre("player"));
    // The player never set this variable here, so it shows that the content of the copy was taken
    // over.
    EXPECT_TRUE(Profile::LoadLocalVar<bool>("door_open", "Intro_Room"));

    RecordEvents();
    const std::shared_ptr<ProfileData> other = CloudProfile("Ada");
    Profile::AddProfile(other);
    Step(3);
    EXPECT_FALSE(std::filesystem::exists(FileOf(player)));
    EXPECT_THAT(ListedNames(), ElementsAre("Ada"));
    EXPECT_EQ(Profile::GetSelectedProfile(), "Ada");
    EXPECT_EQ(Profile::GetSelectedProfileId(), other->FileGuid);
    // The new profile is selected before the old one is reported deleted, and its creation is
    // announced last.
    EXPECT_THAT(events, ElementsAre("Selected:Ada", "Deleted:player", "Created:Ada", "Update"));
}

// A cloud copy may be older than the game's patches. The variable stored under Intro_Room has to
// be found under Hall as soon as the profile is selected, and the raised version goes to the file
// with the next save.
TEST_F(ProfileSystemsTest, AnInstalledCloudProfileIsPatchedBeforeItIsPlayed) {
    WriteResource("ProfilePatchs/first.json", R"({"Version": 1, "PatchType": "PROFILE", "PatchInfos": [
        {"Actions": [{"ActionType": "RENAME_LOCATION", "LocationNameOld": "Intro_Room", "LocationNameNew": "Hall"}]}]})");
    ASSERT_EQ(StartProfiles(), 1);
    const std::shared_ptr<ProfileData> cloud = CloudProfile("Ada");
    Profile::AddProfile(cloud);
    Step(3);
    EXPECT_EQ(Profile::GetSelectedProfile(), "Ada");
    EXPECT_TRUE(Profile::LoadLocalVar<bool>("door_open", "Hall"));
    EXPECT_FALSE(Profile::IsLocalVarExist("door_open", "Intro_Room"));
    Profile::Save(Engine::Callback<>([] {}));
    EXPECT_EQ(ReadProfile(cloud->FileGuid)->Version, 1);
}

// Renaming with no profile left makes a new one, which has to be listed, selected and given the
// current patch version at once.
TEST_F(ProfileSystemsTest, RenamingAfterTheLastDeletionMakesAListedSelectedPatchedProfile) {
    WriteResource("ProfilePatchs/first.json", R"({"Version": 1, "PatchType": "PROFILE", "PatchInfos": [
        {"Actions": [{"ActionType": "ADD", "DestType": "GLOBAL", "Value": {"Key": "patched", "Value": 1}}]}]})");
    ASSERT_EQ(StartProfiles(), 1);
    Profile::DeleteProfile("player");
    Step(3);
    ASSERT_EQ(Profile::GetNumProfiles(), 0);
    ASSERT_EQ(Profile::GetSelectedProfile(), "");

    Profile::RenameSelectedProfile("Ada");
    EXPECT_THAT(ListedNames(), ElementsAre("Ada"));
    EXPECT_EQ(Profile::GetSelectedProfile(), "Ada");
    EXPECT_FALSE(Profile::IsGlobalVarExist("patched", false)) << "a new profile takes the version without the actions";
    Profile::SaveLocalVar("door_open", true, "Hall");
    Profile::Save(Engine::Callback<>([] {}));

    // The stored version keeps the patch from running now; a profile left at version 0 would gain
    // "patched" at this start.
    ASSERT_EQ(StartProfiles(/*relaunch=*/true), 1);
    EXPECT_EQ(Profile::GetSelectedProfile(), "Ada");
    EXPECT_TRUE(Profile::LoadLocalVar<bool>("door_open", "Hall"));
    EXPECT_FALSE(Profile::IsGlobalVarExist("patched", false)) << "old patches never run on it later";
}

// A rename changes list and selection at once and is announced as a selection, while the file
// keeps the old name until the next save.
TEST_F(ProfileSystemsTest, RenamingTheSelectedProfileFollowsInTheListAndSelection) {
    ASSERT_EQ(StartProfiles(), 1);
    RecordEvents();
    const std::string guid = Profile::GetSelectedProfileId();
    Profile::RenameSelectedProfile("Mira");
    EXPECT_THAT(ListedNames(), ElementsAre("Mira"));
    EXPECT_EQ(Profile::GetSelectedProfile(), "Mira");
    EXPECT_THAT(events, ElementsAre("Selected:Mira"));
    EXPECT_EQ(ReadProfile(guid)->FileName, "player") << "the file follows with the next write";
    Profile::Save(Engine::Callback<>([] {}));
    EXPECT_EQ(ReadProfile(guid)->FileName, "Mira");
}

// When the selected profile is deleted, the first one left in the list takes over. That is
// "player" and not Ada, as the list keeps the order of creation.
TEST_F(ProfileSystemsTest, DeletingSelectsTheFirstRemainingProfile) {
    ASSERT_EQ(StartProfiles(), 1);
    ASSERT_TRUE(Create("Ada"));
    ASSERT_TRUE(Create("Mira"));
    ASSERT_TRUE(Select("Mira"));
    RecordEvents();
    Profile::DeleteProfile("Mira");
    Step(5);
    EXPECT_EQ(Profile::GetSelectedProfile(), "player");
    EXPECT_THAT(ListedNames(), ElementsAre("player", "Ada"));
    EXPECT_THAT(events, ElementsAre("Selected:player", "Deleted:Mira")) << "the next profile is selected first";
    // A name that is not listed deletes nothing.
    Profile::DeleteProfile("Nobody");
    EXPECT_EQ(Profile::GetNumProfiles(), 2);
}

// If the disk refuses, the profile stays in the list and no event claims that it is gone.
TEST_F(ProfileSystemsTest, AFailedDeletionKeepsTheProfile) {
    ASSERT_EQ(StartProfiles(), 1);
    ASSERT_TRUE(Create("Ada"));
    ASSERT_TRUE(Select("player"));
    const std::string ada = GuidOf("Ada");
    // A folder in the file's place: the disk refuses the deletion.
    std::filesystem::remove(FileOf(ada));
    // The file had to go first, as a folder cannot be made under a path that is a file. The inner
    // folder keeps the outer one from being removed as an empty one.
    std::filesystem::create_directories(FileOf(ada) / "inside");
    ExpectError("could not be deleted");
    RecordEvents();
    Profile::DeleteProfile("Ada");
    Step(3);
    EXPECT_THAT(ListedNames(), ElementsAre("player", "Ada"));
    EXPECT_TRUE(events.empty());
}

// The resource names a location and a variable, split by a semicolon, that a played profile must
// have. A copy without that variable is passed over.
TEST_F(ProfileSystemsTest, ACopyThatWasNeverPlayedIsNotAdded) {
    WriteResource("check_null_profile_vars.txt", "Intro_Room;first_action_executed");
    ASSERT_EQ(StartProfiles(), 1);
    // This copy does have Intro_Room, but only with "door_open", so the location alone is not
    // enough.
    const std::shared_ptr<ProfileData> empty = CloudProfile("Ada");
    Profile::AddProfile(empty);
    Step(3);
    EXPECT_FALSE(std::filesystem::exists(FileOf(empty->FileGuid)));
    EXPECT_THAT(ListedNames(), ElementsAre("player"));

    const std::shared_ptr<ProfileData> played = CloudProfile("Ada");
    played->AddLocalVars("Intro_Room").Set("first_action_executed", true);
    Profile::AddProfile(played);
    Step(3);
    EXPECT_TRUE(std::filesystem::exists(FileOf(played->FileGuid)));
}

// Exports the current profile to a path outside the profile folder and reads it back into the
// running game.
TEST_F(ProfileSystemsTest, ADesktopExportLoadsBackAsTheCurrentProfile) {
    ASSERT_EQ(StartProfiles(), 1);
    Profile::SaveLocalVar("door_open", true, "Hall");
    const std::filesystem::path exported = data.Path() / "export" / "walkthrough.pfl";
    Profile::WinSaveAs(exported);
    ASSERT_TRUE(std::filesystem::exists(exported));
    // Clears the variable from memory, so that finding it afterwards can only be the work of the
    // import.
    Profile::Reset();
    ASSERT_FALSE(Profile::IsLocalVarExist("door_open", "Hall"));
    Profile::WinLoadFrom(exported);
    EXPECT_TRUE(Profile::LoadLocalVar<bool>("door_open", "Hall"));

    ExpectError("holds no profile");
    // A file that is not there logs an error and leaves the current data untouched.
    Profile::WinLoadFrom(data.Path() / "missing.pfl");
    EXPECT_TRUE(Profile::LoadLocalVar<bool>("door_open", "Hall"));
}

} // namespace
