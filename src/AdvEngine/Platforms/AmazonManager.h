#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <string>
#include <vector>

namespace VX {

/// The other app store's achievements. This build does not sell there, so the manager removes itself.
class AmazonManager : public SingletonMB<AmazonManager> {
private:
    void OnFirstFrame() override;

    [[maybe_unused]] bool isInit = false;
    [[maybe_unused]] bool isAchievChecked = false;
    std::vector<std::string> m_Achievements;
    std::vector<std::string> mAchievementsToUnlockStack;
};

} // namespace VX
