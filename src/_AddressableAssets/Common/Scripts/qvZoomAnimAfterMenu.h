#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class RootObject;
}

/// Holds a close-up window back, inactive, until the level's gameplay-menu scene has loaded, so that the window
/// opens over the menu rather than under it.
class qvZoomAnimAfterMenu : public Engine::Component {
public:
    /// The menu scene awaited.
    std::string LevelMenu;

    /// Remembers the window and deactivates it at once.
    void SetChild(Engine::Ref<Engine::SceneObject> child);
    void SetMenuName(std::string menuName) { LevelMenu = std::move(menuName); }
    Engine::Ref<Engine::SceneObject> Child() const { return child_; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleSceneLoaded(Engine::Ref<VX::RootObject> root);

    Engine::Ref<Engine::SceneObject> child_;
};
