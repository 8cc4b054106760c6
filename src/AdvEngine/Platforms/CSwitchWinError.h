#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {

class vxText;

/// The panel "SwitchError" of queued platform errors: shows one error at a time with its code, line and text, and
/// closes its scene once none is left.
class CSwitchWinError : public Component {
public:
    static constexpr const char* SceneName = "SwitchError";

    struct Error {
        std::string errorCode;
        int32_t errorLine = 0;
        std::string errorText;
    };

    Ref<SceneObject> textCaption;
    Ref<SceneObject> textErrorCode;
    Ref<SceneObject> textErrorLine;
    Ref<SceneObject> textErrorText;

    /// Queues an error and opens the panel when it is not open or opening.
    static void AddAndShowError(std::string errorCode, int32_t errorLine, std::string errorText);
    /// The panel on screen, or none.
    static Ref<CSwitchWinError> Find();
    /// Errors waiting behind the one shown.
    static size_t QueuedCount();

    /// Drops every queued error, which closes the panel.
    void OnPressClose();
    /// Shows the next queued error, or closes the panel when none is left.
    void OnPressContinue();

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowNextError();
    void RefreshCaption();
    void SetLabel(Ref<vxText> label, const std::string& text);

    Ref<vxText> caption_, code_, line_, text_;
};

} // namespace VX
