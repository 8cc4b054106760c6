#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"

#include "Engine/Services/Data/Text.h"

ENGINE_TYPE(VX::CheatsManager, Engine::Component);

namespace VX {

namespace {

/// Every cheat of the game, in the order of registration.
constexpr std::array kCheats{CheatsManager::ItemGrantingCheat,
                             CheatsManager::AutoPlayCheat,
                             "qjvz",
                             "zxqvjk",
                             "xzqvjkw",
                             "vqxzjwk",
                             "location",
                             "debug",
                             "map",
                             "zqvxj",
                             "xqzvk",
                             "jvxqz",
                             "qvzxjw",
                             "kzqxv",
                             "dependencies",
                             "speed",
                             "qxjzv",
                             "facts"};

} // namespace

void CheatsManager::OnCreate() {
    for (const char* name : kCheats) RegisterCheat(name);
}

void CheatsManager::RegisterCheat(const std::string& name, bool bOn) {
    const std::string key = Text::ToLower(name);
    if (!cheats_.Find(key)) cheats_[key] = bOn;
}

bool CheatsManager::GetCheatOn(const std::string& name) const {
    const bool* on = cheats_.Find(Text::ToLower(name));
    return on && *on;
}

bool CheatsManager::SetCheatOn(const std::string& name, bool bOn) {
    const std::string key = Text::ToLower(name);
    bool* on = cheats_.Find(key);
    if (!on) return false;
    if (*on == bOn) return true;
    *on = bOn;
    Log::Info("Cheat " + key + (bOn ? " enabled!" : " disabled!"));
    OnCheat.Raise(key, bOn);
    return true;
}

} // namespace VX
