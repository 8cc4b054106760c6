/*
 * Answers whether an achievement id is on a fixed list, by an exact, case-sensitive search.
 */
#include "AdvEngine/VXEngine/Achievements/AchievementsSteam.h"

#include <array>
#include <string_view>

ENGINE_TYPE(VX::AchievementsSteam, Engine::Component);

namespace VX {
namespace {
// The views point at string literals, which live for the whole run, so nothing is copied or
// allocated.
constexpr std::array<std::string_view, 4> exceptsAchievementsIds{"Conclusions", "HO_CollectSpeed_1",
                                                                 "HO_CollectSpeed_2", "HO_CollectSpeed_3"};
} // namespace

bool AchievementsSteam::CheckAchievementIsExcepted(const std::string& id) {
    return std::ranges::find(exceptsAchievementsIds, id) != exceptsAchievementsIds.end();
}

} // namespace VX
