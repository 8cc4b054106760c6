#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class Camera;
class SpriteCamera;
} // namespace Engine

// Cameras authored for a 16:9 screen, fitted once, when made, to screens of other shapes: wide screens (shorter than
// 16:9 against the width) keep the full height, the others get a letterbox.

namespace RH2 {

/// The reference shape, width over height.
constexpr float kReferenceAspect = 16.0f / 9.0f;
/// Beyond this width over height nothing more is shown at the sides.
constexpr float kWidestAspect = 2.1666f;

/// How much wider than 16:9 the screen is, up to the widest shape: 1 on 16:9.
float CalculateScaleFactorX(float width, float height);
/// How much of the screen's height a 16:9 picture as wide as the screen fills: 1 on 16:9, 0.75 on 4:3.
float CalculateScaleFactorY(float width, float height);

/// On a 3D camera: on wide screens scales the authored transform on the chosen axes, else letterboxes.
class GfxAdjust3D : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> ScaleTransformWideScreen;
    bool ScaleX = true;
    bool ScaleY = false;
    bool ScaleZ = false;
    Engine::Ref<Engine::Camera> MyCamera;
    float w = 1;
    float x = 0;
    float h = 1;
    float y = 0;

    void AdjustWideScreen(Engine::Ref<Engine::SceneObject> transform);
    void AdjustNonWideScreen();

private:
    void OnCreate() override;
};

/// On an interface camera: a 16:9 viewport centred on wide screens, a letterbox on the others.
class GfxAdjustUICamera : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> MyCamera;
    float w = 1;
    float x = 0;
    float h = 1;
    float y = 0;

    void AdjustWideScreen();
    void AdjustNonWideScreen();

private:
    void OnCreate() override;
};

/// On a 2D effects camera: a letterbox on screens that are not wide; nothing on wide ones.
class GfxAdjustFXTop : public Engine::Component {
public:
    Engine::Ref<Engine::SpriteCamera> MyCamera;
    float h = 1;
    float y = 0;

    void AdjustCamera();

private:
    void OnCreate() override;
};

} // namespace RH2
