#pragma once

#include "AdvEngine/Game.h"

namespace QV1 {

/// Keeps a resumed game out of a bare close-up: when a close-up loads with no location under it, the player is
/// moved to the location that the close-up's way out leads to.
class LastLevelChecker : public Component {
public:
    /// Whether some other level is active beside the close-up.
    static bool IsMainLocation(Ref<SceneObject> zoomRoot);
    /// Starts the level of the close-up's first open way out, which becomes the level to resume.
    static void RepairMainLocation(Ref<SceneObject> zoomRoot);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HandleZoomLoaded(Ref<SceneObject> zoomWindow);
};

} // namespace QV1
