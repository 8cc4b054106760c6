#pragma once

#include "AdvEngine/Game.h"

#include <map>
#include <string>

namespace VX {

/// Push messages: registers with the engine's local push service, subscribes to the game's topic and acts on the data
/// of incoming messages once the main menu has been reached.
class CPushNotification {
public:
    enum class ePNType { None = 0, OurGames = 1, OpenLink = 3, ShowPopup = 4 };

    static constexpr const char* key_pnType = "pnType";
    static constexpr const char* key_pnLink = "pnLink";
    static constexpr const char* key_popupLable = "popupLable";
    static constexpr const char* key_popapInfo = "popapInfo";
    static constexpr const char* topic = "MournVale2";

    /// Once per run, from the first scene root.
    static void Initialize();
    static bool IsInitialized();

    /// What a message carries, by data key.
    static void OnMessageReceived(const std::map<std::string, std::string>& data);
    static void OnTokenReceived(const std::string& token);
};

} // namespace VX
