#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

class advInventoryItem;

enum class MoveDirectionEnum { None = 0, Forward = 1, Back = 2, Left = 3, Right = 4, Zoom = 5 };

/// One authored step of the story. Its only progress is its executed flag: the profile's local boolean named after
/// the action followed by "_executed", in the location named after its scene.
class advAction : public Engine::Asset {
public:
    /// A condition on another action, or an entry of the follow-up list.
    struct advActionDependency {
        advActionDependency() = default;
        explicit advActionDependency(Ref<advAction> action) : Action(action) {}

        /// The action's executed flag differs from `bNegative`; `sourceName` names the caller in the error.
        bool IsDependencyExecuted(const std::string& sourceName) const;
        bool GetDependencyExecuted(const std::string& sourceName) const;

        Ref<advAction> Action;
        bool bNegative = false;
    };

    /// The name of the action within its scene.
    const std::string& ActionName() const { return _name; }
    void SetActionName(std::string name);
    const std::string& SceneName() const { return _sceneName; }
    void SetSceneName(std::string sceneName) { _sceneName = std::move(sceneName); }
    const std::string& MoveToSceneName() const { return _moveToSceneName; }
    void SetMoveToSceneName(std::string sceneName) { _moveToSceneName = std::move(sceneName); }
    /// The action moves the player somewhere: its target is not "NULL".
    bool bMove() const { return _moveToSceneName != "NULL"; }
    void SetbMove(bool move);
    bool bMoveZoom() const { return _moveZoom; }
    void SetbMoveZoom(bool moveZoom) { _moveZoom = moveZoom; }
    bool bZoomWindow() const { return _ZoomWindow; }
    void SetbZoomWindow(bool zoomWindow) { _ZoomWindow = zoomWindow; }
    bool IsImportant() const { return _bImportant; }
    void SetIsImportant(bool important) { _bImportant = important; }
    bool IsLowImportant() const { return _bLowImportant; }
    void SetIsLowImportant(bool lowImportant) { _bLowImportant = lowImportant; }
    bool IsOnce() const { return _bOnce; }
    void SetIsOnce(bool once) { _bOnce = once; }
    bool AutoExecute() const { return _bAutoExecute; }
    void SetAutoExecute(bool autoExecute) { _bAutoExecute = autoExecute; }
    bool ExecuteAtStartup() const { return _bExecuteAtStart; }
    void SetExecuteAtStartup(bool atStartup) { _bExecuteAtStart = atStartup; }
    /// A switch toggles its flag on each execution; a once-only action is never a switch.
    bool IsSwitch() const { return _bSwitch && !_bOnce; }
    void SetIsSwitch(bool isSwitch) { _bSwitch = isSwitch; }
    Ref<advInventoryItem> UseItem() const { return _useItem; }
    void SetUseItem(Ref<advInventoryItem> item) { _useItem = item; }
    /// Read by the walkthrough generator: the action starts a new screen of the guide.
    bool NewWalktroughScreen() const { return _bNewWalktroughScreen; }
    void SetNewWalktroughScreen(bool newScreen) { _bNewWalktroughScreen = newScreen; }
    Ref<advInventoryItem> RecieveItem() const { return _recieveItem; }
    void SetRecieveItem(Ref<advInventoryItem> item) { _recieveItem = item; }
    const std::vector<Ref<advInventoryItem>>& RemoveItems() const { return _removeItems; }
    std::vector<Ref<advInventoryItem>>& RemoveItems() { return _removeItems; }
    MoveDirectionEnum MoveDirection() const { return _moveDirection; }
    void SetMoveDirection(MoveDirectionEnum direction) { _moveDirection = direction; }
    /// The map's location logic skips the action.
    bool NotUsed() const { return _notUsed; }
    void SetNotUsed(bool notUsed) { _notUsed = notUsed; }
    std::vector<advActionDependency>& ActionDependencies() { return _actionDependencies; }
    const std::vector<advActionDependency>& ActionDependencies() const { return _actionDependencies; }
    std::vector<advActionDependency>& ExecuteActions() { return _executeActions; }
    const std::vector<advActionDependency>& ExecuteActions() const { return _executeActions; }

    bool GetExecuted() const;
    bool IsExecuted() const { return GetExecuted(); }
    void SetExecuted(bool executed);
    /// Not a once-only action already executed, and every dependency holds.
    bool CanExecute() const { return _CanExecute(); }
    bool _CanExecute() const;
    /// Writes the flag, tells the actions manager, then runs the follow-ups depth first. A follow-up that is already
    /// running further up the chain is an authoring loop: it is logged and skipped.
    void OnExecuted();

    /// Both have a name and a scene, and these are the same texts.
    bool Equals(Ref<advAction> other) const;
    int32_t GetHashCode() const;

    bool IsFact = false;
    /// The item last dropped on the action's zone.
    Ref<advInventoryItem> UsedItem;
    bool bExecuteActions = false;
    /// How many effects still hold the action open.
    int32_t AnimationCount = 0;

private:
    void OnLoaded() override;

    std::string _name = "NewAction";
    std::string _sceneName = "UnknownScene";
    std::string _moveToSceneName = "NULL";
    bool _moveZoom = false;
    bool _ZoomWindow = false;
    bool _bImportant = true;
    bool _bLowImportant = false;
    bool _bOnce = true;
    bool _bAutoExecute = false;
    bool _bExecuteAtStart = false;
    bool _bSwitch = false;
    bool _bNewWalktroughScreen = false;
    Ref<advInventoryItem> _useItem;
    Ref<advInventoryItem> _recieveItem;
    std::vector<Ref<advInventoryItem>> _removeItems;
    MoveDirectionEnum _moveDirection = MoveDirectionEnum::None;
    bool _notUsed = false;
    std::vector<advActionDependency> _actionDependencies;
    std::vector<advActionDependency> _executeActions;
};

/// Both missing, or equal: the null-aware equality of actions.
bool SameAction(Ref<advAction> a, Ref<advAction> b);

} // namespace Adv
