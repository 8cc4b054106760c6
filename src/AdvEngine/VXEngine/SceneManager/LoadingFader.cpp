/*
 * Finds the closing effects of one scene by walking two global lists, starts them, and lets a
 * routine wait until they have ended before it raises OnFadeoutComplete with that root.
 */
#include "AdvEngine/VXEngine/SceneManager/LoadingFader.h"

#include "AdvEngine/VXEngine/Effects/FadeoutObject.h"
#include "AdvEngine/VXEngine/Effects/vxEffectComponents.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "Engine/Core/Lists.h"

ENGINE_TYPE(VX::LoadingFader, Engine::Component);

namespace VX {
namespace {

// Compares topmost objects, so effects match at any depth, provided the root's own object has no
// parent.
bool IsUnder(const Component& component, const RootObject& root) {
    return component.Owner().Root() == Ref<SceneObject>(root.Owner());
}

} // namespace

std::vector<Ref<vxEffect>> LoadingFader::StartFadeoutEffectForObject(Ref<RootObject> root) {
    std::vector<Ref<vxEffect>> effects;
    // Walks a snapshot, so an effect that joins or leaves the list while starting does not upset
    // the loop.
    for (const Ref<FadeoutObject> fadeout : Lists::Snapshot(FadeoutObject::GetFadeOutList())) {
        if (!fadeout || !fadeout->IsEnabled() || !fadeout->Owner().IsActiveInHierarchy()) continue;
        if (!IsUnder(*fadeout, *root)) continue;
        if (const Ref<vxEffect> effect = fadeout->StartEffect()) effects.push_back(effect);
    }
    for (const Ref<vxEffectComponents> set : Lists::Snapshot(vxEffectComponents::List())) {
        if (!set || !IsUnder(*set, *root)) continue;
        set->StartEffect();
        effects.push_back(set);
    }
    StartRoutine(WaitForEffects(root, effects));
    return effects;
}

Routine LoadingFader::WaitForEffects(Ref<RootObject> root, std::vector<Ref<vxEffect>> effects) {
    if (effects.empty()) {
        // With no effects the event still comes, but a frame later, so a caller can subscribe
        // after the call returns.
        co_await NextFrame();
    } else {
        std::vector<Wait> waits;
        for (const Ref<vxEffect> effect : effects) {
            if (effect) waits.emplace_back(effect->WaitForAnimation());
        }
        co_await WaitForAll(*this, std::move(waits));
    }
    OnFadeoutComplete.Raise(root);
}

} // namespace VX
