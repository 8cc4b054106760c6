/*
 * Plays one of three sounds when a moving piece is taken, put or moved. Three handlers serve both
 * modes: Listen hooks them to the shared broadcasts when CommonSounds is set, and otherwise to the
 * events of the piece found at creation. The flag given to Listen decides through Follow whether
 * they start or stop hearing.
 */
#include "AdvEngine/Minigames/MovingObjects/MovingObjectSounds.h"

#include "AdvEngine/Minigames/Base/Follow.h"
#include "AdvEngine/Minigames/MovingObjects/MovingObject.h"

ENGINE_TYPE(Minigames::MovingObjectSounds, Minigames::PieceSounds, TakeSound, PutSound, MovedSound);

namespace Minigames {
namespace {

using Handler = Event<Ref<MovingObject>>::Handler;

} // namespace

void MovingObjectSounds::OnCreate() {
    // With CommonSounds the field is left as it was, since Listen then returns before reading it.
    if (!CommonSounds) MyMovingObject = Owner().GetComponent<MovingObject>();
}

bool MovingObjectSounds::HasPiece() const { return bool(MyMovingObject); }

void MovingObjectSounds::Listen(bool listen) {
    const Handler take(this, &MovingObjectSounds::MyMovingObject_OnObjectTake);
    const Handler put(this, &MovingObjectSounds::MyMovingObject_OnObjectPut);
    const Handler moved(this, &MovingObjectSounds::MyMovingObject_OnObjectMoved);
    if (CommonSounds) {
        Follow(MovingObject::OnObjectTakeBroadcast, listen, take);
        Follow(MovingObject::OnObjectPutBroadcast, listen, put);
        Follow(MovingObject::OnObjectMovedBroadcast, listen, moved);
        return;
    }
    // A card of sounds without its own piece has nothing to follow, so this is a quiet no-op.
    if (!MyMovingObject) return;
    Follow(MyMovingObject->OnObjectTake, listen, take);
    Follow(MyMovingObject->OnObjectPut, listen, put);
    Follow(MyMovingObject->OnObjectMoved, listen, moved);
}

void MovingObjectSounds::MyMovingObject_OnObjectTake(Ref<MovingObject> /*piece*/) { Play(TakeSound); }

void MovingObjectSounds::MyMovingObject_OnObjectPut(Ref<MovingObject> /*piece*/) { Play(PutSound); }

void MovingObjectSounds::MyMovingObject_OnObjectMoved(Ref<MovingObject> /*piece*/) { Play(MovedSound); }

} // namespace Minigames
