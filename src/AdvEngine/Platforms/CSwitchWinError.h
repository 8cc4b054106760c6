#pragma once

#include "AdvEngine/Game.h"

#include <deque>
#include <string>

namespace VX {

class vxText;

/// The panel of queued platform errors: shows one message at a time, and closes its scene once none is left.
class CSwitchWinError : public Component {
public:
    Ref<SceneObject> MessageLabel;

    /// The panel of the loaded scenes, or none.
    static Ref<CSwitchWinError> Find();
    void AddMessage(std::string message);
    const std::deque<std::string>& Messages() const { return messages_; }
    /// Drops every queued message and shows the next, which closes the panel.
    void OnPressClose();
    /// Shows the next queued message, or closes the panel when none is left.
    void OnPressContinue();

private:
    void OnCreate() override;
    void ShowNext();

    Ref<vxText> label_;
    std::deque<std::string> messages_;
};

} // namespace VX
