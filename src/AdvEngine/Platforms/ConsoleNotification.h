#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {

/// A console's system notification; the desktop has none to show.
class Notification : public Component {
public:
    void SetText(const std::string&) {}
};

} // namespace VX
