#include "AdvEngine/VXEngine/Input/Gamepad/GamepadScrollElementsSnap.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Interface/ScrollRectEnsureVisible.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollView.h"

ENGINE_TYPE(VX::GamepadScrollElementsSnap, Engine::Component);

namespace VX {

namespace {

Ref<SceneObject> CurrentSelection() {
    const Ref<UI::EventSystem> events = UI::EventSystem::Current();
    return events ? events->CurrentSelected() : nullptr;
}

} // namespace

void GamepadScrollElementsSnap::OnCreate() {
    mScrollRect = Owner().GetComponent<UI::ScrollView>();
    mScrollSnap = Owner().GetComponent<ScrollRectEnsureVisible>();
}

// Without gamepads only this component stops: its object is the scroll view itself, which must stay.
void GamepadScrollElementsSnap::OnFirstFrame() {
    if (!vxApplication::IsGamepadEnabled()) {
        SetEnabled(false);
        return;
    }
    if (const Ref<SceneObject> selected = CurrentSelection()) mCurrentSelectedObject = selected;
}

// Only selections inside this view, and not inside a view nested in it, are brought to its middle.
void GamepadScrollElementsSnap::OnFrame() {
    const Ref<GamepadManager> manager = GamepadManager::Instance();
    if (!manager || !manager->IsGamepadEnabled()) return;
    const Ref<SceneObject> selected = CurrentSelection();
    if (!selected || selected == mCurrentSelectedObject) return;
    const Ref<UI::ScrollView> nearest = selected->GetComponentInParents<UI::ScrollView>();
    if (!nearest || nearest != mScrollRect) return;
    mCurrentSelectedObject = selected;
    const Ref<UI::RectTransform> rect = selected->GetComponent<UI::RectTransform>();
    if (mScrollSnap && rect) mScrollSnap->CenterOnItem(rect);
}

} // namespace VX
