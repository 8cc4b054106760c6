/*
 * Ties an item to its spot at creation and sends clicks on the spot's buttons to whichever item
 * stands there, read from Item at the moment of the click.
 */
#include "AdvEngine/Minigames/Rotation/mgRotationItemPlace.h"

#include "AdvEngine/Minigames/Rotation/mgRotationButton.h"
#include "AdvEngine/Minigames/Rotation/mgRotationItem.h"
#include "Engine/Core/Lists.h"

ENGINE_TYPE(Minigames::mgRotationButton, Engine::Component, direction);
ENGINE_TYPE(Minigames::mgRotationItemPlace, Engine::Component, Item, RotateButtons);

namespace Minigames {

void mgRotationItemPlace::OnCreate() {
    const Ref<mgRotationItem> item = Item;
    if (!item) return;
    item->SetInitPlace(this);
    item->FindController();
    // A successful LoadPlace has already called SetPlace with the recorded place, perhaps another
    // one; claiming the item here would overwrite that record.
    if (item->LoadPlace()) return;
    item->SetPlace(this);
}

void mgRotationItemPlace::OnEnable() { Subscribe(true); }

void mgRotationItemPlace::OnDisable() { Subscribe(false); }

void mgRotationItemPlace::Subscribe(bool subscribe) {
    for (const Ref<mgRotationButton>& button : RotateButtons) {
        const Ref<ClickableObject> clickable = button ? button->Owner().GetComponent<ClickableObject>() : nullptr;
        if (!clickable) continue;
        if (subscribe) {
            // AddOnce keeps a single entry for each button, so one click cannot turn the item
            // twice.
            Lists::AddOnce(clickable->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
        } else {
            std::erase(clickable->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
        }
    }
}

bool mgRotationItemPlace::ClickedHandler(Ref<ClickableObject> obj) {
    if (!Item) return false;
    Item->RotateByDirection(obj->Owner().GetComponent<mgRotationButton>()->direction);
    return true;
}

} // namespace Minigames
