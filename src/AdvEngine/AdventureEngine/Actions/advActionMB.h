#pragma once

#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/DropZone.h"

namespace Engine {
class Collider2D;
}

namespace VX {
class DragableObject;
class GamepadZoneIcon;
} // namespace VX

namespace Adv {

class advAction;
class advInventoryItemVisual;

/// A scene zone bound to one action: a tap runs it, or the drop of the item it needs. It shows the right cursor over
/// itself, the use-item hint when tapped without the item, keeps its clickable on only while the action can run, and
/// runs actions by itself at start-up or as soon as they can run.
class advActionMB : public Component,
                    public IClickableObjectClickHandler,
                    public IZoneOverHandler,
                    public IDropZoneHandler {
public:
    using OnDropZoneHandler = Callback<Ref<advInventoryItemVisual>, Ref<advAction>>;
    using UnlockActionsExecute = Callback<>;

    /// Raised for an accepted drop, before the action runs.
    static inline StaticEvent<Ref<advInventoryItemVisual>, Ref<advAction>> OnDropZone;
    /// Centre of the last zone whose zoom-opening action ran; the zoom window flies out of it.
    static inline RunStatic<Vec2> ZoneCenter;

    /// Every zone from its creation to its destruction, in the order they were made.
    static const std::vector<Ref<advActionMB>>& mActionsMBList() { return *zones; }
    static const std::vector<Ref<advActionMB>>& GetActionsMBList() { return *zones; }

    Ref<advAction> Action() const { return action_; }
    /// Binding another action renames the object after it; an equal action changes nothing.
    void SetAction(Ref<advAction> action);
    /// The action's name, else the object's.
    std::string ZoneName() const;
    /// Renames the object, and the bound action when its name differs.
    void SetZoneName(const std::string& name);
    bool NeedSound() const { return _bNeedSound; }
    const std::string& _UseItemHint() const { return UseItemHint; }
    int32_t _hintCount() const { return hintCount; }
    Ref<GamepadZoneIcon> GamepadIcon() const { return _gamepadIcon; }

    // Gesture handlers.
    bool ClickedHandler(Ref<ClickableObject> clickable) override;
    bool DropHandler(Ref<DragableObject> item, Ref<DropZone> zone) override;
    bool ZoneOver(Ref<GestureObjectBase> object, bool bOver) override;
    /// A dropped item fitted no zone: the wrong-item hint and its effect at this zone.
    void OnWrongItemUse(Ref<DragableObject> dragable);

    /// Runs the action now, or once the actions manager's execution lock is let go.
    void Execute();
    /// Runs the action now, if it can run: sounds, then the action.
    void _Execute();
    /// An action is bound, the zone is not switched off for replays while one runs, and the action can run.
    bool CanExecute() const;
    /// Queues the action for its automatic run when it is due.
    void CheckAutoExecuteAction();
    /// Keeps the zone's centre when its action opens a zoom.
    void SaveActionPosition();
    /// Every dependency can run now or through its own dependencies, with the items it needs.
    bool DependencyCanExecute();
    /// Runs every dependency not yet run, depth first; not the zone's own action.
    void DependencyExecute();
    /// Shows the use-item hint; false when the zone has none.
    bool OnNeedItem();
    /// One frame later, ends the item's drag without offering it to zones.
    void DropItem(Ref<DragableObject> item);
    /// Calls back once the execution lock is let go.
    void WaitForUnlock(UnlockActionsExecute callback);
    /// The zone's own automatic run, at the end of the frame.
    Routine AutoExecuteLate();

    bool ExecuteAtStartup = false;
    bool AutoExecute = false;
    bool DefaultCursor = true;
    /// Takes neither taps nor drops; only code runs it.
    bool ManualExecute = false;
    /// Text id of the hint shown when the zone is tapped while its action needs an item.
    std::string UseItemHint;
    /// Numbered variants of that text, shown in turn.
    int32_t hintCount = 0;
    /// The item the action gives is presented with the receive-item panel.
    bool bReceiveItemWithPanel = false;
    /// In single-level mode the action cannot run.
    bool bDisableInSingleLevelMode = false;
    /// In single-level mode the action is marked executed when the zone starts.
    bool PreExecuteInSingleLevelMode = false;
    /// Zones of one group keep a tapped-up item picked up for each other.
    int32_t Group = 0;
    bool HighlightSparkles = false;

    Ref<ClickableObject> clickable;
    Ref<DropZone> drop;
    Ref<DragableObject> dropItem;
    /// Finish events are ignored while the zone's automatic run is under way.
    bool bAutoEceted = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFirstFrame() override;

    Routine SetUp();
    Routine ClearAutoExecuted();
    Routine EndDragLater(Ref<DragableObject> item);
    Routine PlayWrongItemEffect();
    void OnActionExecute(Ref<advAction> action);
    void OnActionExecuteFinish(Ref<advAction> action);
    /// Brings a dropped item back when the action it was dropped for has finished, or did not run at all.
    void ReturnDroppedItem();
    /// The zone's audio source, through the sound manager, and its sound components.
    void PlaySounds();
    Ref<Engine::Collider2D> ZoneCollider();
    /// Moves a dropped item to the centre of the zone's collider, as its own camera sees it.
    void PlaceOnZone(Ref<DragableObject> item);
    bool DependencyCanExecute(std::vector<Ref<advAction>>& visited);
    void DependencyExecute(std::vector<Ref<advAction>>& visited);

    Ref<advAction> action_;
    bool _bNeedSound = true;
    Ref<Engine::Collider2D> myCollider2D;
    Ref<GamepadZoneIcon> _gamepadIcon;
    bool subscribed_ = false;
    static inline RunStatic<std::vector<Ref<advActionMB>>> zones;
};

} // namespace Adv
