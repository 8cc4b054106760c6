#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {

/// A plain new-profile panel: creates and selects a profile named by a text label.
class NewProfileVisual : public Component {
public:
    Ref<SceneObject> ProfileNameObject;
    /// Shown when the name is empty; empty: none.
    std::string SceneName_PromptEnterName;
    /// Shown when the name is taken; empty: none.
    std::string SceneName_ProfileExist;
    bool CloseAfterCreate = true;

    /// The typed name, unchanged; empty (logged) without a name object or text.
    std::string GetInputName();
    void CreateClick();
};

} // namespace VX
