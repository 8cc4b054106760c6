#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace VX {
class ClickableObject;
}

namespace Minigames {

class GridItem;

/// A turntable among a board's cells: a tap turns it a quarter, carrying its items round its pivot, after which they
/// stand on the cells where they landed. Its angle is kept in the profile; a reset of the board turns every rotator
/// back as it was made. The tap and the turn itself are yet to come; this holds what the board's reset needs.
class RotateInGrid : public Engine::Component {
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
    std::string AngleKey() const { return Owner().Name() + "_RIGZ"; }

    std::string _SceneName;
};

} // namespace Minigames
