#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// A progress bar that shows a fraction by the horizontal scale of its own transform.
class ProgressBase : public Component {
public:
    /// Not clamped.
    virtual void SetProgress(float value);

protected:
    void OnCreate() override;

    Ref<SceneObject> myTransform;
};

} // namespace VX
