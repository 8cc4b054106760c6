/*
 * Shows a timed ring on a gamepad icon. Create finds the icon, loads the template if needed, and
 * makes the copy; Launch starts the animation and the timer that destroys the object.
 */
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/RadialProgressBar.h"

#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButtonIcon.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Resources.h"
#include "Engine/Motion/Animator.h"

ENGINE_TYPE(VX::RadialProgressBar, Engine::Component, animator);

namespace VX {

namespace {

/// Loaded once a run.
RunStatic<Ref<SceneObject>> progressBarPrefab;

} // namespace

Ref<RadialProgressBar> RadialProgressBar::Create(float seconds, Ref<SceneObject> parent) {
    const Ref<GamepadButtonIcon> icon = parent ? parent->GetComponentInChildren<GamepadButtonIcon>() : nullptr;
    if (!icon) return nullptr;
    // A failed load leaves the reference empty, so the next call tries again.
    if (!*progressBarPrefab) *progressBarPrefab = Resources::Load<SceneObject>(TemplateResource);
    if (!*progressBarPrefab) return nullptr;
    const Ref<SceneObject> copy = Instantiate(*progressBarPrefab, Ref<SceneObject>(&icon->Owner()));
    const Ref<RadialProgressBar> ring = copy ? copy->GetComponent<RadialProgressBar>() : nullptr;
    if (!ring) {
        // Without its component nothing would ever remove the copy, so it is destroyed here.
        if (copy) Destroy(copy);
        return nullptr;
    }
    copy->SetLayerInChildren(parent->Layer());
    copy->SetLocalPosition(Vec3(0));
    ring->Launch(seconds);
    return ring;
}

void RadialProgressBar::OnCreate() {
    if (!animator) animator = Owner().GetComponent<Animator>();
}

void RadialProgressBar::Launch(float seconds) {
    if (animator) {
        // Needs a time above zero. Two seconds give a speed of 0.6, slightly above 1 / seconds, so
        // a one-second animation ends before the ring is removed.
        animator->Speed = 1 / seconds + 0.1f;
        animator->SetTrigger("Launch");
    }
    StartRoutine(DestroyAfter(seconds));
}

Routine RadialProgressBar::DestroyAfter(float seconds) {
    co_await Seconds(seconds);
    DestroySelf();
}

void RadialProgressBar::DestroySelf() { Destroy(&Owner()); }

} // namespace VX
