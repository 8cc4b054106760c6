#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <optional>
#include <string>
#include <vector>

namespace VX {

class Achievement;
class vxInputTouchEventsProvider;

/// A notification waiting to be shown: a panel scene and its text or localisation term.
struct NotificationInQueue {
    std::string sceneName;
    std::string text;
    /// Announced by its own panel when set; the text is then empty.
    Ref<Achievement> achievement;
    bool bAutomaticClose = false;
    bool bLocalized = false;
};

/// The queue of pop-up notification panels, shown one at a time: the first frame with none shown shows the oldest
/// waiting one; a tap anywhere closes the shown one once it has stood for 3 s, or the panel closes itself.
class NotificationManager : public SingletonMB<NotificationManager> {
public:
    /// Queues a plain text; nothing is shown before the next frame.
    void ShowNotification(const std::string& sceneName, const std::string& text, bool automaticClose);
    /// Queues a localisation term.
    void ShowLocalizedNotification(const std::string& sceneName, const std::string& textId, bool automaticClose);
    /// Queues an achievement, announced by its panel; a tap may close it at once.
    void ShowNotification(const std::string& sceneName, Ref<Achievement> achievement, bool automaticClose);
    /// Forgets the shown notification when it is that scene's: the panel has closed itself.
    void OnAutomaticCloseNotification(const std::string& sceneName);
    /// A panel that closes by itself after its stand time: unloads the panel's scene, unless it is closing already,
    /// and tells the queue.
    static void ClosePanelAutomatically(SceneObject& panelObject);
    /// A tap: closes the shown notification once its lock has run down.
    void OnSimpleTouch(Vec2 startPosition, Vec2 position, int finger);

    const std::vector<NotificationInQueue>& Queue() const { return NotificationsQueue; }
    const std::optional<NotificationInQueue>& Current() const { return currentNotification; }
    /// Seconds left before a tap may close the shown notification.
    float LockedSeconds() const { return NotificationLocked; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Show(const NotificationInQueue& notification);

    std::vector<NotificationInQueue> NotificationsQueue;
    std::optional<NotificationInQueue> currentNotification;
    float NotificationLocked = 0;
    /// The hub whose taps close the shown notification.
    Ref<vxInputTouchEventsProvider> touches_;
};

} // namespace VX
