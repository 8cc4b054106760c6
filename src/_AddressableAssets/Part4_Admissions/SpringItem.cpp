/*
 * Couples a sliding bar to its neighbours: each step of a drag moves them by the opposite
 * distance, and releasing the bar aligns them to their grid. The slider's begin, move and end
 * events drive this, with prevPositionY as the baseline of the next step. DragStarted limits the
 * pushing to moves that began with a drag, while OnMoveSlider is raised for other moves as well.
 */
#include "_AddressableAssets/Part4_Admissions/SpringItem.h"

#include "AdvEngine/Minigames/Puzzle/PuzzleSlider.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"

ENGINE_TYPE(QV1::SpringItem, Engine::Component, NearSliders, MySlider, MyDragable, prevPositionY, DragStarted);

using Minigames::PuzzleSlider;

namespace QV1 {

void SpringItem::OnCreate() {
    if (!MySlider) MySlider = Owner().GetComponent<PuzzleSlider>();
    if (!MyDragable) MyDragable = Owner().GetComponent<VX::DragableObject>();
    if (!MySlider) Log::Error(Owner().Name() + ": SpringItem: the bar has no slider", this);
}

void SpringItem::OnEnable() {
    if (MySlider) {
        MySlider->OnMoveBegin.Add(this, &SpringItem::HandleMoveBegin);
        MySlider->OnMove.Add(this, &SpringItem::HandleMove);
        MySlider->OnMoveEnd.Add(this, &SpringItem::HandleMoveEnd);
    }
    if (MyDragable) MyDragable->OnDragStart.Add(this, &SpringItem::HandleDragStart);
}

void SpringItem::OnDestroy() { Unsubscribe(); }

void SpringItem::Unsubscribe() {
    if (MySlider) {
        MySlider->OnMoveBegin.Remove(this, &SpringItem::HandleMoveBegin);
        MySlider->OnMove.Remove(this, &SpringItem::HandleMove);
        MySlider->OnMoveEnd.Remove(this, &SpringItem::HandleMoveEnd);
    }
    if (MyDragable) MyDragable->OnDragStart.Remove(this, &SpringItem::HandleDragStart);
}

void SpringItem::HandleDragStart(Ref<VX::DragableObject> /*dragable*/) { DragStarted = true; }

void SpringItem::HandleMoveBegin(Ref<PuzzleSlider> /*slider*/) { prevPositionY = Owner().Position().y; }

void SpringItem::HandleMove(Ref<PuzzleSlider> /*slider*/) {
    OnMoveSlider.Raise(MySlider);
    if (!DragStarted) return;
    const float y = Owner().Position().y;
    // The sign is turned round on purpose: a bar going down from 2.0 to 1.5 gives 0.5, which lifts
    // its neighbours.
    const float distance = prevPositionY - y;
    for (const Ref<PuzzleSlider>& neighbour : NearSliders) {
        if (neighbour) Push(neighbour, distance);
    }
    // Without the new baseline each step would push the whole way again: going on from 1.5 to 1.2
    // must add 0.3, not 0.8.
    prevPositionY = y;
}

void SpringItem::Push(const Ref<PuzzleSlider>& neighbour, float distance) {
    SceneObject& bar = neighbour->Owner();
    bar.Translate(Vec3(0, distance, 0));
    // Translate moves only the object, so the slider is then told which point of its path lies
    // nearest.
    neighbour->SetCurrentPosition(PuzzleSlider::GetNearestPositionOnPath(&bar, neighbour->Path, bar.Position()));
    OnMoveSlider.Raise(neighbour);
}

void SpringItem::HandleMoveEnd(Ref<PuzzleSlider> /*slider*/) {
    if (DragStarted) {
        for (const Ref<PuzzleSlider>& neighbour : NearSliders) {
            if (neighbour) neighbour->AlignObjectToGrid();
        }
    }
    // Cleared so that a later snap or reset of this bar does not push the others.
    DragStarted = false;
}

} // namespace QV1
