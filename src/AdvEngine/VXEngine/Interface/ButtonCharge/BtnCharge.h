#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

#include <string>
#include <vector>

namespace Engine {
class AnimationClip;
class Animator;
} // namespace Engine

namespace VX {

/// Clips played together as one idle variant of a charge button.
struct IdleAnimation {
    std::vector<Ref<Engine::AnimationClip>> Animations;
};

/// One animator of a charge button and its clips; a clip is played by the state of its name.
struct AnimationControll {
    Ref<Engine::Animator> controller;
    /// The first three are the ordinary variants, the fourth the special one.
    std::vector<IdleAnimation> IdleAnimations;
    std::vector<Ref<Engine::AnimationClip>> ChargeAnimations;
    std::vector<Ref<Engine::AnimationClip>> ClickAnimations;
};

/// A button that times its own recharge, Disable, Charge, Enable, Click, shows it with clips on its animators, and
/// keeps state and progress in the profile so that a charge resumes after a level change or a relaunch.
class BtnCharge : public ButtonHandler {
public:
    enum class ButtonChargeStates : int32_t { None = 0, Disable = 1, Charge = 2, Enable = 3, Click = 4 };

    /// The first is the main one: it decides the timings and what is saved.
    std::vector<AnimationControll> animController;
    int32_t ChargeTimeInSeconds = 30;
    bool DisableAtStart = false;
    bool SaveState = true;
    bool SaveForCurrentLevel = false;
    std::string SaveLocationName;
    /// The name part of the progress variable; each charge clip's name when empty.
    std::string SaveVariableChargeInfo;
    ButtonChargeStates CurrentState = ButtonChargeStates::None;
    std::vector<const IdleAnimation*> CurrentIdleAnimations;
    bool bChargeStateLoaded = false;
    float mLoadChargeTime = 0;
    /// This use spends the charge; subclasses set it per use.
    bool IsDischargeEnabledOnce = true;
    bool IsDischargeEnabled = true;
    int32_t idleCount = 0;

    /// The HUD menu's name, else the button's scene.
    const std::string& SceneName();
    const std::string& SaveLocation();
    std::string StateVariable() const;
    std::string ChargeVariable(const std::string& chargeName) const;

    virtual void Initialize();
    virtual void Save();
    void SetState(ButtonChargeStates state);
    void OnButtonClick() override;
    void SetButtonEnable(bool enable);
    void MenuUpdate() { Initialize(); }
    Routine DelayedHideState(Ref<SceneObject> object);
    /// Stops the button's own routines and those it runs on the shared host.
    void StopButtonRoutines();

    Routine WaitAndSetState(ButtonChargeStates state, float wait);
    Routine WaitAndReselectIdleAnimation(float wait);
    void SelectIdleAnimation(const IdleAnimation* previous);
    void GetRandomIdleAnimation(const IdleAnimation* previous);
    void OnStateChanged();
    void UpdateStates();

    void AdvGameplayMenuManager_OnBeforeMenuUnload() { Save(); }
    void AdvGameplayMenuManager_OnBeforeVisibleChanged(bool) { Save(); }
    void AdvGameplayMenuManager_OnBeforeModeChange() { Save(); }
    void VxApplication_OnGameFocused(bool focused);
    void VxApplication_OnBeforeGameQuit() { Save(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RunOnHost(Routine routine);

private:
    /// One frame of a countdown of unpaused game time; true once it has run out.
    static bool CountedDown(float& counter);
    static float LongestClip(const std::vector<Ref<Engine::AnimationClip>>& clips);
    void Subscribe(bool subscribe);

    std::string _sceneName;
    std::string _saveLocation;
};

} // namespace VX
