/*
 * Narrows a control's pointer area to its 2D collider by turning the screen point into a world
 * point and testing it against the shape.
 */
#include "_AddressableAssets/Common/Scripts/ButtonClickMask.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/UI/Canvas.h"

ENGINE_TYPE(QV1::ButtonClickMask, Engine::Component);

namespace QV1 {

void ButtonClickMask::OnFirstFrame() { _collider = Owner().GetComponent<Collider2D>(); }

bool ButtonClickMask::IsRaycastLocationValid(Vec2 screenPoint) const {
    // Until the first frame has fetched the collider, or when there is none, the control takes no
    // pointer.
    if (!_collider) return false;
    const Ref<UI::Canvas> canvas = Owner().GetComponentInParents<UI::Canvas>();
    const Vec3 world = canvas ? canvas->RootCanvas()->ScreenToWorld(screenPoint) : Vec3(screenPoint, 0);
    return _collider->OverlapPoint(Vec2(world));
}

} // namespace QV1
