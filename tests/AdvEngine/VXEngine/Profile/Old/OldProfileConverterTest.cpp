/*
 * Builds old binary profile files byte by byte, runs the converter over them and checks the
 * profiles, common data and renamed files that result. Most tests write their input through
 * OldFile, call Convert, then read back through the saver that Convert left in the fixture.
 * Converted sources gain a .converted suffix, which is how the tests tell a handled file from one
 * that was passed over or must be retried. The last two tests leave this pattern: one drives the
 * whole Profile::Init chain, the other checks the record reader and writer alone.
 */
#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileVars.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/ProfileSavers_Base.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Systems/NullProfileChecker.h"
#include "AdvEngine/VXEngine/Profile/Old/OldBinaryStream.h"
#include "AdvEngine/VXEngine/Profile/Old/OldProfileConverterCommon.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/Services/Files/Files.h"
#include "Engine/Services/Files/Folders.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <cstring>

using namespace Engine;
using namespace VX;
using testing::UnorderedElementsAre;
namespace fs = std::filesystem;

namespace {

/// An old binary file, item by item as the older game wrote it.
class OldFile {
public:
    // With one argument, Text and Int write bare values; with a name in front they write a whole
    // record: the name, a 32-bit kind code, then the value.
    OldFile& Text(std::string_view text) { return Length(text.size()).Raw(text); }
    /// A length in groups of 7 bits, least significant first.
    OldFile& Length(uint64_t length) {
        // The body runs at least once, so a length of 0 still yields one byte. For 300 the first
        // group is 300 & 0x7F = 44, stored as 0xAC because 2 remains, and the next byte is 0x02.
        do {
            const auto group = static_cast<char>(length & 0x7F);
            length >>= 7;
            bytes_.push_back(length ? static_cast<char>(group | 0x80) : group);
        } while (length);
        return *this;
    }
    OldFile& Int(int32_t value) { return Number(value); }
    OldFile& Raw(std::string_view raw) {
        bytes_.append(raw);
        return *this;
    }

    // True is written as 5 rather than 1, so a test that expects true also shows that a nonzero
    // byte other than 1 is accepted. The false byte needs the sized string, because a "\0" literal
    // would reach Raw as an empty view.
    OldFile& Bool(std::string_view name, bool value) {
        return Text(name).Int(1).Raw(value ? "\x05" : std::string(1, '\0'));
    }
    OldFile& Int(std::string_view name, int32_t value) { return Text(name).Int(2).Int(value); }
    OldFile& Float(std::string_view name, float value) { return Text(name).Int(3).Number(value); }
    OldFile& Text(std::string_view name, std::string_view value) { return Text(name).Int(4).Text(value); }
    OldFile& Long(std::string_view name, int64_t value) { return Text(name).Int(5).Number(value); }

    const std::string& Bytes() const { return bytes_; }

private:
    // Appends the value's own bytes in the host's order, so the size follows from the argument
    // type: 4 bytes for int32_t and float, 8 for int64_t. Passing a wider type would change the
    // file layout.
    template <class T> OldFile& Number(T value) {
        char raw[sizeof value];
        std::memcpy(raw, &value, sizeof value);
        bytes_.append(raw, sizeof value);
        return *this;
    }

    std::string bytes_;
};

// Text returns a reference to the temporary, so the move takes its bytes into the returned object
// before that temporary ends.
OldFile Header() { return std::move(OldFile().Text("_grprf_")); }

class OldProfileConverterTest : public GameTest {
protected:
    void SetUp() override { Launch(); }

    fs::path Folder() const { return Folders::Data() / "Profiles"; }
    // A failed assertion returns only from this helper; the calling test carries on, though it is
    // marked as failed.
    void Write(std::string_view name, const OldFile& file) const {
        ASSERT_TRUE(Files::WriteDurably(Folder() / name, file.Bytes()));
    }
    bool Exists(std::string_view name) const { return Files::Exists(Folder() / name); }

    /// Runs a conversion as the load chain does, with a fresh converter and saver.
    void Convert() {
        saver = std::make_shared<ProfileSavers_Base>(Folders::Data());
        auto converter = std::make_shared<OldProfileConverterCommon>(Folder());
        converter->Setup(std::make_shared<NullProfile::NullProfileChecker>());
        EXPECT_FALSE(converter->Finished());
        EXPECT_EQ(converter->GetConvertedProcess(), 0.0f);
        int calls = 0;
        converter->Converted(*saver, [&] { ++calls; });
        // The callback must already have fired once when Converted returns, since nothing steps
        // the game here. These checks also hold in the test where writes fail, so Finished marks
        // the end of the pass and not its success.
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(converter->Finished());
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // The names are collected inside the callback, so this relies on the saver calling it
        // before GetProfileInfo returns.
        saver->GetProfileInfo([&](std::vector<ProfileInfo> infos) {
            for (const ProfileInfo& info : infos) names.push_back(info.ProfileName);
        });
        return names;
    }

    // Lists the profiles to find the guid, then loads by it. The result is null when no profile
    // has the name, so callers that dereference it at once depend on the name being there.
    std::shared_ptr<ProfileData> LoadByName(const std::string& name) const {
        std::shared_ptr<ProfileData> found;
        saver->GetProfileInfo([&](std::vector<ProfileInfo> infos) {
            for (const ProfileInfo& info : infos)
                if (info.ProfileName == name)
                    saver->Load(info.ProfileGuid, [&](bool, std::shared_ptr<ProfileData> data) { found = data; });
        });
        return found;
    }

    // The common data is stored like a profile, under the fixed key common_info in place of a
    // guid.
    std::shared_ptr<ProfileData> LoadCommonFile() const {
        std::shared_ptr<ProfileData> common;
        saver->Load("common_info", [&](bool, std::shared_ptr<ProfileData> data) { common = data; });
        return common;
    }

    /// Writes a present profile, as an earlier run would have.
    void Present(const std::string& name) {
        saver = std::make_shared<ProfileSavers_Base>(Folders::Data());
        ProfileData data(name, ProfileGuids::NewGuid(), "device");
        saver->Save(data, data.FileName, data.FileGuid, {});
    }

    // Replaced by each Convert and Present call and null before the first, so Names and the load
    // helpers must come after one of them.
    std::shared_ptr<ProfileSavers_Base> saver;
};

} // namespace

TEST_F(OldProfileConverterTest, ListedProfilesAndCommonDataConvertOnce) {
    // The count 7 covers the seven records that follow. The third listed name has no .prf file, so
    // it must not appear among the converted profiles.
    Write("common.dat", Header()
                            .Int(7)
                            .Int("Profiles_NumProfiles", 3)
                            .Text("Profiles_Profile_0", "Борис")
                            .Text("Profiles_Profile_1", "Player one")
                            .Text("Profiles_Profile_2", "Gone")
                            .Text("Profiles_CurrentProfile", "Борис")
                            .Long("AndroidGameStartTime", 638000000000000000)
                            .Float("music_volume", 0.25f));
    // Named by the newer hash (unsigned) and by the older one (signed).
    Write("2325286052.prf", Header()
                                .Int(2)
                                .Bool("ProfileNamed", true)
                                .Long("Coins", 7)
                                .Int(1)
                                .Text("Intro_Room")
                                .Int(1)
                                .Text("door_note", "rusty"));
    // A profile file holds a variable count with its records, then a count of local groups. The
    // file above has two variables and one group, Intro_Room, with one record; here the trailing 0
    // means no groups.
    Write("-207202105.prf", Header().Int(1).Int("GameDifficulty", 2).Int(0));
    Convert();

    EXPECT_THAT(Names(), UnorderedElementsAre("Борис", "Player one"));
    const std::shared_ptr<ProfileData> boris = LoadByName("Борис");
    ASSERT_TRUE(boris);
    EXPECT_EQ(boris->Version, 0) << "every patch applies when it is first selected";
    EXPECT_EQ(boris->ProfileVars.Get<bool>("ProfileNamed"), true);
    EXPECT_EQ(boris->ProfileVars.Get<int32_t>("Coins"), 7) << "a long within 32 bits comes back as an integer";
    ASSERT_TRUE(boris->GetProfileLocalVars("Intro_Room"));
    EXPECT_EQ(boris->GetProfileLocalVars("Intro_Room")->Get<std::string>("door_note"), "rusty");
    EXPECT_EQ(LoadByName("Player one")->ProfileVars.Get<int32_t>("GameDifficulty"), 2);

    const std::shared_ptr<ProfileData> common = LoadCommonFile();
    ASSERT_TRUE(common);
    EXPECT_EQ(common->ProfileVars.Get<float>("music_volume"), 0.25f);
    EXPECT_EQ(common->ProfileVars.Get<std::string>("Profiles_CurrentProfile"), "Борис");
    // This record held a 64-bit value far beyond the 32-bit range, and it is not carried into the
    // new common data.
    EXPECT_FALSE(common->ProfileVars.IsExist("AndroidGameStartTime"));

    for (const char* name : {"common.dat", "2325286052.prf", "-207202105.prf"}) {
        EXPECT_FALSE(Exists(name)) << name;
        EXPECT_TRUE(Exists(std::string(name) + ".converted")) << name;
    }
    // This text begins the error logged when the record of a listed name is missing. All three
    // name records exist here, so a listed profile without a file must not trigger it.
    EXPECT_EQ(CountLogged("Player profile var 'Profile"), 0);

    // A later start finds nothing to convert and leaves the converted files alone.
    Relaunch();
    Convert();
    EXPECT_THAT(Names(), UnorderedElementsAre("Борис", "Player one"));
    EXPECT_TRUE(Exists("common.dat.converted"));
}

TEST_F(OldProfileConverterTest, SweptFilesTakeTheSelectedNameThenFreeGeneratedNames) {
    // There is no list of names here, only a selected one, so the files are found by sweeping the
    // folder: 100.prf takes the selected name and 200.prf the first generated one.
    const OldFile common = Header().Int(1).Text("Profiles_CurrentProfile", "Zed");
    Write("common.dat", common);
    Write("100.prf", Header().Int(1).Int("a", 1).Int(0));
    Write("200.prf", Header().Int(1).Int("a", 2).Int(0));
    Convert();
    EXPECT_THAT(Names(), UnorderedElementsAre("Zed", "OldProfile_0"));
    EXPECT_EQ(LoadByName("Zed")->ProfileVars.Get<int32_t>("a"), 1);

    // With the selected name and OldProfile_0 in use, the files take the next free names. An earlier
    // "common.dat.converted" makes this one take the time in its name.
    Write("common.dat", common);
    Write("300.prf", Header().Int(1).Int("a", 3).Int(0));
    Write("400.prf", Header().Int(1).Int("a", 4).Int(0));
    Convert();
    EXPECT_THAT(Names(), UnorderedElementsAre("Zed", "OldProfile_0", "OldProfile_1", "OldProfile_2"));
    // Finding 4 here also pins the order: 300.prf was named first and took OldProfile_1.
    EXPECT_EQ(LoadByName("OldProfile_2")->ProfileVars.Get<int32_t>("a"), 4);
    EXPECT_FALSE(Exists("common.dat"));
    // The ? demands at least one character between the two parts, so the plain
    // common.dat.converted of the first run does not match and only the second, longer name is
    // counted.
    EXPECT_EQ(Files::List(Folder(), "common.dat?*.converted").size(), 1u);
}

TEST_F(OldProfileConverterTest, DamagedFilesArePassedOverAndKept) {
    Present("Existing");
    // Read after Present and before the conversion, so the comparison at the end shows only what
    // Convert changed.
    const std::optional<std::string> commonBefore = Files::Read(Folder() / "common_info.pfl");
    // A common file whose second record claims a text far longer than the file: the first record still counts.
    Write("common.dat", Header()
                            .Int(1000000)
                            .Int("Profiles_NumProfiles", 2147483647)
                            .Text("Profiles_Profile_0")
                            .Int(4)
                            .Length(1u << 30)
                            .Raw("short"));
    // Claims 500 bytes of text and supplies 3, so the file ends inside a value and is not
    // converted. 4.prf below ends after a complete record instead, and that one converts.
    const OldFile truncated = Header().Int(2).Int("a", 1).Text("b").Int(4).Length(500).Raw("cut");
    Write("1.prf", truncated);
    Write("2.prf", OldFile().Text("not a profile"));
    // This file is well formed, but its target name is already taken, so it stays where it is and
    // yields no profile.
    Write("3.prf", Header().Int(1).Int("kept", 1).Int(0));
    Write("3.prf.converted", Header());
    // Counts that run past the end stop there: what was read converts.
    Write("4.prf", Header().Int(2147483647).Int("short", 4));
    Convert();

    // The number of profiles survived in the first record but the names did not, so looking up the
    // first name fails.
    ExpectError("Player profile var 'Profile0' not exists in common file!");
    // Only 4.prf converts, and it gets index 0: the files passed over before it use up no
    // generated name.
    EXPECT_THAT(Names(), UnorderedElementsAre("Existing", "OldProfile_0"));
    EXPECT_EQ(LoadByName("OldProfile_0")->ProfileVars.Get<int32_t>("short"), 4);
    EXPECT_EQ(Files::Read(Folder() / "1.prf"), truncated.Bytes()) << "never overwritten or deleted";
    for (const char* kept : {"1.prf", "2.prf", "3.prf", "3.prf.converted", "4.prf.converted"})
        EXPECT_TRUE(Exists(kept)) << kept;
    EXPECT_TRUE(Exists("common.dat.converted"));
    EXPECT_EQ(CountLogged("LoadCommonStream: not found VariableBase"), 1);
    EXPECT_NE(Files::Read(Folder() / "common_info.pfl"), commonBefore) << "a readable header replaces it";
}

TEST_F(OldProfileConverterTest, WrongCommonHeaderWritesTheEmptyCommonFileOnlyWhenNoneExists) {
    // The wrong header is seven characters long, just like _grprf_, so only comparing the text
    // itself can reject it.
    Write("common.dat", OldFile().Text("_other_").Int(0));
    Write("1.prf", Header().Int(1).Int("a", 1).Int(0));
    Convert();
    ASSERT_TRUE(LoadCommonFile());
    EXPECT_TRUE(LoadCommonFile()->ProfileVars.Vars.empty());
    // With no readable common data there is no selected name to give away, so the first swept file
    // gets a generated one.
    EXPECT_THAT(Names(), UnorderedElementsAre("OldProfile_0"));

    // Once a common file exists, a headerless "common.dat" leaves it as it is.
    ProfileData kept("common_info", "00000000-0000-0000-0000-000000000000", "device");
    kept.ProfileVars.Set("music_volume", 0.5f);
    // Saved through the saver of the first Convert. The second Convert makes a new saver, so the
    // value checked afterwards has to come from the stored file.
    saver->Save(kept, "common_info", {}, {});
    Write("common.dat", OldFile().Text("_other_").Int(0));
    Convert();
    EXPECT_EQ(LoadCommonFile()->ProfileVars.Get<float>("music_volume"), 0.5f);
    EXPECT_TRUE(Exists("common.dat.converted"));
}

TEST_F(OldProfileConverterTest, FailedWritesLeaveTheOldFilesForTheNextStart) {
    Write("common.dat", Header().Int(1).Text("Profiles_CurrentProfile", "Ada"));
    Write("5.prf", Header().Int(1).Int("a", 5).Int(0));
    AllowErrors("");
    {
        // The fault lasts as long as this object, so the inner braces end it before the second
        // Convert. The old files are written earlier because Write itself goes through Files and
        // would fail too.
        const Files::WriteFault full(Files::WriteStep::Write);
        Convert();
    }
    // An old file may be renamed only after its data is stored. Renaming it on a failed write
    // would hide it from the next start and lose the profile.
    EXPECT_TRUE(Exists("common.dat"));
    EXPECT_TRUE(Exists("5.prf"));
    EXPECT_FALSE(Exists("5.prf.converted"));

    Convert();
    EXPECT_THAT(Names(), UnorderedElementsAre("Ada"));
    EXPECT_TRUE(Exists("5.prf.converted"));
    EXPECT_TRUE(Exists("common.dat.converted"));
}

TEST_F(OldProfileConverterTest, ProfilesThatWereNeverPlayedAreDropped) {
    // Written before Convert, which creates the checker. The entry names a group and a variable
    // whose presence shows that a profile was played: 1.prf carries it, while 2.prf has only a
    // global variable and is dropped.
    WriteResource("check_null_profile_vars.txt", "Intro_Room;door_executed");
    Write("common.dat", Header().Int(0));
    Write("1.prf", Header().Int(0).Int(1).Text("Intro_Room").Int(1).Bool("door_executed", true));
    Write("2.prf", Header().Int(1).Int("a", 2).Int(0));
    Convert();
    // Files shaped like 2.prf do convert in the tests that write no such list, so the list is what
    // removes it here.
    EXPECT_THAT(Names(), UnorderedElementsAre("OldProfile_0"));
    EXPECT_TRUE(Exists("2.prf.converted")) << "dropped, not retried";
}

TEST_F(OldProfileConverterTest, TheGamesLoadChainConvertsBeforeItListsAndSelects) {
    // The files go under the platform's save path, because Profile::Init is given only a callback
    // and cannot use the fixture's folder or saver.
    const fs::path folder = fs::path(PlatformsManager::PlatformSetting().GetAppSaveDataPath()) / "Profiles";
    const OldFile common = Header()
                               .Int(3)
                               .Int("Profiles_NumProfiles", 1)
                               .Text("Profiles_Profile_0", "Ada")
                               .Text("Profiles_CurrentProfile", "Ada");
    ASSERT_TRUE(Files::WriteDurably(folder / "common.dat", common.Bytes()));
    // The file name is the hash of the listed profile name, which is what ties the two together.
    ASSERT_TRUE(Files::WriteDurably(folder / fmt::format("{}.prf", OldProfileConverterBase::NewHash("Ada")),
                                    Header().Int(1).Int("coins", 12).Int(0).Bytes()));
    bool ready = false;
    Profile::Init([&ready] { ready = true; });
    ASSERT_TRUE(StepUntil([&] { return ready; }, 5));

    EXPECT_EQ(Profile::GetSelectedProfile(), "Ada");
    EXPECT_EQ(Profile::LoadGlobalVar<int32_t>("coins", false), 12);
    float progress = -1;
    EXPECT_FALSE(Profile::IsConvertedProcess(progress));
    EXPECT_EQ(progress, -1) << "a finished conversion leaves the progress alone";
    EXPECT_TRUE(Files::Exists(folder / "common.dat.converted"));
}

TEST(VariableBaseTest, RecordsOfEveryKindReadBackAsWritten) {
    // One value for each kind. The last does not fit in 32 bits, so it reads back intact only if
    // all 8 bytes are kept, and -3 checks that the sign survives.
    const std::vector<VariableBase> variables = {{"flag", true},
                                                 {"count", int32_t{-3}},
                                                 {"volume", 0.75f},
                                                 {"name", std::string("Ärger")},
                                                 {"big", int64_t{1} << 40}};
    BinaryWriter writer;
    for (const VariableBase& variable : variables) variable.Write(writer);
    // Code 0 with a 32-bit zero reads as the integer 0.
    writer.WriteString("none");
    writer.WriteInt32(VariableBase::None);
    writer.WriteInt32(0);

    BinaryReader reader(writer.Bytes());
    for (const VariableBase& variable : variables) {
        const VariableBase read = VariableBase::Read(reader);
        EXPECT_EQ(read.VarName, variable.VarName);
        EXPECT_EQ(read.VarType, variable.VarType);
        EXPECT_EQ(read.VarValue, variable.VarValue);
    }
    EXPECT_EQ(VariableBase::Read(reader).VarValue, ProfileValue(int32_t{0}));
    // Nothing may be left over, which shows that each read consumed just the bytes its record
    // occupied. One more read then has to throw rather than return an empty record.
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_THROW(VariableBase::Read(reader), OldStreamEnd);

    // A length of more than five groups is no length.
    const std::string endlessBytes(8, '\xFF');
    // Each 0xFF byte has its high bit set, so every group announces another and the length never
    // ends.
    BinaryReader endless(endlessBytes);
    EXPECT_THROW(endless.ReadString(), OldStreamEnd);
}
