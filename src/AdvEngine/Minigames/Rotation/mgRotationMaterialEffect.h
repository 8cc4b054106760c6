#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Engine {
class Renderer;
}

namespace VX {
class RotateObject;
}

namespace Minigames {

/// Feeds a piece's turn into a float of a renderer's own material, for a shading that draws by the angle: 1 at no
/// turn, falling to 0 over a full turn counter-clockwise. Kept up every frame while the piece turns, and once more
/// where it comes to rest.
class mgRotationMaterialEffect : public Component {
public:
    Ref<Engine::Renderer> RotationRenderer;
    /// The material's float that takes the value.
    std::string MaterialParamenerRotationName;
    Ref<VX::RotateObject> MyRotable;
    /// Between a turn's begin and end.
    bool IsRotation = false;

    /// The value for a local z angle in degrees.
    static float ValueOf(float angle);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void Refresh();
    void HandleRotateBegin(Ref<VX::RotateObject> /*rotable*/) { IsRotation = true; }
    void HandleRotateEnd(Ref<VX::RotateObject> rotable);
    void HandleRotateChanged(Ref<VX::RotateObject> /*rotable*/) { Refresh(); }
};

} // namespace Minigames
