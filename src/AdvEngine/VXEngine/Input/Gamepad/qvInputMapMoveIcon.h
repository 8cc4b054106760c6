#pragma once

#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButtonIcon.h"

namespace VX {

class qvInputMapMoveIconParent;

/// The icon of an exit's gamepad button, gathered into the HUD's cross of direction arrows instead of sitting on the
/// zone; a locked variant stands in while the exit cannot be used yet.
class qvInputMapMoveIcon : public GamepadButtonIcon {
public:
    enum Kind : int32_t { Left = 1, Right = 2, Up = 3, Down = 4 };

    int32_t IconKind = 0;
    Ref<qvInputMapMoveIcon> LockPrefab;
    bool _isLock = false;

    bool IsLock() const { return _isLock; }
    Ref<qvInputMapMoveIconParent> Parent() const { return mParent; }
    void SetParent(Ref<qvInputMapMoveIconParent> cross) { mParent = cross; }
    void SetLateIcon(Ref<qvInputMapMoveIcon> icon) { mIconLate = icon; }

    Ref<GamepadButtonIcon> Create(Ref<GamepadButtonBase> button, const std::string& buttonName, bool hold) override;
    using GamepadButtonIcon::Create;
    void Delete() override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HandleParent(Ref<qvInputMapMoveIconParent> cross);

    Ref<qvInputMapMoveIconParent> mParent;
    Ref<qvInputMapMoveIcon> mIconLate;
};

} // namespace VX
