#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class ButtonBase;
class FadeoutObject;

/// Spawns a fade-out effect object under the scene root on each click that gets past the lock, so that the scene
/// plays it when it unloads; one at a time.
class CreateVxEffectOnClickButtonDecorator : public Component {
public:
    Ref<FadeoutObject> FadeOutPrefab;

    void Init();
    void OnClickHandler();
    void Dispose();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<ButtonBase> _button;
    Ref<SceneObject> _transform;
    Ref<SceneObject> _createdObject;
};

} // namespace VX
