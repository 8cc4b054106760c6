#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// A door that plays the corridor cutscene and returns to the level it was used from, or to the bonus materials.
class qvCutsceneDoor : public Engine::Component {
public:
    /// Bound by content.
    void RunCutscene();

private:
    bool bStarted = false;
};

} // namespace VX
