/*
 * Decides whether a story action may run, and carries it out. Progress lives in the profile and
 * not in the object, so conditions on other actions read their saved flags. Execution writes the
 * flag, tells the manager and then recurses into the follow-ups, while a chain shared by the whole
 * run records which actions are still executing. OnExecuted does not test CanExecute; that is left
 * to its caller.
 */
#include "AdvEngine/AdventureEngine/Actions/advAction.h"

#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/VXEngine/Loger/DebugIt.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

ENGINE_ENUM(Adv::MoveDirectionEnum, None, Forward, Back, Left, Right, Zoom);
ENGINE_RECORD(Adv::advAction::advActionDependency, Action, bNegative);
ENGINE_TYPE(Adv::advAction, Engine::Asset, _name, _sceneName, _moveToSceneName, _moveZoom, _ZoomWindow, _bImportant,
            _bLowImportant, _bOnce, _bAutoExecute, _bExecuteAtStart, _bSwitch, _bNewWalktroughScreen, _useItem,
            _recieveItem, _removeItems, _moveDirection, _notUsed, _actionDependencies, bExecuteActions,
            _executeActions);

namespace Adv {

namespace {

std::string ExecutedName(const advAction& action) { return action.ActionName() + "_executed"; }

/// The actions whose follow-ups are being run, outermost first: a follow-up found here closes a loop.
RunStatic<std::vector<Ref<advAction>>> runningChain;

/// Keeps an action on the running chain for the length of its follow-ups, however they end.
class ChainEntry {
public:
    explicit ChainEntry(Ref<advAction> action) { runningChain->push_back(action); }
    ~ChainEntry() { runningChain->pop_back(); }
    // A copy would pop an entry it never pushed.
    ChainEntry(const ChainEntry&) = delete;
    ChainEntry& operator=(const ChainEntry&) = delete;
};

bool IsRunning(const Ref<advAction>& action) { return std::ranges::find(*runningChain, action) != runningChain->end(); }

} // namespace

// With bNegative set, the condition holds while the other action is not executed: executed true
// against bNegative true gives false. A missing action fails, which blocks the action that lists
// it.
bool advAction::advActionDependency::IsDependencyExecuted(const std::string& sourceName) const {
    if (!Action) {
        Log::Error(sourceName + ": advActionDependency.Action = null!");
        return false;
    }
    return Action->GetExecuted() != bNegative;
}

bool advAction::advActionDependency::GetDependencyExecuted(const std::string& sourceName) const {
    if (!Action) {
        Log::Error(sourceName + ": advActionDependency.Action = null");
        return false;
    }
    return Action->GetExecuted() != bNegative;
}

void advAction::OnLoaded() {
    if (Name().empty()) SetName(_name);
}

// The name is part of the profile key, so after a rename the executed flag is read from and
// written to a different variable.
void advAction::SetActionName(std::string name) {
    _name = std::move(name);
    SetName(_name);
}

// Asking for the state it already has changes nothing, so a target such as "Hall" survives
// SetbMove(true). From "NULL" the target becomes empty, which still counts as moving.
void advAction::SetbMove(bool move) {
    if (move == bMove()) return;
    _moveToSceneName = move ? "" : "NULL";
}

bool advAction::GetExecuted() const { return VX::Profile::LoadLocalVar<bool>(ExecutedName(*this), _sceneName); }

void advAction::SetExecuted(bool executed) { VX::Profile::SaveLocalVar(ExecutedName(*this), executed, _sceneName); }

bool advAction::_CanExecute() const {
    if (_bOnce && GetExecuted()) return false;
    return std::ranges::all_of(_actionDependencies, [&](const advActionDependency& dependency) {
        return dependency.IsDependencyExecuted(_name);
    });
}

void advAction::OnExecuted() {
    SetExecuted(IsSwitch() ? !GetExecuted() : true);
    // Told only after the flag is written, so code reached through this call reads the new state;
    // a switch that was on now reads off.
    if (const Ref<advActionsManager> manager = advActionsManager::GetInstance()) manager->ActionExecuted(this);
    VX::DebugIt::Log("ACTION EXECUTED: " + _name, VX::DebugIt::CONTEXT_SYSTEM, VX::EDebugImportance::Medium);
    const ChainEntry entry(this);
    for (const advActionDependency& followUp : std::vector(_executeActions)) {
        if (!followUp.Action) {
            Log::Error("advAction: ExecuteActions contains null Actions; Name: " + _name);
            continue;
        }
        // This test comes before the loop check, so a once-only action that is still running is
        // passed over silently, its flag being set already. With repeatable A and B that follow
        // each other, A runs B, and B finds A on the chain, logs it and goes on. The follow-up's
        // own dependencies are not consulted.
        if (followUp.Action->IsOnce() && followUp.Action->GetExecuted()) continue;
        if (IsRunning(followUp.Action)) {
            Log::Error("advAction: ExecuteActions loops back to " + followUp.Action->_name + "; Name: " + _name);
            continue;
        }
        followUp.Action->OnExecuted();
    }
}

// Equal actions have equal hashes; equality itself compares the texts, so colliding sums never match.
int32_t advAction::GetHashCode() const {
    const std::hash<std::string> hash;
    // Added as unsigned numbers, where overflow wraps; signed overflow would be undefined.
    return static_cast<int32_t>(static_cast<uint32_t>(hash(_name)) + static_cast<uint32_t>(hash(_sceneName)));
}

bool advAction::Equals(Ref<advAction> other) const {
    // An action without a name or scene equals nothing, not even itself.
    if (_name.empty() || _sceneName.empty() || !other) return false;
    if (other->_name.empty() || other->_sceneName.empty()) return false;
    return _name == other->_name && _sceneName == other->_sceneName;
}

bool SameAction(Ref<advAction> a, Ref<advAction> b) {
    if (!a || !b) return !a && !b;
    return a->Equals(b);
}

} // namespace Adv
