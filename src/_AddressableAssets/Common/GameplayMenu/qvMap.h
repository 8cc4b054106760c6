#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {
class RootObject;
}

/// The map panel's own rules: it hides the gameplay menu while open, shows which legend applies at the difficulty,
/// starts the map tutorial once, and closes itself when a level loads (after travelling from it).
class qvMap : public Engine::Component {
public:
    /// The map panel's own scene, unloaded when a level loads.
    std::string sceneName;
    Engine::Ref<Engine::SceneObject> LegendExpertLabel;
    Engine::Ref<Engine::SceneObject> LegendAvailableLabel;
    Engine::Ref<Engine::SceneObject> ButtonCloseGamepad;

    static constexpr const char* TutorialName = "MapIcons";

    void OnLevelLoad(Engine::Ref<VX::RootObject> root);
    void OnInputMapActivate(bool active);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
};
