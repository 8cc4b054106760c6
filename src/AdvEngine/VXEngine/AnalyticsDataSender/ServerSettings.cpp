#include "AdvEngine/VXEngine/AnalyticsDataSender/ServerSettings.h"

namespace ServerSettings {
namespace {

/// An address is used as the prefix of a path, so a final "/" would double.
std::string Address(std::string_view name) {
    std::string address = Engine::Settings::Text(name);
    while (address.ends_with('/')) address.pop_back();
    return address;
}

} // namespace

std::string AnalyticsServer() { return Address("analyticsServer"); }

Engine::Secret AnalyticsClientKey() { return Engine::Settings::SecretText("analyticsClientKey"); }

std::string ProfileBackupServer() { return Address("profileBackupServer"); }

Engine::Secret ProfileBackupSecret() { return Engine::Settings::SecretText("profileBackupSecret"); }

} // namespace ServerSettings
