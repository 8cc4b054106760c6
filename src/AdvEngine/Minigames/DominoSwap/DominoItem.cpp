/*
 * Turns a domino to suit the place it is put on and by half turns from its buttons, and tells
 * which half faces a side. A change of place runs through OnPlaceChanged to ChangeOrientation, a
 * button through HalfTurn; both meet in TurnTo, which locks gameplay, and end in EndTurn, which
 * unlocks it and raises OnRotateEnd. The goal angle is written to Rotation before the tween
 * starts, and GetKind and GetHighlight read Rotation, not the angle drawn at the moment.
 */
#include "AdvEngine/Minigames/DominoSwap/DominoItem.h"

#include "AdvEngine/Minigames/DominoSwap/DominoPlace.h"
#include "AdvEngine/Minigames/DominoSwap/DominoRotateButton.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"

ENGINE_TYPE(Minigames::DominoSwap::DominoItem, Minigames::SwapObject, Orientation, Kind1, Kind2, Highlight1, Highlight2,
            RotateButtonClockwise, RotateButtonCounterClockwise);

namespace Minigames::DominoSwap {
namespace {

constexpr float kQuarterTurnSeconds = 0.3f;
constexpr float kHalfTurnSeconds = 0.4f;
/// The buttons are laid out beside a vertical domino; beside a horizontal one they turn a quarter clockwise.
constexpr float kButtonsBesideHorizontal = -90.0f;

} // namespace

void DominoItem::OnCreate() {
    // A place made before the domino may already have turned it: the angle it turns to stays recorded.
    if (!turn_.IsActive()) Rotation = Owner().LocalEulerAngles();
    ShowButtons(false);
    SetHighlights(false, false);
    SwapObject::OnCreate();
}

int32_t DominoItem::GetKind(Direction side) const {
    // For a horizontal domino of kinds 3 and 5 turned to 180, the left side gets the second half,
    // so the answer is 5.
    return DominoRules::KindOf(DominoRules::HalfFacing(Orientation, Rotation.z, side), Kind1, Kind2);
}

Ref<SceneObject> DominoItem::GetHighlight(Direction side) const {
    switch (DominoRules::HalfFacing(Orientation, Rotation.z, side)) {
    case Half::First: return Highlight1;
    case Half::Second: return Highlight2;
    case Half::None: return nullptr;
    }
    return nullptr;
}

void DominoItem::SetHighlights(bool first, bool second) {
    if (Highlight1) Highlight1->SetActive(first);
    if (Highlight2) Highlight2->SetActive(second);
}

void DominoItem::SetTargetPlace(Ref<DominoPlace> place) {
    // The flag is set first because OnPlaceChanged reads it: with it set, the domino turns to
    // angle 0 even between two places of one orientation.
    InTargetPlace = true;
    SetPlace(place);
    SavePlace();
}

// Selection.

void DominoItem::OnObjectSelected() {
    for (const Ref<DominoRotateButton>& button : {RotateButtonClockwise, RotateButtonCounterClockwise}) {
        if (button) button->ItemToRotate = this;
    }
    ShowButtons(true);
    // The parent is reached through the clockwise button alone; without that button the other one
    // is shown but not moved.
    const Ref<SceneObject> buttons = RotateButtonClockwise ? RotateButtonClockwise->Owner().Parent() : nullptr;
    if (!buttons) return;
    buttons->SetPosition(Owner().Position());
    const Ref<DominoPlace> place = Place().As<DominoPlace>();
    // Off any domino place, the buttons keep the angle they were last given.
    if (!place) return;
    const Vec3 angles = buttons->LocalEulerAngles();
    const bool horizontal = place->Orientation == ItemOrientation::Horizontal;
    buttons->SetLocalEulerAngles({angles.x, angles.y, horizontal ? kButtonsBesideHorizontal : 0.0f});
}

void DominoItem::OnObjectUnselected() { ShowButtons(false); }

void DominoItem::ShowButtons(bool shown) {
    for (const Ref<DominoRotateButton>& button : {RotateButtonClockwise, RotateButtonCounterClockwise}) {
        if (button) button->Owner().SetActive(shown);
    }
}

// Turns.

void DominoItem::OnPlaceChanged() {
    const Ref<DominoPlace> place = Place().As<DominoPlace>();
    if (place) {
        // A domino with no old place is compared by its own authored orientation. oldPlace is
        // overwritten only after this choice, which needs the earlier value.
        const ItemOrientation previous = oldPlace ? oldPlace->Orientation : Orientation;
        if (place->Orientation != previous || InTargetPlace) ChangeOrientation(previous);
    }
    oldPlace = place;
    SwapObject::OnPlaceChanged();
}

void DominoItem::ChangeOrientation(ItemOrientation previous) {
    // A turn still running ends first, so that this one starts from where that one was going.
    if (turn_.IsActive()) turn_.Complete();
    Rotation = Owner().LocalEulerAngles();
    const float by = previous == ItemOrientation::Horizontal ? -90.0f : 90.0f;
    // The halves are judged by where the domino is going, not where it was.
    Rotation.z = InTargetPlace ? 0.0f : DominoRules::CropAngle(Rotation.z + by);
    TurnTo(kQuarterTurnSeconds, /*settle=*/false);
}

void DominoItem::HalfTurn(float degrees) {
    if (turn_.IsActive()) turn_.Complete();
    Rotation = Owner().LocalEulerAngles();
    // The sum stays uncropped until EndTurn. From 0, a clockwise turn records -180, which
    // HalfFacing takes for no right angle, so GetKind gives -1 until the turn has ended.
    Rotation.z += degrees;
    TurnTo(kHalfTurnSeconds, /*settle=*/true);
}

void DominoItem::TurnTo(float seconds, bool settle) {
    VX::GameManager::Instance()->SetGameplayLocked(true, &Owner());
    turn_ = Tweens::Rotate(&Owner(), Rotation, seconds, Space::Local).OnComplete(Callback<>(this, [this, settle] {
        EndTurn(settle);
    }));
}

void DominoItem::EndTurn(bool settle) {
    VX::GameManager::Instance()->SetGameplayLocked(false, &Owner());
    if (settle) {
        // The angle is read back from the object and cropped, so -180 becomes 180 and 360 becomes
        // 0, which HalfFacing can match again.
        Rotation = Owner().LocalEulerAngles();
        Rotation.z = DominoRules::CropAngle(Rotation.z);
        Owner().SetLocalEulerAngles(Rotation);
    }
    OnRotateEnd.Raise();
}

} // namespace Minigames::DominoSwap
