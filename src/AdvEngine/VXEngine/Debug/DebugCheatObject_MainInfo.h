#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// The developer's overlay: the input recorder's panel and its F12 key on every drawing pass.
class DebugCheatObject_MainInfo : public Component {
private:
    void OnOverlay() override;
};

} // namespace VX
