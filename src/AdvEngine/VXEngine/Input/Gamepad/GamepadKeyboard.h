#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Engine {
struct ActionEvent;
}

namespace VX {

class GamepadButtonBase;
class TyvelleASCII;

/// Drives the on-screen keyboard from the gamepad: four direction actions walk the highlighted key, one presses it,
/// one closes the keyboard's gamepad layer. While enabled the list menus keep still.
class GamepadKeyboard : public Component {
public:
    /// When false the object shows only while the gamepad is the input, and hides on every change of input.
    bool AlwaysShow = false;
    std::string MoveLeftActionName;
    std::string MoveRightActionName;
    std::string MoveUpActionName;
    std::string MoveDownActionName;
    std::string EnterActionName;
    std::string EnterCloseName;
    Ref<TyvelleASCII> KeyboarbASCII;
    /// The button that opened this keyboard; hovering it keeps the keyboard.
    Ref<GamepadButtonBase> ControlButton;

    /// True while any gamepad keyboard is enabled.
    static bool GamepadKeyboardActive() { return *keyboardActive; }

    /// Hides the object one frame later.
    void Close();

private:
    static inline RunStatic<bool> keyboardActive;

    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnInputMapActivate(bool active);
    void HandleOnButtonOverEvent(Ref<GamepadButtonBase> button, bool over);
    void OnButtonOver(Ref<SceneObject> key, bool over);
    void OnMoveLeft(const ActionEvent& event);
    void OnMoveRight(const ActionEvent& event);
    void OnMoveUp(const ActionEvent& event);
    void OnMoveDown(const ActionEvent& event);
    void OnEnter(const ActionEvent& event);
    void OnClose(const ActionEvent& event);
    /// The keyboard is shown, the gamepad is the input and the controller exists.
    bool CanDrive() const;
    void RegisterActions(bool add);
    Routine HideNextFrame();

    /// The key under the pointer, which the pad's cursor clicks itself.
    Ref<SceneObject> hoveredKey_;
    bool subscribed_ = false;
};

} // namespace VX
