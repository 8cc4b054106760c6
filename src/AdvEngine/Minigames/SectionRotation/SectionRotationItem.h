#pragma once

#include "AdvEngine/Game.h"

#include <memory>
#include <vector>

namespace VX {
class RotateObject;
}

namespace Minigames {

class HeldGameplayLock;
class SectionRotationSection;

/// A ring of the board, turned by its RotateObject: while it turns it carries the parts lying in its sections, and
/// when the turn ends each of its sections takes the part that came to lie in it.
class SectionRotationItem : public Component {
public:
    ~SectionRotationItem() override;

    /// The sections that turn with this ring.
    std::vector<Ref<SectionRotationSection>> Sections;
    /// Tolerance, in degrees, of the ring's angle.
    float Precision = 5;
    Ref<RotateObject> MyRotate;
    /// The ring's local z angle as authored: its solved angle.
    float CorrectRotationZ = 0;

    /// A turn of the ring has ended and its sections have taken their parts.
    Event<Ref<SectionRotationItem>> OnRotateEnded;

    /// At its solved angle, within Precision, the wrap at a full turn included.
    bool IsCompleted() const;
    /// Switches the ring's turning and the ring itself, which hears no turns while off.
    void SetItemActive(bool active);
    /// A random turn, at once, that the sections follow.
    void Randomize();
    /// The parts of the ring's sections become the ring's children, keeping their world pose, so that they turn with
    /// it.
    void SnapPartsToItem();
    /// A random whole number of steps on every axis its RotateObject turns, set at once.
    void RandomizeRotation();
    /// Each section takes the part that now lies where its own was.
    void UpdatePartsInSections();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Ref<RotateObject> Rotate();
    void MyRotate_OnRotateBegin(Ref<RotateObject> rotate);
    void MyRotate_OnRotateEnd(Ref<RotateObject> rotate);

    /// Held from a turn's begin to its end.
    std::unique_ptr<HeldGameplayLock> turnLock_;
};

} // namespace Minigames
