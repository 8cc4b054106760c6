/*
 * Registers the labyrinth's resting place as an engine component, naming its neighbour list.
 */
#include "AdvEngine/Minigames/GravityLabyrinth/GravityLabyrinthPoint.h"

#include "AdvEngine/Minigames/GravityLabyrinth/GravityLabyrinthItem.h"

ENGINE_TYPE(Minigames::GravityLabyrinthPoint, Engine::Component, NeighboringPoints);
