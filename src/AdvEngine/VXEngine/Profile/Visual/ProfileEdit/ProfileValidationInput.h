#pragma once

#include "AdvEngine/Game.h"

namespace Engine::UI {
class TextField;
}

namespace VX {

/// Keeps only letters, digits and spaces in the name field on its object, and no leading white space once it has
/// had to correct the text.
class ProfileValidationInput : public Component {
public:
    void OnValueChanged(std::string val);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<UI::TextField> input;
    /// The next change is this component's own correction.
    bool unStack = false;
};

} // namespace VX
