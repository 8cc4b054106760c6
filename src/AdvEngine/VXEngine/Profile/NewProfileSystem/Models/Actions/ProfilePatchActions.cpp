/*
 * Carries out the steps of a profile patch by editing a ProfileData in place. Steps with a
 * destination type pick their variable set through ProfilePatchTarget: those that store a value
 * use Add, which makes a missing location, while removal and text replacement use Find and do
 * nothing without one. Renaming works on local locations alone.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/Actions/ProfilePatchActions.h"

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/Actions/ProfilePatchTarget.h"

namespace VX {

ProfilePatchAction_Add::ProfilePatchAction_Add(EDestType destType, std::string location, ProfilePatchPair value)
    : ProfilePatchAction(EPatchActionType::ADD), DestType(destType), Location(std::move(location)),
      Value(std::move(value)) {}

void ProfilePatchAction_Add::Execute(ProfileData& data) const {
    ProfilePatchTarget::Add(data, DestType, Location).Set(Value.Key, Value.Value);
}

ProfilePatchAction_Remove::ProfilePatchAction_Remove(EDestType destType, std::string location,
                                                     std::vector<std::string> names)
    : ProfilePatchAction(EPatchActionType::REMOVE), DestType(destType), Location(std::move(location)),
      Value(std::move(names)) {}

// Find rather than Add, so that removing from a missing location does not leave an empty one
// behind.
void ProfilePatchAction_Remove::Execute(ProfileData& data) const {
    VarsData* vars = ProfilePatchTarget::Find(data, DestType, Location);
    if (!vars) return;
    for (const std::string& name : Value) vars->Remove(name);
}

ProfilePatchAction_AddIfNotExist::ProfilePatchAction_AddIfNotExist(EDestType destType, std::string location,
                                                                   ProfilePatchPair value)
    : ProfilePatchAction(EPatchActionType::ADD_IF_NOT_EXIST), DestType(destType), Location(std::move(location)),
      Value(std::move(value)) {}

// The location is created even if it was missing, and a value already stored under the name is
// kept, whatever its kind.
void ProfilePatchAction_AddIfNotExist::Execute(ProfileData& data) const {
    VarsData& vars = ProfilePatchTarget::Add(data, DestType, Location);
    if (!vars.IsExist(Value.Key)) vars.Set(Value.Key, Value.Value);
}

ProfilePatchAction_RenameLocation::ProfilePatchAction_RenameLocation(std::string locationNameOld,
                                                                     std::string locationNameNew)
    : ProfilePatchAction(EPatchActionType::RENAME_LOCATION), LocationNameOld(std::move(locationNameOld)),
      LocationNameNew(std::move(locationNameNew)) {}

// With old {a=1, b=2} and an existing new location {b=5, c=3}, the result is {a=1, b=2, c=3}. A
// missing old location changes nothing, not even creating the new one.
void ProfilePatchAction_RenameLocation::Execute(ProfileData& data) const {
    VarsData* old = data.GetProfileLocalVars(LocationNameOld);
    if (!old || LocationNameOld == LocationNameNew) return;
    // The variables are taken out before the removal, because old points into data and must not be
    // used after it.
    VarsData moved = std::move(*old);
    data.RemoveLocalVars(LocationNameOld);
    // Onto a location that exists, the moved variables join it and win, so that no variable is lost.
    VarsData& target = data.AddLocalVars(LocationNameNew);
    for (auto& [name, value] : moved.Vars) target.Set(name, std::move(value));
}

ProfilePatchAction_ReplaceValue::ProfilePatchAction_ReplaceValue(EDestType destType, std::string location,
                                                                 std::string key, std::string replaceFrom,
                                                                 std::string replaceTo)
    : ProfilePatchAction(EPatchActionType::REPLACE_VALUE), DestType(destType), Location(std::move(location)),
      Key(std::move(key)), ReplaceFrom(std::move(replaceFrom)), ReplaceTo(std::move(replaceTo)) {}

void ProfilePatchAction_ReplaceValue::Execute(ProfileData& data) const {
    VarsData* vars = ProfilePatchTarget::Find(data, DestType, Location);
    if (!vars || !vars->IsExist(Key)) return;
    std::string text = vars->Get<std::string>(Key);
    if (ReplaceFrom.empty()) return; // Nothing to find: the value stays as it is.
    // The search resumes behind the inserted text, so a replacement containing the searched text
    // cannot loop forever. Replacing "a" with "aa" in "aba" gives "aaba", resumes at 2, finds the
    // "a" at 3 and ends with "aabaa".
    for (size_t at = text.find(ReplaceFrom); at != std::string::npos;
         at = text.find(ReplaceFrom, at + ReplaceTo.size())) {
        text.replace(at, ReplaceFrom.size(), ReplaceTo);
    }
    vars->Set(Key, std::move(text));
}

} // namespace VX
