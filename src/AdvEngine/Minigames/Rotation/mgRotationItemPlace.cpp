#include "AdvEngine/Minigames/Rotation/mgRotationItemPlace.h"

#include "AdvEngine/Minigames/Rotation/mgRotationItem.h"

ENGINE_TYPE(Minigames::mgRotationItemPlace, Engine::Component, Item);
