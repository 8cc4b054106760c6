#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {

/// The achievements that one desktop store does not report.
class AchievementsSteam : public Component {
public:
    static bool CheckAchievementIsExcepted(const std::string& id);
};

} // namespace VX
