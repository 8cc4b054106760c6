/*
 * Drives ProfileSavers_Base against real files: saving, loading, listing, renaming and deleting,
 * and what becomes of files that are damaged or cut off in the middle of a write. The fixture's
 * wrappers turn the saver's callbacks into return values, and the tests then compare what the
 * saver answers with what lies on the disk. Failing writes are provoked by a WriteFault that acts
 * as long as it is in scope, damaged files by writing broken bytes straight to their path. Errors
 * that a test provokes are announced before the call that logs them.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/ProfileSavers_Base.h"

#include "AdvEngine/VXEngine/Profile/ProfileFixture.h"

#include "Engine/Core/Json.h"

#include <limits>

using namespace VX;
using Engine::Files::WriteFault;
using Engine::Files::WriteStep;

namespace {

// The wrappers hand references to their own locals to the callbacks and return right after the
// call. They therefore work only with a saver that calls back before it returns; a late callback
// would write to a dead local.
class ProfileSaversTest : public ProfileFixture {
protected:
    void SetUp() override {
        EnsureLaunched();
        // The saver is held in an optional so that it can be built here, once the launch is done,
        // and not together with the fixture.
        saver.emplace(SaveFolder());
    }

    // False means either that the callback said so or that it never ran.
    bool Save(const ProfileData& data, std::string_view fileName, std::string_view fileGuid) {
        bool result = false;
        saver->Save(data, fileName, fileGuid, [&](bool saved, const ProfileInfo&) { result = saved; });
        return result;
    }
    // The success flag is dropped, so a null result does not tell a failed load from a callback
    // that was never called. A test that needs the difference has to call the saver itself.
    std::shared_ptr<ProfileData> Load(std::string_view fileName) {
        std::shared_ptr<ProfileData> result;
        saver->Load(fileName, [&](bool, std::shared_ptr<ProfileData> data) { result = std::move(data); });
        return result;
    }
    // A missing copy comes back as empty text, the same as an empty one; the caller notices it
    // when it parses the text.
    static std::string PreviousCopy(std::string_view baseName) {
        return Engine::Files::Read(ProfileSavers_Base::PreviousOf(FileOf(baseName))).value_or("");
    }
    std::vector<ProfileInfo> List() {
        std::vector<ProfileInfo> result;
        saver->GetProfileInfo([&](std::vector<ProfileInfo> list) { result = std::move(list); });
        return result;
    }

    std::optional<ProfileSavers_Base> saver;
};

// Sends one value of each kind through the file and back. Most come back with their type, but a
// long that fits 32 bits returns as an int, and text shaped like a date can be read as text or as
// a date.
TEST_F(ProfileSaversTest, EveryKindOfVariableComesBackAsItWasStored) {
    ProfileData profile("Mira", ProfileGuids::NewGuid(), "device");
    profile.ProfileVars.Set("flag", true);
    profile.ProfileVars.Set("count", 3);
    // A whole float is the hard case: written as plain 3 it would be read back as an integer. The
    // raw text is searched for 3.0, and reading the variable as an int has to throw.
    profile.ProfileVars.Set("whole", 3.0f);
    profile.ProfileVars.Set("ratio", 0.1f);
    // The quotes, the backslash and the line break all have to be escaped in JSON to survive.
    profile.ProfileVars.Set("name", std::string("Mira \"the\" \\ brave\n"));
    profile.ProfileVars.Set("none", ProfileText());
    profile.ProfileVars.Set("when", *ProfileDate::ParseIso("2024-05-01T13:45:00.25Z"));
    profile.ProfileVars.Set("small long", int64_t{7});
    // 1 << 40 is 1099511627776, far above the 32-bit limit of 2147483647, so narrowing would lose
    // it.
    profile.ProfileVars.Set("wide long", int64_t{1} << 40);
    profile.ProfileVars.Set("dated text", std::string("2024-05-01T13:45:00"));
    // The byte 0xff never occurs in UTF-8 and comes back as U+FFFD. The byte 0x01 is valid UTF-8
    // and has to survive, although JSON allows it only in escaped form.
    profile.ProfileVars.Set("bad bytes", std::string("a\xff\x01z"));
    profile.AddLocalVars("Intro_Room").Set("door_open", false);
    // A location without a single variable has to be written too, or it would be missing after
    // loading.
    profile.AddLocalVars("Empty");
    ASSERT_TRUE(Save(profile, profile.FileName, profile.FileGuid));
    EXPECT_NE(ReadFile(profile.FileGuid).find("\"whole\": 3.0"), std::string::npos) << ReadFile(profile.FileGuid);

    const std::shared_ptr<ProfileData> back = Load(profile.FileGuid);
    ASSERT_TRUE(back);
    const VarsData& vars = back->ProfileVars;
    EXPECT_TRUE(vars.Get<bool>("flag"));
    EXPECT_EQ(vars.Get<int>("count"), 3);
    EXPECT_EQ(vars.Get<float>("whole"), 3.0f);
    EXPECT_EQ(vars.Get<float>("ratio"), 0.1f);
    EXPECT_THROW(vars.Get<int>("whole"), ProfileCastError);
    EXPECT_EQ(vars.Get<std::string>("name"), "Mira \"the\" \\ brave\n");
    EXPECT_EQ(vars.Get<ProfileText>("none"), std::nullopt);
    EXPECT_EQ(vars.Get<ProfileDate>("when"), *ProfileDate::ParseIso("2024-05-01T13:45:00.25Z"));
    EXPECT_EQ(vars.Get<int>("small long"), 7) << "a long in the 32-bit range comes back as an integer";
    EXPECT_EQ(vars.Get<int64_t>("wide long"), int64_t{1} << 40) << "a wider one is kept whole";
    EXPECT_EQ(vars.Get<std::string>("dated text"), "2024-05-01T13:45:00") << "text that looks like a date";
    EXPECT_EQ(vars.Get<ProfileDate>("dated text"), *ProfileDate::ParseIso("2024-05-01T13:45:00"));
    EXPECT_EQ(vars.Get<std::string>("bad bytes"), "a\uFFFD\x01z") << "bytes that are no UTF-8 are mended, not fatal";
    EXPECT_FALSE(back->GetProfileLocalVars("Intro_Room")->Get<bool>("door_open"));
    EXPECT_NE(back->GetProfileLocalVars("Empty"), nullptr);
    EXPECT_EQ(back->FileName, "Mira");
    EXPECT_EQ(back->DeviceId, "device");
}

// Lets each step of a write fail in turn, once as a reported error and once as a crash. Whatever
// the step, the file must hold a whole save, the previous copy must be readable and the list must
// show one profile.
TEST_F(ProfileSaversTest, AFailedWriteAnswersFalseAndLeavesThePreviousSaveWhole) {
    ProfileData profile("Mira", ProfileGuids::NewGuid(), "device");
    profile.ProfileVars.Set("progress", 1);
    ASSERT_TRUE(Save(profile, profile.FileName, profile.FileGuid));
    ASSERT_TRUE(Save(profile, profile.FileName, profile.FileGuid)); // So that there is a previous copy.
    const std::string before = ReadFile(profile.FileGuid);

    profile.ProfileVars.Set("progress", 2);
    AllowErrors("could not be saved");
    for (int step = 0; step < Engine::Files::kWriteStepCount; ++step) {
        for (const bool crash : {false, true}) {
            {
                // The inner block ends the fault before the checks, since the write that puts the
                // first save back would otherwise fail as well.
                const WriteFault fault(WriteStep(step), crash);
                const bool saved = Save(profile, profile.FileName, profile.FileGuid);
                // After a crash either answer is accepted; only the state of the disk counts then.
                if (!crash) EXPECT_FALSE(saved) << step;
            }
            const std::string after = ReadFile(profile.FileGuid);
            // Either the old bytes or the complete new save will do. Anything between the two,
            // such as a mix or a cut-off text, fails.
            EXPECT_TRUE(after == before || Load(profile.FileGuid)->ProfileVars.Get<int>("progress") == 2) << step;
            EXPECT_TRUE(ProfileFile::Read(PreviousCopy(profile.FileGuid))) << "the previous copy is whole, " << step;
            EXPECT_EQ(List().size(), 1u) << "a half-made file is never listed";
            // Back to the first save for the next step.
            (void)Engine::Files::WriteDurably(FileOf(profile.FileGuid), before);
        }
    }
    // What a cut-off write leaves behind never looks like a profile file.
    for (const auto& file : std::filesystem::directory_iterator(ProfilesFolder())) {
        // Leftovers of a broken write may stay in the folder, but under another extension than the
        // one profile files carry.
        if (file.path() != FileOf(profile.FileGuid)) EXPECT_NE(file.path().extension(), ".pfl") << file.path();
    }
}

// Three saves leave progress 3 in the file and 2 in its previous copy; the 1 of the first save is
// gone, as only one generation is kept. The common file follows the same rule.
TEST_F(ProfileSaversTest, EachWriteKeepsTheFileItReplacesWholeAndOutOfEveryList) {
    ProfileData profile("Mira", ProfileGuids::NewGuid(), "device");
    ProfileData common;
    for (const int progress : {1, 2, 3}) {
        profile.ProfileVars.Set("progress", progress);
        common.ProfileVars.Set("progress", progress);
        ASSERT_TRUE(Save(profile, profile.FileName, profile.FileGuid));
        ASSERT_TRUE(Save(common, "common_info", ""));
    }
    EXPECT_EQ(ProfileFile::Read(PreviousCopy(profile.FileGuid))->ProfileVars.Get<int>("progress"), 2);
    EXPECT_EQ(ProfileFile::Read(PreviousCopy("common_info"))->ProfileVars.Get<int>("progress"), 2);
    EXPECT_EQ(Load(profile.FileGuid)->ProfileVars.Get<int>("progress"), 3);
    // The listing names profiles only, so neither the common file nor a previous copy may appear
    // in it, while GetProfileFiles below does count the common file.
    EXPECT_EQ(List(), std::vector<ProfileInfo>{ProfileInfo("Mira", profile.FileGuid)});
    EXPECT_EQ(saver->GetProfileFiles().size(), 2u) << "the profile and the common file, not their copies";

    // A deleted profile leaves no copy that could bring it back.
    saver->DeleteProfile(profile.FileGuid, {});
    EXPECT_FALSE(std::filesystem::exists(ProfileSavers_Base::PreviousOf(FileOf(profile.FileGuid))));
    EXPECT_FALSE(std::filesystem::exists(FileOf(profile.FileGuid)));
}

// The fuzzer's finding: 3.5e38 has no float, and the reader's narrowing made an infinity of it that the writer put
// down as a text, so that the variable came back as a text. Such a value is now refused by name.
TEST_F(ProfileSaversTest, ANumberThatNoFloatCanHoldIsLeftOutByNameAndNoFloatIsWrittenButAsANumber) {
    // Doubled braces in the format string yield single ones in the JSON; the lone pair takes the
    // id, which has to match the file's name.
    const std::string guid = ProfileGuids::NewGuid();
    (void)Engine::Files::WriteDurably(FileOf(guid), fmt::format(R"({{"FileName": "Mira", "FileGuid": "{}",
        "ProfileVars": {{"Vars": {{"Volume": 3.5e38, "Largest": 3.4028235e38, "Tiny": 1e-50, "Hints": 3}}}},
        "ProfileLocalVars": {{"Gate_Hall": {{"Vars": {{"Far": -1e39, "Open": true}}}}}}}})",
                                                                guid));
    const std::shared_ptr<ProfileData> back = Load(guid);
    ASSERT_TRUE(back);
    // The largest float is about 3.4028235e38, so 3.5e38 and -1e39 lie outside the range and are
    // dropped. 1e-50 is merely too small, rounds to 0 and is kept.
    EXPECT_FALSE(back->ProfileVars.IsExist("Volume"));
    EXPECT_EQ(back->ProfileVars.Get<float>("Largest"), std::numeric_limits<float>::max());
    EXPECT_EQ(back->ProfileVars.Get<float>("Tiny"), 0.0f);
    EXPECT_EQ(back->ProfileVars.Get<int>("Hints"), 3);
    EXPECT_FALSE(back->GetProfileLocalVars("Gate_Hall")->IsExist("Far"));
    EXPECT_TRUE(back->GetProfileLocalVars("Gate_Hall")->Get<bool>("Open"));
    // The message names the variable, and for a local one its location too, so that the loss can
    // be traced to its place in the file.
    EXPECT_EQ(CountLogged(R"(The profile variable "Volume" holds)"), 1);
    EXPECT_EQ(CountLogged(R"(The profile variable "Far" of "Gate_Hall" holds)"), 1);

    // In play a float may stop being a number; it is then left out of the file, never written as a text.
    back->ProfileVars.Set("Drift", std::numeric_limits<float>::infinity());
    back->AddLocalVars("Gate_Hall").Set("Ratio", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(Save(*back, back->FileName, back->FileGuid));
    const std::string text = ReadFile(guid);
    // Volume is searched for as well: a variable refused on loading must not return with the next
    // save.
    for (const char* word : {"Infinity", "NaN", "Drift", "Ratio", "Volume"})
        EXPECT_THAT(text, testing::Not(testing::HasSubstr(word)));
    EXPECT_EQ(CountLogged(R"(The profile variable "Drift" is not a finite number)"), 1);
    EXPECT_EQ(CountLogged(R"(The profile variable "Ratio" of "Gate_Hall" is not a finite number)"), 1);
    // What is left has to be stable: writing the loaded data and reading it again gives equal
    // data.
    EXPECT_TRUE(ProfileData::Equals(*Load(guid), *ProfileFile::Read(ProfileFile::Write(*Load(guid)))));
}

TEST_F(ProfileSaversTest, TheFolderIsMadeOnTheFirstSave) {
    ProfileData profile("Mira", ProfileGuids::NewGuid(), "device");
    // Launching the game and building the saver in SetUp must not have made the folder.
    EXPECT_FALSE(std::filesystem::exists(ProfilesFolder()));
    EXPECT_TRUE(Save(profile, profile.FileName, profile.FileGuid));
    EXPECT_TRUE(std::filesystem::exists(FileOf(profile.FileGuid)));
}

// The display name must not decide the file. A profile called common_info is written under its own
// id, as it would otherwise replace the common data and its Volume of 0.5.
TEST_F(ProfileSaversTest, OnlyTheCommonDataIsWrittenAsTheCommonFile) {
    ProfileData common;
    common.ProfileVars.Set("Volume", 0.5f);
    EXPECT_TRUE(Save(common, "common_info", ""));
    EXPECT_TRUE(std::filesystem::exists(FileOf("common_info")));

    ProfileData named("common_info", ProfileGuids::NewGuid(), "device");
    EXPECT_TRUE(Save(named, named.FileName, named.FileGuid));
    EXPECT_EQ(Load("common_info")->ProfileVars.Get<float>("Volume"), 0.5f);
    EXPECT_EQ(List(), std::vector<ProfileInfo>{ProfileInfo("common_info", named.FileGuid)});
}

// Ids become parts of a path, so one with ../ or an absolute path would reach outside the profile
// folder. Such ids are refused for saving and loading, and the common file cannot be deleted as if
// it were a profile.
TEST_F(ProfileSaversTest, NamesThatAreNoFileIdsTouchNoFile) {
    ExpectError("cannot be saved", 2);
    ProfileData profile("Mira", "../escape", "device");
    EXPECT_FALSE(Save(profile, profile.FileName, profile.FileGuid));
    EXPECT_FALSE(Save(profile, profile.FileName, "/tmp/elsewhere"));
    EXPECT_FALSE(Load("../escape"));
    // Starts as true so that a callback that never runs fails the test.
    bool deleted = true;
    saver->DeleteProfile("common_info", [&](bool answer) { deleted = answer; });
    EXPECT_FALSE(deleted);
    EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "escape.pfl"));
    bool called = false;
    // For this name the callback is not called at all, which the Load wrapper could not tell from
    // a null result.
    saver->Load("NULL", [&](bool, std::shared_ptr<ProfileData>) { called = true; });
    EXPECT_FALSE(called);
}

TEST_F(ProfileSaversTest, DeletingAnswersFalseOnlyWhenTheFileStays) {
    const std::string gone = ProfileGuids::NewGuid();
    bool answer = false;
    saver->DeleteProfile(gone, [&](bool deleted) { answer = deleted; });
    EXPECT_TRUE(answer) << "a file already gone counts as deleted";
    EXPECT_EQ(CountLogged("DeleteProfile Not Exist"), 1);

    // A folder in the file's place cannot be removed as a file.
    const std::string stuck = ProfileGuids::NewGuid();
    // The folder gets a child because std::filesystem::remove does delete an empty folder.
    std::filesystem::create_directories(FileOf(stuck) / "inside");
    ExpectError("could not be deleted");
    // The answer is still true from the first deletion, so the callback has to set it to false.
    saver->DeleteProfile(stuck, [&](bool deleted) { answer = deleted; });
    EXPECT_FALSE(answer);
    EXPECT_TRUE(std::filesystem::exists(FileOf(stuck)));
}

// Four files that give no profile, in two groups. Text that is not JSON and JSON with a number
// where the variables belong are damage and are set aside. A whole profile that carries another
// file's id and a plain null are skipped but stay where they are.
TEST_F(ProfileSaversTest, DamagedFilesArePassedOverAndKeptAside) {
    const std::string good = WriteProfile("Mira");
    const std::string broken = ProfileGuids::NewGuid();
    const std::string truncated = ProfileGuids::NewGuid();
    const std::string elsewhere = ProfileGuids::NewGuid();
    const std::string empty = ProfileGuids::NewGuid();
    (void)Engine::Files::WriteDurably(FileOf(broken), "{ \"FileName\": \"Bad\", ");
    (void)Engine::Files::WriteDurably(FileOf(truncated), R"({"FileName": "Odd", "FileGuid": ")" + truncated +
                                                             R"(", "ProfileVars": {"Vars": 5}})");
    (void)Engine::Files::WriteDurably(FileOf(elsewhere), R"({"FileName": "Thief", "FileGuid": ")" + good + R"("})");
    (void)Engine::Files::WriteDurably(FileOf(empty), "null");
    ExpectError("is damaged", 2); // Both in the listing, which sets them aside.

    EXPECT_EQ(List(), std::vector<ProfileInfo>{ProfileInfo("Mira", good)});
    // The listing has already moved this file away, so loading it finds nothing and logs no third
    // error.
    EXPECT_FALSE(Load(broken));
    EXPECT_EQ(Engine::Files::Read(ProfilesFolder() / (broken + ".pfl.damaged")), "{ \"FileName\": \"Bad\", ");
    EXPECT_TRUE(std::filesystem::exists(ProfilesFolder() / (truncated + ".pfl.damaged")));
    EXPECT_TRUE(std::filesystem::exists(FileOf(elsewhere))) << "a whole profile under another's name stays";
    EXPECT_TRUE(std::filesystem::exists(FileOf(empty))) << "a file that holds no data is no damage";
}

// Loading moves the broken common file aside, which frees its name for the next save. The bytes
// are compared again after that save, as writing the new file must not touch what was kept.
TEST_F(ProfileSaversTest, ADamagedCommonFileIsSetAsideBeforeANewOneIsWritten) {
    (void)Engine::Files::WriteDurably(FileOf("common_info"), "{ broken");
    ExpectError("is damaged");
    EXPECT_FALSE(Load("common_info"));
    EXPECT_EQ(Engine::Files::Read(ProfilesFolder() / "common_info.pfl.damaged"), "{ broken");
    ProfileData common;
    EXPECT_TRUE(Save(common, "common_info", ""));
    EXPECT_TRUE(Load("common_info"));
    EXPECT_EQ(Engine::Files::Read(ProfilesFolder() / "common_info.pfl.damaged"), "{ broken");
}

// The file is named by its id, so a rename rewrites only the name stored inside and the variables
// stay.
TEST_F(ProfileSaversTest, RenameChangesTheNameInsideAndKeepsTheFile) {
    const std::string guid =
        WriteProfile("Mira", ProfileGuids::NewGuid(), [](ProfileData& p) { p.ProfileVars.Set("a", 1); });
    bool renamed = false;
    saver->Rename(guid, "Ada", [&](bool done) { renamed = done; });
    EXPECT_TRUE(renamed);
    EXPECT_EQ(Load(guid)->FileName, "Ada");
    EXPECT_EQ(Load(guid)->ProfileVars.Get<int>("a"), 1);
    // The flag is still true from the first rename, so an unknown id has to answer false by
    // itself.
    saver->Rename(ProfileGuids::NewGuid(), "Nobody", [&](bool done) { renamed = done; });
    EXPECT_FALSE(renamed);
}

TEST_F(ProfileSaversTest, ProfileFilesAreHandedOutByName) {
    const std::string guid = WriteProfile("Mira");
    ProfileData common;
    ASSERT_TRUE(Save(common, "common_info", ""));
    // The keys are file names with their extension, not ids, and the values are the raw bytes of
    // the files.
    const auto files = saver->GetProfileFiles();
    EXPECT_EQ(files.size(), 2u);
    EXPECT_EQ(files.at(guid + ".pfl"), ReadFile(guid));
    EXPECT_TRUE(files.contains("common_info.pfl"));
}

} // namespace
