#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"

ENGINE_TYPE(Adv::advActionMB, Engine::Component, action_);
