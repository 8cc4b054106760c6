/*
 * Checks how patches from the ProfilePatchs resources change profile data and common data. Some
 * tests start the whole profile system and look at the result through Profile and the saved files;
 * the others parse a single patch and apply it to data in memory. The version stored in the data
 * decides which patches still run, and new data takes the latest version without running any
 * actions. Small helpers build the JSON, so that a test states only the versions, conditions and
 * actions it is about.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Systems/ProfilePatcher.h"

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/Actions/ProfilePatchConditions.h"
#include "AdvEngine/VXEngine/Profile/ProfileFixture.h"

using namespace VX;

namespace {

using ProfilePatcherTest = ProfileFixture;

/// A patch of one step that adds `key` = `value` when the conditions hold.
std::string AddingPatch(int version, std::string_view key, int value, std::string_view conditions = "null",
                        std::string_view type = "PROFILE") {
    // The conditions are pasted in as raw JSON, so both null and a list work. The value goes in
    // without quotes and is therefore a JSON number.
    return fmt::format(R"({{"Version": {}, "PatchType": "{}", "PatchInfos": [{{"Conditions": {},
        "Actions": [{{"ActionType": "ADD", "DestType": "GLOBAL", "Value": {{"Key": "{}", "Value": {}}}}}]}}]}})",
                       version, type, conditions, key, value);
}

// Holds only if the global variable "step" exists with exactly this value. Patches chained by it
// show in which order they ran.
std::string StepIs(int value) {
    return fmt::format(R"([{{"ConditionType": "IS_EXIST_VALUE", "DestType": "GLOBAL",
        "Value": {{"Key": "step", "Value": {}}}}}])",
                       value);
}

// The file names run against the version order: b sets step to 1, a needs that 1 and sets 2, c
// needs the 2 and sets 3. Run by file name, a would find no step and the chain would break. The
// fourth patch shares version 2 with a and is not applied.
TEST_F(ProfilePatcherTest, PatchesRunInVersionOrderOnceAcrossRelaunches) {
    WriteResource("ProfilePatchs/a.json", AddingPatch(2, "step", 2, StepIs(1)));
    WriteResource("ProfilePatchs/b.json", AddingPatch(1, "step", 1));
    WriteResource("ProfilePatchs/c.json", AddingPatch(3, "step", 3, StepIs(2)));
    WriteResource("ProfilePatchs/d.json", AddingPatch(2, "second of its version", 1));
    WriteResource("ProfilePatchs/e.json", AddingPatch(5, "common", 1, "null", "COMMON"));
    const std::string old = WriteProfile("Mira");
    WriteCommon([](ProfileData& common) { common.ProfileVars.Set("Profiles_CurrentProfile", std::string("Mira")); });
    ASSERT_EQ(StartProfiles(), 1);
    EXPECT_EQ(Profile::LoadGlobalVar<int>("step", false), 3);
    EXPECT_FALSE(Profile::IsGlobalVarExist("second of its version", false));
    EXPECT_EQ(Profile::LoadGlobalVar<int>("common", true), 1) << "a common file read from disk is patched";
    EXPECT_EQ(Profile::LoadGlobalVar<int>("step", false), 3);

    // The value 10 exposes a second run: the patch of version 1 has no condition and would set
    // step back to 1 after the relaunch.
    Profile::SaveGlobalVar("step", 10, false);
    Profile::Save(Engine::Callback<>([] {}));
    // The highest PROFILE version is 3. The 5 belongs to a COMMON patch and must not be counted
    // for a profile.
    EXPECT_EQ(ReadProfile(old)->Version, 3);
    ASSERT_EQ(StartProfiles(/*relaunch=*/true), 1);
    EXPECT_EQ(Profile::LoadGlobalVar<int>("step", false), 10);

    std::optional<bool> created;
    Profile::CreateProfile("Ada", [&](bool result) { created = result; });
    StepUntil([&] { return created.has_value(); });
    Profile::SelectProfile("Ada");
    Step(3);
    EXPECT_FALSE(Profile::IsGlobalVarExist("step", false)) << "a new profile takes the version only";
    EXPECT_EQ(ReadProfile(Profile::GetSelectedProfileId())->Version, 3);
}

// Without a common file there is no old data to patch, so the new common data takes version 4 and
// the variable of that patch stays absent. It also gets a device id.
TEST_F(ProfilePatcherTest, AFirstStartOnlyTakesTheLatestCommonVersion) {
    WriteResource("ProfilePatchs/common.json", AddingPatch(4, "common", 1, "null", "COMMON"));
    ASSERT_EQ(StartProfiles(), 1);
    EXPECT_FALSE(Profile::IsGlobalVarExist("common", true));
    EXPECT_EQ(ReadProfile("common_info")->Version, 4);
    EXPECT_FALSE(ReadProfile("common_info")->DeviceId.empty());
}

// One file names an unknown action and the other is cut off in the middle of its JSON. Each costs
// one error and only its own patch.
TEST_F(ProfilePatcherTest, APatchThatCannotBeReadIsLeftOut) {
    WriteResource("ProfilePatchs/good.json", AddingPatch(1, "good", 1));
    WriteResource("ProfilePatchs/bad.json", R"({"Version": 2, "PatchType": "PROFILE", "PatchInfos": [
        {"Actions": [{"ActionType": "EXPLODE"}]}]})");
    WriteResource("ProfilePatchs/cut.json", R"({"Version": 3, "PatchType": )");
    ExpectError("cannot be read and is left out", 2);
    EnsureLaunched();
    // The resources and the expected errors have to be in place before the patcher is built, as no
    // separate call to load them follows.
    ProfilePatcher patcher;
    ASSERT_EQ(patcher.ProfilePatches().size(), 1u);
    // The device id is empty on purpose, because TryPatched is expected to fill it in.
    ProfileData profile("Mira", ProfileGuids::NewGuid(), "");
    patcher.TryPatched(profile, EPatchType::PROFILE, false);
    EXPECT_EQ(profile.ProfileVars.Get<int>("good"), 1);
    // The unreadable patches of versions 2 and 3 do not raise the version.
    EXPECT_EQ(profile.Version, 1);
    EXPECT_FALSE(profile.DeviceId.empty());
}

/// Runs one patch of version 1 on a profile of version 0.
void Apply(std::string_view patch, ProfileData& profile) {
    // Goes straight to the patch without a launch or a ProfilePatcher, so these tests need no
    // fixture and an exception reaches them.
    ProfilePatch::Parse(patch).PatchProfile(profile, /*isNew=*/false);
}

// The empty list of conditions lets the step run unconditionally.
std::string OneStep(std::string_view actions, std::string_view conditions = "[]") {
    return fmt::format(
        R"({{"Version": 1, "PatchType": "PROFILE", "PatchInfos": [{{"Actions": {}, "Conditions": {}}}]}})", actions,
        conditions);
}

// A patch is all or nothing. The first action adds "box", the second throws because "lamp" holds a
// float and not text; afterwards "box" must be gone again and the version still 0.
TEST(ProfilePatchActionsTest, APatchThatFailsChangesNothing) {
    ProfileData profile("Mira", ProfileGuids::NewGuid(), "device");
    profile.ProfileVars.Set("lamp", 1.0f);
    const ProfileData before = profile;
    // Replacing text in a float fails after the first step has added a variable.
    EXPECT_THROW(Apply(OneStep(R"([{"ActionType": "ADD", "DestType": "GLOBAL", "Value": {"Key": "box", "Value": 2}},
                                   {"ActionType": "REPLACE_VALUE", "DestType": "GLOBAL", "Key": "lamp",
                                    "ReplaceFrom": "1", "ReplaceTo": "2"}])"),
                       profile),
                 ProfileCastError);
    EXPECT_TRUE(ProfileData::Equals(profile, before));
    EXPECT_EQ(profile.Version, 0);
}

// The actions run in the order of the list on the same data, so those for Hall have to come before
// it is renamed to Great_Hall. Adding to the unknown Attic creates that location, while removing
// from or renaming a missing location, or removing a missing variable, does nothing and does not
// fail the patch.
TEST(ProfilePatchActionsTest, EachActionChangesTheDataAsNamed) {
    ProfileData profile("Mira", ProfileGuids::NewGuid(), "device");
    profile.AddLocalVars("Hall").Set("door", std::string("red door, red key"));
    profile.AddLocalVars("Hall").Set("lamp", 1.0f);

    Apply(OneStep(R"([{"ActionType": "ADD_IF_NOT_EXIST", "DestType": "LOCAL", "Location": "Attic",
                      "Value": {"Key": "box", "Value": 2}},
                     {"ActionType": "ADD_IF_NOT_EXIST", "DestType": "LOCAL", "Location": "Hall",
                      "Value": {"Key": "lamp", "Value": 5}},
                     {"ActionType": "ADD", "DestType": "GLOBAL", "Value": {"Key": "ratio", "Value": 0.5}},
                     {"ActionType": "REMOVE", "DestType": "LOCAL", "Location": "Nowhere", "Value": ["x"]},
                     {"ActionType": "REMOVE", "DestType": "LOCAL", "Location": "Hall", "Value": ["lamp", "gone"]},
                     {"ActionType": "REPLACE_VALUE", "DestType": "LOCAL", "Location": "Hall", "Key": "door",
                      "ReplaceFrom": "red", "ReplaceTo": "blue red"},
                     {"ActionType": "RENAME_LOCATION", "LocationNameOld": "Hall", "LocationNameNew": "Great_Hall"},
                     {"ActionType": "RENAME_LOCATION", "LocationNameOld": "Missing", "LocationNameNew": "Other"}])"),
          profile);
    EXPECT_EQ(profile.GetProfileLocalVars("Attic")->Get<int>("box"), 2);
    EXPECT_EQ(profile.ProfileVars.Get<float>("ratio"), 0.5f);
    EXPECT_EQ(profile.GetProfileLocalVars("Hall"), nullptr);
    EXPECT_EQ(profile.GetProfileLocalVars("Other"), nullptr);
    const VarsData& hall = *profile.GetProfileLocalVars("Great_Hall");
    EXPECT_FALSE(hall.IsExist("lamp"));
    // Both occurrences of "red" are replaced, and the inserted "blue red" is not searched again
    // although it contains "red".
    EXPECT_EQ(hall.Get<std::string>("door"), "blue red door, blue red key");
    EXPECT_EQ(profile.Version, 1);
}

// Applies the same one-action patch under different conditions. No conditions, as null or as an
// empty list, let it run; with several, one that fails is enough to stop it, as the last case
// shows with Hall present and Attic missing.
TEST(ProfilePatchActionsTest, ConditionsDecideWhetherAStepRuns) {
    struct Case {
        const char* conditions;
        bool runs;
    };
    // The cases also fix finer rules: a list of names needs every name to exist, searching for
    // part of a text respects case, so "Red" is not found in "red door", and a location condition
    // on GLOBAL holds.
    const Case cases[] = {
        {"null", true},
        {"[]", true},
        {R"([{"ConditionType": "IS_EXIST", "DestType": "LOCAL", "Location": "Hall", "Value": ["lamp", "door"]}])",
         true},
        {R"([{"ConditionType": "IS_EXIST", "DestType": "LOCAL", "Location": "Hall", "Value": ["lamp", "x"]}])", false},
        {R"([{"ConditionType": "IS_EXIST_VALUE", "DestType": "LOCAL", "Location": "Hall",
              "Value": {"Key": "lamp", "Value": 1}}])",
         false},
        {R"([{"ConditionType": "IS_EXIST_VALUE", "DestType": "LOCAL", "Location": "Hall",
              "Value": {"Key": "lamp", "Value": 1.0}}])",
         true},
        {R"([{"ConditionType": "IS_EXIST_LOCATION", "DestType": "LOCAL", "Location": "Attic"}])", false},
        {R"([{"ConditionType": "IS_EXIST_LOCATION", "DestType": "GLOBAL"}])", true},
        {R"([{"ConditionType": "IS_EXIST_VALUE_PART_STRING", "DestType": "LOCAL", "Location": "Hall",
              "Value": {"Key": "door", "Value": "red"}}])",
         true},
        {R"([{"ConditionType": "IS_EXIST_VALUE_PART_STRING", "DestType": "LOCAL", "Location": "Hall",
              "Value": {"Key": "door", "Value": "Red"}}])",
         false},
        {R"([{"ConditionType": "3", "DestType": "LOCAL", "Location": "Hall",
              "Value": {"Key": "none", "Value": "x"}}])",
         false},
        {R"([{"ConditionType": "IS_EXIST_LOCATION", "DestType": "LOCAL", "Location": "Hall"},
             {"ConditionType": "IS_EXIST_LOCATION", "DestType": "LOCAL", "Location": "Attic"}])",
         false},
    };
    for (const Case& test : cases) {
        // Each case gets a fresh profile, as "ran" or the raised version left by an earlier case
        // would falsify the next one.
        ProfileData profile("Mira", ProfileGuids::NewGuid(), "device");
        // The lamp is a float, which is why the JSON value 1 does not match it and 1.0 does.
        profile.AddLocalVars("Hall").Set("lamp", 1.0f);
        profile.AddLocalVars("Hall").Set("door", std::string("red door"));
        // A variable that holds no text has to make the search answer false rather than throw.
        profile.AddLocalVars("Hall").Set("none", ProfileText());
        Apply(OneStep(R"([{"ActionType": "ADD", "DestType": "GLOBAL", "Value": {"Key": "ran", "Value": true}}])",
                      test.conditions),
              profile);
        EXPECT_EQ(profile.ProfileVars.IsExist("ran"), test.runs) << test.conditions;
    }
}

} // namespace
