/*
 * Runs the charge button as a state machine around SetState, which stores the state, lets
 * OnStateChanged start the wait that will call SetState again, plays the clips through
 * UpdateStates, switches the button and saves. The cycle is Disable, Charge, Enable, Click and
 * back to Disable, or straight back to Enable when a use spends nothing. The waits run on the
 * shared CoroutineManager, so Initialize and OnButtonClick stop them first; an old countdown would
 * otherwise change the state later. Initialize restores the state from the profile on enabling,
 * and Save writes it with the charge progress.
 */
#include "AdvEngine/VXEngine/Interface/ButtonCharge/BtnCharge.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/MenuComparer_v2.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/Singleton/CoroutineManager.h"
#include "Engine/Motion/AnimationClip.h"
#include "Engine/Motion/Animator.h"

#include <algorithm>
#include <cmath>

ENGINE_ENUM(VX::BtnCharge::ButtonChargeStates, None, Disable, Charge, Enable, Click);
ENGINE_RECORD(VX::IdleAnimation, Animations);
ENGINE_RECORD(VX::AnimationControll, controller, IdleAnimations, ChargeAnimations, ClickAnimations);
ENGINE_TYPE(VX::BtnCharge, VX::ButtonHandler, animController, ChargeTimeInSeconds, DisableAtStart, SaveState,
            SaveForCurrentLevel, SaveLocationName, SaveVariableChargeInfo, CurrentState, IsDischargeEnabledOnce,
            IsDischargeEnabled);

namespace VX {

using State = BtnCharge::ButtonChargeStates;

namespace {
// Wait for an idle variant whose clips all lack a length; with the -1 that LongestClip gives for
// them, a new variant would be drawn frame after frame.
constexpr float kIdleFallbackSeconds = 5;
}

const std::string& BtnCharge::SceneName() {
    // The cached name holds until OnEnable clears it. An empty result is not kept as an answer, so
    // the next call looks again.
    if (!_sceneName.empty()) return _sceneName;
    // Only a menu manager that is already there: asking for the instance would make one.
    const std::vector<Ref<Adv::advGameplayMenuManager>> managers = FindComponents<Adv::advGameplayMenuManager>();
    const Ref<Adv::advGameplayMenuManager> menus = managers.empty() ? nullptr : managers.front();
    if (menus && menus->mMenuComparer) {
        _sceneName = menus->mMenuComparer->GetLoadMenuName();
    } else if (const Ref<Scene> scene = Owner().GetScene()) {
        _sceneName = scene->Name();
    }
    return _sceneName;
}

const std::string& BtnCharge::SaveLocation() {
    if (!_saveLocation.empty()) return _saveLocation;
    if (SaveForCurrentLevel) {
        const Ref<GameManager> game = GameManager::Instance();
        _saveLocation = game ? game->GetCurrentLevelName() : std::string();
        if (_saveLocation.empty()) _saveLocation = "Unknown";
    } else if (!SaveLocationName.empty()) {
        _saveLocation = SaveLocationName;
    } else {
        _saveLocation = SceneName();
    }
    return _saveLocation;
}

// An object named Hint saves under Hint_BtnChargeState, so buttons that share a save location need
// different object names.
std::string BtnCharge::StateVariable() const { return Owner().Name() + "_BtnChargeState"; }

std::string BtnCharge::ChargeVariable(const std::string& chargeName) const {
    // Nothing separates the two names: object Hint with clip Fill gives HintFill_ChargeFrame.
    return Owner().Name() + chargeName + "_ChargeFrame";
}

void BtnCharge::OnEnable() {
    // Both caches must go before Initialize reads the profile, as the level or menu may have
    // changed while the button was disabled.
    _sceneName.clear();
    _saveLocation.clear();
    Initialize();
    Subscribe(true);
}

void BtnCharge::OnDisable() { Subscribe(false); }

void BtnCharge::OnDestroy() {
    ButtonHandler::OnDestroy();
    // The host is a separate object and its routines work on this one, so they have to end before
    // the button is gone.
    if (const Ref<CoroutineManager> host = CoroutineManager::Instance()) host->StopClassCoroutines(this);
}

void BtnCharge::Subscribe(bool subscribe) {
    using Menus = Adv::advGameplayMenuManager;
    if (subscribe) {
        // These events belong to their classes, not to an instance, and outlast the button; each
        // Add needs its matching Remove below.
        Menus::OnBeforeMenuUnload.Add(this, &BtnCharge::AdvGameplayMenuManager_OnBeforeMenuUnload);
        Menus::OnBeforeVisibleChanged.Add(this, &BtnCharge::AdvGameplayMenuManager_OnBeforeVisibleChanged);
        Menus::OnBeforeModeChange.Add(this, &BtnCharge::AdvGameplayMenuManager_OnBeforeModeChange);
        vxApplication::OnGameFocused.Add(this, &BtnCharge::VxApplication_OnGameFocused);
        vxApplication::OnBeforeGameQuit.Add(this, &BtnCharge::VxApplication_OnBeforeGameQuit);
        return;
    }
    Menus::OnBeforeMenuUnload.Remove(this, &BtnCharge::AdvGameplayMenuManager_OnBeforeMenuUnload);
    Menus::OnBeforeVisibleChanged.Remove(this, &BtnCharge::AdvGameplayMenuManager_OnBeforeVisibleChanged);
    Menus::OnBeforeModeChange.Remove(this, &BtnCharge::AdvGameplayMenuManager_OnBeforeModeChange);
    vxApplication::OnGameFocused.Remove(this, &BtnCharge::VxApplication_OnGameFocused);
    vxApplication::OnBeforeGameQuit.Remove(this, &BtnCharge::VxApplication_OnBeforeGameQuit);
}

void BtnCharge::VxApplication_OnGameFocused(bool focused) {
    if (!focused) Save();
}

void BtnCharge::StopButtonRoutines() {
    StopAllRoutines();
    if (const Ref<CoroutineManager> host = CoroutineManager::Instance()) host->StopClassCoroutines(this);
}

void BtnCharge::RunOnHost(Routine routine) {
    // The owner passed here is the one StopClassCoroutines is given, which lets all the waits of
    // this button be cancelled together.
    if (const Ref<CoroutineManager> host = CoroutineManager::Instance()) host->AddCoroutine(this, std::move(routine));
}

void BtnCharge::Initialize() {
    StopButtonRoutines();
    const std::string variable = StateVariable();
    // SaveState decides only whether a stored state is read back; Save writes it regardless.
    if (SaveState && Profile::IsLocalVarExist(variable, SaveLocation())) {
        const int32_t saved = Profile::LoadLocalVar<int32_t>(variable, SaveLocation());
        switch (saved) {
        case static_cast<int32_t>(State::Charge):
            // Has to be set before SetState, because OnStateChanged reads and clears it within
            // that call.
            bChargeStateLoaded = true;
            SetState(State::Charge);
            return;
        case static_cast<int32_t>(State::Click):
            // A use interrupted by a quit is spent.
            SetState(State::Disable);
            return;
        case static_cast<int32_t>(State::Disable):
        case static_cast<int32_t>(State::Enable): SetState(static_cast<State>(saved)); return;
        default:
            // None, or a number that is no state: start afresh.
            break;
        }
    }
    // Disable moves on to Charge by itself, so DisableAtStart means starting with a full charge
    // time to wait, not staying off.
    SetState(DisableAtStart ? State::Disable : State::Enable);
}

void BtnCharge::SetState(ButtonChargeStates state) {
    CurrentState = state;
    // Goes before UpdateStates, since it fills in mLoadChargeTime and CurrentIdleAnimations, which
    // UpdateStates plays from.
    OnStateChanged();
    UpdateStates();
    SetButtonEnable(state == State::Enable);
    // Entering Charge leaves the profile as it was, so the animator is not read in the same call
    // that started its clip. The menu, focus and quit handlers write the charge later.
    if (state != State::Charge) Save();
}

void BtnCharge::OnButtonClick() {
    // Cancels the pending idle reselection, whose UpdateStates call would otherwise restart the
    // click clips in the middle of the use.
    StopButtonRoutines();
    SetState(State::Click);
}

void BtnCharge::SetButtonEnable(bool enable) {
    if (!mButtonBase) mButtonBase = Owner().GetComponent<ButtonBase>();
    if (mButtonBase) mButtonBase->SetButtonEnabled(enable);
}

Routine BtnCharge::DelayedHideState(Ref<SceneObject> object) {
    co_await NextFrame();
    // The object may have gone during the frame of waiting, hence the test after it.
    if (object) object->SetActive(false);
}

float BtnCharge::LongestClip(const std::vector<Ref<Engine::AnimationClip>>& clips) {
    // Stays -1 when no clip has a positive length, which WaitAndSetState takes as no countdown at
    // all.
    float longest = -1;
    for (const Ref<Engine::AnimationClip>& clip : clips) {
        if (clip && clip->Length > 0) longest = std::max(longest, clip->Length);
    }
    return longest;
}

void BtnCharge::OnStateChanged() {
    switch (CurrentState) {
    // The wait of -1 is over at its first test, so charging begins at the end of the frame. Going
    // through a routine lets the running SetState finish its work for Disable before the next
    // state is set.
    case State::Disable: RunOnHost(WaitAndSetState(State::Charge, -1)); break;
    case State::Charge: {
        float wait = static_cast<float>(ChargeTimeInSeconds);
        if (bChargeStateLoaded && !animController.empty()) {
            std::optional<float> restored;
            for (const Ref<Engine::AnimationClip>& clip : animController.front().ChargeAnimations) {
                if (!clip) continue;
                const std::string name =
                    ChargeVariable(SaveVariableChargeInfo.empty() ? clip->Name() : SaveVariableChargeInfo);
                if (Profile::IsLocalVarExist(name, SaveLocation())) {
                    restored = Profile::LoadLocalVar<float>(name, SaveLocation());
                }
            }
            // The clips share one progress: it shortens the wait once, however many clips there are.
            if (restored) {
                mLoadChargeTime = *restored;
                // With a charge time of 30 and a restored progress of 0.4, the wait is 30 - 0.4 *
                // 30 = 18 seconds, while UpdateStates starts the clip at 0.4 to match.
                wait -= *restored * static_cast<float>(ChargeTimeInSeconds);
            }
        }
        // Only the charge that was just restored is shortened; the next one in the cycle takes the
        // full time.
        bChargeStateLoaded = false;
        RunOnHost(WaitAndSetState(State::Enable, wait));
        break;
    }
    case State::Enable:
        idleCount = 0;
        SelectIdleAnimation(nullptr);
        break;
    case State::Click: {
        // Without clips the use ends at once, rather than leaving the button pressed for good.
        const float wait = animController.empty() ? -1 : LongestClip(animController.front().ClickAnimations);
        // Both flags must be set for the use to lead to a recharge. If either is off, the button
        // is ready again as soon as the click clips end.
        const bool spend = IsDischargeEnabledOnce && IsDischargeEnabled;
        RunOnHost(WaitAndSetState(spend ? State::Disable : State::Enable, wait));
        break;
    }
    case State::None: break;
    }
}

bool BtnCharge::CountedDown(float& counter) {
    // Tested before the subtraction, so the end is reported one call after the counter runs out:
    // 0.05 with frames of 0.02 goes to 0.03, 0.01 and -0.01, and the fourth call returns true. A
    // pause holds the counter, but one that has already run out still reports true.
    if (counter <= 0) return true;
    if (!vxApplication::IsPaused()) counter -= Time::Delta();
    return false;
}

Routine BtnCharge::WaitAndSetState(ButtonChargeStates state, float wait) {
    co_await EndOfFrame();
    float counter = wait;
    while (!CountedDown(counter)) co_await NextFrame();
    // Set without a look at the state the button is in by now, so code that changes the state out
    // of turn has to stop this wait first.
    SetState(state);
}

Routine BtnCharge::WaitAndReselectIdleAnimation(float wait) {
    co_await EndOfFrame();
    float counter = wait;
    while (!CountedDown(counter)) co_await NextFrame();
    // The pointer refers into animController, not into the list that GetRandomIdleAnimation
    // clears, so it survives the call. It also means animController must not be resized while a
    // variant is selected.
    SelectIdleAnimation(CurrentIdleAnimations.empty() ? nullptr : CurrentIdleAnimations.front());
    // The state is still the same, so SetState does not run; without this call the new variant
    // would be chosen but not played.
    UpdateStates();
}

void BtnCharge::UpdateStates() {
    switch (CurrentState) {
    case State::Charge:
        for (const AnimationControll& control : animController) {
            const Ref<Engine::Animator> animator = control.controller;
            if (!animator) continue;
            for (const Ref<Engine::AnimationClip>& clip : control.ChargeAnimations) {
                if (!clip) continue;
                const int layer = animator->GetLayerIndex("Base Layer");
                // Play starts at the restored progress, or at 0 for a fresh charge. As for the
                // speed, a clip of 2 seconds with a charge time of 30 runs at about 0.067.
                if (animator->Owner().IsActiveInHierarchy()) animator->Play(clip->Name(), layer, mLoadChargeTime);
                // The clip is stretched to last exactly the charge time.
                animator->Speed = ChargeTimeInSeconds > 0 ? clip->Length / static_cast<float>(ChargeTimeInSeconds) : 1;
            }
        }
        // Cleared only after the loop, so that the animators all start from the same progress and
        // the next charge starts from zero.
        mLoadChargeTime = 0;
        break;
    case State::Click:
        for (const AnimationControll& control : animController) {
            const Ref<Engine::Animator> animator = control.controller;
            if (!animator) continue;
            for (const Ref<Engine::AnimationClip>& clip : control.ClickAnimations) {
                if (!clip) continue;
                if (animator->Owner().IsActiveInHierarchy()) animator->Play(clip->Name(), -1, 0);
                // Undoes the stretched speed of the charge, at which the click clip would
                // otherwise crawl.
                animator->Speed = 1;
            }
        }
        break;
    case State::Enable:
        for (const AnimationControll& control : animController) {
            const Ref<Engine::Animator> animator = control.controller;
            if (!animator) continue;
            for (const IdleAnimation& idle : control.IdleAnimations) {
                // Compared by address: the list can hold one variant of the first animator and one
                // of the second, and each animator picks out its own.
                if (std::find(CurrentIdleAnimations.begin(), CurrentIdleAnimations.end(), &idle) ==
                    CurrentIdleAnimations.end()) {
                    continue;
                }
                for (const Ref<Engine::AnimationClip>& clip : idle.Animations) {
                    if (!clip) continue;
                    if (Owner().IsActiveInHierarchy()) animator->Play(clip->Name(), -1, 0);
                    animator->Speed = 1;
                }
            }
        }
        break;
    case State::Disable:
    case State::None: break;
    }
}

void BtnCharge::Save() {
    Profile::SaveLocalVar<int32_t>(StateVariable(), static_cast<int32_t>(CurrentState), SaveLocation());
    // The state is already stored at this point. Without an animator there is no progress to read,
    // and a restored charge then has no shortened wait to rely on.
    if (animController.empty() || !animController.front().controller) return;
    const Ref<Engine::Animator> animator = animController.front().controller;
    for (const Ref<Engine::AnimationClip>& clip : animController.front().ChargeAnimations) {
        if (!clip) continue;
        const std::string name = ChargeVariable(SaveVariableChargeInfo.empty() ? clip->Name() : SaveVariableChargeInfo);
        if (CurrentState != State::Charge) {
            // Zeroed outside Charge, so a later charge does not resume from the progress of an
            // earlier one.
            Profile::SaveLocalVar<float>(name, 0.0f, SaveLocation());
            continue;
        }
        float whole = 0;
        // Only the fraction counts, so 1.25 gives 0.25. A reading of exactly 0 is not written and
        // leaves the stored progress in place.
        const float progress = std::modf(animator->CurrentState(0).normalizedTime, &whole);
        if (progress > 0) Profile::SaveLocalVar<float>(name, progress, SaveLocation());
    }
}

void BtnCharge::GetRandomIdleAnimation(const IdleAnimation* previous) {
    CurrentIdleAnimations.clear();
    if (animController.empty()) return;
    const std::vector<IdleAnimation>& idles = animController.front().IdleAnimations;
    if (idles.empty()) return;
    const size_t n = idles.size();
    const IdleAnimation* a0 = &idles[0];
    // The first variant stands in for missing ones: with two variants the opening draw is among
    // a0, a1 and a0, so the first is twice as likely.
    const IdleAnimation* a1 = n > 1 ? &idles[1] : a0;
    const IdleAnimation* a2 = n > 2 ? &idles[2] : a0;
    const IdleAnimation* a3 = n > 3 ? &idles[3] : a0;

    // At first and after the fourth: any of the first three. After one of those: the other two and, twice as likely,
    // the fourth; only the fourth once the first three have played more than three times running.
    std::vector<const IdleAnimation*> candidates = {a0, a1, a2};
    auto afterOrdinary = [&](const IdleAnimation* first, const IdleAnimation* second) {
        candidates.clear();
        // With four variants and a count starting at 0, the fourth ordinary draw still happens at
        // a count of 3; it raises the count to 4, and the special variant is then the only
        // candidate.
        if (idleCount <= 3) candidates = {first, second};
        candidates.push_back(a3);
        candidates.push_back(a3);
    };
    if (previous && previous != a3) {
        if (previous == &idles[0]) {
            afterOrdinary(a1, a2);
        } else if (n > 1 && previous == &idles[1]) {
            afterOrdinary(a0, a2);
        } else if (n > 2 && previous == &idles[2]) {
            afterOrdinary(a0, a1);
        }
    }
    // The upper bound has to be exclusive, as the result indexes candidates directly.
    const size_t k = static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())));
    const IdleAnimation* drawn = candidates[k];
    CurrentIdleAnimations.push_back(drawn);
    idleCount = (drawn == a0 || drawn == a1 || drawn == a2) ? idleCount + 1 : 0;

    // A second animator idles along with the variant at the same position, when it has one there.
    if (animController.size() > 1 && k < animController[1].IdleAnimations.size()) {
        CurrentIdleAnimations.push_back(&animController[1].IdleAnimations[k]);
    }
}

void BtnCharge::SelectIdleAnimation(const IdleAnimation* previous) {
    GetRandomIdleAnimation(previous);
    if (CurrentIdleAnimations.empty()) return;
    const IdleAnimation& chosen = *CurrentIdleAnimations.front();
    bool anyClip = false;
    for (const Ref<Engine::AnimationClip>& clip : chosen.Animations) {
        if (clip) {
            anyClip = true;
        } else {
            Log::Error("BtnCharge OnStateChanged anim IdleAnimations animClip null");
        }
    }
    // With no clip to time, no reselection is started, and the button stays without idles until it
    // next enters Enable. A single valid clip is enough to go on, even beside null ones.
    if (!anyClip) return;
    const float longest = LongestClip(chosen.Animations);
    RunOnHost(WaitAndReselectIdleAnimation(longest > 0 ? longest : kIdleFallbackSeconds));
}

} // namespace VX
