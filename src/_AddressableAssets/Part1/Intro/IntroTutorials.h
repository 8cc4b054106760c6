#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Adv {
class advAction;
class advActionMB;
} // namespace Adv

namespace VX {
class Tutorial;
class TutorialsManager;
} // namespace VX

namespace QV1 {

/// What the intro's scene scripts share: the tutorials they drive by name, the help answer, and the clean room an
/// unfinished guided intro starts from.
struct IntroTutorials {
    static constexpr const char* HelpVar = "InteractiveHelp";
    /// Tutorial stages shown once the gameplay lock of the pause before them is let go.
    static constexpr float ShowDelay = 0.5f;

    static Ref<VX::TutorialsManager> Manager();
    static Ref<VX::Tutorial> Find(const std::string& name);
    /// The tutorial exists and has ended.
    static bool IsEnded(const std::string& name);
    /// The tutorial exists and has not ended.
    static bool IsOpen(const std::string& name);
    static bool IsRunning(const std::string& name);
    static bool IsAnyRunning();
    /// The running tutorial's stage index, or -1.
    static int CurrentStage();
    static void Advance();
    static void StepBack();
    static void CloseRunning();
    static void EndRunning();

    /// The player's answer to the help question; missing until answered.
    static bool HasHelpAnswer();
    static bool HelpAnswer();

    static bool IsGamepadActive();
    /// The zone's action has run.
    static bool IsExecuted(const Ref<Adv::advActionMB>& zone);
    static bool IsZoneOf(const Ref<Adv::advActionMB>& zone, const Ref<Adv::advAction>& action);
    /// Sets the switch action's flag, then runs its executed step. The step toggles a switch, so a switch is set to
    /// the other state first and lands where it was asked to.
    static void SetSwitch(const Ref<Adv::advAction>& action, bool executed);
    /// Marks every action of every zone of the loaded scenes not executed, but the one of `keep`.
    static void ResetZoneActions(Ref<Adv::advActionMB> keep);

    /// Holds the gameplay lock (the cursor kept) for the delay, then starts the tutorial at `stage`, or at its first
    /// available stage when `stage` is negative.
    static Routine ShowAfter(Ref<SceneObject> holder, std::string name, float delay, int stage);
};

} // namespace QV1
