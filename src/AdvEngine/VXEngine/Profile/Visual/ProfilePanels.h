#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX::ProfilePanels {

/// Loads an interface panel by name.
void Load(std::string panelName);
/// Unloads the panel that holds `component`: the scene named as its top object.
void CloseOwn(const Component& component);

} // namespace VX::ProfilePanels
