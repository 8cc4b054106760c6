/*
 * Checks the data a profile is made of: typed variables, the profile that groups them globally and
 * by location, dates, ids and the type codes of variables. A variable keeps the kind it was set
 * with, and reading it as another kind throws instead of converting. Equality of profiles builds
 * on the same rule, so it compares kinds as well as values.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileData.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileVars.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/Variable.h"

#include <gtest/gtest.h>

using namespace VX;

TEST(VarsDataTest, AValueKeepsItsKindAndIsNeverConverted) {
    VarsData vars;
    vars.Set("flag", true);
    vars.Set("count", 3);
    vars.Set("ratio", 0.5f);
    vars.Set("name", std::string("Mira"));
    // A text that is present but null: IsExist finds it, and reading it gives an empty optional
    // rather than an empty string.
    vars.Set("none", ProfileText());
    EXPECT_TRUE(vars.Get<bool>("flag"));
    EXPECT_EQ(vars.Get<int>("count"), 3);
    EXPECT_EQ(vars.Get<float>("ratio"), 0.5f);
    EXPECT_EQ(vars.Get<std::string>("name"), "Mira");
    EXPECT_TRUE(vars.IsExist("none"));
    EXPECT_EQ(vars.Get<ProfileText>("none"), std::nullopt);

    // Not even int to float is allowed, although 3 would fit exactly.
    EXPECT_THROW(vars.Get<float>("count"), ProfileCastError);
    EXPECT_THROW(vars.Get<int>("ratio"), ProfileCastError);
    EXPECT_THROW(vars.Get<bool>("none"), ProfileCastError);
    EXPECT_EQ(vars.Get<int>("count"), 3) << "a failed read leaves the value alone";

    // Setting an existing name replaces the kind along with the value, so the old kind can no
    // longer be read.
    vars.Set("flag", 7);
    EXPECT_THROW(vars.Get<bool>("flag"), ProfileCastError);
    EXPECT_EQ(vars.Get<int>("flag"), 7);
}

TEST(VarsDataTest, MissingNamesReadAsTheKindsDefaultAndNamesAreCaseSensitive) {
    VarsData vars;
    vars.Set("Door", 1);
    // Door exists with 1, yet door reads as 0: a name in another case is simply missing, and
    // missing names do not throw.
    EXPECT_EQ(vars.Get<int>("door"), 0);
    EXPECT_FALSE(vars.Get<bool>("missing"));
    EXPECT_EQ(vars.Get<float>("missing"), 0.0f);
    EXPECT_EQ(vars.Get<std::string>("missing"), "");
    EXPECT_EQ(vars.Get<ProfileDate>("missing"), ProfileDate());
    // Removing a name that is not there does nothing.
    vars.Remove("missing");
    vars.Remove("Door");
    EXPECT_FALSE(vars.IsExist("Door"));
}

TEST(ProfileDataTest, ACopyIsIndependentAndComparesEqualUntilChanged) {
    ProfileData source("Mira", ProfileGuids::NewGuid(), "device");
    source.Version = 4;
    source.ProfileVars.Set("GameDifficulty", 1);
    source.AddLocalVars("Intro_Room").Set("door_open", true);

    // The clone must own its location sets. If they were shared, closing the door in the copy
    // would close it in the source.
    const std::shared_ptr<ProfileData> copy = source.Clone();
    EXPECT_TRUE(ProfileData::Equals(source, *copy));
    copy->AddLocalVars("Intro_Room").Set("door_open", false);
    // Location names are case-sensitive too, so this adds a second location to the copy alone.
    copy->AddLocalVars("intro_room").Set("door_open", true);
    EXPECT_TRUE(source.GetProfileLocalVars("Intro_Room")->Get<bool>("door_open"));
    EXPECT_EQ(source.GetProfileLocalVars("intro_room"), nullptr);
    EXPECT_FALSE(ProfileData::Equals(source, *copy));

    const std::shared_ptr<ProfileData> other = source.Clone();
    other->ProfileVars.Set("GameDifficulty", 1.0f);
    EXPECT_FALSE(ProfileData::Equals(source, *other)) << "an integer 1 and a float 1.0 differ";
}

TEST(ProfileDataTest, ClearKeepsTheNamesAndAddingAnExistingLocationKeepsItsSet) {
    ProfileData profile("Mira", ProfileGuids::NewGuid(), "device");
    profile.Version = 2;
    profile.ProfileVars.Set("a", 1);
    profile.AddLocalVars("Hall").Set("b", 2);
    VarsData replacement;
    replacement.Set("c", 3);
    // Hall already exists, so the given set is ignored: b stays and c never arrives.
    profile.AddLocalVars("Hall", replacement);
    EXPECT_TRUE(profile.IsExistProfileLocalVars("Hall", "b"));
    EXPECT_FALSE(profile.IsExistProfileLocalVars("Hall", "c"));

    const std::string guid = profile.FileGuid;
    // Clearing empties the global and local variables but keeps name, guid, version and device id,
    // so it is still the same profile.
    profile.Clear();
    EXPECT_EQ(profile.FileName, "Mira");
    EXPECT_EQ(profile.FileGuid, guid);
    EXPECT_EQ(profile.Version, 2);
    EXPECT_EQ(profile.DeviceId, "device");
    EXPECT_TRUE(profile.ProfileVars.Vars.empty());
    EXPECT_TRUE(profile.ProfileLocalVars.empty());

    // An explicit false shows that AddressableEnable overwrites existing values and does not just
    // fill in missing ones.
    profile.ProfileVars.Set(AddressableVars::AddressablePack2, false);
    profile.AddressableEnable();
    for (std::string_view pack : AddressableVars::All) EXPECT_TRUE(profile.ProfileVars.Get<bool>(pack)) << pack;
}

TEST(ProfileDateTest, IsoTextsRoundTripAndOtherTextsAreNoDates) {
    // Fraction digits and zone come back exactly as written: .5 is not padded, and an offset is
    // not converted to UTC.
    for (const char* text : {"2024-05-01T13:45:00", "2024-02-29T00:00:00.5Z", "0001-01-01T00:00:00",
                             "1999-12-31T23:59:59.1234567+05:30", "2030-07-04T08:00:00-03:00"}) {
        const std::optional<ProfileDate> date = ProfileDate::ParseIso(text);
        ASSERT_TRUE(date) << text;
        EXPECT_EQ(date->ToIso(), text);
    }
    // Ticks are counted from the first day of year 1.
    EXPECT_EQ(ProfileDate::ParseIso("0001-01-01T00:00:00")->Ticks, 0);
    // Seconds may be left out on reading but are written back as 00.
    EXPECT_EQ(ProfileDate::ParseIso("2024-05-01T13:45")->ToIso(), "2024-05-01T13:45:00");
    // Besides wrong forms this holds impossible values: 2023 had no 29 February, and hour 25 does
    // not exist.
    for (const char* text : {"", "2024-05-01", "2023-02-29T00:00:00", "2024-05-01T25:00:00", "2024-05-01 13:45:00",
                             "2024-05-01T13:45:00Zulu", "Mira"}) {
        EXPECT_FALSE(ProfileDate::ParseIso(text)) << text;
    }
    EXPECT_EQ(ProfileDate::ParseIso(ProfileDate::UtcNow().ToIso())->Kind, ProfileDate::Zone::Universal);
}

TEST(ProfileGuidsTest, NewIdsHaveTheFileIdForm) {
    const std::string guid = ProfileGuids::NewGuid();
    EXPECT_TRUE(ProfileGuids::IsGuid(guid)) << guid;
    EXPECT_NE(guid, ProfileGuids::NewGuid());
    // Capital hex digits, missing hyphens and a slash in the last place are each refused. An id
    // becomes a file name, so path characters must not pass.
    for (const char* text : {"", "common_info", "../../etc/passwd", "3F2B8C1E-0000-0000-0000-000000000000",
                             "3f2b8c1e00000000000000000000000000000", "3f2b8c1e-0000-0000-0000-00000000000/"}) {
        EXPECT_FALSE(ProfileGuids::IsGuid(text)) << text;
    }
}

TEST(VariableTest, TheTypeCodeFollowsTheValuesKind) {
    EXPECT_EQ(Variable<bool>("a", true).VarType, VariableBase::Bool);
    EXPECT_EQ(Variable<int32_t>("a", 1).VarType, VariableBase::Int);
    // The template argument decides the kind, not the literal: the integer 1 is held as a float
    // here.
    EXPECT_EQ(Variable<float>("a", 1).VarType, VariableBase::Float);
    EXPECT_EQ(Variable<std::string>("a", "x").VarType, VariableBase::String);
    EXPECT_EQ(Variable<int64_t>("a", 7).VarType, VariableBase::Long);
    EXPECT_EQ(Variable<int64_t>("a", 7).Value(), 7);
}
