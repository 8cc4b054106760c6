#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

#include <string>

namespace Engine::UI {
class Button;
}

// The framework's one-line button behaviours.

namespace VX {

/// A listener and nothing more, for a button whose behaviour is bound in the scene.
class ButtonBaseClick : public ButtonHandler {};

/// Closes the first-start brightness panel and remembers that the player has set the brightness.
class Button_CloseBrighnes : public ButtonHandler {
public:
    static constexpr const char* SavedKey = "SaveLoadingBrightnes";
    void OnButtonClick() override;
};

/// Runs an action of a scene through its zone, when that zone is active.
class Button_ExecuteAction : public ButtonHandler {
public:
    std::string scene;
    std::string action;
    void OnButtonClick() override;
};

class Button_Quit : public ButtonHandler {
public:
    void OnButtonClick() override;
};

class Button_ResetProfile : public ButtonHandler {
public:
    void OnButtonClick() override;
};

class Button_SaveProfile : public ButtonHandler {
public:
    void OnButtonClick() override;
};

/// Continues the saved level, or begins a new game.
class Button_Start : public ButtonHandler {
public:
    void OnButtonClick() override;
};

/// Leaves a replayed level and starts a level from the beginning of its road, with a fade.
class Button_StartLevel : public ButtonHandler {
public:
    std::string SceneName;
    void OnButtonClick() override;
};

/// Answers the queued platform error panel.
class Button_SwitchWinError : public ButtonHandler {
public:
    enum class TypeButton : int32_t { Continue = 0, Close = 1 };
    TypeButton typeButton = TypeButton::Close;
    void OnButtonClick() override;
};

/// Keeps its button out of reach while a single level is replayed.
class Button_DisableInReplay : public Component {
public:
    Ref<UI::Button> button;

private:
    void OnCreate() override;
};

} // namespace VX
