#pragma once

#include <string_view>

/// Names for the layers of scene objects, from the resource "Layers": {"HUD": 5, ...}. Layer 0 is "Default".
namespace Engine::Layers {

/// -1 for an unknown name.
int Index(std::string_view name);

} // namespace Engine::Layers
