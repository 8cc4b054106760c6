#pragma once

#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"

#include <string>

namespace Engine {
struct ActionEvent;
}
namespace VX {
class DragableObject;
class GamepadZoneIcon;
} // namespace VX

// The gamepad's marks at a minigame's piece: pictures shown at the piece, in place of the usual hover, while the pad's
// cursor is the input.

namespace Minigames {

/// Follows the hover of one gesture object of the piece, and makes and removes the marks.
class GamepadHoverMarks : public Engine::Component, public VX::IZoneOverHandler {
protected:
    /// The gesture object whose hover is followed; with none, nothing is.
    virtual Ref<VX::GestureObjectBase> HoverSource() const = 0;
    void FollowHover(bool follow);

    /// A mark made from the template, under parent, at the piece's place; none without a template.
    Ref<VX::GamepadZoneIcon> ShowMark(const Ref<VX::GamepadZoneIcon>& iconTemplate, Ref<SceneObject> parent) const;
    static void RemoveMark(Ref<VX::GamepadZoneIcon>& mark);
};

/// The marks of a piece that the pad's cursor moves as a finger would: the press mark while the cursor rests on it,
/// the move mark while it moves, and the put mark with that while the press is let go. It never moves the piece.
class GamepadMoveMarks : public GamepadHoverMarks {
public:
    Ref<VX::GamepadZoneIcon> PressIconPrefab;
    Ref<VX::GamepadZoneIcon> PutIconPrefab;
    Ref<VX::GamepadZoneIcon> MoveIconPrefab;
    /// The pad's action whose press and release are followed.
    std::string PressActionName;

    bool IsOver = false;
    bool IsMoving = false;
    bool IsPress = false;
    /// The press or move mark now shown, and the put mark.
    Ref<VX::GamepadZoneIcon> Icon;
    Ref<VX::GamepadZoneIcon> PutIcon;

    bool ZoneOver(Ref<VX::GestureObjectBase> obj, bool bOver) final;

protected:
    void OnEnable() override;
    /// Marks already shown stay until the next hover report.
    void OnDisable() override;

    /// Subscribes to, or leaves, the start and end of the piece's move.
    virtual void FollowMove(bool follow) = 0;
    /// Whether the press is followed while no action is named: the empty name counts as one unless this says no.
    virtual bool FollowsUnnamedPress() const { return true; }

    /// The piece starts or ends its move, or the press is held or let go: the marks are made again.
    void SetMoving(bool moving);
    void SetPress(bool press);
    void RemoveMarks();

private:
    void FollowPress(bool follow);
    void OnPress(const Engine::ActionEvent& event);
    void OnRelease(const Engine::ActionEvent& event);
};

/// The move marks of a piece moved by the drag component on its object, whose hover they follow too.
class GamepadDragMarks : public GamepadMoveMarks {
public:
    Ref<VX::DragableObject> MyDragable;

    void OnSliderMoveStart(Ref<VX::DragableObject> dragable);
    void OnSliderMoveEnd(Ref<VX::DragableObject> dragable);
    void OnPressSlider(const Engine::ActionEvent& event);
    void OnReleaseSlider(const Engine::ActionEvent& event);

protected:
    void OnCreate() override;
    Ref<VX::GestureObjectBase> HoverSource() const override;

private:
    void FollowMove(bool follow) override;
};

/// Marks that are wanted only while the pad is the input: told at the first frame, and whenever the pad comes or goes.
class GamepadInputMarks : public GamepadHoverMarks {
protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

    virtual void OnGamepadActivate(bool bActive) = 0;
};

} // namespace Minigames
