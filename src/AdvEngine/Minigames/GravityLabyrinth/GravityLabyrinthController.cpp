#include "AdvEngine/Minigames/GravityLabyrinth/GravityLabyrinthController.h"

#include "AdvEngine/Minigames/GravityLabyrinth/GravityLabyrinthItem.h"
#include "AdvEngine/Minigames/GravityLabyrinth/GravityLabyrinthPoint.h"
#include "AdvEngine/Minigames/GravityLabyrinth/GravityLabyrinthRotate.h"
#include "AdvEngine/Minigames/GravityLabyrinth/GravityLabyrinthRotateButton.h"
#include "AdvEngine/Minigames/GravityLabyrinth/GravityLabyrinthRules.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"
#include "Engine/Motion/Tween.h"

#include <fmt/format.h>

#include <algorithm>

ENGINE_TYPE(Minigames::GravityLabyrinthController, Minigames::MinigameController, Items, LabyrinthRotate, RotateButtons,
            TargetRotation, InitRotation);

namespace Minigames {
namespace {

constexpr float kWinMoveSeconds = 0.2f;

Vec3 PositiveAngles(Vec3 angles) {
    using GravityLabyrinthRules::PositiveAngle;
    return {PositiveAngle(angles.x), PositiveAngle(angles.y), PositiveAngle(angles.z)};
}

} // namespace

// Life.

void GravityLabyrinthController::OnCreate() {
    MinigameController::OnCreate();
    ReportAuthoring();
    for (const Ref<GravityLabyrinthItem>& item : Items) {
        if (item) PlaceAtStart(item);
    }
    for (const Ref<GravityLabyrinthRotateButton>& button : RotateButtons) {
        if (button) button->OnClick.Add(this, &GravityLabyrinthController::RotateButton_OnClick);
    }
    if (!LabyrinthRotate) return;
    InitRotation = PositiveAngles(LabyrinthRotate->Owner().LocalEulerAngles());
    LoadRotation();
    LabyrinthRotate->OnRotateBegin.Add(this, &GravityLabyrinthController::HandleRotateBegin);
    LabyrinthRotate->OnRotateEnd.Add(this, &GravityLabyrinthController::HandleRotateEnd);
}

void GravityLabyrinthController::OnDestroy() {
    MinigameController::OnDestroy();
    for (const Ref<GravityLabyrinthRotateButton>& button : RotateButtons) {
        if (button) button->OnClick.Remove(this, &GravityLabyrinthController::RotateButton_OnClick);
    }
    if (!LabyrinthRotate) return;
    LabyrinthRotate->OnRotateBegin.Remove(this, &GravityLabyrinthController::HandleRotateBegin);
    LabyrinthRotate->OnRotateEnd.Remove(this, &GravityLabyrinthController::HandleRotateEnd);
}

void GravityLabyrinthController::ReportAuthoring() {
    for (size_t i = 0; i < Items.size(); ++i) {
        if (!Items[i])
            Log::Error(fmt::format("GravityLabyrinthController {}: piece {} is not set", Owner().Name(), i), this);
    }
    for (const Ref<GravityLabyrinthPoint>& point :
         Owner().GetComponentsInChildren<GravityLabyrinthPoint>(Inactive::Include)) {
        // Such a point still holds a piece; the piece just never leaves it.
        if (point->NeighboringPoints.empty()) {
            Log::Error(fmt::format("GravityLabyrinthController {}: point {} has no neighbours", Owner().Name(),
                                   point->Owner().Name()),
                       point);
        }
        for (size_t i = 0; i < point->NeighboringPoints.size(); ++i) {
            if (point->NeighboringPoints[i]) continue;
            Log::Error(fmt::format("GravityLabyrinthController {}: neighbour {} of point {} is not set", Owner().Name(),
                                   i, point->Owner().Name()),
                       point);
        }
    }
}

const std::string& GravityLabyrinthController::SceneName() {
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

// Play.

void GravityLabyrinthController::SetMinigameActive(bool bActive) {
    if (LabyrinthRotate) LabyrinthRotate->SetEnabled(bActive);
    for (const Ref<GravityLabyrinthRotateButton>& button : RotateButtons) {
        if (button) button->SetEnabled(bActive);
    }
    CheckWinState();
}

void GravityLabyrinthController::CheckWinState() {
    if (!IsActive()) return;
    SetWinState(std::ranges::all_of(
        Items, [](const Ref<GravityLabyrinthItem>& item) { return !item || item->IsInTargetPosition(); }));
}

void GravityLabyrinthController::RotateButton_OnClick(Ref<GravityLabyrinthRotateButton> button) {
    if (LabyrinthRotate) LabyrinthRotate->Rotate(button->RotateStep);
}

void GravityLabyrinthController::HandleRotateBegin(Ref<GravityLabyrinthRotate> /*board*/) { isRotate = true; }

void GravityLabyrinthController::HandleRotateEnd(Ref<GravityLabyrinthRotate> /*board*/) {
    isRotate = false;
    AlignItems();
}

void GravityLabyrinthController::OnFrame() { UpdateItems(Time::Delta()); }

// Pieces later in the list see at once what earlier ones did in the same frame: the points they left, and the points
// they fall to.
void GravityLabyrinthController::UpdateItems(float seconds) {
    bool moved = false;
    for (size_t i = 0; i < Items.size(); ++i) {
        const Ref<GravityLabyrinthItem> item = Items[i];
        if (!item) continue;
        if (item->IsFalling()) {
            moved = true;
            if (!item->Fall(seconds)) continue;
            item->FallEnd();
            SaveItem(item);
            CheckWinState();
            item->HoldGameplayLock(false);
            continue;
        }
        if (isRotate) continue;
        const Ref<GravityLabyrinthPoint> lowest = item->GetFreeDownPoint();
        if (!lowest) continue;
        item->FallStart(lowest);
        item->HoldGameplayLock(true);
        moved = true;
    }
    if (moved) {
        IsFallPrev = true;
    } else if (IsFallPrev) {
        AlignItems();
        IsFallPrev = false;
    }
}

void GravityLabyrinthController::AlignItems() {
    for (const Ref<GravityLabyrinthItem>& item : Items) {
        if (item) item->Align();
    }
}

void GravityLabyrinthController::EndFall(Ref<GravityLabyrinthItem> item) {
    item->FallEnd();
    item->HoldGameplayLock(false);
}

void GravityLabyrinthController::SetItemPoint(Ref<GravityLabyrinthItem> item, Ref<GravityLabyrinthPoint> point) {
    if (!item || !point) return;
    const Ref<GravityLabyrinthPoint> old = item->CurrentPoint;
    if (old && old->CurrentItem == item) old->CurrentItem = nullptr;
    item->CurrentPoint = point;
    point->CurrentItem = item;
    item->AlignByPoint();
}

// Win, skip and reset.

Wait GravityLabyrinthController::OnWin() {
    if (LabyrinthRotate) LabyrinthRotate->SetEnabled(false);
    for (const Ref<GravityLabyrinthRotateButton>& button : RotateButtons) {
        if (button) button->SetEnabled(false);
    }
    for (const Ref<GravityLabyrinthItem>& item : Items) {
        if (!item || item->WinOffset == Vec3(0)) continue;
        if (item->IsFalling()) EndFall(item);
        Tweens::Move(&item->Owner(), item->Owner().LocalPosition() + item->WinOffset, kWinMoveSeconds, Space::Local);
        if (item->WinMoveSound) item->WinMoveSound->PlayMe();
    }
    return MinigameController::OnWin();
}

Wait GravityLabyrinthController::OnSkip() {
    if (LabyrinthRotate) LabyrinthRotate->Owner().SetLocalEulerAngles(TargetRotation);
    for (const Ref<GravityLabyrinthItem>& item : Items) {
        if (item && item->IsFalling()) EndFall(item);
    }
    for (const Ref<GravityLabyrinthItem>& item : Items) {
        if (!item || !item->TargetPoint || item->CurrentPoint == item->TargetPoint) continue;
        const Ref<GravityLabyrinthItem> occupant = item->TargetPoint->CurrentItem;
        if (occupant && occupant != item) {
            SetItemPoint(occupant, item->CurrentPoint);
            SaveItem(occupant);
        }
        SetItemPoint(item, item->TargetPoint);
        SaveItem(item);
    }
    return MinigameController::OnSkip();
}

void GravityLabyrinthController::OnResetProgress() {
    if (LabyrinthRotate) {
        DeleteRotation();
        LabyrinthRotate->Owner().SetLocalEulerAngles(InitRotation);
    }
    for (const Ref<GravityLabyrinthItem>& item : Items) {
        if (!item) continue;
        DeleteItem(item);
        SetItemPoint(item, item->InitialPoint);
    }
}

// Saved progress.

std::string GravityLabyrinthController::RotationKey() const { return LabyrinthRotate->Owner().Name() + "_rotation"; }

void GravityLabyrinthController::SaveItem(Ref<GravityLabyrinthItem> item) {
    if (item->CurrentPoint)
        Profile::SaveLocalVar(item->Owner().Name(), item->CurrentPoint->Owner().Name(), SceneName());
    SaveRotation();
}

void GravityLabyrinthController::SaveRotation() {
    if (!LabyrinthRotate) return;
    const float angle = GravityLabyrinthRules::PositiveAngle(LabyrinthRotate->Owner().LocalEulerAngles().z);
    Profile::SaveLocalVar(RotationKey(), angle, SceneName());
}

Ref<GravityLabyrinthPoint> GravityLabyrinthController::LoadItem(Ref<GravityLabyrinthItem> item) {
    const std::string& key = item->Owner().Name();
    if (!Profile::IsLocalVarExist(key, SceneName())) return nullptr;
    const std::string name = Profile::LoadLocalVar<std::string>(key, SceneName());
    for (const Ref<GravityLabyrinthPoint>& point : Owner().GetComponentsInChildren<GravityLabyrinthPoint>()) {
        if (point->Owner().Name() == name) return point;
    }
    Log::Error(
        fmt::format("GravityLabyrinthController {}: piece {} was saved on \"{}\", which is no point of the board",
                    Owner().Name(), key, name),
        this);
    return nullptr;
}

void GravityLabyrinthController::PlaceAtStart(Ref<GravityLabyrinthItem> item) {
    Ref<GravityLabyrinthPoint> point = LoadItem(item);
    // Two pieces saved on one point would both claim it: the later one starts where it was authored.
    if (point && point->CurrentItem && point->CurrentItem != item) {
        Log::Error(fmt::format("GravityLabyrinthController {}: piece {} was saved on {}, where {} lies", Owner().Name(),
                               item->Owner().Name(), point->Owner().Name(), point->CurrentItem->Owner().Name()),
                   this);
        point = nullptr;
    }
    SetItemPoint(item, point ? point : item->InitialPoint);
}

void GravityLabyrinthController::LoadRotation() {
    const std::string key = RotationKey();
    if (!Profile::IsLocalVarExist(key, SceneName())) return;
    const float angle = Profile::LoadLocalVar<float>(key, SceneName());
    // An angle no button turns to would leave the channels aslant, and the board unwinnable.
    const bool reachable = std::ranges::any_of(RotateButtons, [&](const Ref<GravityLabyrinthRotateButton>& button) {
        return button && GravityLabyrinthRules::IsBoardAngle(angle, InitRotation.z, button->RotateStep);
    });
    if (!reachable) {
        Log::Error(fmt::format("GravityLabyrinthController {}: the saved board angle {} is not one its buttons turn to",
                               Owner().Name(), angle),
                   this);
        return;
    }
    const Vec3 angles = PositiveAngles(LabyrinthRotate->Owner().LocalEulerAngles());
    LabyrinthRotate->Owner().SetLocalEulerAngles({angles.x, angles.y, angle});
}

void GravityLabyrinthController::DeleteItem(Ref<GravityLabyrinthItem> item) {
    Profile::DeleteLocalVar(item->Owner().Name(), SceneName());
}

void GravityLabyrinthController::DeleteRotation() {
    if (LabyrinthRotate) Profile::DeleteLocalVar(RotationKey(), SceneName());
}

} // namespace Minigames
