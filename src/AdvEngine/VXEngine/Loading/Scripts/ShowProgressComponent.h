#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class ProgressBase;

/// On the loading panel: shows the loading manager's progress on a progress bar, every frame.
class ShowProgressComponent : public Component {
public:
    /// Set in the scene, or found on this object.
    Ref<ProgressBase> progress;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

} // namespace VX
