#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class SpriteCamera;
}

namespace VX {

class qvZoomBase;

/// Fits a scene drawn for 16:9 to the screen's shape: widens it on very wide screens, shortens it on narrower ones.
/// In a close-up the zoom window applies the factor; elsewhere the chosen objects are scaled.
class GfxAdjustSpriteCamera : public Component {
public:
    bool IsScaleEnabled = true;
    /// What to scale; the close-up's window or the scene's top object when unset.
    Ref<SceneObject> ScaleTransform;
    Ref<SceneObject> ScaleTransform2;
    bool WideScreenScale = true;
    float WideAdjustAspect = 2.1666f;
    Ref<Engine::SpriteCamera> MyCamera;

    /// The factor for a screen of this size and shape.
    static Vec2 ScaleFactor(Vec2 screen, bool wideScreen, bool wideScreenScale, float wideAdjustAspect);

private:
    void OnCreate() override;
    void Fit(Ref<SceneObject> target, Ref<qvZoomBase> zoom);
    /// The factor of this screen, computed once.
    Vec2 ScreenFactor();

    float ScaleFactorX = 1;
    float ScaleFactorY = 1;
    bool isCalculatedX = false;
    bool isCalculatedY = false;
};

} // namespace VX
