/*
 * Keeps a letter's read and draft flags in the profile and announces its opening, closing, reading
 * and sending through static events. The asset itself stores no current flag: each query asks the
 * profile and falls back on the authored value until one is saved.
 */
#include "AdvEngine/Minigames/Email/Letter.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"

ENGINE_TYPE(Minigames::Email::Letter, Engine::Asset, RefName, From, Subject, Text, AttachmentPrefab, IsReadInitial,
            IsDraftInitial);

namespace Minigames::Email {
namespace {

bool LoadFlag(const std::string& key, bool initial) {
    if (!Profile::IsLocalVarExist(key, Letter::kLocation)) return initial;
    return Profile::LoadLocalVar<bool>(key, Letter::kLocation);
}

} // namespace

bool Letter::IsRead() const { return LoadFlag(ReadKey(), IsReadInitial); }
void Letter::SetIsRead(bool read) { Profile::SaveLocalVar(ReadKey(), read, kLocation); }
bool Letter::IsDraft() const { return LoadFlag(DraftKey(), IsDraftInitial); }
void Letter::SetIsDraft(bool draft) { Profile::SaveLocalVar(DraftKey(), draft, kLocation); }

void Letter::Open() { OnOpen.Raise(this); }
void Letter::Close() { OnClose.Raise(this); }

void Letter::Read() {
    // Saved before the event, so that a listener asking IsRead gets the new value.
    SetIsRead(true);
    OnRead.Raise(this);
}

void Letter::Send() {
    SetIsDraft(false);
    OnSend.Raise(this);
}

} // namespace Minigames::Email
