#pragma once

#include "Engine/Core/Asset.h"

#include <string>
#include <vector>

namespace Engine {

class Animator;
class AnimationClip;

enum class ParameterKind { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    std::string Name;
    ParameterKind Kind = ParameterKind::Trigger;
    float Default = 0;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// "If" holds for a set trigger or a true flag; the comparisons for numbers.
struct AnimatorCondition {
    std::string Parameter;
    ConditionMode Mode = ConditionMode::If;
    float Threshold = 0;
};

/// Leaves `From` (any state when empty) for `To` once all conditions hold and, with an exit time, once the state's
/// normalised time has reached it. Consumes the triggers it used.
struct AnimatorTransition {
    std::string From;
    std::string To;
    std::vector<AnimatorCondition> Conditions;
    bool HasExitTime = false;
    float ExitTime = 1;
    /// Seconds of cross-fade.
    float Duration = 0;
};

/// Code that runs as an animator enters or leaves a state; derive from it and write it into the state's Behaviours.
class StateBehaviour : public Asset {
public:
    virtual void OnStateEnter(Animator& /*animator*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, int /*layer*/) {}
};

struct AnimatorState {
    std::string Name;
    Ref<AnimationClip> Clip;
    float Speed = 1;
    std::vector<Ref<StateBehaviour>> Behaviours;
};

struct AnimatorLayer {
    std::string Name = "Base Layer";
    /// The first state when empty.
    std::string DefaultState;
    float Weight = 1;
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> Transitions;
};

/// The state machine an animator plays, written by hand in content:
///
///     {"$type": "AnimatorController", "Parameters": [{"Name": "Open"}, {"Name": "Speed", "Kind": "Float"}],
///      "Layers": [{"States": [{"Name": "Idle", "Clip": "Anim/Idle"}, {"Name": "Opening", "Clip": "Anim/Open"}],
///                  "Transitions": [{"From": "Idle", "To": "Opening", "Conditions": [{"Parameter": "Open"}]},
///                                  {"From": "Opening", "To": "Idle", "HasExitTime": true, "Duration": 0.2}]}]}
///
/// A layer is "Base Layer" unless named, and starts in its first state unless given a DefaultState.
class AnimatorController : public Asset {
public:
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorLayer> Layers;

    /// -1 when there is none of that name.
    int FindState(int layer, std::string_view name) const;
    int FindState(int layer, int hash) const;

private:
    void OnLoaded() override;
};

} // namespace Engine
