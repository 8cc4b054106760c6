#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scenes/Component.h"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AnimationClip;
class AnimatorController;

/// Where a layer stands, as seen from outside.
struct AnimatorStateInfo {
    std::string name;
    int nameHash = 0;
    /// Cycles played: keeps growing past 1 on a looping clip, and on a clip that has ended.
    float normalizedTime = 0;
    /// Seconds of the clip.
    float length = 0;
    bool loop = false;

    bool IsName(std::string_view stateName) const;
};

/// Plays an AnimatorController's state machine on its object, after OnFrame and before routines resume.
class Animator : public Component {
public:
    Ref<AnimatorController> Controller;
    float Speed = 1;
    /// Runs on unscaled time.
    bool UnscaledTime = false;

    /// The hash that parameters and states may also be named by.
    static int StringToHash(std::string_view name);

    /// Starts again from the default states, with default parameters.
    void SetController(Ref<AnimatorController> controller);

    bool HasParameter(std::string_view name) const;
    bool HasParameter(int hash) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int hash, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;

    int LayerCount() const;
    /// -1 when there is no layer of that name.
    int GetLayerIndex(std::string_view name) const;

    /// Jumps to the state at once, with no transition; the pose is set inside the call. A layer of -1 means the first
    /// layer that has the state. Without a normalised time, a state that is already playing goes on.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);

    /// A default state when there is no controller.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    /// The state a transition is going to.
    AnimatorStateInfo NextState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    /// The clip of the current state; none when it has none.
    Ref<AnimationClip> CurrentClip(int layer = 0) const;

    /// Moves time on by hand, as the motion step does every frame.
    void Advance(float seconds);

    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

private:
    friend struct Animators;

    struct Playing {
        int state = -1;
        float seconds = 0;
    };
    struct LayerState {
        Playing current;
        Playing next;
        float fadeSeconds = 0;
        float fadeDuration = 0;
        /// Played by hand in this frame: the motion step leaves it where it was put.
        bool held = false;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Restart();
    float* Parameter(int hash, int kinds);
    const float* Parameter(int hash, int kinds) const;
    void AdvanceLayer(int layer, float seconds);
    bool TakeTransition(int layer);
    void Enter(int layer, int state, float seconds, float fade);
    void FinishTransition(int layer);
    void Pose();
    void FireEvents(const AnimationClip& clip, float from, float to);
    AnimatorStateInfo Describe(int layer, const Playing& playing) const;

    Ref<AnimatorController> running_;
    std::vector<float> parameters_;
    std::vector<int> parameterHashes_;
    std::vector<LayerState> layers_;
};

} // namespace Engine
