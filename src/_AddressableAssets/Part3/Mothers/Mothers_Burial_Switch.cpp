/*
 * Keeps an action's executed mark in step with the switch on the same object. Switch events and
 * the coming win run the action when the mark is out of step, activation settles both, and a reset
 * writes the mark without running anything. The same Execute call serves both directions, so each
 * caller first tests the mark.
 */
#include "_AddressableAssets/Part3/Mothers/Mothers_Burial_Switch.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Puzzle/Switch.h"

ENGINE_TYPE(QV1::Mothers_Burial_Switch, Engine::Component, _switch, Action, observer);

namespace QV1 {

Ref<Switch> Mothers_Burial_Switch::GetSwitch() {
    _switch = Owner().GetComponent<Switch>();
    return _switch;
}

void Mothers_Burial_Switch::OnFirstFrame() {
    if (!observer) Log::Error(Owner().Name() + ": Mothers_Burial_Switch: observer is not selected!", this);
}

void Mothers_Burial_Switch::OnEnable() {
    if (const Ref<Switch> sw = GetSwitch()) {
        sw->OnSwitchRightState.Add(this, &Mothers_Burial_Switch::OnSwitchRightState);
        sw->OnSwitchStateChanged.Add(this, &Mothers_Burial_Switch::OnSwitchStateChanged);
    }
    if (observer) observer->OnBeforeMinigameWin.Add(this, &Mothers_Burial_Switch::OnBeforeMinigameWin);
}

void Mothers_Burial_Switch::OnDisable() {
    if (const Ref<Switch> sw = GetSwitch()) {
        sw->OnSwitchRightState.Remove(this, &Mothers_Burial_Switch::OnSwitchRightState);
        sw->OnSwitchStateChanged.Remove(this, &Mothers_Burial_Switch::OnSwitchStateChanged);
    }
    if (observer) observer->OnBeforeMinigameWin.Remove(this, &Mothers_Burial_Switch::OnBeforeMinigameWin);
}

bool Mothers_Burial_Switch::ActionExecuted() const {
    // A missing zone or a zone without an action reads as not executed.
    return Action && Action->Action() && Action->Action()->IsExecuted();
}

void Mothers_Burial_Switch::RunAction() {
    if (Action) Action->Execute();
}

void Mothers_Burial_Switch::CheckSwitchState() {
    const Ref<Switch> sw = GetSwitch();
    if (!sw) return;
    // The action has the first word: if it is executed, the switch is forced right. If it isn't
    // and the switch already stands right, the switch stays and the step below runs the action
    // instead.
    if (ActionExecuted()) sw->SetState(sw->RightState, /*force=*/true);
    FollowSwitch();
}

void Mothers_Burial_Switch::FollowSwitch() {
    const Ref<Switch> sw = GetSwitch();
    // Right switch with an unset mark, or wrong switch with a set one: both run the action. When
    // they agree nothing runs, so repeated calls do no harm once the mark has followed.
    if (sw && sw->IsInRightState() != ActionExecuted()) RunAction();
}

void Mothers_Burial_Switch::MarkSwitch() {
    const Ref<Switch> sw = GetSwitch();
    if (sw && Action && Action->Action()) Action->Action()->SetExecuted(sw->IsInRightState());
}

void Mothers_Burial_Switch::OnSwitchRightState(Ref<Switch> /*sw*/) {
    if (!ActionExecuted()) RunAction();
}

void Mothers_Burial_Switch::OnSwitchStateChanged(Ref<Switch> /*sw*/) {
    // A switch that moves while its action is marked executed is taken to have left its right
    // state, so the action runs again.
    if (ActionExecuted()) RunAction();
}

void Mothers_Burial_Switch::OnBeforeMinigameWin(Ref<MinigameObserver> /*obs*/) {
    // Runs whatever the switch's state, unlike the other paths, so an action still unmarked is
    // caught up before the win goes on.
    if (!ActionExecuted()) RunAction();
}

} // namespace QV1
