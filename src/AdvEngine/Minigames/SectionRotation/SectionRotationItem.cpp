/*
 * Carries the parts of its sections round with a ring and hands them over when it stops. At a
 * turn's begin the parts become children of the ring and a gameplay lock is taken; at its end the
 * lock goes, each section looks for the part now lying at its place, and OnRotateEnded is raised.
 * Randomize takes the same path at once, with no lock and no event.
 */
#include "AdvEngine/Minigames/SectionRotation/SectionRotationItem.h"

#include "AdvEngine/Minigames/Base/HeldGameplayLock.h"
#include "AdvEngine/Minigames/Rotation/RotationRules.h"
#include "AdvEngine/Minigames/SectionRotation/SectionRotationSection.h"
#include "AdvEngine/VXEngine/Input/RotateObject.h"

#include <fmt/format.h>

ENGINE_TYPE(Minigames::SectionRotationItem, Engine::Component, Sections, Precision);

namespace Minigames {

// Defined here because destroying the unique_ptr needs the full HeldGameplayLock type, which the
// header only declares.
SectionRotationItem::~SectionRotationItem() = default;

void SectionRotationItem::OnCreate() {
    MyRotate = Owner().GetComponent<RotateObject>();
    // Has to be read before the first scramble, or the scrambled angle would be taken for the
    // solved one.
    CorrectRotationZ = Owner().LocalAngle();
    // A ring that cannot turn, or a section that is not there, leaves the board to be skipped.
    if (!MyRotate)
        Log::Error("SectionRotationItem " + Owner().Name() + ": there is no RotateObject on its object", this);
    for (size_t i = 0; i < Sections.size(); ++i) {
        if (!Sections[i])
            Log::Error(fmt::format("SectionRotationItem {}: section {} is not set", Owner().Name(), i), this);
    }
}

void SectionRotationItem::OnEnable() {
    const Ref<RotateObject> rotate = Rotate();
    if (!rotate) return;
    rotate->OnRotateBegin.Add(this, &SectionRotationItem::MyRotate_OnRotateBegin);
    rotate->OnRotateEnd.Add(this, &SectionRotationItem::MyRotate_OnRotateEnd);
}

void SectionRotationItem::OnDisable() {
    // A ring switched off in the middle of a turn never hears its end: the game must not stay locked.
    turnLock_.reset();
    // Tests the field rather than calling Rotate(): a reference that was never found means nothing
    // was joined.
    if (!MyRotate) return;
    MyRotate->OnRotateBegin.Remove(this, &SectionRotationItem::MyRotate_OnRotateBegin);
    MyRotate->OnRotateEnd.Remove(this, &SectionRotationItem::MyRotate_OnRotateEnd);
}

void SectionRotationItem::OnDestroy() { turnLock_.reset(); }

Ref<RotateObject> SectionRotationItem::Rotate() {
    if (!MyRotate) MyRotate = Owner().GetComponent<RotateObject>();
    return MyRotate;
}

bool SectionRotationItem::IsCompleted() const {
    return RotationRules::AngleMatches(CorrectRotationZ, Owner().LocalAngle(), Precision);
}

void SectionRotationItem::SetItemActive(bool active) {
    if (const Ref<RotateObject> rotate = Rotate()) rotate->SetEnabled(active);
    SetEnabled(active);
}

void SectionRotationItem::MyRotate_OnRotateBegin(Ref<RotateObject> /*rotate*/) {
    SnapPartsToItem();
    turnLock_ = std::make_unique<HeldGameplayLock>(&Owner(), /*bHideCursor=*/true);
}

void SectionRotationItem::MyRotate_OnRotateEnd(Ref<RotateObject> /*rotate*/) {
    turnLock_.reset();
    UpdatePartsInSections();
    // Raised last, because the listener reads which part each section holds; any earlier it would
    // judge the board as it was before the turn.
    OnRotateEnded.Raise(this);
}

void SectionRotationItem::SnapPartsToItem() {
    for (const Ref<SectionRotationSection>& section : Sections) {
        if (section && section->ItemsPart) section->ItemsPart->SetParent(&Owner(), Keep::WorldPose);
    }
}

void SectionRotationItem::UpdatePartsInSections() {
    // The parts are gathered before any section chooses, since a choice overwrites ItemsPart. If
    // sections A and B swap parts 1 and 2, a list read during the choosing would have lost part 1
    // once A took part 2, and B could not find it.
    std::vector<Ref<SceneObject>> parts;
    parts.reserve(Sections.size());
    for (const Ref<SectionRotationSection>& section : Sections) {
        if (section && section->ItemsPart) parts.push_back(section->ItemsPart);
    }
    for (const Ref<SectionRotationSection>& section : Sections) {
        // A section that finds nothing keeps its old part and is reported; the others still
        // choose.
        if (!section || section->SelectItemsPart(parts)) continue;
        Log::Error(Owner().Name() + ": SectionRotationItem:: MyRotate_OnRotateEnd: selecting items part error!",
                   &Owner());
    }
}

void SectionRotationItem::Randomize() {
    SnapPartsToItem();
    RandomizeRotation();
    UpdatePartsInSections();
}

void SectionRotationItem::RandomizeRotation() {
    const Ref<RotateObject> rotate = Rotate();
    if (!rotate) return;
    Vec3 angles = Owner().LocalEulerAngles();
    for (int axis = 0; axis < 3; ++axis) {
        // An axis without a positive speed keeps its angle. On the others, with a step of 90 and 4
        // steps per turn, a draw of 3 adds 270 degrees, and a draw of 0 leaves the axis where it
        // was.
        if (rotate->RotationSpeed[axis] <= 0) continue;
        const float step = rotate->RotationStep[axis];
        const int32_t steps = RotationRules::StepsPerTurn(step);
        angles[axis] += step * static_cast<float>(Random::Range(0, steps));
    }
    Owner().SetLocalEulerAngles(angles);
}

} // namespace Minigames
