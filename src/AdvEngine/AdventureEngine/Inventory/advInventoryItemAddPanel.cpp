/*
 * Presents a copy of a strip view in a panel, holds it there for a time and flies it to or from
 * the strip. The static Show stores the view first, so that either the live panel or one created
 * later from its scene can show it. A timed stand puts its completion on the pending list, and
 * whoever takes it off, the timer or the drain on disable, calls it. Flights are given the same
 * list, and their landed effects wait on it for a delayed destruction.
 */
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemAddPanel.h"

#include "AdvEngine/AdventureEngine/Inventory/DestroyListCoroutine.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/ReceiveItem/advItemFlight.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"

ENGINE_TYPE(Adv::advInventoryItemAddPanel, Engine::Component, ItemPlace, ItemEffectToPanelPrefab,
            ItemEffectFromPanelPrefab);

namespace Adv {
namespace {

// A flight's effect stays this long after its arrival, for its particles to fade.
constexpr float kEffectAfterglowSeconds = 10;

} // namespace

advInventoryItemAddPanel::advInventoryItemAddPanel() : mDestroyCoroutine(std::make_unique<DestroyListCoroutine>()) {}

advInventoryItemAddPanel::~advInventoryItemAddPanel() = default;

bool advInventoryItemAddPanel::Show(const std::string& sceneName, Ref<advInventoryItemVisual> view) {
    *inventoryVisualItem = view;
    if (const Ref<advInventoryItemAddPanel> panel = GetClass()) {
        panel->Show(view);
        return true;
    }
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) scenes->LoadPanel(sceneName);
    return false;
}

void advInventoryItemAddPanel::OnCreate() {
    *mClass = this;
    // The static Show stored the view before it asked for the scene, so a new panel picks it up
    // here.
    Show(InventoryVisualItem());
}

// Whatever is still in flight or waiting ends now, so that its driver goes on.
void advInventoryItemAddPanel::OnDisable() { mDestroyCoroutine->CheckCoroutinesOnDisable(); }

void advInventoryItemAddPanel::OnDestroy() {
    // Another panel may have registered itself in the meantime; only the one still registered
    // clears the slot.
    if (*mClass == Ref<advInventoryItemAddPanel>(this)) *mClass = nullptr;
}

void advInventoryItemAddPanel::Show(Ref<advInventoryItemVisual> view) {
    if (PanelVisualItem) Destroy(PanelVisualItem);
    PanelVisualItem = advItemFlight::MakeCopy(view ? Ref<SceneObject>(&view->Owner()) : nullptr, ItemPlace);
    OnShown.Raise(this, PanelVisualItem);
}

Callback<> advInventoryItemAddPanel::Completion(Callback<> given, Event<> advInventoryItemAddPanel::*fallback) {
    return advItemFlight::Completion(this, std::move(given), fallback);
}

Routine advInventoryItemAddPanel::Stand(float standTime, StandComplete completion) {
    if (!PanelVisualItem) Log::Info("advInventoryItemAddPanel::Stand: PanelVisualItem == null");
    StandTime = standTime;
    const Callback<> pending = Completion(std::move(completion), &advInventoryItemAddPanel::OnStandComplete);
    // Listed before the timer starts, so that disabling the panel at any later moment completes
    // the stand. Without a host no timer runs, and the entry waits for that drain.
    mDestroyCoroutine->AddObject(pending);
    const Ref<GameManager> host = GameManager::Instance();
    if (!host) return nullptr;
    return host->StartRoutine(StandWait(this, StandTime, pending));
}

// On the session's host, so that it outlives the panel. A completion that the panel's going has already called is
// no longer on its list, and is not called again.
Routine advInventoryItemAddPanel::StandWait(Ref<advInventoryItemAddPanel> panel, float seconds, Callback<> pending) {
    co_await Seconds(seconds);
    if (panel && panel->mDestroyCoroutine->RemoveFromListCoroutine(pending)) pending();
}

Ref<SceneObject> advInventoryItemAddPanel::ViewObject() {
    const Ref<advInventoryItemVisual> view = InventoryVisualItem();
    return view ? Ref<SceneObject>(&view->Owner()) : nullptr;
}

void advInventoryItemAddPanel::ShowItemMoveToPanel(MoveToComplete completion) {
    const Callback<> done = Completion(std::move(completion), &advInventoryItemAddPanel::OnMoveToComplete);
    const Ref<SceneObject> view = ViewObject();
    const std::optional<Vec3> start = advItemFlight::StartPoint(view, PanelVisualItem);
    // Here the completion runs before this method returns, so the caller must be ready for it by
    // the time of the call.
    if (!start || !ItemEffectToPanelPrefab) return done();
    // A start point exists only when both the copy and the strip view do, so the copy needs no
    // test of its own here.
    Fly(ItemEffectToPanelPrefab, *start, PanelVisualItem->Parent(), PanelVisualItem->Layer(), /*reset=*/false, done);
}

void advInventoryItemAddPanel::ShowItemMoveFromPanel(MoveFromComplete completion) {
    const Callback<> done = Completion(std::move(completion), &advInventoryItemAddPanel::OnMoveFromComplete);
    const Ref<SceneObject> view = ViewObject();
    const std::optional<Vec3> start = advItemFlight::StartPoint(PanelVisualItem, view);
    if (!start || !ItemEffectFromPanelPrefab) return done();
    // The roles are swapped against the flight into the panel: the effect now runs under the strip
    // view's parent and on its layer. The reset flag puts the copy back at the origin of its place
    // on arrival.
    Fly(ItemEffectFromPanelPrefab, *start, view->Parent(), view->Layer(), /*reset=*/true, done);
}

void advInventoryItemAddPanel::Fly(Ref<vxEffect> effectTemplate, Vec3 start, Ref<SceneObject> parent, int layer,
                                   bool reset, Callback<> done) {
    const Ref<vxEffect> effect = advItemFlight::Launch(effectTemplate, PanelVisualItem, start, parent, layer);
    // The effect, the reset flag and the completion travel in the closure, while the copy is read
    // from PanelVisualItem only on arrival.
    const Callback<> arrival(this, [this, effect, reset, done] { Arrive(effect, reset, done); });
    advItemFlight::WaitForArrival(*this, *mDestroyCoroutine, effect, arrival);
}

void advInventoryItemAddPanel::Arrive(Ref<vxEffect> effect, bool reset, Callback<> done) {
    // The copy goes back into its place before the effect that carried it is handed over for
    // destruction.
    advItemFlight::Settle(PanelVisualItem, ItemPlace, reset);
    advItemFlight::StopParticles(effect);
    if (effect) {
        mDestroyCoroutine->AddObject(effect);
        const Ref<GameManager> host = GameManager::Instance();
        // The fade-out timer starts only while the panel is active. If the arrival is run by the
        // drain on disable, no timer is needed: the effect just added is still on the list, and
        // the drain goes on until the list is empty.
        if (host && IsEnabled() && Owner().IsActiveInHierarchy()) host->StartRoutine(DestroyLater(this, effect));
    }
    // Called last, so that the completion finds the copy settled and the effect already on the
    // list.
    done();
}

Routine advInventoryItemAddPanel::DestroyLater(Ref<advInventoryItemAddPanel> panel, Ref<vxEffect> effect) {
    co_await Seconds(kEffectAfterglowSeconds);
    // Taken off the list first, so that a later drain does not meet an effect that is already
    // being destroyed. If the drain came first, the effect is gone and the test below skips it.
    if (panel) panel->mDestroyCoroutine->RemoveFromListCoroutine(effect);
    if (effect) Destroy(&effect->Owner());
}

void advInventoryItemAddPanel::Close() {
    advItemFlight::UnloadPanel(Owner());
    OnClose.Raise();
}

} // namespace Adv
