#pragma once

#include "AdvEngine/Minigames/Base/MinigameController.h"
#include "AdvEngine/VXEngine/Input/DropZone.h"

namespace Engine::UI {
class WorldText;
}
namespace VX {
class SoundComponent;
}

namespace Minigames {

class PaintingBrush;
class PaintingPart;

/// The colouring minigame: the brush dipped in a jar takes the jar's colour, and laid on a field of the picture
/// paints it. Solved when every field shows its right colour; a progress text says how much of the picture is right.
/// It hears every drop on every zone, and takes only the brush's.
class MothersPaintingMinigameController : public MinigameController, public VX::IDropZoneHandler {
public:
    /// With no parts listed, every part in the loaded scenes is taken at creation.
    bool FindPartsOnStart = false;
    /// The fields whose colours decide the win.
    std::vector<Ref<PaintingPart>> MyParts;
    /// Drops are handled only while set.
    bool IsActivated = false;
    Rgba CurrentColor{1, 1, 1, 1};
    bool CanPaintWhite = false;
    /// A field already right may be painted again.
    bool CanPaintCorrectColor = true;
    Ref<PaintingBrush> MyBrush;
    /// When a field is painted.
    Ref<VX::SoundComponent> SoundEffect;
    /// When the brush takes a jar's colour.
    Ref<VX::SoundComponent> SoundBrushPaint;
    /// The progress, as a number and "%".
    Ref<Engine::UI::WorldText> TextProgress;
    /// The whole minigame's area: the brush laid there, on neither jar nor field, is taken without effect.
    Ref<VX::DropZone> MinigameZone;

    void SetMinigameActive(bool bActive) override;
    void CheckWinState() override;
    void OnResetProgress() override;
    bool DropHandler(Ref<VX::DragableObject> dragable, Ref<VX::DropZone> zone) override;

    /// The percentage of the picture that is right, shown and returned.
    int32_t UpdateProgress();
    bool TryDropJar(Ref<VX::DragableObject> dragable, Ref<VX::DropZone> zone);
    bool TryDropPart(Ref<VX::DragableObject> dragable, Ref<VX::DropZone> zone);
    void LoadGame();
    void SaveGame();
    /// Forgets every field's saved colour; the colours shown stay.
    void ResetColors();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The listed fields that are set.
    std::vector<Ref<PaintingPart>> Parts() const;
};

} // namespace Minigames
