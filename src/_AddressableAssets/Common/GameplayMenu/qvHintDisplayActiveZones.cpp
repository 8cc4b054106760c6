/*
 * Marks usable zones with icons for a limited time after a long touch. The touch fills a countdown
 * and, if no icons are up, ShowActiveZones goes through the current level's zones, filters them
 * and places an icon instance over each, choosing the template by cursor name. The instances are
 * held in ActiveZonesIcons, and HideActiveZones destroys them and resets the visible flag. The
 * countdown, an executed action, a pause and the component's destruction all end the display
 * through that method.
 */
#include "_AddressableAssets/Common/GameplayMenu/qvHintDisplayActiveZones.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/VXEngine/Analytics/AnalyticInPoint.h"
#include "AdvEngine/VXEngine/Analytics/OtherAnalyticsEventType.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/Cursor.h"
#include "AdvEngine/VXEngine/Input/CursorsManager.h"
#include "AdvEngine/VXEngine/Input/LongTouchObject.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"

ENGINE_TYPE(RH1::qvHintDisplayActiveZones, Engine::Component, IconsPrefabs, MyLongTouchObject);

namespace RH1 {
namespace {

constexpr const char* IconPrefix = "Icon_";

// A zone qualifies when its action can run now, is not left to manual execution, and is either
// important or a move. If it needs an item, the player must also hold it: a locked door is skipped
// until its key is in the inventory.
bool WorthMarking(const advActionMB& zone) {
    const Ref<advAction> action = zone.Action();
    if (!action || !action->CanExecute() || zone.ManualExecute) return false;
    if (!action->IsImportant() && !action->bMove()) return false;
    const Ref<advInventoryItem> needed = action->UseItem();
    return !needed || advInventoryManager::IsPlayerHaveItem(needed);
}

/// The cursor the zone shows by default: what it does with items first, then how it moves.
std::string DefaultCursorName(const advAction& action) {
    // The order decides mixed cases: an action that both uses and gives an item gets "ItemAction",
    // not "Take".
    if (action.UseItem()) return "ItemAction";
    if (action.RecieveItem()) return "Take";
    if (!action.bMove()) return "DefaultAction";
    return action.bMoveZoom() ? "Zoom" : "Forward";
}

// An empty result means the zone has no cursor, and ShowActiveZoneIcon then places no icon.
std::string CursorNameOf(const advActionMB& zone) {
    if (zone.DefaultCursor) {
        // The action must not be null here; for zones coming from ShowActiveZones, WorthMarking
        // has already checked that.
        const Ref<Cursor> cursor = CursorsManager::GetCursor(DefaultCursorName(*zone.Action()));
        return cursor ? cursor->CursorName() : std::string();
    }
    const Ref<ClickableObject> clickable = zone.Owner().GetComponent<ClickableObject>();
    const Ref<Cursor> cursor = clickable ? clickable->GetCursor() : nullptr;
    return cursor ? cursor->CursorName() : std::string();
}

/// Cancels the root's scale, and on a narrow screen squeezes the height back to the 16:9 proportion.
void FitScale(SceneObject& icon, Vec3 authoredScale, const SceneObject& root) {
    // Under a root of world scale 2, an authored scale of 1 becomes a local 0.5, so the icon keeps
    // its authored size. No component of the root's scale may be zero.
    const Vec3 rootScale = root.WorldScale();
    Vec3 scale{authoredScale.x / rootScale.x, authoredScale.y / rootScale.y, authoredScale.z / rootScale.z};
    if (!vxApplication::IsWideScreen()) {
        // The casts prevent integer division, which would give 0 for 768 / 1024. On that screen
        // the ratio is 0.75, so the height is multiplied by 0.5625 / 0.75 = 0.75.
        const float heightToWidth = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
        scale.y *= 0.5625f / heightToWidth;
    }
    icon.SetLocalScale(scale);
}

} // namespace

void qvHintDisplayActiveZones::OnCreate() {
    // A reference set in the scene wins. The lookup is done at creation because OnEnable
    // subscribes only if the reference is already there.
    if (!MyLongTouchObject) MyLongTouchObject = Owner().GetComponent<LongTouchObject>();
}

void qvHintDisplayActiveZones::OnEnable() {
    if (MyLongTouchObject) {
        MyLongTouchObject->OnLongTouchStart.Add(this, &qvHintDisplayActiveZones::HandleOnLongTouchStart);
    }
    advActionsManager::OnActionExecute.Add(this, &qvHintDisplayActiveZones::HandleOnActionExecute);
    vxApplication::OnGamePaused.Add(this, &qvHintDisplayActiveZones::HandleOnGamePaused);
    GameManager::OnLevelPaused.Add(this, &qvHintDisplayActiveZones::HandleOnLevelPaused);
}

void qvHintDisplayActiveZones::OnDisable() {
    if (MyLongTouchObject) {
        MyLongTouchObject->OnLongTouchStart.Remove(this, &qvHintDisplayActiveZones::HandleOnLongTouchStart);
    }
    advActionsManager::OnActionExecute.Remove(this, &qvHintDisplayActiveZones::HandleOnActionExecute);
    vxApplication::OnGamePaused.Remove(this, &qvHintDisplayActiveZones::HandleOnGamePaused);
    GameManager::OnLevelPaused.Remove(this, &qvHintDisplayActiveZones::HandleOnLevelPaused);
}

void qvHintDisplayActiveZones::OnFirstFrame() { ActiveZonesVisible = false; }

void qvHintDisplayActiveZones::OnDestroy() { HideActiveZones(); }

void qvHintDisplayActiveZones::OnFrame() {
    // The countdown does not run while the application is paused.
    if (!ActiveZonesVisible || vxApplication::IsPaused()) return;
    timeCounter -= Time::Delta();
    if (timeCounter <= 0) HideActiveZones();
}

void qvHintDisplayActiveZones::HandleOnLongTouchStart(Ref<LongTouchObject> /*touch*/) {
    // Each long touch refills the countdown: with 2 seconds left, the icons stay for another 5 and
    // are not rebuilt.
    timeCounter = ShowSeconds;
    if (!ActiveZonesVisible) ShowActiveZones();
    AnalyticInPoint::OutsideEvent(OtherAnalyticsEventType::AdvEvent_LongTouch, {});
}

// Does not set timeCounter. A caller other than the long touch must fill it too, or the next
// unpaused frame can hide the icons again.
void qvHintDisplayActiveZones::ShowActiveZones() {
    const Ref<TutorialsManager> tutorials = TutorialsManager::GetInstance();
    if (tutorials && tutorials->IsTutorialStarted(TutorialName)) {
        tutorials->TutorialEnd();
        tutorials->TutorialClose(false);
    }
    // Removes icons left from an earlier call. It must come before the flag is set, because it
    // resets the flag to false.
    HideActiveZones();
    // Set even if no zone ends up marked; the countdown then clears it as usual.
    ActiveZonesVisible = true;
    const Ref<GameManager> game = GameManager::Instance();
    const Ref<RootObject> level = game ? game->GetCurrentLevel() : nullptr;
    if (!level) return;
    for (const Ref<advActionMB>& zone : level->Owner().GetComponentsInChildren<advActionMB>()) {
        if (!WorthMarking(*zone)) continue;
        if (const Ref<SceneObject> icon = ShowActiveZoneIcon(zone)) ActiveZonesIcons.push_back(icon);
    }
}

Ref<SceneObject> qvHintDisplayActiveZones::ShowActiveZoneIcon(Ref<advActionMB> zone) {
    const std::string cursor = CursorNameOf(*zone);
    if (cursor.empty()) return nullptr;
    const Ref<SceneObject> prefab = GetIconPrefab(cursor);
    if (!prefab) {
        // Unlike a zone without a cursor, a cursor without a template is reported, since it means
        // IconsPrefabs lacks an entry.
        Log::Error("qvHintDisplayActiveZones:: icon prefab not finded for cursor " + cursor);
        return nullptr;
    }
    const Ref<SceneObject> zoneObject = &zone->Owner();
    const Ref<RootObject> root = ScenesLoader::GetSceneRoot(zoneObject);
    const Ref<SceneObject> icon = Instantiate(prefab);
    // Read before parenting, because keeping the world pose can change the local scale.
    const Vec3 authoredScale = icon->LocalScale();
    // A zone outside any scene root falls back to the topmost object of its own hierarchy.
    SceneObject& parent = root ? root->Owner() : *zoneObject->Root();
    icon->SetParent(&parent, Keep::WorldPose);
    FitScale(*icon, authoredScale, parent);
    icon->SetActive(true);

    Vec3 position = ClickableObject::GetHintPosition(zoneObject);
    const Ref<Camera> zoneCamera = CameraUtilities::FindObjectRenderCamera(zoneObject);
    const Ref<Camera> iconCamera = CameraUtilities::FindObjectRenderCamera(icon);
    // The zone and its icon may be drawn by different cameras, so the position goes through screen
    // coordinates, which both share. The icon keeps its own depth. If either camera is missing,
    // the zone's hint position is used unconverted.
    if (zoneCamera && iconCamera) {
        position = iconCamera->ScreenToWorld(zoneCamera->WorldToScreen(position));
        position.z = icon->Position().z;
    }
    icon->SetPosition(position);
    return icon;
}

// The match is exact and the first one wins: cursor "Zoom" finds the template named "Icon_Zoom".
// Empty list entries are skipped.
Ref<SceneObject> qvHintDisplayActiveZones::GetIconPrefab(const std::string& cursor) const {
    const std::string name = IconPrefix + cursor;
    for (const Ref<SceneObject>& prefab : IconsPrefabs) {
        if (prefab && prefab->Name() == name) return prefab;
    }
    return nullptr;
}

void qvHintDisplayActiveZones::HideActiveZones() {
    for (const Ref<SceneObject>& icon : ActiveZonesIcons) {
        // An icon may already be gone, for example together with the scene root it was parented
        // to.
        if (icon) Destroy(icon);
    }
    ActiveZonesIcons.clear();
    ActiveZonesVisible = false;
}

void qvHintDisplayActiveZones::HandleOnActionExecute(Ref<advAction> /*action*/) { HideActiveZones(); }

// The argument is ignored, so both pausing and resuming clear the icons.
void qvHintDisplayActiveZones::HandleOnGamePaused(bool /*paused*/) { HideActiveZones(); }

void qvHintDisplayActiveZones::HandleOnLevelPaused(Ref<RootObject> level, bool /*paused*/) {
    // Pauses of other levels are ignored; only the one this component belongs to counts.
    if (level && level == ScenesLoader::GetSceneRoot(&Owner())) HideActiveZones();
}

} // namespace RH1
