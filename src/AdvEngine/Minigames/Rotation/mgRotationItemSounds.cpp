/*
 * Plays one sound while a piece turns and another when a rotation item's turn ends with the item
 * completed. CommonSounds picks the source: set, the component listens to the class-wide
 * broadcasts of RotateObject and mgRotationItem; unset, to the events of the two components that
 * OnCreate finds on its own object. Both sources lead to the same handlers, and the subscriptions
 * last from OnEnable to OnDisable.
 */
#include "AdvEngine/Minigames/Rotation/mgRotationItemSounds.h"

#include "AdvEngine/Minigames/Rotation/mgRotationItem.h"
#include "AdvEngine/VXEngine/Input/RotateObject.h"
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"

ENGINE_TYPE(Minigames::mgRotationItemSounds, Engine::Component, RotateSound, PlacedSound, CommonSounds);

namespace Minigames {
namespace {

// Stopping first makes a sound that is still playing start over. An unset sound is skipped, so
// either one may be left out.
void Restart(const Ref<SoundComponent>& sound) {
    if (!sound) return;
    sound->StopMe();
    sound->PlayMe();
}

} // namespace

void mgRotationItemSounds::OnCreate() {
    // In the common mode Subscribe never reads the two references, so they are not looked up.
    if (CommonSounds) return;
    MyRotateObject = Owner().GetComponent<RotateObject>();
    MyRotateItem = Owner().GetComponent<mgRotationItem>();
}

void mgRotationItemSounds::OnEnable() { Subscribe(true); }

void mgRotationItemSounds::OnDisable() { Subscribe(false); }

// Each Add is matched by a Remove with the same event and method. CommonSounds must hold the same
// value at OnDisable as at OnEnable: if it changed in between, the removal would go to events that
// were never joined.
void mgRotationItemSounds::Subscribe(bool subscribe) {
    if (CommonSounds) {
        if (subscribe) {
            RotateObject::OnRotateBeginBroadcast.Add(this, &mgRotationItemSounds::HandleRotateBegin);
            RotateObject::OnRotateEndBroadcast.Add(this, &mgRotationItemSounds::HandleRotateEnd);
            mgRotationItem::OnRotateBeginBroadcast.Add(this, &mgRotationItemSounds::HandleItemRotateBegin);
            mgRotationItem::OnRotateEndBroadcast.Add(this, &mgRotationItemSounds::HandleItemRotateEnd);
        } else {
            RotateObject::OnRotateBeginBroadcast.Remove(this, &mgRotationItemSounds::HandleRotateBegin);
            RotateObject::OnRotateEndBroadcast.Remove(this, &mgRotationItemSounds::HandleRotateEnd);
            mgRotationItem::OnRotateBeginBroadcast.Remove(this, &mgRotationItemSounds::HandleItemRotateBegin);
            mgRotationItem::OnRotateEndBroadcast.Remove(this, &mgRotationItemSounds::HandleItemRotateEnd);
        }
        return;
    }
    if (MyRotateObject) {
        if (subscribe) {
            MyRotateObject->OnRotateBegin.Add(this, &mgRotationItemSounds::HandleRotateBegin);
            MyRotateObject->OnRotateEnd.Add(this, &mgRotationItemSounds::HandleRotateEnd);
        } else {
            MyRotateObject->OnRotateBegin.Remove(this, &mgRotationItemSounds::HandleRotateBegin);
            MyRotateObject->OnRotateEnd.Remove(this, &mgRotationItemSounds::HandleRotateEnd);
        }
    }
    if (MyRotateItem) {
        if (subscribe) {
            MyRotateItem->OnRotateBegin.Add(this, &mgRotationItemSounds::HandleItemRotateBegin);
            MyRotateItem->OnRotateEnd.Add(this, &mgRotationItemSounds::HandleItemRotateEnd);
        } else {
            MyRotateItem->OnRotateBegin.Remove(this, &mgRotationItemSounds::HandleItemRotateBegin);
            MyRotateItem->OnRotateEnd.Remove(this, &mgRotationItemSounds::HandleItemRotateEnd);
        }
    }
}

void mgRotationItemSounds::HandleRotateBegin(Ref<RotateObject> /*rotable*/) { Restart(RotateSound); }

void mgRotationItemSounds::HandleRotateEnd(Ref<RotateObject> /*rotable*/) {
    if (RotateSound) RotateSound->StopMe();
}

void mgRotationItemSounds::HandleItemRotateEnd(Ref<mgRotationItem> item) {
    // IsCompleted is asked as the turn ends, so a turn that stops off the target plays nothing.
    if (item && item->IsCompleted()) Restart(PlacedSound);
}

} // namespace Minigames
