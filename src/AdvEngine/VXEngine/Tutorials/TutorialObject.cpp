/*
 * Decides whether a stage may show by combining three tests: the state of an adventure action,
 * ownership of an inventory item and the active input method. CanShow serves the general search
 * for a next stage, while CanShowForAction serves a named action event and logs what it found.
 * TutorialStage puts both questions to the template, so no instance is needed. A test that is not
 * configured passes, so a template that sets none of them can show at any time.
 */
#include "AdvEngine/VXEngine/Tutorials/TutorialObject.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"

ENGINE_ENUM(VX::TutorialActionStates, OnActionExecute, OnActionFinish, NotExecuted, Executed);
ENGINE_RECORD(VX::TutorialActionData, ActionName, ActionState, CloseByAction);
ENGINE_TYPE(VX::TutorialObject, Engine::Component, inputRestriction, UseAction, InventoryItemName, CloseByLongTap);

namespace VX {
namespace {

Ref<Adv::advAction> FindAction(const std::string& name) {
    if (name.empty()) return nullptr;
    const Ref<Adv::advActionsManager> actions = Adv::advActionsManager::GetInstance();
    return actions ? actions->GetAction(name) : nullptr;
}

// A missing inventory or an item it cannot find counts as not owned.
bool OwnsItem(const std::string& itemName) {
    const Ref<Adv::advInventoryManager> inventory = Adv::advInventoryManager::GetInstance();
    const Ref<Adv::advInventoryItem> item = inventory ? inventory->GetItem(itemName, false) : nullptr;
    return item && Adv::advInventoryManager::LoadPlayerHaveItem(item);
}

std::string_view YesNo(bool value) { return value ? "True" : "False"; }

} // namespace

bool TutorialObject::ItemCondition() const { return InventoryItemName.empty() || OwnsItem(InventoryItemName); }

bool TutorialObject::InputCondition() const { return !inputRestriction || inputRestriction->IsInputTypeActive(); }

bool TutorialObject::CanShow() {
    // When the name yields no action, the stage has no action condition here, whereas
    // CanShowForAction refuses in that case.
    if (const Ref<Adv::advAction> action = FindAction(UseAction.ActionName)) {
        switch (UseAction.ActionState) {
        case ActionStates::NotExecuted:
            if (action->GetExecuted() || !action->CanExecute()) return false;
            break;
        case ActionStates::Executed:
            if (!action->GetExecuted()) return false;
            break;
        default: return false; // Such stages show only through action events.
        }
    }
    return ItemCondition() && InputCondition();
}

bool TutorialObject::CanShowForAction(const std::string& actionName, ActionStates actionState) {
    // The empty check is needed because an empty name passed in would otherwise match a template
    // that waits for no action.
    if (UseAction.ActionName.empty() || UseAction.ActionName != actionName || UseAction.ActionState != actionState)
        return false;
    const Ref<Adv::advAction> action = FindAction(actionName);
    if (!action) return false;
    const bool executed = action->GetExecuted();
    const bool canExecute = action->CanExecute();
    bool stateHolds = false;
    // Event states and lasting states share their tests. For an action that has executed and
    // cannot execute again, OnActionFinish and Executed hold, while OnActionExecute and
    // NotExecuted do not.
    switch (actionState) {
    case ActionStates::OnActionFinish:
    case ActionStates::Executed: stateHolds = executed; break;
    case ActionStates::OnActionExecute:
    case ActionStates::NotExecuted: stateHolds = !executed && canExecute; break;
    }
    // Kept in a variable, like the action's two flags, so that the log can show each outcome even
    // when an earlier one already decides the result.
    const bool itemHolds = ItemCondition();
    const bool result = stateHolds && itemHolds && InputCondition();
    std::string entry =
        fmt::format("TutorialObject '{}' CanSow? {}\nAction {}, Available? {}, GetExecuted? {}, "
                    "CanExecute? {}",
                    Owner().Name(), YesNo(result), actionName, YesNo(stateHolds), YesNo(executed), YesNo(canExecute));
    if (!InventoryItemName.empty())
        entry += fmt::format("\nInventoryName '{}', available? {}, IsPlayerHaveItem? {}", InventoryItemName,
                             YesNo(itemHolds), YesNo(OwnsItem(InventoryItemName)));
    Log::Info(entry, this);
    return result;
}

} // namespace VX
