#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <functional>
#include <optional>

namespace VX {
class vxEffect;
}

namespace Adv {

/// Shows each hint answer: a pointer flies from the start point (by way of the item in the strip, when there is one)
/// to the hinted object, bursts there, and, for a way back, an arrow shows at the back zone.
class advHintEffect : public SingletonMB<advHintEffect> {
public:
    /// Places the back arrow for a back zone; true when it has set the position.
    using BackEffectDelegate = std::function<bool(Ref<SceneObject> backZone, Vec3& position)>;

    Ref<vxEffect> EffectPrefabStage1;
    Ref<vxEffect> EffectPrefabStage2;
    /// One pointer visits the item, then the target; else two fly at once.
    bool InSeries = true;
    Ref<vxEffect> EffectPrefabMoveBack;
    float Delay = 0;
    Ref<SceneObject> StartPoint;
    bool bMoveBack = false;
    std::vector<Ref<vxEffect>> EffectsIsRunning;

    /// The HUD's back button, to which hints through a "Back" zone point instead.
    static inline RunStatic<Ref<SceneObject>> OnMoveBackTarget;
    static inline RunStatic<BackEffectDelegate> mBackEffectDelegate;
    static void SetBackDelegate(BackEffectDelegate provider) { *mBackEffectDelegate = std::move(provider); }
    static void SetOnMoveBackTarget(Ref<SceneObject> target) { *OnMoveBackTarget = target; }

    /// The sound-check cheat: while the play-through records action videos, hints show nothing.
    static constexpr const char* RecordVideosCheat = "kzqxv";
    static constexpr float Stage1Duration = 1.0f;
    static constexpr float BurstSeconds = 0.5f;

    void OnHint(Ref<SceneObject> target, Ref<SceneObject> item, bool bMove);
    void Stage1(Ref<SceneObject> destination, Ref<SceneObject> item, std::optional<Vec3> start,
                Ref<SceneObject> backZone);
    void Stage2(Ref<SceneObject> target, Ref<SceneObject> backZone);
    void Stage1End(Ref<vxEffect> effect);
    Vec3 GetStartPosition(Ref<vxEffect> effect);
    Vec3 GetEndPosition(Ref<SceneObject> target, Ref<vxEffect> effect);

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine StartEffect(Ref<SceneObject> target, Ref<SceneObject> item, bool bMove, float wait);
    Routine Stage2(Ref<SceneObject> firstStop, Ref<vxEffect> pointer, Ref<SceneObject> next, float wait,
                   Ref<SceneObject> backZone);
    Routine Stage2End(Ref<vxEffect> burst, float wait);
    Routine BackArrowEffect(Ref<SceneObject> target, float wait, Ref<SceneObject> backZone);
    void Forget(Ref<vxEffect> effect);
};

} // namespace Adv
