#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Engine::UI {
class Text;
}

namespace VX {

/// A message box: shows a localised message and runs the caller's action when it is closed.
class DialoguesWidget : public Component {
public:
    Ref<UI::Text> MessageText;

    void ShowMessage(const std::string& messageTerm, Callback<> onClose);
    /// Bound to the close control.
    void OnClose();

private:
    Callback<> _onClickAction;
};

} // namespace VX
