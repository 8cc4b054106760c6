/*
 * Keeps one record for the whole run: the current inventory effect and whether its object is to be
 * hidden. A request changes the live effect at once, and an effect that starts later reads the
 * stored flag on its first frame.
 */
#include "AdvEngine/AdventureEngine/Actions/InventoryEffect.h"

ENGINE_TYPE(Adv::InventoryEffect, Engine::Component, objToDisable);

namespace Adv {
namespace {
struct EffectState {
    Ref<InventoryEffect> current;
    bool disableEffect = false;
};
RunStatic<EffectState> state;
} // namespace

void InventoryEffect::SetEffectActive(bool active) {
    state->disableEffect = !active;
    const Ref<InventoryEffect> current = state->current;
    if (current && current->objToDisable && current->objToDisable->IsActiveSelf() != active) {
        current->objToDisable->SetActive(active);
    }
}

Ref<InventoryEffect> InventoryEffect::Current() { return state->current; }

void InventoryEffect::OnFirstFrame() {
    state->current = this;
    if (state->disableEffect && objToDisable) objToDisable->SetActive(false);
}

void InventoryEffect::OnDestroy() {
    // An effect already replaced by a newer one must not clear the newer one's place.
    if (state->current == Ref<InventoryEffect>(this)) state->current = nullptr;
}

} // namespace Adv
