/*
 * Applies animation curves to a tree of scene objects. OnLoaded checks and sorts the keys, and
 * Evaluate and Held rely on it: a curve has at least one key, a key has a time and at least one
 * number, and times ascend. Sample evaluates each curve, finds its object and component by name,
 * and writes the result, mixed by weight with the value already there. Flags and integers cannot
 * be mixed, so they are written only from a weight of one half up.
 */
#include "Engine/Motion/AnimationClip.h"

#include "Engine/Content/ContentError.h"
#include "Engine/Core/Declare.h"
#include "Engine/Core/Math.h"
#include "Engine/Scenes/SceneObject.h"

#include <algorithm>
#include <array>

ENGINE_RECORD(Engine::AnimationCurve, Path, Component, Field, Keys);
ENGINE_RECORD(Engine::AnimationEvent, Time, Method, Argument);
ENGINE_TYPE(Engine::AnimationClip, Engine::Asset, Length, Loop, Curves, Events);

namespace Engine {
namespace {

/// A curve's numbers at one time. No field takes more than four (a colour), so no more are kept.
struct Values {
    static constexpr size_t kMost = 4;
    std::array<float, kMost> numbers{};
    size_t size = 0;
};

/// The numbers of a key, its time left out.
Values Held(const std::vector<float>& key) {
    Values values;
    // The subtraction is unsigned and would wrap round for an empty key, which OnLoaded refuses.
    values.size = std::min(key.size() - 1, Values::kMost);
    std::copy_n(key.begin() + 1, values.size, values.numbers.begin());
    return values;
}

/// The curve's numbers at `seconds`, in a straight line between keys and held beyond the ends.
Values Evaluate(const AnimationCurve& curve, float seconds) {
    const auto& keys = curve.Keys;
    // Finds the first key later than the time, so a key exactly at it counts as passed. Two keys
    // at 1 s therefore make a step: from 1 s on, the second one holds.
    const auto after = std::upper_bound(keys.begin(), keys.end(), seconds,
                                        [](float time, const std::vector<float>& key) { return time < key[0]; });
    if (after == keys.begin()) return Held(keys.front());
    if (after == keys.end()) return Held(keys.back());
    const std::vector<float>& from = *(after - 1);
    const std::vector<float>& to = *after;
    // The two times differ, as the earlier is at most seconds and the later is above it. Keys {0,
    // 10} and {2, 20} at 0.5 s give t = 0.25 and the number 12.5.
    const float t = InverseLerp(from[0], to[0], seconds);
    Values values;
    // The earlier key sets the count; a number that the later key lacks is taken as 0.
    values.size = std::min(from.size() - 1, Values::kMost);
    for (size_t i = 0; i < values.size; ++i)
        values.numbers[i] = std::lerp(from[i + 1], i + 1 < to.size() ? to[i + 1] : 0, t);
    return values;
}

float At(const Values& values, size_t index, float fallback) {
    return index < values.size ? values.numbers[index] : fallback;
}

// Axes for which the curve has no number keep their current value. Since the mix starts from what
// the object holds now, repeated calls add up: from 0 towards 10 at weight 0.5 gives 5, then 7.5.
Vec3 Blend(Vec3 current, const Values& values, float weight) {
    const Vec3 sampled(At(values, 0, current.x), At(values, 1, current.y), At(values, 2, current.z));
    return weight >= 1 ? sampled : Lerp(current, sampled, weight);
}

float Blend(float current, const Values& values, float weight, size_t index = 0) {
    return weight >= 1 ? At(values, index, current) : std::lerp(current, At(values, index, current), weight);
}

void WriteTransform(SceneObject& object, const std::string& field, const Values& values, float weight) {
    if (field == "LocalPosition") {
        object.SetLocalPosition(Blend(object.LocalPosition(), values, weight));
    } else if (field == "LocalScale") {
        object.SetLocalScale(Blend(object.LocalScale(), values, weight));
    } else if (field == "LocalEulerAngles") {
        object.SetLocalEulerAngles(Blend(object.LocalEulerAngles(), values, weight));
    } else if (field == "LocalAngle") {
        object.SetLocalAngle(Blend(object.LocalAngle(), values, weight));
    } else if (field == "Active" && weight >= 0.5f) {
        // The curve is still interpolated between keys, so going from 0 at 0 s to 1 at 1 s
        // switches the object on at 0.5 s.
        object.SetActive(At(values, 0, 1) >= 0.5f);
    }
}

// Writes straight into the field's memory, so each cast must match the kind in its case. Fields of
// other kinds are left as they are.
void WriteField(Object& owner, const FieldInfo& field, const Values& values, float weight) {
    void* address = field.address(&owner);
    switch (field.type->kind) {
    case ValueKind::Float: *static_cast<float*>(address) = Blend(*static_cast<float*>(address), values, weight); break;
    case ValueKind::Bool:
        if (weight >= 0.5f) *static_cast<bool*>(address) = At(values, 0, 0) >= 0.5f;
        break;
    case ValueKind::Integer:
        if (weight >= 0.5f) field.type->setInteger(address, RoundToInt(At(values, 0, 0)));
        break;
    case ValueKind::Vec2: {
        auto& value = *static_cast<Vec2*>(address);
        value = Vec2(Blend(Vec3(value, 0), values, weight));
        break;
    }
    case ValueKind::Vec3: *static_cast<Vec3*>(address) = Blend(*static_cast<Vec3*>(address), values, weight); break;
    case ValueKind::Rgba: {
        auto& color = *static_cast<Rgba*>(address);
        const Vec3 rgb = Blend(Vec3(color.r, color.g, color.b), values, weight);
        // Alpha is the fourth number; a curve with only three leaves it unchanged.
        color = {rgb.x, rgb.y, rgb.z, Blend(color.a, values, weight, 3)};
        break;
    }
    default: break;
    }
}

// Climbs the base types, so a curve may name a base class, by short or full name. The first
// matching component in the object's order wins.
Component* FindComponent(SceneObject& object, const std::string& typeName) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        for (const TypeInfo* type = &component.GetType(); type; type = type->Base())
            if (type->name == typeName || type->fullName == typeName) return &component;
    }
    return nullptr;
}

} // namespace

void AnimationClip::OnLoaded() {
    float last = 0;
    for (AnimationCurve& curve : Curves) {
        if (curve.Keys.empty()) throw ContentError("the curve of " + curve.Field + " has no keys");
        for (const std::vector<float>& key : curve.Keys) {
            if (key.size() < 2) throw ContentError("a key of " + curve.Field + " needs a time and a value");
        }
        // Stable, so keys with equal times stay in their written order, which decides the value on
        // either side of a step.
        std::stable_sort(curve.Keys.begin(), curve.Keys.end(),
                         [](const auto& a, const auto& b) { return a[0] < b[0]; });
        last = std::max(last, curve.Keys.back()[0]);
    }
    for (const AnimationEvent& event : Events) last = std::max(last, event.Time);
    // A length given in the asset stands. Otherwise, curves ending at 1.5 s and an event at 2 s
    // make a length of 2.
    if (Length <= 0) Length = last;
}

// Takes the time as it is, without wrapping it for Loop, and raises no events. Curves whose
// object, component or field is not found are skipped.
void AnimationClip::Sample(SceneObject& root, float seconds, float weight) const {
    for (const AnimationCurve& curve : Curves) {
        const Ref<SceneObject> object = curve.Path.empty() ? Ref<SceneObject>(&root) : root.FindChild(curve.Path);
        if (!object) continue;
        const Values values = Evaluate(curve, seconds);
        if (curve.Component.empty()) {
            WriteTransform(*object, curve.Field, values, weight);
            continue;
        }
        Component* component = FindComponent(*object, curve.Component);
        const FieldInfo* field = component ? component->GetType().FindField(curve.Field) : nullptr;
        // Tested before the ordinary fields, so that enabling goes through SetEnabled and not
        // through a plain memory write.
        if (curve.Field == "Enabled" && component) {
            if (weight >= 0.5f) component->SetEnabled(At(values, 0, 1) >= 0.5f);
        } else if (field) {
            WriteField(*component, *field, values, weight);
            component->NotifyFieldsWritten();
        }
    }
}

} // namespace Engine
