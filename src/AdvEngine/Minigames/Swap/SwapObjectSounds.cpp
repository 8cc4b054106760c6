/*
 * Plays one sound when a swap item is taken and another when it changes place. Listening attaches
 * the same two handlers either to the static broadcasts or to the item on this object, depending
 * on CommonSounds.
 */
#include "AdvEngine/Minigames/Swap/SwapObjectSounds.h"

#include "AdvEngine/Minigames/Base/Follow.h"
#include "AdvEngine/Minigames/Swap/SwapObject.h"

ENGINE_TYPE(Minigames::SwapObjectSounds, Minigames::PieceSounds, TakeSound, SwapSound);

namespace Minigames {
namespace {

using Handler = Event<Ref<SwapObject>, Ref<SwapObjectPlace>>::Handler;

} // namespace

void SwapObjectSounds::OnCreate() {
    // With CommonSounds the item is not looked up here, since the broadcasts cover it.
    if (!CommonSounds) MySwapObject = Owner().GetComponent<SwapObject>();
}

bool SwapObjectSounds::HasPiece() const { return bool(MySwapObject); }

void SwapObjectSounds::Listen(bool listen) {
    const Handler take(this, &SwapObjectSounds::MySwapObject_OnObjectTake);
    const Handler swap(this, &SwapObjectSounds::MySwapObject_OnObjectSwap);
    if (CommonSounds) {
        Follow(SwapObject::OnObjectTakeBroadcast, listen, take);
        Follow(SwapObject::OnObjectSwapStartBroadcast, listen, swap);
        return;
    }
    // Without an item there is nothing to follow, so the call does nothing.
    if (!MySwapObject) return;
    Follow(MySwapObject->OnObjectTake, listen, take);
    Follow(MySwapObject->OnObjectSwapStart, listen, swap);
}

void SwapObjectSounds::MySwapObject_OnObjectTake(Ref<SwapObject> /*item*/, Ref<SwapObjectPlace> /*place*/) {
    Play(TakeSound);
}

void SwapObjectSounds::MySwapObject_OnObjectSwap(Ref<SwapObject> /*item*/, Ref<SwapObjectPlace> /*place*/) {
    Play(SwapSound);
}

} // namespace Minigames
