#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace VX {

class ButtonBase;

/// Makes its panel modal for buttons. While windows are open, every button outside them is switched off; a window
/// opened on top switches off the buttons of the one below. Closing the top window gives the one below its buttons
/// back, and closing the last gives every other button back. The windows form one stack in opening order.
class ModalWindow : public Component {
public:
    static bool ModalWindowExists();
    /// The open windows, the top one last.
    static const std::vector<Ref<ModalWindow>>& Windows();
    /// Whether the button belongs to an open window.
    static bool CheckIfButtonHaveModal(Ref<ButtonBase> button);

    bool IsLocked() const { return mLocked; }
    const std::vector<Ref<ButtonBase>>& GetButtons() const { return mThisButtons; }
    bool CheckButtonExists(Ref<ButtonBase> button) const;
    /// Takes the button in, switched off at once while a window lies above this one.
    void AddButton(Ref<ButtonBase> button);
    /// Switches this window's enabled buttons off, or back on.
    void SetLockButtons(bool lock);
    /// Brings this window to the top: its buttons come back and the former top window is locked.
    void MoveOnTop();
    /// Applies the opening rule again, for a window that opened while the interface was locked.
    void OnStart();
    void LockUnlockBefore(bool lock);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    /// A button that starts while windows are open.
    void ButtonAdd(Ref<ButtonBase> button);
    static bool RootHasModal(Ref<ButtonBase> button);

    std::vector<Ref<ButtonBase>> mDisabledButtons;
    std::vector<Ref<ButtonBase>> mThisButtons;
    bool mLocked = false;
    bool subscribed_ = false;
};

} // namespace VX
