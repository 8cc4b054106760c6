/*
 * Turns a pipe tile by quarter turns, keeps its angle in the profile and works out its open sides
 * for the puzzle. Creation notes the authored angle before a saved or a start turn replaces it,
 * and both skip and reset go back to that value. A tap runs Turn, which ends by saving, refreshing
 * ConnectionProperties and raising OnRotateEnd, where the controller floods the board. The flood's
 * result comes back through SetConnected, which shows or hides the water.
 */
#include "AdvEngine/Minigames/PipePuzzle/PipePuzzleItem.h"

#include "AdvEngine/Minigames/Base/HeldGameplayLock.h"
#include "AdvEngine/Minigames/PipePuzzle/PipeRules.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Motion/Tween.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

ENGINE_TYPE(Minigames::PipePuzzleItem, Engine::Component, Connectors, ConnectedItemEffectPrefab, EffectInPrefab,
            IsCheckPoint, PipePuzzleID, RotateTime, ItemMoveEffect, UseOnSkip, TargetPositionX, TargetPositionY);

namespace Minigames {
namespace {

constexpr float kQuarter = 90;

/// The angle lies a whole number of quarter turns from `from`.
bool IsQuarterTurnFrom(float angle, float from) {
    if (!std::isfinite(angle)) return false;
    // The remainder may lie near either end, so small drift both ways passes: from 0, an angle of
    // 180.3 leaves 0.3 and 179.8 leaves 89.8, while 45 is refused.
    const float off = std::fmod(std::abs(angle - from), kQuarter);
    return off < 0.5f || off > kQuarter - 0.5f;
}

} // namespace

void PipePuzzleItem::OnCreate() {
    MyClickable = Owner().GetComponent<ClickableObject>();
    // Hidden to match _connected, which begins false; SetConnected ignores an unchanged state and
    // would not hide it.
    if (!EffectInPrefab && ConnectedItemEffectPrefab) ConnectedItemEffectPrefab->SetActive(false);
    // Has to be read before Load or RandomRotate turns the tile, as Load also checks the saved
    // angle against it.
    InitRotationZ = Owner().LocalAngle();
    if (!Load()) RandomRotate();
}

void PipePuzzleItem::OnEnable() {
    if (MyClickable) MyClickable->OnClickedHandlers.push_back(this);
}

void PipePuzzleItem::OnDisable() {
    if (MyClickable) std::erase(MyClickable->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
}

const std::string& PipePuzzleItem::SceneName() {
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

// Turning.

bool PipePuzzleItem::ClickedHandler(Ref<ClickableObject> /*obj*/) {
    // A tap during a turn is dropped; a second turn would take its target from a half-turned angle
    // and end off the quarter turns.
    if (!IsRotation) StartRoutine(Turn());
    return true;
}

Routine PipePuzzleItem::Turn() {
    // A turning piece holds the game still until it has come to rest.
    HeldGameplayLock lock(&Owner(), /*bHideCursor=*/false);
    const Vec3 angles = Owner().LocalEulerAngles();
    Tweens::Rotate(&Owner(), {angles.x, angles.y, angles.z - kQuarter}, RotateTime, Space::Local);
    IsRotation = true;
    ShowEffect(ItemMoveEffect);
    co_await Seconds(RotateTime);
    lock.Release();
    // Cleared before the sides are worked out, because an off-axis connector is reported only for
    // a tile at rest. The sides in turn must be ready before the event, whose listeners flood from
    // them.
    IsRotation = false;
    Save();
    UpdateConnectionsProperties();
    if (OnRotateEnd.HasListeners()) {
        OnRotateEnd.Raise(this);
    } else {
        Log::Error("PipePuzzle Controller are not subscribed", this);
    }
}

bool PipePuzzleItem::CanTurn() const { return MyClickable && MyClickable->IsEnabled(); }

void PipePuzzleItem::SetAngle(float z) {
    // A turn still under way would carry the tile on past this.
    Tweens::Kill(Ref<SceneObject>(&Owner()));
    const Vec3 angles = Owner().LocalEulerAngles();
    Owner().SetLocalEulerAngles({angles.x, angles.y, z});
}

bool PipePuzzleItem::RandomRotate() {
    if (!CanTurn()) return false;
    // Adds to the present angle, so the tile must stand as authored: OnCreate has not turned it
    // yet, and Reset puts it back first. Three turns take an authored 90 to 360; zero turns leave
    // the tile solved.
    SetAngle(Owner().LocalAngle() + kQuarter * static_cast<float>(PipeRules::StartTurns(Owner().Name())));
    Save();
    return true;
}

void PipePuzzleItem::SetSkipRotation() {
    if (!CanTurn()) return;
    SetAngle(InitRotationZ);
    UpdateConnectionsProperties();
    Save();
}

void PipePuzzleItem::Reset() {
    // Deleted explicitly because RandomRotate saves only a tile that can turn; a fixed one ends at
    // its authored angle with no saved turn.
    Profile::DeleteLocalVar(RotateKey(), SceneName());
    SetAngle(InitRotationZ);
    RandomRotate();
    UpdateConnectionsProperties();
}

// The key is built from the object's name, so tiles of one scene need different names to keep
// separate turns.
void PipePuzzleItem::Save() { Profile::SaveLocalVar(RotateKey(), Owner().LocalAngle(), SceneName()); }

bool PipePuzzleItem::Load() {
    if (!Profile::IsLocalVarExist(RotateKey(), SceneName())) return false;
    const float saved = Profile::LoadLocalVar<float>(RotateKey(), SceneName());
    if (!IsQuarterTurnFrom(saved, InitRotationZ)) {
        Log::Error(fmt::format("PipePuzzleItem {}: the saved turn {} is no quarter turn; it starts afresh",
                               Owner().Name(), saved),
                   this);
        return false;
    }
    SetAngle(saved);
    return true;
}

// Open sides and water.

void PipePuzzleItem::UpdateConnectionsProperties() {
    ConnectionProperties = 0;
    // World positions make the bits follow the turn. Connectors at (30, 0) and (0, -30) from the
    // centre give Right and Bottom, 2 | 8 = 10; a clockwise quarter turn later they give Bottom
    // and Left, 9.
    const Vec2 centre = Owner().Position2D();
    for (const Ref<SceneObject>& connector : Connectors) {
        if (!connector) continue;
        const Vec2 offset = connector->Position2D() - centre;
        const int32_t side = PipeRules::SideOf(offset);
        ConnectionProperties |= side;
        // Half way through a turn every connector is off the axes; only a tile at rest is wrong.
        if (side != 0 || IsRotation || axesReported_) continue;
        axesReported_ = true;
        Log::Error(
            fmt::format(
                "PipePuzzleItem {}: the connector {} lies at ({:.0f}, {:.0f}) from the centre, off both axes; it "
                "opens no side",
                Owner().Name(), connector->Name(), offset.x, offset.y),
            this);
    }
}

void PipePuzzleItem::SetConnected(bool connected) {
    // Without this test a repeated true would instantiate a second look and lose the reference
    // needed to destroy the first.
    if (connected == _connected) return;
    _connected = connected;
    if (connected) {
        OnConnect();
    } else {
        OnUnconnect();
    }
}

void PipePuzzleItem::OnConnect() {
    if (!ConnectedItemEffectPrefab) return;
    if (!EffectInPrefab) {
        ConnectedItemEffectPrefab->SetActive(true);
        return;
    }
    ConnectedItemEffect = Instantiate(ConnectedItemEffectPrefab, &Owner());
    if (!ConnectedItemEffect) {
        Log::Error("Error instantiate effect for connectd item " + Owner().Name() + " from prefab!", this);
    }
}

void PipePuzzleItem::OnUnconnect() {
    if (EffectInPrefab) {
        if (const Ref<SceneObject> look = std::exchange(ConnectedItemEffect, nullptr)) Destroy(look);
        return;
    }
    if (ConnectedItemEffectPrefab) ConnectedItemEffectPrefab->SetActive(false);
}

Ref<vxEffect> PipePuzzleItem::ShowEffect(Ref<vxEffect> effect) {
    if (!effect) return nullptr;
    const Ref<vxEffect> shown =
        vxEffect::InstantiateEffect(effect, &Owner(), /*bSetPosition=*/true, /*bWorldPositionStays=*/true);
    // Destroys the instance's object only; the authored effect remains for the next turn.
    if (shown) shown->WaitForAnimationContinues(Callback<>(shown, [shown] { Destroy(&shown->Owner()); }));
    return shown;
}

} // namespace Minigames
