#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace VX {

class GamepadObjectSettings;

/// Copies the gamepad settings of the objects under it onto the same-named objects under each destination, with an
/// anchor for the icon where the source has an icon point: for objects cloned at run time from a template that lacks
/// them.
class CloneGamepadObjectComponents : public Component {
public:
    std::vector<Ref<SceneObject>> DestObjects;
    std::string GamepadAnchorName = "GamepadAnchor";

    void AddSettingsToDestObjects();

private:
    void OnEnable() override;
    void CopyTo(const GamepadObjectSettings& source, SceneObject& destination) const;
    Ref<SceneObject> AnchorFor(const GamepadObjectSettings& source, SceneObject& destination,
                               SceneObject& target) const;
};

} // namespace VX
