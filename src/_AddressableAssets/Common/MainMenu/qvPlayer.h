#pragma once

#include "AdvEngine/Game.h"

namespace QV1 {

/// The menu's player element: shown once there is a player to show, that is when the profile was named, when there
/// is more than one profile to choose from, or for a developer.
class qvPlayer : public Component {
public:
    void TestActive();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HandleMainMenuStart();
    Routine TestActiveNextFrame();
};

} // namespace QV1
