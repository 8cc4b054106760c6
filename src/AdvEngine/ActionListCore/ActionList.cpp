/*
 * Runs a list's steps in order as a chain of calls. Interact registers the list with the manager,
 * sets nextActionNumber and calls ProcessAction, which finds the next enabled step and starts
 * RunAction on it; RunAction carries the step through, asks its End where to go and calls
 * ProcessAction again. The end goes through the manager, whose EndList calls Reset.
 * nextActionNumber is the shared state: -1 means not running, and it must be set before
 * ProcessAction is called.
 */
#include "AdvEngine/ActionListCore/ActionList.h"

#include "AdvEngine/ActionListCore/ActionListAsset.h"
#include "AdvEngine/ActionListCore/ActionListManager.h"
#include "AdvEngine/ActionListCore/RuntimeActionList.h"

ENGINE_ENUM(Adv::ActionListType, PauseGameplay, RunInBackground);
ENGINE_ENUM(Adv::ActionListSource, InScene, AssetFile);
ENGINE_TYPE(Adv::ActionList, Engine::Component, isSkippable, triggerTime, autosaveAfter, actionListType, actions,
            assetFile, source, LayerHotspot, LayerOff);
ENGINE_TYPE(Adv::Cutscene, Adv::ActionList);

namespace Adv {

namespace {

/// The lowest layer of the mask; none for an empty mask.
std::optional<int> FirstLayer(LayerMask mask) {
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer) {
        if (mask.bits & (1u << layer)) return layer;
    }
    return std::nullopt;
}

} // namespace

void ActionList::OnCreate() {
    actionParams = CreateActionParams();
    actionListManager = ActionListManager::Find();
    if (source != ActionListSource::AssetFile) return;
    // A list that reads an asset takes its steps from there in place of its own; without an asset
    // it stays empty and Interact does nothing.
    actions.clear();
    if (assetFile && !assetFile->actions.empty()) actions = assetFile->actions;
}

void ActionList::OnDestroy() { actionListManager = nullptr; }

const std::vector<Ref<Action>>& ActionList::Steps() const {
    return source == ActionListSource::AssetFile && assetFile ? assetFile->actions : actions;
}

Action::ActionParams ActionList::CreateActionParams() { return {this}; }

void ActionList::Register() {
    if (actionListManager) actionListManager->AddToList(this);
}

void ActionList::Interact() {
    if (actions.empty()) return;
    if (triggerTime > 0) {
        interactRoutine_ = StartRoutine(InteractCoroutine());
        return;
    }
    if (!actionListManager) return;
    Register();
    nextActionNumber = 0;
    ProcessAction(0);
}

void ActionList::Interact(int32_t i) {
    if (actions.empty() || i < 0 || i >= static_cast<int32_t>(actions.size()) || !actionListManager) return;
    // Registered first: a list that ends inside the first step must not stay registered as running.
    Register();
    nextActionNumber = i;
    ProcessAction(i);
}

Routine ActionList::InteractCoroutine() {
    co_await Seconds(triggerTime);
    // The manager is tested again, since OnDestroy may have cleared it during the wait. Until this
    // point the list is unregistered and does not count as running.
    if (!actionListManager) co_return;
    Register();
    nextActionNumber = 0;
    ProcessAction(0);
}

void ActionList::BeginActionList(int32_t i) {
    nextActionNumber = i;
    ProcessAction(i);
}

void ActionList::ProcessAction(int32_t i) {
    const auto count = static_cast<int32_t>(actions.size());
    for (;; ++i) {
        // A null step ends the list, while a disabled one is passed over: with step 2 disabled, i
        // moves to 3 and nextActionNumber becomes 4.
        if (nextActionNumber < 0 || nextActionNumber >= count || i < 0 || i >= count || !actions[i]) {
            EndCutscene();
            return;
        }
        if (actions[i]->isEnabled) {
            nextActionNumber = i + 1;
            // A step that ends without waiting goes on inside this call; keep the routine that is still running.
            const Routine routine = StartRoutine(RunAction(actions[i]));
            if (routine.IsRunning()) stepRoutine_ = routine;
            return;
        }
        if (i + 1 >= count) {
            EndCutscene();
            return;
        }
    }
}

Routine ActionList::RunAction(Ref<Action> action) {
    action->Param = actionParams;
    if (isSkipping) {
        action->Skip();
    } else {
        action->isRunning = false;
        float wait = action->Run(action->Param);
        if (wait > 0) {
            // A step keeps itself going through isRunning; the wait it returned last sets the
            // length of the next pause.
            while (action->isRunning) {
                co_await Seconds(wait);
                wait = action->Run(action->Param);
            }
        }
    }
    action->isRunning = false;
    const int32_t result = action->End(actions);
    // A result of 0 or more is a jump, -1 and -2 end the list below, and any lower value keeps the
    // i + 1 set by ProcessAction.
    if (result >= 0) nextActionNumber = result;

    const bool runsOther = action->endAction == ResultAction::RunCutscene;
    const bool restartsThis = runsOther && !action->isAssetFile && action->linkedCutscene == Ref<ActionList>(this);
    if (runsOther && action->isAssetFile && action->linkedAsset) {
        if (actionListManager && actionListManager->GetRuntimeActionList()) {
            actionListManager->GetRuntimeActionList()->Play(action->linkedAsset);
        }
    } else if (runsOther && !action->isAssetFile && action->linkedCutscene && !restartsThis) {
        SendInteract(action->linkedCutscene);
    }

    if (result == -1 || result == -2) {
        EndCutscene();
    } else if (nextActionNumber >= 0) {
        ProcessAction(nextActionNumber);
    }
    // Restarted last, because an earlier start would be undone by the EndCutscene above.
    if (restartsThis) SendInteract(this);
}

void ActionList::SendInteract(Ref<ActionList> list) {
    if (list) list->Interact();
}

void ActionList::EndCutscene() {
    if (actionListManager) actionListManager->EndList(this);
}

// Does not unregister the list; the manager's EndList does that first and then calls this.
void ActionList::Reset() {
    isSkipping = false;
    nextActionNumber = -1;
    stepRoutine_.Stop();
    interactRoutine_.Stop();
}

void ActionList::Kill() {
    if (actionListManager) actionListManager->EndList(this);
}

void ActionList::Skip() {
    // Steps get Skip instead of Run from here on, so RunAction never waits on them; Reset clears
    // the flag.
    isSkipping = true;
    stepRoutine_.Stop();
    Register();
    nextActionNumber = 0;
    ProcessAction(0);
}

void ActionList::TurnOn() {
    // An empty mask leaves the layer alone; with bits 2 and 5 set, layer 2 is used.
    if (const std::optional<int> layer = FirstLayer(LayerHotspot)) Owner().SetLayer(*layer);
}

void ActionList::TurnOff() {
    if (const std::optional<int> layer = FirstLayer(LayerOff)) Owner().SetLayer(*layer);
}

} // namespace Adv
