#include "AdvEngine/VXEngine/Achievements/AchievementNotification.h"

#include "AdvEngine/VXEngine/Achievements/Achievement.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SystemNotification/NotificationManager.h"

ENGINE_TYPE(VX::AchievementNotification, Engine::Component, StandTimeAndroid);

namespace VX {
namespace {
struct Announced {
    Ref<Achievement> achievement;
    bool allowAutomaticClose = true;
};
RunStatic<Announced> announced;
} // namespace

void AchievementNotification::ShowAchievement(Ref<Achievement> achievement, const std::string& sceneName,
                                              bool allowAutomaticClose) {
    *announced = {achievement, allowAutomaticClose};
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) {
        scenes->LoadSceneByType(sceneName, RootObject::SceneType::Interface, /*manualRunOperation=*/false,
                                /*sync=*/false);
    }
}

Ref<Achievement> AchievementNotification::SelectedAchievement() { return announced->achievement; }

void AchievementNotification::OnFirstFrame() { StartRoutine(PanelLife()); }

Routine AchievementNotification::PanelLife() {
    co_await Seconds(StandTimeAndroid);
    if (!announced->allowAutomaticClose) co_return;
    NotificationManager::ClosePanelAutomatically(Owner());
}

} // namespace VX
