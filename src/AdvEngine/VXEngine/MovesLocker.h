#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// Holds the session's move lock while it is enabled: no move to another scene meanwhile.
class MovesLocker : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace VX
