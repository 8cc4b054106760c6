#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <optional>
#include <string>
#include <vector>

namespace VX {

/// A notification waiting to be shown: a panel scene and its text or localisation term.
struct NotificationInQueue {
    std::string sceneName;
    std::string text;
    bool bAutomaticClose = false;
    bool bLocalized = false;
};

/// The queue of pop-up notification panels: the next frame after a request shows the oldest waiting one, when none is
/// shown; a tap anywhere closes the shown one once it has stood for 3 s.
class NotificationManager : public SingletonMB<NotificationManager> {
public:
    void ShowNotification(const std::string& sceneName, const std::string& text, bool automaticClose);
    void ShowLocalizedNotification(const std::string& sceneName, const std::string& textId, bool automaticClose);
    /// Forgets the shown notification when it is that scene's; the panel has closed itself.
    void OnAutomaticCloseNotification(const std::string& sceneName);

    const std::vector<NotificationInQueue>& Queue() const { return NotificationsQueue; }
    const std::optional<NotificationInQueue>& Current() const { return currentNotification; }

private:
    void OnFrame() override;
    void OnSimpleTouch();

    std::vector<NotificationInQueue> NotificationsQueue;
    std::optional<NotificationInQueue> currentNotification;
    float NotificationLocked = 0;
    bool pointerWasHeld_ = false;
};

} // namespace VX
