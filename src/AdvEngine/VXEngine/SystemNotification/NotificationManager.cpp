#include "AdvEngine/VXEngine/SystemNotification/NotificationManager.h"

#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SystemNotification/SystemNotification.h"
#include "Engine/Input/Mouse.h"

ENGINE_TYPE(VX::NotificationManager, Engine::Component);

namespace VX {
namespace {
/// How long a shown notification ignores taps.
constexpr float kTapLockSeconds = 3;
} // namespace

void NotificationManager::ShowNotification(const std::string& sceneName, const std::string& text, bool automaticClose) {
    NotificationsQueue.push_back({sceneName, text, automaticClose, /*bLocalized=*/false});
}

void NotificationManager::ShowLocalizedNotification(const std::string& sceneName, const std::string& textId,
                                                    bool automaticClose) {
    NotificationsQueue.push_back({sceneName, textId, automaticClose, /*bLocalized=*/true});
}

void NotificationManager::OnAutomaticCloseNotification(const std::string& sceneName) {
    if (currentNotification && currentNotification->sceneName == sceneName) currentNotification.reset();
}

void NotificationManager::OnFrame() {
    if (!currentNotification && !NotificationsQueue.empty()) {
        currentNotification = NotificationsQueue.front();
        NotificationsQueue.erase(NotificationsQueue.begin());
        const NotificationInQueue& shown = *currentNotification;
        if (shown.bLocalized) {
            SystemNotification::ShowLocalizedText(shown.text, shown.sceneName, shown.bAutomaticClose);
        } else {
            SystemNotification::ShowText(shown.text, shown.sceneName, shown.bAutomaticClose);
        }
        NotificationLocked = kTapLockSeconds;
    }
    if (NotificationLocked > 0) NotificationLocked -= Time::Delta();

    // A tap is a press anywhere on the screen that ends in this frame.
    const bool held = Mouse::IsPrimaryHeld();
    if (pointerWasHeld_ && !held) OnSimpleTouch();
    pointerWasHeld_ = held;
}

void NotificationManager::OnSimpleTouch() {
    if (NotificationLocked > 0 || !currentNotification) return;
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) {
        scenes->UnloadByName(currentNotification->sceneName, /*force=*/false);
    }
    currentNotification.reset();
}

} // namespace VX
