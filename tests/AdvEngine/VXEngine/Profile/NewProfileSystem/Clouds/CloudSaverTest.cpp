/*
 * Plays several devices against one shared games account and checks how their profiles are
 * uploaded, adopted, deleted and brought into conflict. Each StartDevice quits the running game
 * and launches it on another data folder, while the account folder stays the same, so files are
 * all that passes between devices. A test then signs in, reconciles and steps, because cloud work
 * finishes over later frames. The DeviceId stored in an entry tells who wrote it last, and a copy
 * last written by another device is what raises a conflict.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Clouds/CloudSaver_Google.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Clouds/Helpers/StringCompressor.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Clouds/UICloudSaveDialogue.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileVars.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/ProfileFile.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/Services/Data/Device.h"
#include "Engine/Services/Files/Settings.h"
#include "Engine/Services/Platform/GamesService.h"
#include "support/GameTest.h"

#include <fmt/format.h>

using namespace Engine;
using namespace VX;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using VX::Profiles::Cloud::CloudSaver_Google;

namespace {

// The scene that holds the conflict dialog. Finding an object named Savefiles is how the tests
// tell that it has opened.
constexpr std::string_view kSavefilesScene = R"({"RootObject": {"sceneType": "Interface"}, "UICloudSaveDialogue": {}})";

/// Devices are data folders that share one games account, each with its profiles loaded and its own cloud saver.
class CloudSaverTest : public GameTest {
protected:
    // Switches to a device, which keeps its files from earlier visits. Fatal assertions here only
    // leave this helper, so cloud may still be the previous saver if one fails.
    void StartDevice(const TemporaryFolder& device) {
        if (launched_) Quit();
        options.dataFolder = device.Path();
        WriteScene("Savefiles", kSavefilesScene);
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": []})");
        Launch();
        launched_ = true;
        // Pointing each device at the same account folder is what makes them share a cloud.
        ASSERT_TRUE(Settings::Set("gamesFolder", account.Path().string()));
        bool ready = false;
        Profile::Init([&ready] { ready = true; });
        ASSERT_TRUE(StepUntil([&] { return ready; }, 5));
        // A new saver per start, so no conflicts or deleted ids are carried over in memory from
        // the device before.
        cloud = std::make_shared<CloudSaver_Google>();
    }

    void SignIn() {
        // Empty means no answer yet, which keeps a refused sign-in apart from one that never came
        // back.
        std::optional<bool> signedIn;
        Services::Games().SignIn([&signedIn](bool accepted) { signedIn = accepted; });
        ASSERT_TRUE(StepUntil([&] { return signedIn.has_value(); }, 5));
        ASSERT_TRUE(*signedIn);
    }

    /// As after a sign-in: lists the cloud and lets every read come back.
    void Reconcile() {
        cloud->Init(true);
        Step(30);
    }

    /// Creates a named profile with coins and makes it current.
    std::string Played(const std::string& name, int coins) {
        // This helper returns a value, so fatal assertions cannot be used in it. A timeout shows
        // up later, in the caller's checks.
        bool created = false;
        Profile::CreateProfile(name, [&created](bool done) { created = done; });
        StepUntil([&] { return created; }, 5);
        bool selected = false;
        Profile::SelectProfile(name, [&selected] { selected = true; });
        StepUntil([&] { return selected; }, 5);
        Profile::SaveGlobalVar("coins", coins, false);
        Profile::SetProfileNamed();
        Step(2);
        return Profile::GetSelectedProfileId();
    }

    // Relies on Load calling back before it returns; otherwise the result would be null and the
    // callback would write to a dead local.
    std::shared_ptr<ProfileData> LocalProfile(const std::string& guid) {
        std::shared_ptr<ProfileData> found;
        Profile::Load(guid, [&found](std::shared_ptr<ProfileData> data) { found = data; });
        return found;
    }

    // The profile must exist locally, as the result of LocalProfile is dereferenced unchecked.
    void Upload(const std::string& guid) {
        cloud->Put(*LocalProfile(guid));
        Step(10);
    }

    std::filesystem::path EntryFile(std::string_view name) const { return account.Path() / "SavedGames" / name; }
    // Puts an entry into the account behind the saver's back, compressed the way the saver's own
    // entries are.
    void WriteEntry(std::string_view name, std::string_view json) const {
        account.Write(std::filesystem::path("SavedGames") / name, StringCompressor::CompressString(json));
    }
    // Empty both for an entry that does not exist and for one that does not decompress;
    // CloudProfile turns either into null.
    std::optional<std::string> EntryText(std::string_view name) const {
        if (!std::filesystem::exists(EntryFile(name))) return std::nullopt;
        return StringCompressor::DecompressString(account.Read(std::filesystem::path("SavedGames") / name));
    }
    std::shared_ptr<ProfileData> CloudProfile(std::string_view guid) const {
        const std::optional<std::string> text = EntryText(guid);
        return text ? ProfileFile::Read(*text) : nullptr;
    }

    /// Two devices play one profile in turn; the first then meets the second's copy and answers the dialog.
    void MeetInConflict(bool toCloud);

    static std::vector<std::string> ListedNames() {
        std::vector<std::string> names;
        for (const ProfileInfo& info : Profile::GetProfileInfos()) names.push_back(info.ProfileName);
        return names;
    }

    // These folders live as long as the test, so a device started a second time finds the profiles
    // it had.
    const TemporaryFolder account;
    const TemporaryFolder firstDevice;
    const TemporaryFolder secondDevice;
    std::shared_ptr<CloudSaver_Google> cloud;

private:
    bool launched_ = false;
};

} // namespace

// Leaves 1 coin on the first device and 5 in the cloud, so the number found after the answer tells
// which copy won.
void CloudSaverTest::MeetInConflict(bool toCloud) {
    // The first device plays and uploads.
    StartDevice(firstDevice);
    const std::string guid = Played("ANNA", 1);
    const std::string firstId = Profile::DeviceUniqueId();
    SignIn();
    Reconcile();
    Upload(guid);
    ASSERT_TRUE(CloudProfile(guid));
    EXPECT_EQ(CloudProfile(guid)->DeviceId, firstId);

    // A new device adopts it in place of its unnamed default, uploads it as its own and plays on.
    StartDevice(secondDevice);
    // A fresh data folder starts with a single default profile.
    EXPECT_THAT(ListedNames(), ElementsAre("player"));
    SignIn();
    Reconcile();
    EXPECT_THAT(ListedNames(), ElementsAre("ANNA"));
    EXPECT_EQ(Profile::GetSelectedProfileId(), guid);
    // Adopting puts this device's id on the entry. The first device will later take that as a
    // foreign copy.
    EXPECT_EQ(CloudProfile(guid)->DeviceId, Profile::DeviceUniqueId());
    EXPECT_EQ(cloud->ConflictCount(), 0u);
    EXPECT_FALSE(Find("Savefiles")) << "no conflict, no dialog";
    Profile::SaveGlobalVar("coins", 5, false);
    Profile::Save(Callback<>([] {}));
    Upload(guid);

    // Back on the first device the two copies meet, and the dialog opens.
    StartDevice(firstDevice);
    SignIn();
    Reconcile();
    EXPECT_EQ(cloud->ConflictCount(), 1u);
    EXPECT_TRUE(Find("Savefiles"));

    cloud->ResolveConflict(toCloud);
    Step(10);
    // True keeps this device's copy, 1 coin, and sends it to the cloud; false takes the second
    // device's 5.
    const int expected = toCloud ? 1 : 5;
    EXPECT_EQ(LocalProfile(guid)->ProfileVars.Get<int32_t>("coins"), expected);
    // Even a copy taken from the cloud is stored locally under this device's own id.
    EXPECT_EQ(LocalProfile(guid)->DeviceId, firstId);
    EXPECT_EQ(Profile::LoadGlobalVar<int32_t>("coins", false), expected) << "the current profile in memory";
    EXPECT_EQ(CloudProfile(guid)->ProfileVars.Get<int32_t>("coins"), expected);
    EXPECT_EQ(cloud->ConflictCount(), 0u);

    // Answered once: another answer changes nothing until a new listing.
    cloud->ResolveConflict(!toCloud);
    Step(10);
    EXPECT_EQ(LocalProfile(guid)->ProfileVars.Get<int32_t>("coins"), expected);
    EXPECT_EQ(CloudProfile(guid)->ProfileVars.Get<int32_t>("coins"), expected);
}

TEST_F(CloudSaverTest, KeepingThisDevicesProfilesUploadsThem) { MeetInConflict(/*toCloud=*/true); }

TEST_F(CloudSaverTest, TakingTheCloudCopiesRewritesTheLocalFiles) { MeetInConflict(/*toCloud=*/false); }

// Fills the account with entries that must not change local profiles, then reconciles once.
// Entries with a guid for a name stay even when their content is bad, while the other stray names
// are deleted and recorded as deleted.
TEST_F(CloudSaverTest, HostileEntriesArePassedOverAndStrayNamesDeleted) {
    StartDevice(firstDevice);
    const std::string anna = Played("ANNA", 3);
    // The entry is named by one guid but carries ANNA's inside. Trusting the inner one would
    // replace her 3 coins with 99.
    const std::string other = ProfileGuids::NewGuid();
    // Each would overwrite a file it does not own, or is no profile at all.
    WriteEntry(other,
               fmt::format(R"({{"FileName":"EVE","FileGuid":"{}","ProfileVars":{{"Vars":{{"coins":99}}}}}})", anna));
    const std::string common = ProfileGuids::NewGuid();
    // Here entry name and inner guid agree, and the profile's name is what must keep it out.
    WriteEntry(common, fmt::format(R"({{"FileName":"common_info","FileGuid":"{}"}})", common));
    const std::string damaged = ProfileGuids::NewGuid();
    // Written directly, since WriteEntry would compress it into a valid stream. The first byte
    // announces 32 literal bytes and only two follow.
    account.Write(std::filesystem::path("SavedGames") / damaged, std::string("\x1F"
                                                                             "ab"));
    const std::string notJson = ProfileGuids::NewGuid();
    // Decompresses without trouble and fails only when read as JSON.
    WriteEntry(notJson, "[1, 2");
    WriteEntry("common_info", "{}");
    WriteEntry("cpnp-legacy", "{}");
    WriteEntry("nohyphen", "{}");
    // Ids another device deleted, among them one not on this device: merged, not replaced.
    WriteEntry("delete-profiles-info", R"({"DeleteProfilesGuid":["gone-elsewhere"]})");

    SignIn();
    Reconcile();
    EXPECT_THAT(ListedNames(), ElementsAre("player", "ANNA"));
    EXPECT_EQ(Profile::LoadGlobalVar<int32_t>("coins", false), 3);
    EXPECT_EQ(LocalProfile(anna)->ProfileVars.Get<int32_t>("coins"), 3);
    EXPECT_EQ(cloud->ConflictCount(), 0u);
    for (const char* stray : {"common_info", "cpnp-legacy", "nohyphen"})
        EXPECT_FALSE(std::filesystem::exists(EntryFile(stray))) << stray;
    EXPECT_TRUE(std::filesystem::exists(EntryFile(other))) << "a bad entry is passed over, not deleted";
    // The list holds the id that was there before plus the three stray names. Replacing it would
    // lose gone-elsewhere and with it a deletion made on another device.
    const auto list = VX::Profiles::Cloud::CloudSaver_DeleteProfilesInfo::FromJson(*EntryText("delete-profiles-info"));
    ASSERT_TRUE(list);
    EXPECT_THAT(list->DeleteProfilesGuid,
                UnorderedElementsAre("gone-elsewhere", "common_info", "cpnp-legacy", "nohyphen"));
}

TEST_F(CloudSaverTest, DeletionsTravelBetweenDevices) {
    StartDevice(firstDevice);
    const std::string kept = Played("KEPT", 1);
    const std::string doomed = Played("DOOMED", 2);
    SignIn();
    Reconcile();
    Upload(kept);
    Upload(doomed);

    // Another device deletes it, while signed in: its entry goes and the deleted list names it.
    StartDevice(secondDevice);
    SignIn();
    Reconcile();
    // Both profiles arrive here first, so the deletion below acts on something this device really
    // has.
    EXPECT_THAT(ListedNames(), UnorderedElementsAre("KEPT", "DOOMED"));
    cloud->Remove(doomed);
    Step(10);
    EXPECT_FALSE(std::filesystem::exists(EntryFile(doomed)));
    EXPECT_THAT(cloud->DeleteProfiles().DeleteProfilesGuid, ElementsAre(doomed));
    // With the file gone, its return shows that a repeated Remove still writes the list, which
    // names the profile only once.
    std::filesystem::remove(EntryFile("delete-profiles-info"));
    cloud->Remove(doomed);
    Step(10);
    EXPECT_TRUE(std::filesystem::exists(EntryFile("delete-profiles-info"))) << "written again, unchanged";
    EXPECT_THAT(cloud->DeleteProfiles().DeleteProfilesGuid, ElementsAre(doomed));

    // The first device applies it at its next sign-in.
    StartDevice(firstDevice);
    SignIn();
    Reconcile();
    EXPECT_THAT(ListedNames(), UnorderedElementsAre("player", "KEPT"));
    // One and not two: DOOMED is deleted by the list and never compared.
    EXPECT_EQ(cloud->ConflictCount(), 1u) << "the other device adopted KEPT and uploaded it as its own";
}

TEST_F(CloudSaverTest, SignedOutNothingReachesTheCloud) {
    StartDevice(firstDevice);
    const std::string guid = Played("ANNA", 1);
    // All three requests are made while signed out. The missing SavedGames folder shows that none
    // of them wrote an entry, and Init alone does not make the saver count as initialized.
    cloud->Put(*LocalProfile(guid));
    cloud->Remove(guid);
    cloud->Init(true);
    Step(10);
    EXPECT_FALSE(cloud->IsInit());
    EXPECT_FALSE(std::filesystem::exists(account.Path() / "SavedGames"));

    SignIn();
    Reconcile();
    EXPECT_TRUE(cloud->IsInit());
    Upload(guid);
    EXPECT_TRUE(CloudProfile(guid));

    // A copy this device wrote last is no conflict, whatever it holds.
    Profile::SaveGlobalVar("coins", 9, false);
    Profile::Save(Callback<>([] {}));
    Reconcile();
    EXPECT_EQ(cloud->ConflictCount(), 0u);
    EXPECT_FALSE(Find("Savefiles"));
}

TEST_F(CloudSaverTest, TheGamesOwnPathMeetsTheOtherDeviceAndTakesItsCopyFromThePanel) {
    // Each sign-in reaches the profile system's own saver, and every save of a named profile uploads it.
    StartDevice(firstDevice);
    SignIn();
    // From here the profile system's own saver does the work; the fixture's cloud object is not
    // used in this test.
    Profile::SetSocialReady();
    const std::string guid = Played("ANNA", 1);
    const std::string spare = Played("SPARE", 0);
    Step(10);
    ASSERT_TRUE(CloudProfile(guid));

    StartDevice(secondDevice);
    SignIn();
    Profile::SetSocialReady();
    Step(30);
    EXPECT_THAT(ListedNames(), UnorderedElementsAre("ANNA", "SPARE"));
    bool selected = false;
    // Two profiles were adopted and the test does not assume which is current, so ANNA is chosen
    // before her coins change.
    Profile::SelectProfile("ANNA", [&selected] { selected = true; });
    StepUntil([&] { return selected; }, 5);
    Profile::SaveGlobalVar("coins", 5, false);
    Profile::Save(Callback<>([] {}));
    // Deleted by name through Profile, with no call to a saver; the missing entry shows that the
    // deletion reaches the cloud by itself.
    Profile::DeleteProfile("SPARE");
    Step(10);
    EXPECT_FALSE(std::filesystem::exists(EntryFile(spare)));
    ASSERT_TRUE(CloudProfile(guid));
    EXPECT_EQ(CloudProfile(guid)->ProfileVars.Get<int32_t>("coins"), 5) << "the newest save lands last";

    StartDevice(firstDevice);
    SignIn();
    Profile::SetSocialReady();
    Step(30);
    EXPECT_THAT(ListedNames(), UnorderedElementsAre("player", "ANNA")) << "the other device deleted SPARE";
    ASSERT_TRUE(Find("Savefiles"));
    // Answers through the dialog rather than ResolveConflict, and the 5 coins saved on the second
    // device replace the local 1.
    Find<UICloudSaveDialogue>("Savefiles")->FromCloud();
    Step(5);
    EXPECT_EQ(LocalProfile(guid)->ProfileVars.Get<int32_t>("coins"), 5);
}
