/*
 * Registers the jar component and its colour with the engine.
 */
#include "AdvEngine/Minigames/Colouring/PaintingJar.h"

ENGINE_TYPE(Minigames::PaintingJar, Engine::Component, MyColor);
