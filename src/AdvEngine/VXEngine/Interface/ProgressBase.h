#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// A progress bar that shows a fraction by the horizontal scale of its own transform.
class ProgressBase : public Component {
public:
    /// Not clamped. Works from the bar's creation on, before its first frame too.
    virtual void SetProgress(float value);

protected:
    void OnFirstFrame() override;
    /// The bar's own object, taken on first use.
    Ref<SceneObject> MyTransform();

    Ref<SceneObject> myTransform;
};

} // namespace VX
