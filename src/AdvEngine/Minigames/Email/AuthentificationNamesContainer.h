#pragma once

#include "AdvEngine/Game.h"

namespace Adv {
class advAction;
}

namespace Minigames::Email {

/// A first name and a surname that the sign-in lists offer, once their action has run (at once without one).
struct AvailableName {
    std::string Name;
    std::string Surname;
    Ref<Adv::advAction> Action;
};

/// The names the sign-in panel's drop-down lists offer, in order; a name joins them once the player has come upon it.
class AuthentificationNamesContainer : public Component {
public:
    std::vector<AvailableName> AvailableNames;

    std::vector<AvailableName> GetAvailableNames() const;
};

} // namespace Minigames::Email
