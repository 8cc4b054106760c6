/*
 * Describes the controller data to the engine, finds states by name or hash, and checks a
 * controller's references when it is loaded. Animator relies on that check: it uses state indices
 * from FindState and the fallback index 0 without testing them again.
 */
#include "Engine/Motion/AnimatorController.h"

#include "Engine/Content/ContentError.h"
#include "Engine/Core/Declare.h"
#include "Engine/Motion/AnimationClip.h"
#include "Engine/Motion/Animator.h"

ENGINE_ENUM(Engine::ParameterKind, Trigger, Bool, Int, Float);
ENGINE_ENUM(Engine::ConditionMode, If, IfNot, Greater, Less, Equals, NotEqual);
ENGINE_RECORD(Engine::AnimatorParameter, Name, Kind, Default);
ENGINE_RECORD(Engine::AnimatorCondition, Parameter, Mode, Threshold);
ENGINE_RECORD(Engine::AnimatorTransition, From, To, Conditions, HasExitTime, ExitTime, Duration);
ENGINE_RECORD(Engine::AnimatorState, Name, Clip, Speed, Behaviours);
ENGINE_RECORD(Engine::AnimatorLayer, Name, DefaultState, Weight, States, Transitions);
ENGINE_TYPE(Engine::StateBehaviour, Engine::Asset);
ENGINE_TYPE(Engine::AnimatorController, Engine::Asset, Parameters, Layers);

namespace Engine {

// Gives -1 for a layer out of range as well, which Animator::Play relies on to refuse a bad layer.
// Of states with equal names the first is found.
int AnimatorController::FindState(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(Layers.size())) return -1;
    const std::vector<AnimatorState>& states = Layers[layer].States;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].Name == name) return static_cast<int>(i);
    }
    return -1;
}

// Hashes each name during the search, with the same function callers use, so the two always agree.
// Should two names share a hash, the first state wins.
int AnimatorController::FindState(int layer, int hash) const {
    if (layer < 0 || layer >= static_cast<int>(Layers.size())) return -1;
    const std::vector<AnimatorState>& states = Layers[layer].States;
    for (size_t i = 0; i < states.size(); ++i) {
        if (Animator::StringToHash(states[i].Name) == hash) return static_cast<int>(i);
    }
    return -1;
}

// Throws at the first mistake, naming the text that failed to match.
void AnimatorController::OnLoaded() {
    const auto hasParameter = [&](const std::string& name) {
        return std::any_of(Parameters.begin(), Parameters.end(), [&](const auto& p) { return p.Name == name; });
    };
    for (int layer = 0; layer < static_cast<int>(Layers.size()); ++layer) {
        const AnimatorLayer& states = Layers[layer];
        // An empty DefaultState means state 0, so each layer needs at least one state.
        if (states.States.empty()) throw ContentError("the layer \"" + states.Name + "\" has no states");
        if (!states.DefaultState.empty() && FindState(layer, states.DefaultState) < 0)
            throw ContentError("there is no state \"" + states.DefaultState + "\"");
        for (const AnimatorTransition& transition : states.Transitions) {
            for (const std::string* name : {&transition.From, &transition.To}) {
                // Comparing addresses tells the two names apart: an empty From means any state,
                // but To has to name one.
                if (!(name == &transition.From && name->empty()) && FindState(layer, *name) < 0)
                    throw ContentError("a transition names no state \"" + *name + "\"");
            }
            for (const AnimatorCondition& condition : transition.Conditions) {
                if (!hasParameter(condition.Parameter))
                    throw ContentError("a transition names no parameter \"" + condition.Parameter + "\"");
            }
        }
    }
}

} // namespace Engine
