#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/ProfileSavers_Base.h"

#include "AdvEngine/VXEngine/Profile/ProfileFixture.h"

#include "Engine/Core/Json.h"

#include <limits>

using namespace VX;
using Engine::Files::WriteFault;
using Engine::Files::WriteStep;

namespace {

class ProfileSaversTest : public ProfileFixture {
protected:
    void SetUp() override {
        EnsureLaunched();
        saver.emplace(SaveFolder());
    }

    bool Save(const ProfileData& data, std::string_view fileName, std::string_view fileGuid) {
        bool result = false;
        saver->Save(data, fileName, fileGuid, [&](bool saved, const ProfileInfo&) { result = saved; });
        return result;
    }
    std::shared_ptr<ProfileData> Load(std::string_view fileName) {
        std::shared_ptr<ProfileData> result;
        saver->Load(fileName, [&](bool, std::shared_ptr<ProfileData> data) { result = std::move(data); });
        return result;
    }
    std::vector<ProfileInfo> List() {
        std::vector<ProfileInfo> result;
        saver->GetProfileInfo([&](std::vector<ProfileInfo> list) { result = std::move(list); });
        return result;
    }

    std::optional<ProfileSavers_Base> saver;
};

TEST_F(ProfileSaversTest, EveryKindOfVariableComesBackAsItWasStored) {
    ProfileData profile("Mira", ProfileGuids::NewGuid(), "device");
    profile.ProfileVars.Set("flag", true);
    profile.ProfileVars.Set("count", 3);
    profile.ProfileVars.Set("whole", 3.0f);
    profile.ProfileVars.Set("ratio", 0.1f);
    profile.ProfileVars.Set("name", std::string("Mira \"the\" \\ brave\n"));
    profile.ProfileVars.Set("none", ProfileText());
    profile.ProfileVars.Set("when", *ProfileDate::ParseIso("2024-05-01T13:45:00.25Z"));
    profile.ProfileVars.Set("small long", int64_t{7});
    profile.ProfileVars.Set("wide long", int64_t{1} << 40);
    profile.ProfileVars.Set("dated text", std::string("2024-05-01T13:45:00"));
    profile.ProfileVars.Set("bad bytes", std::string("a\xff\x01z"));
    profile.ProfileVars.Set("not a number", std::numeric_limits<float>::quiet_NaN());
    profile.AddLocalVars("Intro_Room").Set("door_open", false);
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
    EXPECT_TRUE(vars.IsExist("not a number"));
    EXPECT_FALSE(back->GetProfileLocalVars("Intro_Room")->Get<bool>("door_open"));
    EXPECT_NE(back->GetProfileLocalVars("Empty"), nullptr);
    EXPECT_EQ(back->FileName, "Mira");
    EXPECT_EQ(back->DeviceId, "device");
}

TEST_F(ProfileSaversTest, AFailedWriteAnswersFalseAndLeavesThePreviousSaveWhole) {
    ProfileData profile("Mira", ProfileGuids::NewGuid(), "device");
    profile.ProfileVars.Set("progress", 1);
    ASSERT_TRUE(Save(profile, profile.FileName, profile.FileGuid));
    const std::string before = ReadFile(profile.FileGuid);

    profile.ProfileVars.Set("progress", 2);
    AllowErrors("could not be saved");
    for (int step = 0; step < Engine::Files::kWriteStepCount; ++step) {
        for (const bool crash : {false, true}) {
            {
                const WriteFault fault(WriteStep(step), crash);
                const bool saved = Save(profile, profile.FileName, profile.FileGuid);
                if (!crash) EXPECT_FALSE(saved) << step;
            }
            const std::string after = ReadFile(profile.FileGuid);
            EXPECT_TRUE(after == before || Load(profile.FileGuid)->ProfileVars.Get<int>("progress") == 2) << step;
            EXPECT_EQ(List().size(), 1u) << "a half-made file is never listed";
            // Back to the first save for the next step.
            (void)Engine::Files::WriteDurably(FileOf(profile.FileGuid), before);
        }
    }
    // What a cut-off write leaves behind never looks like a profile file.
    for (const auto& file : std::filesystem::directory_iterator(ProfilesFolder())) {
        if (file.path() != FileOf(profile.FileGuid)) EXPECT_NE(file.path().extension(), ".pfl") << file.path();
    }
}

TEST_F(ProfileSaversTest, TheFolderIsMadeOnTheFirstSave) {
    ProfileData profile("Mira", ProfileGuids::NewGuid(), "device");
    EXPECT_FALSE(std::filesystem::exists(ProfilesFolder()));
    EXPECT_TRUE(Save(profile, profile.FileName, profile.FileGuid));
    EXPECT_TRUE(std::filesystem::exists(FileOf(profile.FileGuid)));
}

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

TEST_F(ProfileSaversTest, NamesThatAreNoFileIdsTouchNoFile) {
    ExpectError("cannot be saved", 2);
    ProfileData profile("Mira", "../escape", "device");
    EXPECT_FALSE(Save(profile, profile.FileName, profile.FileGuid));
    EXPECT_FALSE(Save(profile, profile.FileName, "/tmp/elsewhere"));
    EXPECT_FALSE(Load("../escape"));
    bool deleted = true;
    saver->DeleteProfile("common_info", [&](bool answer) { deleted = answer; });
    EXPECT_FALSE(deleted);
    EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "escape.pfl"));
    bool called = false;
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
    std::filesystem::create_directories(FileOf(stuck) / "inside");
    ExpectError("could not be deleted");
    saver->DeleteProfile(stuck, [&](bool deleted) { answer = deleted; });
    EXPECT_FALSE(answer);
    EXPECT_TRUE(std::filesystem::exists(FileOf(stuck)));
}

TEST_F(ProfileSaversTest, DamagedFilesArePassedOverAndKept) {
    const std::string good = WriteProfile("Mira");
    const std::string broken = ProfileGuids::NewGuid();
    const std::string truncated = ProfileGuids::NewGuid();
    const std::string elsewhere = ProfileGuids::NewGuid();
    (void)Engine::Files::WriteDurably(FileOf(broken), "{ \"FileName\": \"Bad\", ");
    (void)Engine::Files::WriteDurably(FileOf(truncated), R"({"FileName": "Odd", "FileGuid": ")" + truncated +
                                                             R"(", "ProfileVars": {"Vars": 5}})");
    (void)Engine::Files::WriteDurably(FileOf(elsewhere), R"({"FileName": "Thief", "FileGuid": ")" + good + R"("})");
    (void)Engine::Files::WriteDurably(FileOf(ProfileGuids::NewGuid()), "null");
    ExpectError("is damaged", 3); // Two in the listing, one more when the broken file is loaded.

    EXPECT_EQ(List(), std::vector<ProfileInfo>{ProfileInfo("Mira", good)});
    EXPECT_EQ(ReadFile(broken), "{ \"FileName\": \"Bad\", ");
    EXPECT_FALSE(Load(broken));
    EXPECT_TRUE(std::filesystem::exists(FileOf(truncated)));
}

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

TEST_F(ProfileSaversTest, RenameChangesTheNameInsideAndKeepsTheFile) {
    const std::string guid =
        WriteProfile("Mira", ProfileGuids::NewGuid(), [](ProfileData& p) { p.ProfileVars.Set("a", 1); });
    bool renamed = false;
    saver->Rename(guid, "Ada", [&](bool done) { renamed = done; });
    EXPECT_TRUE(renamed);
    EXPECT_EQ(Load(guid)->FileName, "Ada");
    EXPECT_EQ(Load(guid)->ProfileVars.Get<int>("a"), 1);
    saver->Rename(ProfileGuids::NewGuid(), "Nobody", [&](bool done) { renamed = done; });
    EXPECT_FALSE(renamed);
}

TEST_F(ProfileSaversTest, ProfileFilesAreHandedOutByName) {
    const std::string guid = WriteProfile("Mira");
    ProfileData common;
    ASSERT_TRUE(Save(common, "common_info", ""));
    const auto files = saver->GetProfileFiles();
    EXPECT_EQ(files.size(), 2u);
    EXPECT_EQ(files.at(guid + ".pfl"), ReadFile(guid));
    EXPECT_TRUE(files.contains("common_info.pfl"));
}

} // namespace
