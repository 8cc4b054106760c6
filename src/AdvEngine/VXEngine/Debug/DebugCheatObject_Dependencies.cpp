/*
 * Draws a button that opens a list of actions the current level depends on but does not contain.
 * Opening asks for a pause and collects the list once; each overlay pass then draws the entries
 * that can still be marked. Closing the list, disabling or destroying the component, or activating
 * another level all go through the same collapse, which empties the list and withdraws the pause.
 * The expanded flag is static, while the list and the pause request belong to the instance.
 */
#include "AdvEngine/VXEngine/Debug/DebugCheatObject_Dependencies.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Actions/advSpriteState.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/UI/OverlayGui.h"

ENGINE_TYPE(VX::DebugCheatObject_Dependencies, VX::DebugCheatObject);

namespace VX {
namespace {

namespace Gui = UI::OverlayGui;
using Adv::advAction;

Ref<RootObject> CurrentLevel() {
    const Ref<GameManager> game = GameManager::Instance();
    return game ? game->GetCurrentLevel() : nullptr;
}

/// Whether the zone lies in the level's tree.
bool IsUnder(Adv::advActionMB& zone, RootObject& level) {
    const Ref<SceneObject> top(&level.Owner());
    // The walk starts at the zone's own object, so a zone placed on the level's root counts as
    // inside.
    for (Ref<SceneObject> at(&zone.Owner()); at; at = at->Parent()) {
        if (at == top) return true;
    }
    return false;
}

} // namespace

DebugCheatObject_Dependencies::DebugCheatObject_Dependencies() { SwitchCheatName = CheatsManager::DependenciesCheat; }

void DebugCheatObject_Dependencies::OnCreate() {
    GameManager::OnLevelActivated.Add(this, &DebugCheatObject_Dependencies::HandleLevelActivated);
}

void DebugCheatObject_Dependencies::OnDestroy() {
    GameManager::OnLevelActivated.Remove(this, &DebugCheatObject_Dependencies::HandleLevelActivated);
    // Collapsing here withdraws a pause still requested in this object's name; the base then drops
    // the cheat subscription.
    Collapse();
    DebugCheatObject::OnDestroy();
}

// An open list must not keep the game paused after its panel is disabled.
void DebugCheatObject_Dependencies::OnDisable() { Collapse(); }

// The list was collected for the level that was current when it opened, so it is dropped rather
// than shown for another.
void DebugCheatObject_Dependencies::HandleLevelActivated(Ref<RootObject> /*level*/, bool /*bZoom*/) { Collapse(); }

void DebugCheatObject_Dependencies::Expand() {
    *bDependenciesExpanded = true;
    // The flag keeps requests paired: expanding twice asks for one pause, and collapsing a closed
    // list withdraws none.
    if (!pauseRequested_) vxApplication::SetPause(this, true);
    pauseRequested_ = true;
    Collect();
}

void DebugCheatObject_Dependencies::Collapse() {
    *bDependenciesExpanded = false;
    ActionsDependencies.clear();
    if (pauseRequested_) vxApplication::SetPause(this, false);
    pauseRequested_ = false;
}

// Gathers from two sources, the actions of the level's zones and its sprite states. Inactive
// objects count too, since a hidden zone can also wait for something. With no current level the
// list stays empty.
void DebugCheatObject_Dependencies::Collect() {
    ActionsDependencies.clear();
    const Ref<RootObject> level = CurrentLevel();
    if (!level) return;
    for (const Ref<Adv::advActionMB>& zone :
         level->Owner().GetComponentsInChildren<Adv::advActionMB>(Inactive::Include)) {
        if (!zone->Action()) continue;
        for (const advAction::advActionDependency& dependency : zone->Action()->ActionDependencies()) {
            Consider(dependency.Action, *level);
        }
    }
    for (const Ref<Adv::advSpriteState>& rule :
         level->Owner().GetComponentsInChildren<Adv::advSpriteState>(Inactive::Include)) {
        for (const advAction::advActionDependency& dependency : rule->ActionDependencies()) {
            Consider(dependency.Action, *level);
        }
    }
}

// Only what the level cannot reach itself: an action with a zone of its own in this level is left out.
void DebugCheatObject_Dependencies::Consider(Ref<advAction> action, RootObject& level) {
    if (!action) return;
    // An action without a zone passes this test and is listed, as is one whose zone lies outside
    // the level's tree.
    const Ref<Adv::advActionMB> zone = Adv::advActionsManager::GetActionMB(action);
    if (zone && IsUnder(*zone, level)) return;
    // Several zones may wait for the same action; it gets one row, at the place where it was first
    // met.
    if (std::ranges::find(ActionsDependencies, action) != ActionsDependencies.end()) return;
    ActionsDependencies.push_back(action);
}

std::vector<Ref<advAction>> DebugCheatObject_Dependencies::Offered() const {
    std::vector<Ref<advAction>> offered;
    for (const Ref<advAction>& action : ActionsDependencies) {
        // A switch stays on offer after it has been executed, while any other action drops out
        // once it is marked.
        if (action && (action->IsSwitch() || !action->IsExecuted())) offered.push_back(action);
    }
    return offered;
}

// The action's own execution marks its follow-ups too.
void DebugCheatObject_Dependencies::Execute(Ref<advAction> action) {
    if (action) action->OnExecuted();
}

void DebugCheatObject_Dependencies::OnOverlay() {
    const float wide = static_cast<float>(Screen::Width());
    if (!IsExpanded()) {
        if (Gui::Button({wide - 200, 0, 200, 20}, "Show dependencies")) Expand();
        return;
    }
    if (Gui::Button({wide - 200, 0, 200, 20}, "Close dependencies")) return Collapse();
    float y = 50;
    // The loop runs over a fresh copy, so marking an action inside it does not disturb the rows;
    // the marked one is gone at the next pass.
    for (const Ref<advAction>& action : Offered()) {
        if (Gui::Button({wide - 400, y, 400, 20}, action->ActionName() + " (" + action->SceneName() + ")")) {
            Execute(action);
        }
        // Rows touch, being 20 high: the first three lie at 50, 70 and 90.
        y += 20;
    }
}

} // namespace VX
