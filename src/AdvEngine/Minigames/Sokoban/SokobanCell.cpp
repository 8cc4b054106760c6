/*
 * Passes a tap on the cell's object on as OnClick, and fills in the align point and collider that
 * the board works with.
 */
#include "AdvEngine/Minigames/Sokoban/SokobanCell.h"

#include "Engine/Physics/Collider2D.h"

#include <algorithm>

ENGINE_TYPE(Minigames::SokobanCell, Engine::Component, AlignPoint, CellLeft, CellRight, CellTop, CellDown);

namespace Minigames {

void SokobanCell::OnCreate() {
    if (const Ref<ClickableObject> clickable = MyClickable()) {
        clickable->OnClickedHandlers.push_back(Ref<IClickableObjectClickHandler>(this));
    }
    if (!AlignPoint) AlignPoint = &Owner();
    MyCollider = Owner().GetComponent<BoxCollider2D>();
}

void SokobanCell::OnDestroy() {
    if (Clickable) std::erase(Clickable->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
}

Ref<ClickableObject> SokobanCell::MyClickable() {
    // The flag, not the reference, marks the lookup as done, so a cell with no ClickableObject is
    // not searched again on each call.
    if (!bClickableInit) {
        bClickableInit = true;
        Clickable = Owner().GetComponent<ClickableObject>();
    }
    return Clickable;
}

bool SokobanCell::ClickedHandler(Ref<ClickableObject> /*obj*/) {
    OnClick.Raise(this);
    return true;
}

} // namespace Minigames
