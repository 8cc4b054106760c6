#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class RootObject;
}

namespace QV1 {

/// Holds a close-up window back, inactive, until the level's gameplay-menu scene has loaded, so that the window
/// opens over the menu rather than under it.
class qvZoomAnimAfterMenu : public Component {
public:
    /// The menu scene awaited.
    std::string LevelMenu;

    /// Remembers the window and deactivates it at once.
    void SetChild(Ref<SceneObject> child);
    Ref<SceneObject> Child() const { return child_; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleSceneLoaded(Ref<RootObject> root);

    Ref<SceneObject> child_;
};

} // namespace QV1
