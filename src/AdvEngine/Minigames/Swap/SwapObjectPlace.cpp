/*
 * Ties a slot to the item resting on it and reports taps on it. On creation an authored item is
 * given this place both as its start and as its current place; on the first frame that position is
 * recorded. Taps arrive through the click component only between enable and disable.
 */
#include "AdvEngine/Minigames/Swap/SwapObjectPlace.h"

#include "AdvEngine/Minigames/Swap/SwapObject.h"

#include <algorithm>

ENGINE_TYPE(Minigames::SwapObjectPlace, Engine::Component, Item, AlignPoint);

namespace Minigames {

void SwapObjectPlace::OnCreate() {
    MyClickable = Owner().GetComponent<ClickableObject>();
    if (!Item) return;
    Item->SetInitPlace(this);
    Item->SetPlace(this);
}

void SwapObjectPlace::OnFirstFrame() {
    // The item reads its saved place before it writes, so a saved place wins over the authored one.
    if (Item && Item->Place()) Item->SavePlace();
}

void SwapObjectPlace::OnEnable() {
    if (MyClickable) MyClickable->OnClickedHandlers.push_back(this);
}

void SwapObjectPlace::OnDisable() {
    if (MyClickable) std::erase(MyClickable->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
}

void SwapObjectPlace::SetItem(Ref<SwapObject> item) {
    Item = item;
    OnItemChanged();
}

void SwapObjectPlace::SetPlaceEnabled(bool bEnabled) {
    if (MyClickable) MyClickable->SetEnabled(bEnabled);
}

// The instance event is asked first; once a handler there returns true, the broadcast is not
// raised.
bool SwapObjectPlace::ClickedHandler(Ref<ClickableObject> /*obj*/) {
    if (OnPlaceClick.Raise(this)) return true;
    return OnPlaceClickBroadcast.Raise(this);
}

} // namespace Minigames
