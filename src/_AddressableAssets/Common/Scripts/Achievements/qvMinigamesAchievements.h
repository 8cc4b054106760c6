#pragma once

#include "AdvEngine/Minigames/MinigameAchievements/AchievementsBase.h"

namespace QV1 {

/// A minigame level's hook: records its best time and a win without a skip.
class qvMinigamesAchievements : public AchievementsBase {
public:
    bool SaveBestTime = true;

    void RunAchievements(Ref<Minigames::MinigameObserver> observer, bool isSkip) override;
    using AchievementsBase::RunAchievements;
};

} // namespace QV1
