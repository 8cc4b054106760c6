/*
 * Runs the state machine of an AnimatorController for each enabled Animator. The motion step calls
 * Advance, which moves each layer's clock, fires the clip events passed, finishes or starts
 * cross-fades, and then poses the object once for all layers. The public Controller may be
 * reassigned freely; running_ is the one in use, and OnEnable, Play and Advance restart when the
 * two differ. Restart rebuilds parameters_, parameterHashes_ and layers_, whose indices match the
 * lists in running_, so nothing may index them across a restart. State changes go through Enter
 * and FinishTransition, which call the state behaviours.
 */
#include "Engine/Motion/Animator.h"

#include "Engine/Core/Declare.h"
#include "Engine/Core/MethodCall.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Core/Systems.h"
#include "Engine/Core/Time.h"
#include "Engine/Motion/AnimationClip.h"
#include "Engine/Motion/AnimatorController.h"
#include "Engine/Scenes/SceneObject.h"

#include <fmt/format.h>

#include <cmath>

ENGINE_TYPE(Engine::Animator, Engine::Component, Controller, Speed, UnscaledTime);

namespace Engine {
namespace {

// The four KindBit values together (1 + 2 + 4 + 8), so a lookup with it accepts a parameter of
// whatever kind. A fifth ParameterKind would need a wider mask.
constexpr int kAnyKind = 0xF;

int KindBit(ParameterKind kind) { return 1 << static_cast<int>(kind); }

// The divisor for normalised time. With no clip, or one of length 0, it is 1, so normalised time
// then counts plain seconds and an ExitTime of 1 means one second in the state.
float LengthOf(const AnimationClip* clip) { return clip && clip->Length > 0 ? clip->Length : 1; }

} // namespace

/// The enabled animators of the run, advanced by the motion step.
struct Animators {
    std::vector<Ref<Animator>> enabled;
    /// The copy walked each frame, reused: an animator enabled or disabled meanwhile changes only `enabled`.
    std::vector<Ref<Animator>> walked;

    static void AdvanceAll() {
        Animators* state = animators.IfCreated();
        if (!state) return;
        std::erase_if(state->enabled, [](const Ref<Animator>& animator) { return !animator; });
        state->walked.assign(state->enabled.begin(), state->enabled.end());
        for (const Ref<Animator>& ref : state->walked) {
            Animator* animator = ref.Get();
            // Checked again for each entry, because an event or behaviour run by an earlier
            // animator in this walk may have disabled or destroyed this one after the copy was
            // made.
            if (!animator || !animator->IsActiveAndEnabled()) continue;
            Guard(*animator,
                  [&] { animator->Advance(animator->UnscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
        }
    }

    static inline RunStatic<Animators> animators;
};

ENGINE_SYSTEM(SystemStep::Motion, 610, &Animators::AdvanceAll);

bool AnimatorStateInfo::IsName(std::string_view stateName) const { return name == stateName; }

// Folds the name in byte by byte, so case matters. The cast to uint8_t keeps bytes above 127 from
// being sign-extended where char is signed. The result may be negative, so no negative value can
// serve as "no hash".
int Animator::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return static_cast<int>(hash);
}

// SetController may already have started playback before this runs; starting again would reset the
// parameters and repeat the OnStateEnter calls.
void Animator::OnCreate() {
    if (!running_) Restart();
}

void Animator::OnEnable() {
    Animators::animators->enabled.emplace_back(this);
    // Enabling again with the same controller resumes where playback stopped, parameters included.
    // Only a controller changed in the meantime starts afresh.
    if (running_ != Controller) Restart();
}

void Animator::OnDisable() { std::erase(Animators::animators->enabled, Ref<Animator>(this)); }

void Animator::SetController(Ref<AnimatorController> controller) {
    Controller = controller;
    Restart();
}

// Empties all playback state before filling it from the new controller. As the layers come back
// with no current state, the states being left get no OnStateExit, while each default state does
// get OnStateEnter. With no controller everything stays empty, which the lookups treat as nothing
// found.
void Animator::Restart() {
    running_ = Controller;
    parameters_.clear();
    parameterHashes_.clear();
    layers_.clear();
    if (!running_) return;
    for (const AnimatorParameter& parameter : running_->Parameters) {
        // A trigger starts unset, whatever Default its parameter was given.
        parameters_.push_back(parameter.Kind == ParameterKind::Trigger ? 0 : parameter.Default);
        parameterHashes_.push_back(StringToHash(parameter.Name));
    }
    // Sized for all layers before the first Enter, since Enter holds a reference into layers_
    // while behaviours run.
    layers_.resize(running_->Layers.size());
    for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) {
        const AnimatorLayer& authored = running_->Layers[layer];
        // Index 0 exists because AnimatorController::OnLoaded rejects a layer without states; it
        // also rejects an unknown DefaultState.
        const int state = authored.DefaultState.empty() ? 0 : running_->FindState(layer, authored.DefaultState);
        Enter(layer, state, 0, 0);
    }
    Pose();
}

// A linear search by hash that also needs the kind to be in the mask, so asking for a Bool named
// like a Float finds nothing. The pointer leads into parameters_ and holds only until the next
// Restart.
const float* Animator::Parameter(int hash, int kinds) const {
    if (!running_) return nullptr;
    for (size_t i = 0; i < parameterHashes_.size(); ++i) {
        if (parameterHashes_[i] == hash && (KindBit(running_->Parameters[i].Kind) & kinds)) return &parameters_[i];
    }
    return nullptr;
}

// The overload behind the setters: it logs a warning when nothing matches. The getters and
// HasParameter pick the const one through std::as_const, so a failed read is silent and gives
// false or 0.
float* Animator::Parameter(int hash, int kinds) {
    float* found = const_cast<float*>(std::as_const(*this).Parameter(hash, kinds));
    if (!found) Log::Warning(fmt::format("The animator has no such parameter ({})", hash), this);
    return found;
}

bool Animator::HasParameter(std::string_view name) const { return HasParameter(StringToHash(name)); }
bool Animator::HasParameter(int hash) const { return std::as_const(*this).Parameter(hash, kAnyKind) != nullptr; }

// The trigger stays set across frames until a transition that names it is taken, ResetTrigger
// clears it, or the animator restarts.
void Animator::SetTrigger(int hash) {
    if (float* value = Parameter(hash, KindBit(ParameterKind::Trigger))) *value = 1;
}

void Animator::ResetTrigger(int hash) {
    if (float* value = Parameter(hash, KindBit(ParameterKind::Trigger))) *value = 0;
}

void Animator::SetBool(int hash, bool value) {
    if (float* parameter = Parameter(hash, KindBit(ParameterKind::Bool))) *parameter = value ? 1 : 0;
}

bool Animator::GetBool(int hash) const {
    const float* value = std::as_const(*this).Parameter(hash, KindBit(ParameterKind::Bool));
    return value && *value != 0;
}

// All kinds share one float array; whole numbers up to 16,777,216 are held exactly, and GetInteger
// rounds on the way back.
void Animator::SetInteger(int hash, int value) {
    if (float* parameter = Parameter(hash, KindBit(ParameterKind::Int))) *parameter = static_cast<float>(value);
}

int Animator::GetInteger(int hash) const {
    const float* value = std::as_const(*this).Parameter(hash, KindBit(ParameterKind::Int));
    return value ? RoundToInt(*value) : 0;
}

void Animator::SetFloat(int hash, float value) {
    if (float* parameter = Parameter(hash, KindBit(ParameterKind::Float))) *parameter = value;
}

float Animator::GetFloat(int hash) const {
    const float* value = std::as_const(*this).Parameter(hash, KindBit(ParameterKind::Float));
    return value ? *value : 0;
}

int Animator::LayerCount() const { return static_cast<int>(layers_.size()); }

int Animator::GetLayerIndex(std::string_view name) const {
    if (!running_) return -1;
    for (size_t i = 0; i < running_->Layers.size(); ++i) {
        if (running_->Layers[i].Name == name) return static_cast<int>(i);
    }
    return -1;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Play(StringToHash(state), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!running_ || running_ != Controller) Restart();
    if (!running_) return;
    int state = layer >= 0 ? running_->FindState(layer, stateHash) : -1;
    // Runs only for a layer of -1 and ends at the first match, because setting `layer` makes the
    // loop condition false.
    for (int candidate = 0; layer < 0 && candidate < LayerCount(); ++candidate) {
        state = running_->FindState(candidate, stateHash);
        if (state >= 0) layer = candidate;
    }
    if (state < 0) {
        Log::Warning(fmt::format("The animator has no state to play ({})", stateHash), this);
        return;
    }
    LayerState& playing = layers_[layer];
    // Only a settled state is left alone. During a cross-fade, even one leaving the requested
    // state, the fade is dropped and the state starts from 0.
    const bool keep = normalizedTime == kKeepTime && playing.current.state == state && playing.next.state < 0;
    if (keep) return;
    const float start = normalizedTime == kKeepTime ? 0 : normalizedTime;
    playing.next = {};
    // Turns cycles into seconds: a start of 0.5 on a clip of 2 seconds enters at 1 second. The
    // fade of 0 makes Enter switch at once.
    Enter(layer, state, start * LengthOf(running_->Layers[layer].States[state].Clip.Get()), 0);
    // Makes the layer's next advance do nothing, so the frame shows the requested time instead of
    // one step past it.
    playing.held = true;
    Pose();
}

// Normalised time is not wrapped: 0.75 seconds into a clip of 0.5 gives 1.5. The reported length
// is the clip's own and may be 0, although the division uses LengthOf.
AnimatorStateInfo Animator::Describe(int layer, const Playing& playing) const {
    if (!running_ || layer < 0 || layer >= LayerCount() || playing.state < 0) return {};
    const AnimatorState& state = running_->Layers[layer].States[playing.state];
    const AnimationClip* clip = state.Clip.Get();
    const float length = LengthOf(clip);
    return {.name = state.Name,
            .nameHash = StringToHash(state.Name),
            .normalizedTime = playing.seconds / length,
            .length = clip ? clip->Length : 0,
            .loop = clip && clip->Loop};
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    return layer >= 0 && layer < LayerCount() ? Describe(layer, layers_[layer].current) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::NextState(int layer) const {
    return layer >= 0 && layer < LayerCount() ? Describe(layer, layers_[layer].next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && layers_[layer].next.state >= 0;
}

// During a cross-fade this is still the clip being left, since `current` changes only when the
// fade finishes.
Ref<AnimationClip> Animator::CurrentClip(int layer) const {
    if (!running_ || layer < 0 || layer >= LayerCount() || layers_[layer].current.state < 0) return nullptr;
    return running_->Layers[layer].States[layers_[layer].current.state].Clip;
}

void Animator::Advance(float seconds) {
    if (!running_ || running_ != Controller) Restart();
    if (!running_) return;
    for (int layer = 0; layer < LayerCount(); ++layer) AdvanceLayer(layer, seconds * Speed);
    Pose();
}

// Events fire before transitions are tested, so a trigger set by an event method can be acted on
// in the same step. Both states keep playing through a fade, each at its own Speed, while the
// fade's clock follows only the animator's Speed.
void Animator::AdvanceLayer(int layer, float seconds) {
    LayerState& playing = layers_[layer];
    if (std::exchange(playing.held, false)) return;
    const std::vector<AnimatorState>& states = running_->Layers[layer].States;
    const AnimatorState& current = states[playing.current.state];
    const float from = playing.current.seconds;
    playing.current.seconds += seconds * current.Speed;
    if (const AnimationClip* clip = current.Clip.Get()) FireEvents(*clip, from, playing.current.seconds);
    if (playing.next.state >= 0) {
        const AnimatorState& next = states[playing.next.state];
        const float nextFrom = playing.next.seconds;
        playing.next.seconds += seconds * next.Speed;
        if (const AnimationClip* clip = next.Clip.Get()) FireEvents(*clip, nextFrom, playing.next.seconds);
        playing.fadeSeconds += seconds;
        if (playing.fadeSeconds >= playing.fadeDuration) FinishTransition(layer);
    }
    // No transition can interrupt a fade. Once one has finished above, the state just reached may
    // leave again in this same step.
    if (playing.next.state < 0) TakeTransition(layer);
}

// Takes the first transition in authored order that qualifies, so earlier ones have priority, and
// at most one per call.
bool Animator::TakeTransition(int layer) {
    const AnimatorLayer& authored = running_->Layers[layer];
    LayerState& playing = layers_[layer];
    const std::string& current = authored.States[playing.current.state].Name;
    for (const AnimatorTransition& transition : authored.Transitions) {
        const bool fromAny = transition.From.empty();
        // A transition from any state skips the state it leads to; otherwise it would re-enter
        // that state for as long as its conditions held. One that names its From may lead back to
        // itself.
        if (fromAny ? transition.To == current : transition.From != current) continue;
        // Compared with the unwrapped time, so on a looping clip an ExitTime of 0.9 stays
        // satisfied in every later cycle.
        if (transition.HasExitTime && Describe(layer, playing.current).normalizedTime < transition.ExitTime) continue;
        const bool holds = std::all_of(transition.Conditions.begin(), transition.Conditions.end(), [&](const auto& c) {
            const float* value = std::as_const(*this).Parameter(StringToHash(c.Parameter), kAnyKind);
            if (!value) return false;
            switch (c.Mode) {
            case ConditionMode::If: return *value != 0;
            case ConditionMode::IfNot: return *value == 0;
            case ConditionMode::Greater: return *value > c.Threshold;
            case ConditionMode::Less: return *value < c.Threshold;
            case ConditionMode::Equals: return *value == c.Threshold;
            case ConditionMode::NotEqual: return *value != c.Threshold;
            }
            return false;
        });
        // With neither conditions nor an exit time a transition is never taken, though all_of is
        // true for an empty list.
        if (!holds || (transition.Conditions.empty() && !transition.HasExitTime)) continue;
        // Only the chosen transition uses up its triggers, and before Enter, so a behaviour may
        // set them anew. The const lookup avoids a warning for conditions on other kinds.
        for (const AnimatorCondition& condition : transition.Conditions) {
            if (float* trigger = const_cast<float*>(
                    std::as_const(*this).Parameter(StringToHash(condition.Parameter), KindBit(ParameterKind::Trigger))))
                *trigger = 0;
        }
        Enter(layer, running_->FindState(layer, transition.To), 0, transition.Duration);
        return true;
    }
    return false;
}

// With a fade, the old state stays `current` and its OnStateExit waits for FinishTransition;
// OnStateEnter of the new one still comes now. Without a fade, or with no state to leave, the
// switch is immediate: exit first, then enter. Positions are stored before the calls, so
// behaviours that query the animator see the new situation.
void Animator::Enter(int layer, int state, float seconds, float fade) {
    LayerState& playing = layers_[layer];
    const std::vector<AnimatorState>& states = running_->Layers[layer].States;
    const Ref<AnimatorController> controller = running_;
    if (fade > 0 && playing.current.state >= 0) {
        playing.next = {state, seconds};
        playing.fadeSeconds = 0;
        playing.fadeDuration = fade;
    } else {
        const int left = std::exchange(playing.current, Playing{state, seconds}).state;
        playing.next = {};
        if (left >= 0) {
            for (const Ref<StateBehaviour>& behaviour : states[left].Behaviours) {
                if (behaviour) behaviour->OnStateExit(*this, layer);
            }
        }
    }
    // A behaviour may swap the controller; the rest of this entry belongs to the old one.
    if (running_ != controller) return;
    for (const Ref<StateBehaviour>& behaviour : states[state].Behaviours) {
        if (behaviour) behaviour->OnStateEnter(*this, layer);
    }
}

void Animator::FinishTransition(int layer) {
    LayerState& playing = layers_[layer];
    const std::vector<AnimatorState>& states = running_->Layers[layer].States;
    const int left = playing.current.state;
    // The incoming state keeps the seconds it gathered during the fade, so its motion goes on
    // without a jump.
    playing.current = std::exchange(playing.next, Playing{});
    for (const Ref<StateBehaviour>& behaviour : states[left].Behaviours) {
        if (behaviour) behaviour->OnStateExit(*this, layer);
    }
}

// Writes the layers in order, each blending over what the earlier ones left; the first always has
// full weight.
void Animator::Pose() {
    if (!running_) return;
    SceneObject& root = Owner();
    const auto sample = [&](const AnimatorLayer& layer, const Playing& playing, float weight) {
        const AnimationClip* clip = playing.state >= 0 ? layer.States[playing.state].Clip.Get() : nullptr;
        if (!clip || weight <= 0) return;
        const float length = clip->Length;
        // A looping clip wraps, so 1.3 seconds on a length of 0.5 samples at 0.3; one that has
        // ended holds its length.
        const float seconds =
            clip->Loop && length > 0 ? Repeat(playing.seconds, length) : std::min(playing.seconds, length);
        clip->Sample(root, seconds, weight);
    };
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const AnimatorLayer& authored = running_->Layers[layer];
        const LayerState& playing = layers_[layer];
        const float weight = layer == 0 ? 1 : authored.Weight;
        sample(authored, playing.current, weight);
        // The next state is blended over the current one: 0.05 seconds into a fade of 0.2 it has a
        // quarter of the weight. Enter sets `next` only with a fade above 0, so the divisor is
        // never 0.
        if (playing.next.state >= 0)
            sample(authored, playing.next, weight * Clamp01(playing.fadeSeconds / playing.fadeDuration));
    }
}

// Covers the span after `from` up to and including `to`, so an event on the border of two steps
// fires once. Time standing still or running backwards fires nothing.
void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    if (clip.Events.empty() || to <= from) return;
    const float length = clip.Length;
    const auto fire = [&](const AnimationEvent& event) {
        for (int i = 0; i < Owner().ComponentCount(); ++i) {
            Component& component = Owner().ComponentAt(i);
            if (component.GetType().FindMethod(event.Method))
                MethodCall{.target = &component, .method = event.Method, .argument = event.Argument}.Invoke();
        }
    };
    // Each pass of a looping clip fires its events again; a clip that has ended fires none.
    const auto passes = [&](float start, float end) {
        for (const AnimationEvent& event : clip.Events) {
            // An event at time 0 could never lie after the start, so it is let in when the pass
            // begins at 0.
            if ((event.Time > start || (start == 0 && event.Time == 0)) && event.Time <= end) fire(event);
        }
    };
    if (!clip.Loop || length <= 0) {
        // For a length of 0.5, a step from 0.4 to 0.6 fires events up to 0.5, and the next step
        // none. A clip of length 0 fires its events at time 0 on the first step.
        if (from < length || (from == 0 && length == 0)) passes(from, std::min(to, length));
        return;
    }
    // Splits the step into cycles: with length 1, going from 0.9 to 2.1 makes the passes 0.9 to 1,
    // 0 to 1 and 0 to 0.1. The guard limits one call to 1000 cycles.
    float cycleStart = std::floor(from / length) * length;
    for (int guard = 0; cycleStart < to && guard < 1000; ++guard, cycleStart += length)
        passes(std::max(0.0f, from - cycleStart), std::min(length, to - cycleStart));
}

} // namespace Engine
