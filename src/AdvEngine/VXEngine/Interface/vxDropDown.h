#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace Engine::UI {
class Dropdown;
}

namespace VX {

/// The drop-down of its object, for code that fills it and reads its choice.
class vxDropDown : public Component {
public:
    static Ref<vxDropDown> Create(Ref<SceneObject> object);

    void Initialize();
    /// The caption's text; empty without a drop-down or a caption.
    std::string GetText();
    void AddTexts(const std::vector<std::string>& texts);
    void Clear();

private:
    Ref<UI::Dropdown> dropDownRich;
};

} // namespace VX
