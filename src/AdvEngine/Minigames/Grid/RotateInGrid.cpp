/*
 * Turns an object by a quarter on a tap and moves the grid items it carries to their new cells.
 * The tap starts a routine that hangs the items under this object, tweens the angle, waits, hands
 * them back and then registers them on the board anew. IsRotation keeps a second turn from
 * starting meanwhile. Enabled rotators share one list, which the static reset walks, and the angle
 * is saved per scene under a key made from the object's name.
 */
#include "AdvEngine/Minigames/Grid/RotateInGrid.h"

#include "AdvEngine/Minigames/Grid/GridController.h"
#include "AdvEngine/Minigames/Grid/GridItem.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Motion/Tween.h"

#include <algorithm>

ENGINE_TYPE(Minigames::RotateInGrid, Engine::Component, RotateTime, ItemsToRotate);

namespace Minigames {
namespace {

RunStatic<std::vector<Ref<RotateInGrid>>> rotators;
constexpr float kQuarter = 90.0f;

} // namespace

std::vector<Ref<RotateInGrid>>& RotateInGrid::Rotators() { return *rotators; }

void RotateInGrid::Reset() {
    // Walks a copy, so a rotator that joins or leaves the list during the reset does not
    // invalidate the loop.
    for (const Ref<RotateInGrid>& rotator : std::vector(Rotators())) {
        if (rotator) rotator->ResetRotation();
    }
}

void RotateInGrid::OnCreate() {
    MyClickable = Owner().GetComponent<ClickableObject>();
    // Taken before LoadNextFrame applies a saved angle; otherwise a reset would restore the saved
    // turn instead of the authored one.
    InitRotation = Owner().LocalRotation();
}

void RotateInGrid::OnEnable() {
    if (std::ranges::find(Rotators(), Ref<RotateInGrid>(this)) == Rotators().end()) Rotators().push_back(this);
    if (MyClickable) MyClickable->OnClickedHandlers.push_back(this);
}

void RotateInGrid::OnDisable() {
    std::erase(Rotators(), Ref<RotateInGrid>(this));
    if (MyClickable) std::erase(MyClickable->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
}

void RotateInGrid::OnFirstFrame() { StartRoutine(LoadNextFrame()); }

Routine RotateInGrid::LoadNextFrame() {
    co_await NextFrame();
    Load();
}

bool RotateInGrid::ClickedHandler(Ref<ClickableObject> /*obj*/) {
    if (!IsRotation) StartRoutine(Turn());
    return true;
}

Routine RotateInGrid::Turn() {
    IsRotation = true;
    SceneObject& self = Owner();
    Ref<SceneObject> parent;
    for (const Ref<GridItem>& item : ItemsToRotate) {
        if (!item) continue;
        // One parent is remembered for all, the last item's, so the carried items are expected to
        // share it.
        parent = item->Owner().Parent();
        item->Owner().SetParent(&self, Keep::WorldPose);
    }
    const Vec3 angles = self.LocalEulerAngles();
    // A turn takes 90 degrees off z: from 0 it goes to -90, which is saved as 270.
    Tweens::Rotate(&self, {angles.x, angles.y, angles.z - kQuarter}, RotateTime, Space::Local);
    co_await Seconds(RotateTime);
    for (const Ref<GridItem>& item : ItemsToRotate) {
        // Keeping the world pose leaves the item where the turn carried it; SettleItems reads its
        // cell from that position.
        if (item) item->Owner().SetParent(parent, Keep::WorldPose);
    }
    const Ref<GridController> board = SettleItems();
    Save();
    if (board) board->ItemsMoved();
    IsRotation = false;
}

Ref<GridController> RotateInGrid::SettleItems() {
    Ref<GridController> board;
    // All old cells are freed before any item is placed. In a ring of four, each item lands on the
    // cell its neighbour held, so removing and placing one by one would meet cells still taken.
    for (const Ref<GridItem>& item : ItemsToRotate) {
        if (!item || !item->controller) continue;
        board = item->controller;
        board->RemoveItemFromGrid(item, false);
        item->bInGrid = false;
    }
    for (const Ref<GridItem>& item : ItemsToRotate) {
        if (!item || !item->controller) continue;
        int x = 0;
        int y = 0;
        // An item whose position gives no cell stays out of the grid, and its position is not
        // saved.
        if (!item->GetGridPosition(x, y, item->Owner().Position(), item->controller)) continue;
        // On the board before its move is told, so that the win test sees it there.
        item->bInGrid = true;
        item->controller->PlaceItemToGrid(item, x, y, true);
        item->SavePosition();
    }
    return board;
}

const std::string& RotateInGrid::SceneName() {
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

void RotateInGrid::ResetRotation() {
    Profile::DeleteLocalVar(AngleKey(), SceneName());
    Owner().SetLocalRotation(InitRotation);
}

bool RotateInGrid::Load() {
    if (!Profile::IsLocalVarExist(AngleKey(), SceneName())) return false;
    const Vec3 angles = Owner().LocalEulerAngles();
    Owner().SetLocalEulerAngles({angles.x, angles.y, Profile::LoadLocalVar<float>(AngleKey(), SceneName())});
    return true;
}

void RotateInGrid::Save() { Profile::SaveLocalVar(AngleKey(), Owner().LocalAngle(), SceneName()); }

} // namespace Minigames
