/*
 * Announces an achievement by loading a panel scene. ShowAchievement leaves the achievement and
 * the closing permission in shared state, since the component that needs them lives in a panel and
 * cannot be passed them directly. That component waits on its first frame and then closes its
 * panel through NotificationManager if permitted.
 */
#include "AdvEngine/VXEngine/Achievements/AchievementNotification.h"

#include "AdvEngine/VXEngine/Achievements/Achievement.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SystemNotification/NotificationManager.h"

ENGINE_TYPE(VX::AchievementNotification, Engine::Component, StandTime, StandTimeAndroid, StandTimeiOS);

namespace VX {
namespace {
struct Announced {
    Ref<Achievement> achievement;
    bool allowAutomaticClose = true;
};
RunStatic<Announced> announced;
} // namespace

bool AchievementNotification::AllowAutomaticClose() { return announced->allowAutomaticClose; }

void AchievementNotification::ShowAchievement(Ref<Achievement> achievement, const std::string& sceneName,
                                              bool bAllowAutomaticClose) {
    *announced = {achievement, bAllowAutomaticClose};
    // The panel's detail view shows the collection's selected item.
    if (achievement && achievement->Collection()) achievement->Collection()->SetSelectedItemInCollection(achievement);
    // Loaded last, so the panel finds the announcement and the selected item already set.
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) scenes->LoadPanel(sceneName);
}

Ref<Achievement> AchievementNotification::SelectedAchievement() { return announced->achievement; }

void AchievementNotification::OnFirstFrame() { StartRoutine(PanelLife()); }

Routine AchievementNotification::PanelLife() {
    co_await Seconds(StandTimeAndroid);
    // The permission is read after the wait, so a ShowAchievement call made meanwhile decides
    // whether this panel closes.
    if (!announced->allowAutomaticClose) co_return;
    NotificationManager::ClosePanelAutomatically(Owner());
}

} // namespace VX
