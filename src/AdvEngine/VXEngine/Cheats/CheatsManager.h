#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"
#include "Engine/Core/OrderedMap.h"

namespace VX {

/// The registry of developer cheats, switched by name; other code asks for them and listens to their changes.
class CheatsManager : public SingletonMB<CheatsManager> {
public:
    /// A cheat's name and its new state.
    static inline StaticEvent<std::string, bool> OnCheat;

    /// Registers a cheat, off unless said otherwise; a known name keeps its state.
    void RegisterCheat(const std::string& name, bool bOn = false);
    /// True when a cheat of that name is registered and on.
    bool GetCheatOn(const std::string& name) const;
    /// Switches a registered cheat, raising OnCheat when its state changes; false for an unknown name.
    bool SetCheatOn(const std::string& name, bool bOn);
    const OrderedMap<std::string, bool>& Cheats() const { return cheats_; }

private:
    OrderedMap<std::string, bool> cheats_;
};

} // namespace VX
