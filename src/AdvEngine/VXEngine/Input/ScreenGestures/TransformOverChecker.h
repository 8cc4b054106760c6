#pragma once

#include "AdvEngine/Game.h"
#include "Engine/Core/MethodCall.h"

namespace VX {

class GestureObjectBase;

/// Reports when the gesture object on its own object comes to lie over a target object, and when it leaves it.
class TransformOverChecker : public Component {
public:
    Ref<SceneObject> TargetObject;
    /// True when the overlap begins, false when it ends.
    AuthoredEvent<bool> OnZoneOver;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<GestureObjectBase> mGesture;
    bool mOver = false;
};

} // namespace VX
