#pragma once

#include "AdvEngine/Minigames/MinigameAchievements/AchievementsBase.h"

#include <string>

namespace QV1 {

/// A hidden-object level's hook: records its best time and a hint-free finish.
class qvHOAchievements : public AchievementsBase {
public:
    /// Empty: the scene of the hook's object.
    std::string SceneName;
    bool SaveBestTime = true;

    void RunAchievements(Ref<Adv::advHOControllerBase> controller) override;
    void RunAchievements(Ref<Minigames::MinigameObserver> observer, Ref<Minigames::AHOController> controller) override;
    using AchievementsBase::RunAchievements;

private:
    void Record(float time, bool hintUsed, const std::string& controllerName);
};

} // namespace QV1
