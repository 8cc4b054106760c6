/*
 * Switches a list of screen filters off and waits, frame by frame, until none of them is still
 * ramping. Creation and destruction keep a run-wide list of the instances current, so callers can
 * find the effects without holding references. StartEffect begins the fade-outs, and the
 * CheckAnimation routine polls IsAnimationsComplete before it hands the callback to Complete.
 */
#include "AdvEngine/VXEngine/Effects/vxEffectComponents.h"

#include "AdvEngine/VXEngine/Effects/BlackScreenEffect.h"
#include "AdvEngine/VXEngine/Effects/BlurEffect.h"
#include "Engine/Core/Lists.h"

ENGINE_TYPE(VX::vxEffectComponents, VX::vxEffect, ComponentsWaitsDisable);

namespace VX {
namespace {

RunStatic<std::vector<Ref<vxEffectComponents>>> effectComponentsList;

/// Whether the filter, when it is one of the two kinds, is still ramping.
bool IsRamping(const Ref<Component>& component) {
    if (const Ref<BlackScreenEffect> black = component.As<BlackScreenEffect>()) return !black->IsComplete();
    if (const Ref<BlurEffect> blur = component.As<BlurEffect>()) return !blur->IsComplete();
    return false;
}

} // namespace

const std::vector<Ref<vxEffectComponents>>& vxEffectComponents::List() { return *effectComponentsList; }

void vxEffectComponents::OnCreate() { effectComponentsList->push_back(this); }

void vxEffectComponents::OnDestroy() { Lists::RemoveFirst(*effectComponentsList, Ref<vxEffectComponents>(this)); }

void vxEffectComponents::StartEffect() {
    // The loop walks a snapshot, so a change to the list while a filter is being switched off
    // cannot upset the iteration.
    for (const Ref<Component> component : Lists::Snapshot(ComponentsWaitsDisable)) {
        if (const Ref<BlackScreenEffect> black = component.As<BlackScreenEffect>()) {
            black->EnableBlackScreen(false);
        } else if (const Ref<BlurEffect> blur = component.As<BlurEffect>()) {
            blur->EnableBlur(false);
        }
    }
}

bool vxEffectComponents::IsAnimationsComplete() const {
    return std::ranges::none_of(ComponentsWaitsDisable, IsRamping);
}

Routine vxEffectComponents::CheckAnimation(AnimationDelegate callback) {
    // With an empty list this single frame is the whole wait.
    co_await NextFrame();
    if (!ComponentsWaitsDisable.empty()) {
        while (!IsAnimationsComplete()) co_await NextFrame();
    }
    Complete(callback);
}

} // namespace VX
