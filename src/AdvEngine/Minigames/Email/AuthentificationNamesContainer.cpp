/*
 * Picks from the authored names those now on offer: the ones without an action and the ones whose
 * action has been executed.
 */
#include "AdvEngine/Minigames/Email/AuthentificationNamesContainer.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"

#include <algorithm>
#include <iterator>

ENGINE_RECORD(Minigames::Email::AvailableName, Name, Surname, Action);
ENGINE_TYPE(Minigames::Email::AuthentificationNamesContainer, Engine::Component, AvailableNames);

namespace Minigames::Email {

std::vector<AvailableName> AuthentificationNamesContainer::GetAvailableNames() const {
    std::vector<AvailableName> available;
    // Nothing is cached, so each call sees actions executed since the last one. The result holds
    // copies in authored order.
    std::ranges::copy_if(AvailableNames, std::back_inserter(available),
                         [](const AvailableName& name) { return !name.Action || name.Action->GetExecuted(); });
    return available;
}

} // namespace Minigames::Email
