#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"

#include "Engine/Input/Keyboard.h"
#include "Engine/Services/Data/Text.h"

#include <algorithm>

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

/// The typed keys of the three cheats whose names are words of their own; the others are typed as they are named.
std::string KeysFor(std::string_view name) {
    if (name == CheatsManager::ItemGrantingCheat) return "qxk";
    if (name == "debug") return "zvj";
    if (name == "facts") return "kjq";
    return std::string(name);
}

} // namespace

void CheatsManager::OnCreate() {
    for (const char* name : kCheats) AddCheat(name, KeysFor(name), false, true);
}

void CheatsManager::RegisterCheat(const std::string& name, bool bOn) {
    const std::string key = Text::ToLower(name);
    if (!cheats_.Find(key)) cheats_[key] = bOn;
}

void CheatsManager::AddCheat(const std::string& name, const std::string& keys, bool bOn, bool reset) {
    const std::string key = Text::ToLower(name);
    if (cheats_.Find(key)) return;
    cheats_[key] = bOn;
    watchers_[key] = Watcher{Text::ToLower(keys), 0, reset};
}

std::string CheatsManager::KeysOf(const std::string& name) const {
    const Watcher* watcher = watchers_.Find(Text::ToLower(name));
    return watcher ? watcher->keys : std::string();
}

void CheatsManager::OnFrame() {
    constexpr std::array kAnyKeys{Key::A, Key::B, Key::C, Key::D, Key::E, Key::F, Key::G, Key::H, Key::I,
                                  Key::J, Key::K, Key::L, Key::M, Key::N, Key::O, Key::P, Key::Q, Key::R,
                                  Key::S, Key::T, Key::U, Key::V, Key::W, Key::X, Key::Y, Key::Z};
    if (std::ranges::any_of(kAnyKeys, [](Key key) { return Keyboard::WentDown(key); })) CheckTyped();
}

// A key that is not the next of a sequence starts that sequence over.
void CheatsManager::CheckTyped() {
    for (auto& [name, matching] : watchers_) {
        if (matching.keys.empty()) continue;
        const bool next = Keyboard::WentDown(std::string_view(&matching.keys[matching.stage], 1));
        matching.stage = next ? matching.stage + 1 : 0;
        if (matching.stage < matching.keys.size()) continue;
        matching.stage = 0;
        SetCheatOn(name, !GetCheatOn(name) || !matching.reset);
    }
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
