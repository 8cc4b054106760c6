#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/Platforms/PlatformRestriction.h"

namespace Engine {
class Material;
}

/// Gives its object's renderer the material of the graphics quality level, chosen when its object is created.
class MaterialQualityLODGroup : public Engine::Component {
public:
    VX::PlatformRestriction RestrictForPlatforms;
    Engine::Ref<Engine::Material> Low;
    Engine::Ref<Engine::Material> Medium;
    Engine::Ref<Engine::Material> High;

    /// Nothing without a material or a renderer.
    void SetActive(Engine::Ref<Engine::Material> material);

private:
    void OnCreate() override;
};
