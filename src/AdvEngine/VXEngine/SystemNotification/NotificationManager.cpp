/*
 * Keeps requests for pop-up panels in a list and lets OnFrame show the next when none is current.
 * currentNotification is what holds the others back: it is set when a request leaves the list and
 * cleared by a tap or by the panel's own automatic close, after which the next frame goes on. Text
 * requests go to SystemNotification, achievements to AchievementNotification. NotificationLocked
 * holds taps off for a while after a text is shown; it does not delay the queue.
 */
#include "AdvEngine/VXEngine/SystemNotification/NotificationManager.h"

#include "AdvEngine/VXEngine/Achievements/AchievementNotification.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputTouchEventsProvider.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/SystemNotification/SystemNotification.h"

ENGINE_TYPE(VX::NotificationManager, Engine::Component);

namespace VX {
namespace {
/// How long a shown notification ignores taps.
constexpr float kTapLockSeconds = 3;
} // namespace

void NotificationManager::ShowNotification(const std::string& sceneName, const std::string& text, bool automaticClose) {
    NotificationsQueue.push_back({sceneName, text, nullptr, automaticClose, /*bLocalized=*/false});
}

void NotificationManager::ShowNotification(const std::string& sceneName, Ref<Achievement> achievement,
                                           bool automaticClose) {
    NotificationsQueue.push_back({sceneName, "", achievement, automaticClose, /*bLocalized=*/false});
}

void NotificationManager::ShowLocalizedNotification(const std::string& sceneName, const std::string& textId,
                                                    bool automaticClose) {
    NotificationsQueue.push_back({sceneName, textId, nullptr, automaticClose, /*bLocalized=*/true});
}

void NotificationManager::ClosePanelAutomatically(SceneObject& panelObject) {
    const Ref<RootObject> root = ScenesLoader::GetSceneRoot(&panelObject);
    // A panel already closing, for example after a tap, is left alone, so it is neither unloaded
    // twice nor reported here.
    if (!root || root->bClosing) return;
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance())
        scenes->UnloadByRoot(root, /*bForce=*/false);
    if (const Ref<NotificationManager> manager = Instance()) manager->OnAutomaticCloseNotification(root->Name());
}

void NotificationManager::OnAutomaticCloseNotification(const std::string& sceneName) {
    // The name check keeps a late call from one panel from dropping a notification of another
    // scene that has since become current.
    if (currentNotification && currentNotification->sceneName == sceneName) currentNotification.reset();
}

void NotificationManager::OnEnable() {
    // The provider is kept so that OnDisable takes the handler off the same object it was added
    // to.
    touches_ = TouchManager::TouchEventsProvider();
    if (touches_) touches_->OnSimpleTouch.Add(this, &NotificationManager::OnSimpleTouch);
}

void NotificationManager::OnDisable() {
    if (touches_) touches_->OnSimpleTouch.Remove(this, &NotificationManager::OnSimpleTouch);
    touches_ = nullptr;
}

void NotificationManager::OnFrame() {
    if (!currentNotification && !NotificationsQueue.empty()) {
        // Copied out before the erase, which destroys the front entry.
        currentNotification = NotificationsQueue.front();
        NotificationsQueue.erase(NotificationsQueue.begin());
        Show(*currentNotification);
    }
    // Runs in the frame of the showing too: with a frame of 0.02 s the lock stands at 2.98 after
    // it.
    if (NotificationLocked > 0) NotificationLocked -= Time::Delta();
}

void NotificationManager::Show(const NotificationInQueue& notification) {
    if (notification.achievement) {
        AchievementNotification::ShowAchievement(notification.achievement, notification.sceneName,
                                                 notification.bAutomaticClose);
        // Returns before the lock is set, so a tap has to wait just for what an earlier text left
        // of it.
        return;
    }
    if (notification.bLocalized) {
        SystemNotification::ShowLocalizedText(notification.text, notification.sceneName, notification.bAutomaticClose);
    } else {
        SystemNotification::ShowText(notification.text, notification.sceneName, notification.bAutomaticClose);
    }
    NotificationLocked = kTapLockSeconds;
}

void NotificationManager::OnSimpleTouch(Vec2 /*startPosition*/, Vec2 /*position*/, int /*finger*/) {
    if (NotificationLocked > 0 || !currentNotification) return;
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) {
        scenes->UnloadByName(currentNotification->sceneName, /*force=*/false);
    }
    // Cleared after the unload, which needs the name, and even without a scenes manager, so that
    // the queue moves on.
    currentNotification.reset();
}

} // namespace VX
