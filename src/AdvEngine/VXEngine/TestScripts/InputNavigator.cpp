/*
 * Watches for Tab each frame, asks the selected control for its neighbour below and hands the
 * selection to it. With nothing selected, or no neighbour below, the key has no effect.
 */
#include "AdvEngine/VXEngine/TestScripts/InputNavigator.h"

#include "Engine/Input/Keyboard.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/ExecuteEvents.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextField.h"

ENGINE_TYPE(VX::InputNavigator, Engine::Component);

namespace VX {

void InputNavigator::OnFirstFrame() { system = UI::EventSystem::Current(); }

void InputNavigator::OnFrame() {
    if (!Keyboard::WentDown(Key::Tab) || !system) return;
    const Ref<SceneObject> selected = system->CurrentSelected();
    const Ref<UI::Selectable> current = selected ? selected->GetComponent<UI::Selectable>() : nullptr;
    const Ref<UI::Selectable> next = current ? current->FindSelectableOnDown() : nullptr;
    if (!next) return;
    if (next->Owner().GetComponent<UI::TextField>()) {
        UI::PointerEventData click;
        // The made-up click carries the field's own position, not that of the real pointer.
        click.position = Vec2(next->Owner().Position());
        UI::ExecuteEvents::Execute<UI::PointerClickHandler>(
            Ref<SceneObject>(&next->Owner()), [&](UI::PointerClickHandler& handler) { handler.OnPointerClick(click); });
    }
    // Done for text fields and other controls alike, so that the next Tab goes on from here.
    system->SetSelected(Ref<SceneObject>(&next->Owner()));
}

} // namespace VX
