#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

/// One kind of step that the authoring tools offer.
struct ActionType {
    std::string fileName;
    std::string title;
    bool isEnabled = true;
};

/// The catalogue of step kinds, for the authoring tools; nothing consults it while playing.
class ActionsManager : public Engine::Asset {
public:
    std::vector<ActionType> ActionTypes;
};

/// Kept so that authored references to it load; it holds nothing.
class SceneManager : public Engine::Asset {};

} // namespace Adv
