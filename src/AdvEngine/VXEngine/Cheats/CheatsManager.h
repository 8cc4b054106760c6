#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"
#include "Engine/Core/OrderedMap.h"

namespace VX {

/// The registry of developer cheats, switched by name; other code asks for them and listens to their changes.
class CheatsManager : public SingletonMB<CheatsManager> {
public:
    /// Names of the cheats that code asks for by role.
    static constexpr const char* ItemGrantingCheat = "items";
    static constexpr const char* AutoPlayCheat = "vqzx";
    static constexpr const char* DebugCheat = "debug";
    /// Hidden-object stages offer every object, found ones included.
    static constexpr const char* HOTestCheat = "kzqxv";

    /// A cheat's name, lower-cased, and its new state.
    static inline StaticEvent<std::string, bool> OnCheat;

    /// Registers a cheat, off unless said otherwise; the first registration of a name wins. Names are lower-cased.
    void RegisterCheat(const std::string& name, bool bOn = false);
    /// Registers a cheat that typing `keys` (lower-case letters) switches: with `reset` typing them again switches it
    /// off, without it they only ever switch it on. The first registration of a name wins.
    void AddCheat(const std::string& name, const std::string& keys, bool bOn, bool reset);
    /// The key sequence of a cheat; empty when it has none.
    std::string KeysOf(const std::string& name) const;
    /// True when a cheat of that name (in any case) is registered and on.
    bool GetCheatOn(const std::string& name) const;
    /// Switches a registered cheat, raising OnCheat when its state changes; false for an unknown name.
    bool SetCheatOn(const std::string& name, bool bOn);
    const OrderedMap<std::string, bool>& Cheats() const { return cheats_; }

private:
    void OnCreate() override;
    void OnFrame() override;
    /// One matching step of every typed sequence, in a frame in which some key went down.
    void CheckTyped();

    /// The typed sequence of a cheat and how much of it has been matched.
    struct Watcher {
        std::string keys;
        size_t stage = 0;
        bool reset = true;
    };

    OrderedMap<std::string, bool> cheats_;
    OrderedMap<std::string, Watcher> watchers_;
};

} // namespace VX
