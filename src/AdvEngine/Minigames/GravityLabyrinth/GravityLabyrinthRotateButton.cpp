/*
 * Turns taps on the clickable beside it into OnClick events and a sound. Enabling puts the button
 * on the clickable's handler list and disabling takes it off; the button turns nothing itself, so
 * a listener has to read RotateStep.
 */
#include "AdvEngine/Minigames/GravityLabyrinth/GravityLabyrinthRotateButton.h"

#include "AdvEngine/VXEngine/Sound/SoundComponent.h"

#include <algorithm>

ENGINE_TYPE(Minigames::GravityLabyrinthRotateButton, Engine::Component, RotateStep, ClickSound);

namespace Minigames {

void GravityLabyrinthRotateButton::OnCreate() { Clickable(); }

Ref<ClickableObject> GravityLabyrinthRotateButton::Clickable() {
    if (!MyClickable) MyClickable = Owner().GetComponent<ClickableObject>();
    return MyClickable;
}

void GravityLabyrinthRotateButton::OnEnable() {
    const Ref<ClickableObject> clickable = Clickable();
    if (!clickable) return;
    clickable->SetEnabled(true);
    clickable->OnClickedHandlers.push_back(this);
}

void GravityLabyrinthRotateButton::OnDisable() {
    if (!MyClickable) return;
    MyClickable->SetEnabled(false);
    // Enabling appends without looking for duplicates, so this removal keeps repeated switching
    // from leaving several entries.
    std::erase(MyClickable->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
}

bool GravityLabyrinthRotateButton::ClickedHandler(Ref<ClickableObject> /*obj*/) {
    OnClick.Raise(this);
    if (ClickSound) ClickSound->PlayMe();
    return true;
}

} // namespace Minigames
