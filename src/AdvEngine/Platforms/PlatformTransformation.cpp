/*
 * On creation the restriction decides whether the component's object is shown. On enabling, the
 * placement is copied from that object to the target, never the other way, so the object acts as a
 * template for one platform.
 */
#include "AdvEngine/Platforms/PlatformTransformation.h"

#include "Engine/UI/RectTransform.h"

ENGINE_TYPE(VX::PlatformTransformation, Engine::Component, target, restriction);

namespace VX {

void PlatformTransformation::OnCreate() { Owner().SetActive(restriction.IsRightPlatform()); }

void PlatformTransformation::OnEnable() {
    Log::Info("PlatformTransformation: " + Owner().Path());
    if (!target) return;
    // With a rectangle on its own object, only rectangle values are copied, and a target without
    // one is left untouched.
    if (const Ref<UI::RectTransform> own = Owner().GetComponent<UI::RectTransform>()) {
        const Ref<UI::RectTransform> other = target->GetComponent<UI::RectTransform>();
        if (!other) return;
        other->SetAnchorMin(own->AnchorMin());
        other->SetAnchorMax(own->AnchorMax());
        other->SetAnchoredPosition(own->AnchoredPosition());
        other->SetSizeDelta(own->SizeDelta());
        return;
    }
    target->SetPosition(Owner().Position());
    target->SetLocalScale(Owner().LocalScale());
    target->SetRotation(Owner().Rotation());
}

} // namespace VX
