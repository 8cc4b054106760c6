#pragma once

#include "AdvEngine/VXEngine/Input/ClickableObject.h"

#include <string>
#include <vector>

namespace Minigames {

class GridController;
class GridItem;

/// A turntable among a board's cells: a tap turns it a quarter, carrying its items round its pivot, after which they
/// stand on the cells where they landed. Its angle is kept in the profile; a reset of the board turns every rotator
/// back as it was made.
class RotateInGrid : public Engine::Component, public VX::IClickableObjectClickHandler {
public:
    /// Seconds of a quarter turn.
    float RotateTime = 0.5f;
    /// The items a turn carries.
    std::vector<Ref<GridItem>> ItemsToRotate;
    Ref<VX::ClickableObject> MyClickable;
    /// A turn is under way.
    bool IsRotation = false;
    /// The local rotation at creation, which a reset restores.
    Quat InitRotation{1, 0, 0, 0};

    /// Every enabled rotator.
    static std::vector<Ref<RotateInGrid>>& Rotators();
    /// Turns every rotator back as it was made.
    static void Reset();

    /// Starts a quarter turn unless one is under way; the tap is taken either way.
    bool ClickedHandler(Ref<VX::ClickableObject> obj) override;
    /// Forgets the saved angle and takes the rotation of creation again.
    void ResetRotation();
    /// Takes the saved z angle, when there is one.
    bool Load();
    /// Keeps the local z angle, 0 up to 360 degrees.
    void Save();
    /// The profile location: the rotator's scene.
    const std::string& SceneName();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

private:
    Routine LoadNextFrame();
    Routine Turn();
    /// Puts the carried items on the cells where the turn left them; answers the board of the last one.
    Ref<GridController> SettleItems();
    std::string AngleKey() const { return Owner().Name() + "_RIGZ"; }

    std::string _SceneName;
};

} // namespace Minigames
