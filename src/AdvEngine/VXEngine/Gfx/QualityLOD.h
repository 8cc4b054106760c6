#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/Platforms/PlatformRestriction.h"

#include <vector>

/// Switches listed objects and components by the graphics quality level, chosen when its object is created.
class QualityLOD : public Engine::Component {
public:
    struct GameObjectData {
        Engine::Ref<Engine::SceneObject> Obj;
        bool Low = true;
        bool Medium = true;
        bool High = true;

        void SetQualityLevel(int level) const;
    };
    struct ComponentData {
        Engine::Ref<Engine::Component> Mb;
        bool Low = true;
        bool Medium = true;
        bool High = true;

        void SetQualityLevel(int level) const;
    };

    VX::PlatformRestriction RestrictForPlatforms;
    std::vector<GameObjectData> Objects;
    std::vector<ComponentData> Components;

    /// Level 0 is Low, 1 Medium, any other High.
    static bool ForLevel(int level, bool low, bool medium, bool high);

private:
    void OnCreate() override;
};
