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

/// The queue of pop-up notification panels: shows the oldest waiting one as soon as none is shown.
class NotificationManager : public SingletonMB<NotificationManager> {
public:
    void ShowNotification(const std::string& sceneName, const std::string& text, bool automaticClose);
    void ShowLocalizedNotification(const std::string& sceneName, const std::string& textId, bool automaticClose);
    /// Closes the shown notification and lets the next one come.
    void CloseCurrent();

    const std::vector<NotificationInQueue>& Queue() const { return NotificationsQueue; }
    const std::optional<NotificationInQueue>& Current() const { return currentNotification; }

    /// Panels read what they are to show from here when they load.
    static const NotificationInQueue* Pending();

private:
    void OnFrame() override;
    void Enqueue(NotificationInQueue notification);
    void ShowNext();

    std::vector<NotificationInQueue> NotificationsQueue;
    std::optional<NotificationInQueue> currentNotification;
    float NotificationLocked = 0;
};

} // namespace VX
