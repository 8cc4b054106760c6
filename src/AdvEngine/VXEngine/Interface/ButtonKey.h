#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {

class ButtonBase;

/// Clicks its button when its key is let go, while it is enabled; it starts disabled, and its button's enabled state
/// switches it.
class ButtonKey : public Component {
public:
    /// The key by the name it bears: "Escape", "Return", "F5", "M".
    std::string keyCode;
    Ref<ButtonBase> MyButton;

    void OnButtonEnabled(Ref<ButtonBase> button, bool enabled);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

} // namespace VX
