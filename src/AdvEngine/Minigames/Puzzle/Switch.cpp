#include "AdvEngine/Minigames/Puzzle/Switch.h"

#include "AdvEngine/Minigames/Puzzle/SwitchRules.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

#include <fmt/format.h>

#include <algorithm>

ENGINE_TYPE(Minigames::Switch, Engine::Component, CurrentState, RightState, Value, CanSwitchRightValue, RightStateCheck,
            SwitchStates, DependendantSwitches, AlwaysChangeDepSwitches, OnSwitchEffect, OnRightValueEffect,
            SwitchAfterEffect, DisableWhileSwitch);

namespace Minigames {
namespace {

/// Dependents that push each other round a cycle would never stop; one tap goes no deeper than this.
constexpr int kMostNesting = 256;

/// The chain of pushes of the tap under way, shared by every switch it reaches.
struct Chain {
    int depth = 0;
    bool cut = false;
};

RunStatic<Chain> chain;

/// One level deeper for as long as it lives; the cut ends with the tap.
struct Nesting {
    Nesting() { ++chain->depth; }
    ~Nesting() {
        if (--chain->depth == 0) chain->cut = false;
    }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
};

} // namespace

void Switch::OnCreate() {
    InitState = CurrentState;
    SceneName = ScenesLoader::GetSceneName(&Owner());
    clickable = Owner().GetComponent<ClickableObject>();
}

void Switch::OnFirstFrame() {
    if (Profile::IsLocalVarExist(SaveKey(), SceneName)) {
        CurrentState = Profile::LoadLocalVar<int32_t>(SaveKey(), SceneName);
    }
    CheckData();
    if (clickable) clickable->OnClickedHandlers.push_back(Ref<IClickableObjectClickHandler>(this));
    if (CurrentState == -1) {
        RandomizeState();
        // Kept, so that a reload finds the board the player saw.
        Save();
    }
    SwitchVisualStates();
}

void Switch::OnDestroy() {
    if (clickable) std::erase(clickable->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
}

void Switch::CheckData() {
    const int32_t count = StateCount();
    if (RightStateCheck && !SwitchRules::IsValidRightState(RightState, count)) {
        Log::Error(fmt::format("Switch Minigame: Invalid value for RightState: {}", RightState), this);
    }
    if (!SwitchRules::IsValidState(CurrentState, count)) {
        Log::Error(fmt::format("Switch Minigame: Invalid value for CurrentState: {}", CurrentState), this);
    }
    if (count < 2) Log::Error(fmt::format("Switch Minigame: SwitchStates.Count < 2 : {}", count), this);
    if (std::ranges::any_of(SwitchStates, [](const Ref<SceneObject>& state) { return !state; })) {
        Log::Error("Switch Minigame: a state object is unset", this);
    }
    if (std::ranges::any_of(DependendantSwitches, [](const Ref<Switch>& dependant) { return !dependant; })) {
        Log::Error("Switch Minigame: a dependent switch is unset", this);
    }
    // A switch with no right state may only show a value, as a digit of a display does: it needs no taps.
    if (!clickable && RightState != -1) Log::Error("Switch Minigame: no ClickableObject to take taps", this);
}

bool Switch::ClickedHandler(Ref<ClickableObject> /*obj*/) {
    SwitchState(/*force=*/false);
    return true;
}

void Switch::SwitchState(bool force) { ChangeCurrentState(SwitchRules::NextState(CurrentState, StateCount()), force); }

void Switch::SetState(int32_t state, bool force) { ChangeCurrentState(state, force); }

void Switch::ChangeCurrentState(int32_t state, bool force) {
    if (state == CurrentState) return;
    if (!force && !CanSwitchRightValue && IsInRightState()) return;
    CurrentState = state;
    if (state == RightState) {
        OnRightState();
    } else {
        OnSwitchState();
    }
    // After the reaction, so that the dependents it moved are saved first.
    Save();
}

void Switch::OnRightState() {
    OnSwitchRightState.Raise(this);
    SetEnabled(CanSwitchRightValue);
    if (AlwaysChangeDepSwitches) ChangeDependants();
    ShowChange(OnRightValueEffect);
}

void Switch::OnSwitchState() {
    OnSwitchStateChanged.Raise(this);
    SetEnabled(true);
    ChangeDependants();
    ShowChange(OnSwitchEffect);
}

void Switch::ChangeDependants() {
    if (chain->cut) return;
    if (chain->depth >= kMostNesting) {
        Log::Error(fmt::format("Switch Minigame: dependent switches nest deeper than {}; this tap pushes no more",
                               kMostNesting),
                   this);
        chain->cut = true;
        return;
    }
    const Nesting nesting;
    // By index: a reaction may change the list.
    for (size_t i = 0; i < DependendantSwitches.size() && !chain->cut; ++i) {
        if (const Ref<Switch> dependant = DependendantSwitches[i]) dependant->SwitchState(/*force=*/false);
    }
}

void Switch::ShowChange(Ref<vxEffect> effect) {
    if (DisableWhileSwitch) HideVisualStates();
    const Ref<vxEffect> instance =
        effect ? vxEffect::InstantiateEffect(effect, &Owner(), /*bSetPosition=*/true, /*bWorldPositionStays=*/true)
               : nullptr;
    if (!instance) {
        SwitchVisualStates();
        return;
    }
    instance->WaitForAnimationContinues(Callback<>(this, [this, instance] {
        if (SwitchAfterEffect) SwitchVisualStates();
        if (instance) Destroy(&instance->Owner());
    }));
    if (!SwitchAfterEffect) SwitchVisualStates();
}

void Switch::Reset() {
    CurrentState = InitState;
    if (CurrentState == -1) RandomizeState();
    SwitchVisualStates();
    // A reload must find the reset board, not the last saved one.
    Save();
}

void Switch::SetRightState() {
    CurrentState = RightState;
    Save();
    SwitchVisualStates();
}

void Switch::SetEnabled(bool bEnabled) {
    if (clickable) clickable->Component::SetEnabled(bEnabled && (!IsInRightState() || CanSwitchRightValue));
}

void Switch::RandomizeState() {
    const int32_t count = StateCount();
    const int32_t draws = SwitchRules::DrawCount(count);
    CurrentState = SwitchRules::RandomStart(count, RightState, draws > 0 ? Random::Range(0, draws) : 0);
}

void Switch::SwitchVisualStates() {
    for (int32_t i = 0; i < StateCount(); ++i) {
        if (const Ref<SceneObject>& state = SwitchStates[i]) state->SetActive(i == CurrentState);
    }
}

void Switch::HideVisualStates() {
    for (const Ref<SceneObject>& state : SwitchStates) {
        if (state) state->SetActive(false);
    }
}

std::string Switch::SaveKey() const { return Owner().Name() + "_Switch_State"; }

void Switch::Save() { Profile::SaveLocalVar(SaveKey(), CurrentState, SceneName); }

} // namespace Minigames
