/*
 * Keeps a sorted list of the zones in the current level where the player can act, and plays
 * sparkle effects on them on a timer. RefreshActionHighlights rebuilds the list from the zones'
 * actions; single zones can also be added or removed. WaitAndUpdateHighlight leads to
 * UpdateHighlights, which chooses entries by priority and hands them to ActivateZoneHighlight. In
 * the in-turn kinds that method also starts the next wait, so the cycle feeds itself. The parts
 * share currentHighlight: while it is set, an in-turn kind starts no other sparkle and the
 * remaining kinds skip their pass.
 */
#include "AdvEngine/AdventureEngine/Highlights/advHighlightsController.h"

#include "AdvEngine/ActionListCore/Action.h"
#include "AdvEngine/ActionListCore/advInteraction.h"
#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/AdventureEngine/Map/advMap.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Collider3D.h"

#include <algorithm>

ENGINE_ENUM(Adv::advHighlightPeriodicity, HighPriorityAll, HighPriorityEachInTurn, All, AllInTurn);
ENGINE_TYPE(Adv::advHighlightsController, Engine::Component, highlightType, HighlightEffectSmall, HighlightEffectMiddle,
            HighlightEffectStrong);

namespace Adv {

namespace {

// Means "do not highlight". It lies above the limit of 4 in RefreshActionHighlights, and std::min
// in GetLocationPriority lets a real priority replace it.
constexpr int32_t kNoPriority = 10;
constexpr float kFirstWait = 2;
constexpr float kInTurnWait = 5;
constexpr float kRetryWait = 3;

// Empty when the object has neither kind of collider, so that the caller chooses the fallback. A
// 2D collider wins over a 3D one.
std::optional<Vec3> CentreOfColliders(const SceneObject& object) {
    if (const Ref<Collider2D> flat = object.GetComponent<Collider2D>()) return flat->WorldBounds().Center();
    if (const Ref<Collider3D> solid = object.GetComponent<Collider3D>()) return solid->WorldBounds().Center();
    return std::nullopt;
}

// The key is the zone's object name plus the suffix, so a zone on "Lamp" is saved as
// "Lamp_highlight". Adding and removing must build the same key, or a dismissed highlight would
// come back.
std::string SavedVariable(Ref<advActionMB> zone) { return zone->Owner().Name() + advHighlightsController::SavedSuffix; }

std::string SavedLocation(Ref<advActionMB> zone) {
    return zone->Action() ? zone->Action()->SceneName() : std::string();
}

} // namespace

bool PriorityComparer::operator()(const std::shared_ptr<HighlightDesc>& a,
                                  const std::shared_ptr<HighlightDesc>& b) const {
    // A missing entry comes before a present one and two missing entries are equal, which keeps
    // the strict weak ordering that std::stable_sort requires. Among present entries, priority 1
    // with index 7 comes before priority 2 with index 3.
    if (!a || !b) return !a && b;
    if (a->Priority != b->Priority) return a->Priority < b->Priority;
    return a->Index < b->Index;
}

void advHighlightsController::OnEnable() {
    advActionsManager::OnActionExecuteFinish.Add(this, &advHighlightsController::OnActionExecuteFinish);
    vxApplication::OnGamePaused.Add(this, &advHighlightsController::OnPaused);
    GameManager::OnLevelPaused.Add(this, &advHighlightsController::OnLevelPaused);
}

void advHighlightsController::OnDisable() {
    advActionsManager::OnActionExecuteFinish.Remove(this, &advHighlightsController::OnActionExecuteFinish);
    vxApplication::OnGamePaused.Remove(this, &advHighlightsController::OnPaused);
    GameManager::OnLevelPaused.Remove(this, &advHighlightsController::OnLevelPaused);
}

void advHighlightsController::OnFirstFrame() {
    RefreshActionHighlights();
    StartRoutine(WaitAndUpdateHighlight(kFirstWait));
}

bool advHighlightsController::InTurn() const {
    return highlightType == advHighlightPeriodicity::HighPriorityEachInTurn ||
           highlightType == advHighlightPeriodicity::AllInTurn;
}

// Null when there is no top object or it carries no RootObject. The list then stays empty and
// OnLevelPaused ignores the event.
Ref<RootObject> advHighlightsController::SceneRoot() const {
    const Ref<SceneObject> top = Owner().Root();
    return top ? top->GetComponent<RootObject>() : nullptr;
}

void advHighlightsController::RefreshActionHighlights() {
    // Clearing comes before the checks below, so on Expert, or in a level that is not the current
    // one, the old sparkles go and the list stays empty.
    RemoveAllHighlights();
    const Ref<GameManager> game = GameManager::Instance();
    if (!game || game->GetDifficulty() == GameManager::GameDifficulty::Expert) return;
    const Ref<RootObject> root = SceneRoot();
    if (!root || root != game->GetCurrentLevel()) return;
    // The list of visited locations covers one rebuild. Left over from the last one, it would make
    // GetLocationPriority answer 10 for every zoom seen then.
    visitedScenes.clear();

    for (const Ref<advActionMB>& zone : root->Owner().GetComponentsInChildren<advActionMB>()) {
        if (!zone || zone->ManualExecute) continue;
        const Ref<advAction> action = zone->Action();
        if (!action || action->GetExecuted() || !zone->CanExecute()) continue;
        // An ordinary action that needs an item gets no sparkle here, even when the player holds
        // the item; an important one goes on to GetActionPriority, which checks the inventory.
        if (!action->IsImportant() && action->UseItem()) continue;
        // A flagged zone takes priority 3 without the tutorial test or GetActionPriority, so it
        // ranks below the zones that earn 1 or 2.
        if (zone->HighlightSparkles) {
            AddZoneHighlight(zone, HighlightEffectSmall, 3, false);
            continue;
        }
        if (IsHintAction(zone)) continue;
        const int32_t priority = GetActionPriority(action);
        if (priority < 4) AddZoneHighlight(zone, HighlightEffectSmall, priority, false);
    }
}

// Recognises a zone whose interaction shows the tutorial panel, by the title of its steps. An
// empty step is logged and passed over, so the steps after it still count.
bool advHighlightsController::IsHintAction(Ref<advActionMB> zone) {
    const Ref<advInteraction> list = zone->Owner().GetComponent<advInteraction>();
    if (!list) return false;
    for (const Ref<Action>& step : list->actions) {
        if (!step) {
            Log::Error("advHighlightsController.IsHintAction. action == null. actionMB.Name = " + zone->Name());
            continue;
        }
        if (step->title == TutorialStepTitle) return true;
    }
    return false;
}

int32_t advHighlightsController::GetActionPriority(Ref<advAction> action) {
    // Plain moves to another scene do not sparkle; moves into a zoom go on, to be judged by what
    // the zoom holds.
    if (!action || (action->bMove() && !action->bMoveZoom())) return kNoPriority;
    const bool counts = action->IsImportant() || action->IsLowImportant();
    // Actions that run by themselves, cannot run now or need an item the player lacks are ruled
    // out. Zones with executed actions were already dropped by RefreshActionHighlights, so the
    // GetExecuted test matters for actions reached through GetLocationPriority.
    if (action->AutoExecute() || (!counts && action->GetExecuted() && !action->bZoomWindow()) ||
        !action->CanExecute() || (action->UseItem() && !advInventoryManager::LoadPlayerHaveItem(action->UseItem()))) {
        return kNoPriority;
    }
    if (action->IsImportant()) return 1;
    if (!action->bMoveZoom()) return 2;
    // A zone that opens a zoom sparkles only for an important action inside it, or inside a zoom within it.
    const Ref<advMap> map = advMap::Instance();
    const advGamePlayTest::LogicScene* zoom = map ? map->GetLocation2(action->MoveToSceneName()) : nullptr;
    // An ordinary action inside gives the location priority 2, which is turned into 10 here. An
    // important action two zooms deep gives 1 at each level, so the outer zone gets 1 as well.
    return zoom && GetLocationPriority(zoom->Name) == 1 ? 1 : kNoPriority;
}

int32_t advHighlightsController::GetLocationPriority(const std::string& location) {
    if (std::find(visitedScenes.begin(), visitedScenes.end(), location) != visitedScenes.end()) return kNoPriority;
    // Recorded before the actions are examined, because GetActionPriority calls back here for
    // nested zooms. Two zooms that lead to each other would otherwise recurse without end.
    visitedScenes.push_back(location);
    const Ref<advMap> map = advMap::Instance();
    const advGamePlayTest::LogicScene* scene = map ? map->GetLocation2(location) : nullptr;
    if (!scene) return kNoPriority;
    int32_t best = kNoPriority;
    for (const Ref<advAction>& action : scene->Actions) best = std::min(best, GetActionPriority(action));
    return best;
}

void advHighlightsController::AddZoneHighlight(Ref<advActionMB> zone, Ref<vxEffect> effect, int32_t priority,
                                               bool checkSave) {
    if (!zone) return;
    // A value above 0, written by RemoveZoneHighlight with checkSave, keeps a dismissed zone from
    // being added again.
    if (checkSave) {
        const std::string variable = SavedVariable(zone);
        const std::string location = SavedLocation(zone);
        if (Profile::IsLocalVarExist(variable, location) && Profile::LoadLocalVar<int32_t>(variable, location) > 0) {
            return;
        }
    }
    auto highlight = std::make_shared<HighlightDesc>();
    highlight->ActionMB = zone;
    highlight->EffectPrefub = effect;
    // The counter is not reset when the list is cleared, so later additions have higher indexes
    // and equal priorities stay in order of addition.
    highlight->Index = ++highlightsCounter;
    highlight->Priority = priority;
    highlights.push_back(std::move(highlight));
    std::stable_sort(highlights.begin(), highlights.end(), PriorityComparer{});
    // UpdateHighlights returns early in the all-at-once kinds while this is set. Clearing it lets
    // the next pass reach the new entry.
    if (!InTurn()) currentHighlight = nullptr;
}

void advHighlightsController::AddZoneHighlight_Small(Ref<advActionMB> zone, bool checkSave, int32_t priority) {
    AddZoneHighlight(zone, HighlightEffectSmall, priority, checkSave);
}

void advHighlightsController::AddZoneHighlight_Middle(Ref<advActionMB> zone, bool checkSave, int32_t priority) {
    AddZoneHighlight(zone, HighlightEffectMiddle, priority, checkSave);
}

void advHighlightsController::AddZoneHighlight_Strong(Ref<advActionMB> zone, bool checkSave, int32_t priority) {
    AddZoneHighlight(zone, HighlightEffectStrong, priority, checkSave);
}

void advHighlightsController::RemoveZoneHighlight(Ref<advActionMB> zone, bool checkSave) {
    if (!zone) return;
    // Saved before the search, so the dismissal is remembered even when the zone has no entry in
    // the list at the moment.
    if (checkSave) Profile::SaveLocalVar<int32_t>(SavedVariable(zone), 1, SavedLocation(zone));
    const auto found = std::find_if(highlights.begin(), highlights.end(), [&zone](const auto& highlight) {
        return highlight && highlight->ActionMB == zone;
    });
    if (found == highlights.end()) return;
    const std::shared_ptr<HighlightDesc> highlight = *found;
    // Must be read before the deactivation, which clears currentHighlight.
    const bool wasCurrent = highlight == currentHighlight;
    DeactivateZoneHighlight(highlight);
    if (wasCurrent) currentHighlight = nullptr;
    highlights.erase(std::find(highlights.begin(), highlights.end(), highlight));
    if (InTurn() && wasCurrent && !highlights.empty()) {
        // The next sparkle starts without waiting for the timer. currentHighlight is assigned
        // after the call, since ActivateZoneHighlight refuses to start anything in an in-turn kind
        // while it is set.
        ActivateZoneHighlight(highlights.front());
        currentHighlight = highlights.front();
    }
}

// The hint point of a gesture takes precedence over the collider centre; with neither, the sparkle
// goes to the world origin.
Vec3 advHighlightsController::SparklePoint(Ref<advActionMB> zone) const {
    const SceneObject& object = zone->Owner();
    if (const Ref<GestureObjectBase> gesture = object.GetComponent<GestureObjectBase>()) {
        if (gesture->HintPoint()) return gesture->HintPoint()->Position();
    }
    return CentreOfColliders(object).value_or(Vec3{0, 0, 0});
}

void advHighlightsController::ActivateZoneHighlight(std::shared_ptr<HighlightDesc> highlight) {
    // Activated stays true after the effect has played out, so an entry does not sparkle again
    // until DeactivateZoneHighlight resets it.
    if (!highlight || highlight->Activated || (currentHighlight && InTurn())) return;
    const Ref<advActionMB> zone = highlight->ActionMB;
    if (zone && zone->Owner().IsActiveInHierarchy() && highlight->EffectPrefub) {
        const Ref<vxEffect> sparkle = vxEffect::InstantiateEffect(highlight->EffectPrefub, &zone->Owner(), false, true);
        if (sparkle) {
            currentHighlight = highlight;
            highlight->Activated = true;
            highlight->Effect = sparkle;
            Vec3 point = SparklePoint(zone);
            const Ref<Camera> zoneCamera = CameraUtilities::FindObjectCamera(&zone->Owner());
            const Ref<Camera> sparkleCamera = CameraUtilities::FindObjectCamera(&sparkle->Owner());
            // The zone and the sparkle may be drawn by different cameras. Going through screen
            // coordinates puts the sparkle where the player sees the zone; if either camera is
            // missing, the world point is used as it is.
            if (zoneCamera && sparkleCamera) point = sparkleCamera->ScreenToWorld(zoneCamera->WorldToScreen(point));
            sparkle->Owner().SetPosition(point);
            StartRoutine(DestroyWhenEnded(highlight, sparkle));
        }
    }
    // Runs even when no effect was created, for example because the zone is inactive, so the cycle
    // goes on to another pick after 5 seconds.
    if (InTurn()) StartRoutine(WaitAndUpdateHighlight(kInTurnWait));
}

Routine advHighlightsController::DestroyWhenEnded(std::shared_ptr<HighlightDesc> highlight, Ref<vxEffect> effect) {
    co_await effect->WaitForAnimation();
    // The effect may have been destroyed during the wait by DeactivateZoneHighlight, hence the
    // test. The shared pointer keeps the entry alive even if it has left the list.
    if (effect) Destroy(&effect->Owner());
    // By now the entry may hold a newer effect, which must not be forgotten.
    if (highlight->Effect == effect) highlight->Effect = nullptr;
}

// The entry is taken by value because callers pass currentHighlight itself, which is cleared here
// while the entry is still in use.
void advHighlightsController::DeactivateZoneHighlight(std::shared_ptr<HighlightDesc> highlight) {
    if (!highlight || !highlight->Activated) return;
    if (currentHighlight == highlight) currentHighlight = nullptr;
    if (highlight->Effect) Destroy(&highlight->Effect->Owner());
    highlight->Effect = nullptr;
    highlight->Activated = false;
}

void advHighlightsController::RemoveAllHighlights() {
    for (const std::shared_ptr<HighlightDesc>& highlight : std::vector(highlights)) DeactivateZoneHighlight(highlight);
    currentHighlight = nullptr;
    highlights.clear();
}

void advHighlightsController::SetHighlightsVisible(bool visible) {
    for (const std::shared_ptr<HighlightDesc>& highlight : std::vector(highlights)) {
        if (visible) {
            ActivateZoneHighlight(highlight);
        } else {
            DeactivateZoneHighlight(highlight);
        }
    }
}

Routine advHighlightsController::WaitAndUpdateHighlight(float seconds) {
    co_await Seconds(seconds);
    UpdateHighlights();
}

void advHighlightsController::UpdateHighlights() {
    const Ref<GameManager> game = GameManager::Instance();
    if (highlights.empty() || !game || game->IsGameplayLocked()) {
        // With nothing to show, or gameplay locked, it tries again every 3 seconds; without this
        // the cycle would end here.
        StartRoutine(WaitAndUpdateHighlight(kRetryWait));
        return;
    }
    // The list is sorted, so the first entry holds the best priority and its group fills the
    // front. With priorities 1, 1, 2 the count is 2, and the pick is between entries 0 and 1.
    const int32_t top = highlights.front()->Priority;
    if (InTurn()) {
        // Resets the last entry, so that ActivateZoneHighlight accepts a new one; the same zone
        // may be drawn again.
        DeactivateZoneHighlight(currentHighlight);
        const auto inTopGroup = std::count_if(highlights.begin(), highlights.end(),
                                              [top](const auto& highlight) { return highlight->Priority == top; });
        ActivateZoneHighlight(highlights[static_cast<size_t>(Random::Range(0, static_cast<int>(inTopGroup)))]);
        return;
    }
    if (currentHighlight) return;
    for (const std::shared_ptr<HighlightDesc>& highlight : std::vector(highlights)) {
        // Below the top priority, the top-only kind switches each highlight over.
        const bool switched = highlightType != advHighlightPeriodicity::All && highlight->Priority != top;
        if (switched && highlight->Activated) {
            DeactivateZoneHighlight(highlight);
        } else {
            ActivateZoneHighlight(highlight);
        }
    }
}

// The rebuild starts no wait of its own; in the in-turn kinds the wait already running draws from
// the new list.
void advHighlightsController::OnActionExecuteFinish(Ref<advAction> /*action*/) { RefreshActionHighlights(); }

void advHighlightsController::OnLevelPaused(Ref<RootObject> root, bool paused) {
    if (root && root == SceneRoot()) OnPaused(paused);
}

void advHighlightsController::OnPaused(bool paused) {
    if (paused) {
        // Stops the update cycle and also the routines that destroy finished sparkles. Sparkles
        // left over are destroyed by the rebuild at unpause, after which the cycle starts afresh
        // with the 2-second wait.
        StopAllRoutines();
        return;
    }
    RefreshActionHighlights();
    StartRoutine(WaitAndUpdateHighlight(kFirstWait));
}

} // namespace Adv
