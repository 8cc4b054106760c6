#pragma once

#include "AdvEngine/Game.h"
#include "Engine/Core/OrderedMap.h"

#include <optional>
#include <string>
#include <string_view>

namespace VX {

/// Push messages: registers with the push service, subscribes to the game's topic, passes the device's token to the
/// analytics sender, and acts on a message's data once the main menu has been reached: a banner panel, a link, or the
/// terms of a pop-up.
class CPushNotification {
public:
    enum class ePNType { None = 0, OurGames = 1, OpenLink = 3, ShowPopup = 4 };
    using MessageData = OrderedMap<std::string, std::string>;

    static constexpr const char* key_pnType = "pnType";
    static constexpr const char* key_pnLink = "pnLink";
    static constexpr const char* key_popupLable = "popupLable";
    static constexpr const char* key_popapInfo = "popapInfo";
    static constexpr const char* topic = "MournVale2";

    /// Once per run, from the first scene root.
    static void Initialize();

    static void OnTokenReceived(std::string token);
    static void OnMessageReceived(MessageData data);
    /// Acts on the pending message, once the main menu has started. A link is opened only when it is an http or
    /// https address; the message is cleared either way.
    static void СheckPN();
    /// The same, under a name that can be typed.
    static void CheckPN() { СheckPN(); }
    static void MainMenuStart();

    static const std::string& locKeyCaption();
    static const std::string& locKeyBody();
    static bool IsSetUp();
    /// The kind of the message still waiting for the main menu.
    static ePNType PendingType();

    /// Whether a request to the service completed; a failure is logged and goes no further.
    static bool LogTaskCompletion(bool completed, const std::string& operation);
    /// Whether a pushed link may be opened: an http or https address without control characters.
    static bool IsAllowedLink(std::string_view link);

private:
    static void OnDependencies(bool available);
};

} // namespace VX
