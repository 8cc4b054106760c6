/*
 * Presents a received object as a chain of copy, stand, flight and close, where each step is
 * handed the next one as its completion. The static Show stores the object in run-wide state
 * before it looks for a panel, because a panel made by the scene load reads it back in OnCreate.
 * Waits enter their completion in mDestroyCoroutine, so that OnDisable can end them early and the
 * chain still goes on.
 */
#include "AdvEngine/AdventureEngine/ReceiveItem/advReceiveItemPanel.h"

#include "AdvEngine/AdventureEngine/Inventory/DestroyListCoroutine.h"
#include "AdvEngine/AdventureEngine/ReceiveItem/advItemFlight.h"
#include "AdvEngine/AdventureEngine/ReceiveItem/advReceiveItemTarget.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"

ENGINE_TYPE(Adv::advReceiveItemPanel, Engine::Component, ItemOnPanelPlace, ItemEffectToPanelPrefab,
            ItemEffectFromPanelPrefab);

namespace Adv {
namespace {

constexpr float kShowSeconds = 1;
// A flight's effect stays this long after its arrival, for its particles to fade.
constexpr float kEffectAfterglowSeconds = 10;

} // namespace

advReceiveItemPanel::advReceiveItemPanel() : mDestroyCoroutine(std::make_unique<DestroyListCoroutine>()) {}

advReceiveItemPanel::~advReceiveItemPanel() = default;

bool advReceiveItemPanel::Show(const std::string& sceneName, Ref<SceneObject> item) {
    *itemOriginal = item;
    // A live panel is reused: its copy is replaced and no scene is loaded.
    if (const Ref<advReceiveItemPanel> panel = CurrentPanel()) {
        panel->Show(item);
        return true;
    }
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) scenes->LoadPanel(sceneName);
    // The slot is filled by OnCreate, so the answer is false when no panel has been created by
    // now.
    return bool(CurrentPanel());
}

void advReceiveItemPanel::OnCreate() {
    *currentPanel = this;
    Show(ItemOriginal());
}

// Whatever is still in flight or waiting ends now, so that its driver goes on.
void advReceiveItemPanel::OnDisable() { mDestroyCoroutine->CheckCoroutinesOnDisable(); }

void advReceiveItemPanel::OnDestroy() {
    // A newer panel may already have taken the slot in its own OnCreate, so only the panel still
    // registered there may clear it.
    if (*currentPanel == Ref<advReceiveItemPanel>(this)) *currentPanel = nullptr;
}

void advReceiveItemPanel::Show(Ref<SceneObject> item) {
    if (ItemOnPanel) Destroy(ItemOnPanel);
    ItemOnPanel = advItemFlight::MakeCopy(item, ItemOnPanelPlace);
    Stand(kShowSeconds, Callback<>(this, &advReceiveItemPanel::FlyToTarget));
    OnShown.Raise(this, ItemOnPanel);
}

void advReceiveItemPanel::FlyToTarget() { ShowItemMoveFromPanel(Callback<>(this, &advReceiveItemPanel::Close)); }

// The fallback is a pointer to a member event, so each step names the event raised when its caller
// gave no completion.
Callback<> advReceiveItemPanel::Completion(Callback<> given, Event<> advReceiveItemPanel::*fallback) {
    return advItemFlight::Completion(this, std::move(given), fallback);
}

Routine advReceiveItemPanel::Stand(float standTime, StandComplete completion) {
    StandTime = standTime;
    const Callback<> pending = Completion(std::move(completion), &advReceiveItemPanel::OnStandComplete);
    // Registered before the routine starts, so that a disable at any moment of the wait finds it.
    mDestroyCoroutine->AddObject(pending);
    return StartRoutine(StandWait(StandTime, pending));
}

// A completion that the panel's going has already called is no longer on its list, and is not called again.
Routine advReceiveItemPanel::StandWait(float seconds, Callback<> pending) {
    co_await Seconds(seconds);
    if (mDestroyCoroutine->RemoveFromListCoroutine(pending)) pending();
}

void advReceiveItemPanel::ShowItemMoveToPanel(MoveToComplete completion) {
    const Callback<> done = Completion(std::move(completion), &advReceiveItemPanel::OnMoveToComplete);
    const std::optional<Vec3> start = advItemFlight::StartPoint(ItemOriginal(), ItemOnPanel);
    // Without a start point or an effect the completion still runs, so a caller waiting on it is
    // not left hanging.
    if (!start || !ItemEffectToPanelPrefab) return done();
    Fly(ItemEffectToPanelPrefab, *start, ItemOnPanel->Parent(), ItemOnPanel->Layer(), /*reset=*/false, done);
}

void advReceiveItemPanel::ShowItemMoveFromPanel(MoveFromComplete completion) {
    const Callback<> done = Completion(std::move(completion), &advReceiveItemPanel::OnMoveFromComplete);
    const Ref<advReceiveItemTarget> target = advReceiveItemTarget::Find(TargetID());
    // Fly is given the target's owner without a further null check, so this relies on StartPoint
    // answering nothing for a null target.
    const std::optional<Vec3> start =
        advItemFlight::StartPoint(ItemOnPanel, target ? Ref<SceneObject>(&target->Owner()) : nullptr);
    if (!start || !ItemEffectFromPanelPrefab) return done();
    Fly(ItemEffectFromPanelPrefab, *start, &target->Owner(), target->Owner().Layer(), /*reset=*/true, done);
}

void advReceiveItemPanel::Fly(Ref<vxEffect> effectTemplate, Vec3 start, Ref<SceneObject> parent, int layer, bool reset,
                              Callback<> done) {
    const Ref<vxEffect> effect = advItemFlight::Launch(effectTemplate, ItemOnPanel, start, parent, layer);
    const Callback<> arrival(this, [this, effect, reset, done] { Arrive(effect, reset, done); });
    advItemFlight::WaitForArrival(*this, *mDestroyCoroutine, effect, arrival);
}

void advReceiveItemPanel::Arrive(Ref<vxEffect> effect, bool reset, Callback<> done) {
    advItemFlight::Settle(ItemOnPanel, ItemOnPanelPlace, reset);
    advItemFlight::StopParticles(effect);
    if (effect) {
        // Arrival can also come out of OnDisable, when the panel can no longer run routines. The
        // effect is then only entered on the list, with no delayed destroy.
        mDestroyCoroutine->AddObject(effect);
        if (IsEnabled() && Owner().IsActiveInHierarchy()) StartRoutine(DestroyLater(effect));
    }
    // Last, because the completion may be Close, which unloads the panel.
    done();
}

Routine advReceiveItemPanel::DestroyLater(Ref<vxEffect> effect) {
    co_await Seconds(kEffectAfterglowSeconds);
    mDestroyCoroutine->RemoveFromListCoroutine(effect);
    // The effect may have gone during the wait, hence the check after it has left the list.
    if (effect) Destroy(&effect->Owner());
}

void advReceiveItemPanel::Close() {
    advItemFlight::UnloadPanel(Owner());
    OnClose.Raise();
}

} // namespace Adv
