#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/Platforms/PlatformRestriction.h"

/// Keeps the one of its three children that fits the graphics quality level, chosen when its object is created.
class QualityLODGroup : public Engine::Component {
public:
    VX::PlatformRestriction RestrictForPlatforms;
    Engine::Ref<Engine::SceneObject> Low;
    Engine::Ref<Engine::SceneObject> Medium;
    Engine::Ref<Engine::SceneObject> High;

    void SetActive(bool low, bool medium, bool high);

private:
    void OnCreate() override;
};
