/*
 * Counts global locks and unlocks, and after each change tells the event system and the listeners
 * whether input is open. The count alone decides that; the list of lockers serves IsLocking and
 * the misuse messages. A separate list of allowed objects is kept for callers to ask, and
 * SetGlobalInteraction does not touch it.
 */
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"

#include "Engine/UI/EventSystem.h"

#include <algorithm>

namespace VX {

namespace {

struct LockState {
    int enableCounter = 0;
    /// In order of locking; a locker is listed once.
    std::vector<InteractionLocker::Locker> lockers;
    std::vector<Ref<SceneObject>> allowedObjects;
};

RunStatic<LockState> state;

} // namespace

bool InteractionLocker::Locker::operator==(const Locker& other) const {
    // Compares ownership, not pointers, so two lockers still match after the shared object has
    // died; two empty ones are equal too.
    const bool samePlain = !plain_.owner_before(other.plain_) && !other.plain_.owner_before(plain_);
    return object_ == other.object_ && samePlain;
}

std::string InteractionLocker::Locker::Text() const {
    if (!plainType_.empty()) return plainType_;
    // Never set gives an empty text; set but since destroyed gives the marker below.
    if (!object_.IsSet()) return {};
    return object_ ? object_->ToString() : "(destroyed)";
}

// The count moves on every call, whatever the list holds: a forced lock is how a level change clears whatever was
// left held, and the unlocks of those it dropped still count down.
void InteractionLocker::SetGlobalInteraction(bool isEnable, Locker locker, bool forced) {
    LockState& lock = *state;
    if (forced) {
        lock.enableCounter = 0;
        lock.lockers.clear();
    }
    const auto listed = std::ranges::find(lock.lockers, locker);
    if (isEnable) {
        lock.enableCounter = std::max(lock.enableCounter - 1, 0);
        if (listed != lock.lockers.end()) {
            lock.lockers.erase(listed);
        } else if (!forced) {
            Log::Error("Trying to unlock InteractionLocker with non registered locker " + locker.Text());
        }
    } else {
        // A second lock by the same locker makes the count 2 with one entry listed, so two unlocks
        // are needed and the second logs an error.
        ++lock.enableCounter;
        if (listed == lock.lockers.end()) {
            lock.lockers.push_back(locker);
        } else if (!forced) {
            Log::Error("Trying to lock InteractionLocker twice with " + locker.Text());
        }
    }
    UI::EventSystem::SetInputBlocked(!Enabled());
    OnInteractionEnable.Raise(Enabled());
}

bool InteractionLocker::Enabled() { return state->enableCounter == 0; }

int InteractionLocker::EnableCounter() { return state->enableCounter; }

bool InteractionLocker::IsLocking(const Locker& locker) {
    return std::ranges::find(state->lockers, locker) != state->lockers.end();
}

void InteractionLocker::AllowObject(Ref<SceneObject> object, bool allow) {
    std::vector<Ref<SceneObject>>& allowed = state->allowedObjects;
    const auto listed = std::ranges::find(allowed, object);
    if (allow && listed == allowed.end()) allowed.push_back(object);
    if (!allow && listed != allowed.end()) allowed.erase(listed);
}

bool InteractionLocker::IsObjectAllowed(Ref<SceneObject> object) {
    std::vector<Ref<SceneObject>>& allowed = state->allowedObjects;
    // Destroyed objects leave first: if they were the last entries, the list is empty and
    // everything is allowed again.
    std::erase_if(allowed, [](const Ref<SceneObject>& entry) { return !entry; });
    return allowed.empty() || std::ranges::find(allowed, object) != allowed.end();
}

} // namespace VX
