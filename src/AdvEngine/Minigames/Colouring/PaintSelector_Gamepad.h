#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
struct ActionEvent;
}
namespace VX {
class DragableObject;
class GamepadZoneIcon;
} // namespace VX

namespace Minigames {

class MothersPaintingMinigameController;
class PaintingBrush;
class PaintingJar;

/// Lets a gamepad player change the brush's colour while carrying it: two actions step through the jars in turn,
/// and a mark by the brush shows that they can.
class PaintSelector_Gamepad : public Engine::Component {
public:
    Ref<MothersPaintingMinigameController> Controller;
    /// The jars in the order the actions step through them.
    std::vector<Ref<PaintingJar>> PaintJars;
    Ref<PaintingBrush> Brush;
    std::string PrevColor_ActionName;
    std::string NextColor_ActionName;
    /// Optional: the mark shown by the brush while it is carried with the gamepad.
    Ref<VX::GamepadZoneIcon> ChangeColorIconPrefab;
    Ref<VX::GamepadZoneIcon> ChangeColorIcon;
    Ref<VX::DragableObject> DragBrush;
    /// The brush is carried with the gamepad.
    bool IsDragable = false;

    /// The first jar of the list in `color`, or -1.
    int32_t GetCurrentPaint(Rgba color) const;
    /// Gives the brush the colour of the jar at `index`, wrapping round the list.
    void SelectColor(int32_t index);
    void OnPrevColor(const ActionEvent& event);
    void OnNextColor(const ActionEvent& event);
    void DragStartHandler(Ref<VX::DragableObject> dragable);
    void DragEndHandler(Ref<VX::DragableObject> dragable);
    void OnGamepadActivate(bool active);

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    Routine RegisterActions();
    void StepColor(int32_t step);
    void DestroyIcon();

    bool actionsRegistered_ = false;
};

} // namespace Minigames
