#pragma once

#include "AdvEngine/Game.h"
#include "Engine/Graphics/Material.h"

namespace Engine {
class Texture;
}

/// Shows its sprite as through a night-vision sight, except through a movable hole: the hole texture laid with its
/// centre on positionHole, which the object's animation may drive.
class vxNightVisionEffect : public Engine::Component {
public:
    /// The shading to give the sprite; with none that sees through it, the component switches itself off.
    Engine::Shading nightVisionShader = Engine::Shading::NightVision;
    Engine::Ref<Engine::Texture> holeTexture;
    Engine::Vec2 positionHole{0, 0};

    Engine::Ref<Engine::Material> ShaderMaterial() const { return shader_material; }

protected:
    void OnEnable() override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void UpdateHole();

    Engine::Ref<Engine::Material> shader_material;
    Engine::Vec4 mainTexUV{0};
    Engine::Vec4 mainTexBound{0};
    Engine::Vec4 holeBound{0};
};
