#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace Engine {
struct ActionEvent;
}

namespace VX {

class GamepadButtonBase;

/// A list of gamepad buttons stepped through with one axis action and clicked with another, apart from the
/// interface's own navigation. Only the most recently enabled menu reacts.
class GamepadButtonsMenu : public Component {
public:
    using OnGamepadButtonsMenu = Callback<Ref<GamepadButtonBase>>;

    std::vector<Ref<GamepadButtonBase>> InputMapButtons;
    std::string SelectActionName;
    std::string ClickActionName;
    Ref<GamepadButtonBase> SelectedButton;

    /// Accumulated axis input needed for one step.
    static constexpr float treshold = 2;
    /// Seconds of pause after a step.
    static constexpr float fDelayMax = 0.1f;

    /// After each step, with the new selection (possibly none).
    static inline StaticEvent<Ref<GamepadButtonBase>> OnGamepadButtonsMenuSelect;
    /// The enabled menus, oldest first.
    static const std::vector<Ref<GamepadButtonsMenu>>& ListActives();

    bool GetIsMenuActivated() const { return bButtonMenuAcivated; }

    void OnSelect(const ActionEvent& event);
    void OnClickPress(const ActionEvent& event);
    void OnClickRelease(const ActionEvent& event);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    bool IsTopMenu() const;
    bool IsInputBlocked() const;
    void OnClicked(bool press);
    void ResetButtons(Ref<GamepadButtonBase> active);
    Ref<GamepadButtonBase> FindNext(Ref<GamepadButtonBase> from, bool forward) const;
    void OnCursorMoveStart();
    void OnCursorMoveEnd();
    void OnButtonOver(Ref<GamepadButtonBase> button, bool over);
    void OnCursorGamepadButton(bool press, Ref<GamepadButtonBase> button);
    void OnMouseActivate(bool active);

    Ref<GamepadButtonBase> mCursorSelectedButton;
    float delta = 0;
    float fDelaySelect = 0;
    bool bCursorAcivated = false;
    bool bButtonMenuAcivated = false;
};

} // namespace VX
