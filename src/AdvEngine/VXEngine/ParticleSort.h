#pragma once

#include "AdvEngine/Game.h"

/// Sets where the particles of its object draw among the sprites: a sorting layer and an order within it.
class ParticleSort : public Engine::Component {
public:
    std::string SortingLayer;
    int SortingOrder = 0;

private:
    void OnFirstFrame() override;
};
