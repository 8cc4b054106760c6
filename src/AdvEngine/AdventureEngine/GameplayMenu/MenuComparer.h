#pragma once

#include "AdvEngine/Game.h"

/// The older comparer: kept only for the menu-loading events that parts of the game listen to. No menu is loaded
/// through it, so they are never raised.
class MenuComparer : public Engine::Component {
public:
    static inline Engine::StaticEvent<> OnMenuStartLoad;
    static inline Engine::StaticEvent<> OnMenuLoaded;
    static inline Engine::StaticEvent<> OnMenuPostLoad;

    static bool GetIsNowComparing() { return false; }
};
