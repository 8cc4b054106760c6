/*
 * Reads patches from JSON and applies them to saved data. Parse turns each step into action and
 * condition objects, choosing their classes by name through ParseName. PatchProfile then compares
 * versions and runs the steps in file order on a copy, each step seeing what the earlier ones
 * changed. A kind that is not known throws while parsing, so no partly read patch is returned.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfilePatch.h"

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/Actions/ProfilePatchConditions.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileData.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/ProfileFile.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"

#include <array>
#include <charconv>
#include <fmt/format.h>
#include <stdexcept>

namespace VX {
namespace {

using Engine::Json;

/// An enumeration value by its name, or by its number as decimal text.
template <class E, size_t Count>
E ParseName(const Json& json, const std::array<std::string_view, Count>& names, std::string_view what) {
    // The index is cast straight to E, so the enumeration must count from 0 without gaps and
    // `names` must follow its order.
    if (json.IsInteger() && json.AsInt() >= 0 && json.AsInt() < static_cast<int>(Count)) return E(json.AsInt());
    const std::string& text = json.AsString();
    for (size_t i = 0; i < Count; ++i) {
        if (names[i] == text) return E(i);
    }
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "3" is taken, while "3x" stops before the end and is
    // refused.
    if (error == std::errc() && end == text.data() + text.size() && number >= 0 && number < static_cast<int>(Count)) {
        return E(number);
    }
    throw std::invalid_argument(fmt::format("\"{}\" is no {}", text, what));
}

// The position in each table is the enumeration value: "REMOVE" is at index 1 and
// EPatchActionType::REMOVE is 1. A new name must go in at its enumerator's place.
constexpr std::array<std::string_view, 2> kPatchTypes{"COMMON", "PROFILE"};
constexpr std::array<std::string_view, 2> kDestTypes{"LOCAL", "GLOBAL"};
constexpr std::array<std::string_view, 5> kActionTypes{"ADD", "REMOVE", "ADD_IF_NOT_EXIST", "RENAME_LOCATION",
                                                       "REPLACE_VALUE"};
constexpr std::array<std::string_view, 4> kConditionTypes{"IS_EXIST", "IS_EXIST_VALUE", "IS_EXIST_LOCATION",
                                                          "IS_EXIST_VALUE_PART_STRING"};

// A null member gives an empty text instead of an error.
std::string Text(const Json& json, std::string_view name) {
    const Json& value = json[name];
    return value.IsNull() ? std::string() : value.AsString();
}

// Steps that name no destination work on a location's set.
EDestType Dest(const Json& json) {
    const Json& value = json["DestType"];
    return value.IsNull() ? EDestType::LOCAL : ParseName<EDestType>(value, kDestTypes, "destination");
}

std::vector<std::string> Names(const Json& json) {
    std::vector<std::string> names;
    const Json& value = json["Value"];
    if (value.IsNull()) return names;
    for (const Json& name : value.AsArray()) names.push_back(name.AsString());
    return names;
}

/// A pair: "Key" names the variable; any other member is the value, the last one winning.
ProfilePatchPair Pair(const Json& json) {
    ProfilePatchPair pair;
    const Json& value = json["Value"];
    if (value.IsNull()) return pair;
    // Kept until the loop ends, because "Key" may come after the value and the warning names it.
    // Only the last refused value is reported.
    std::string refused;
    for (const Json::Member& member : value.AsObject()) {
        if (member.name == "Key") {
            // A key that is not a string is kept as its JSON text.
            pair.Key = member.value.IsString() ? member.value.AsString() : member.value.Write();
        } else if (std::optional<ProfileValue> read = ProfileFile::ReadValue(member.value)) {
            pair.Value = std::move(*read);
        } else {
            refused = member.value.Write();
        }
    }
    if (!refused.empty()) {
        Engine::Log::Warning(fmt::format(
            "The patch value {} of \"{}\" is a number that no float can hold; it is left out", refused, pair.Key));
    }
    return pair;
}

std::shared_ptr<ProfilePatchAction> ReadAction(const Json& json) {
    switch (ParseName<EPatchActionType>(json["ActionType"], kActionTypes, "patch action")) {
    case EPatchActionType::ADD:
        return std::make_shared<ProfilePatchAction_Add>(Dest(json), Text(json, "Location"), Pair(json));
    case EPatchActionType::REMOVE:
        return std::make_shared<ProfilePatchAction_Remove>(Dest(json), Text(json, "Location"), Names(json));
    case EPatchActionType::ADD_IF_NOT_EXIST:
        return std::make_shared<ProfilePatchAction_AddIfNotExist>(Dest(json), Text(json, "Location"), Pair(json));
    case EPatchActionType::RENAME_LOCATION:
        // A rename works on whole locations, so it reads no destination.
        return std::make_shared<ProfilePatchAction_RenameLocation>(Text(json, "LocationNameOld"),
                                                                   Text(json, "LocationNameNew"));
    case EPatchActionType::REPLACE_VALUE:
        return std::make_shared<ProfilePatchAction_ReplaceValue>(Dest(json), Text(json, "Location"), Text(json, "Key"),
                                                                 Text(json, "ReplaceFrom"), Text(json, "ReplaceTo"));
    }
    // ParseName returns only values that have a name in the table, so this is reached only if a
    // kind gets a name there but no case above.
    throw std::invalid_argument("unknown patch action");
}

std::shared_ptr<ProfilePatchCondition> ReadCondition(const Json& json) {
    switch (ParseName<EPatchConditionType>(json["ConditionType"], kConditionTypes, "patch condition")) {
    case EPatchConditionType::IS_EXIST:
        return std::make_shared<ProfilePatchCondition_IsExist>(Dest(json), Text(json, "Location"), Names(json));
    case EPatchConditionType::IS_EXIST_VALUE:
        return std::make_shared<ProfilePatchCondition_IsExistValue>(Dest(json), Text(json, "Location"), Pair(json));
    case EPatchConditionType::IS_EXIST_LOCATION:
        return std::make_shared<ProfilePatchCondition_IsExistLocation>(Dest(json), Text(json, "Location"));
    case EPatchConditionType::IS_EXIST_VALUE_PART_STRING: {
        // Here "Value" is an object with its own "Key" and "Value". Both are read as plain texts,
        // so the part to search for does not pass through ProfileFile::ReadValue as it would in
        // Pair.
        const Json& pair = json["Value"];
        return std::make_shared<ProfilePatchCondition_IsExistStringValuePart>(Dest(json), Text(json, "Location"),
                                                                              Text(pair, "Key"), Text(pair, "Value"));
    }
    }
    throw std::invalid_argument("unknown patch condition");
}

} // namespace

void ProfilePatchInfo::TryPatchProfile(ProfileData& data) const {
    // Conditions are checked once, before the first action, so changes made by this step's own
    // actions cannot stop it halfway.
    if (!ConditionsManager::IsCheckConditions(Conditions, data)) return;
    for (const auto& action : Actions) action->Execute(data);
}

void ProfilePatch::PatchProfile(ProfileData& data, bool isNew) const {
    // Data at version 3 skips patches 2 and 3 and takes patch 4. Patches must be applied in rising
    // order: once 5 has run, 4 is skipped for good.
    if (data.Version >= Version) return;
    if (!isNew) {
        // Whole or not at all: a step that throws leaves the data as it was, so that the next load runs it afresh.
        ProfileData patched = data;
        for (const ProfilePatchInfo& info : PatchInfos) info.TryPatchProfile(patched);
        // Reached only when no step threw.
        data = std::move(patched);
    }
    // Set for new data as well, and even when no step's conditions held, so the patch is not tried
    // again on this data.
    data.Version = Version;
}

ProfilePatch ProfilePatch::Parse(std::string_view text) {
    const Json json = Json::Parse(text);
    ProfilePatch patch;
    // A patch without a version counts as 0 and so changes nothing in data at version 0 or above.
    patch.Version = json["Version"].IsNull() ? 0 : json["Version"].AsInt();
    patch.PatchType = ParseName<EPatchType>(json["PatchType"], kPatchTypes, "patch type");
    const Json& infos = json["PatchInfos"];
    if (infos.IsNull()) return patch;
    for (const Json& step : infos.AsArray()) {
        // The reference stays valid through this pass, since the vector grows only at the start of
        // the next one.
        ProfilePatchInfo& info = patch.PatchInfos.emplace_back();
        if (!step["Actions"].IsNull()) {
            for (const Json& action : step["Actions"].AsArray()) info.Actions.push_back(ReadAction(action));
        }
        if (!step["Conditions"].IsNull()) {
            for (const Json& condition : step["Conditions"].AsArray())
                info.Conditions.push_back(ReadCondition(condition));
        }
    }
    return patch;
}

} // namespace VX
