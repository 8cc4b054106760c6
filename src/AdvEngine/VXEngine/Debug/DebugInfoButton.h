#pragma once

#include "AdvEngine/Game.h"

namespace Engine::UI {
class Toggle;
}

namespace VX {

/// The switch of the developer's overlay, on a toggle.
class DebugInfoButton : public Component {
public:
    Ref<UI::Toggle> Toggle;

    /// The overlay follows the toggle.
    void Click();

private:
    void OnFirstFrame() override;
    Ref<UI::Toggle> FindToggle() const;
};

} // namespace VX
