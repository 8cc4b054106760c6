#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace VX {
class RootObject;
class TimeCounter;
class vxEffect;
} // namespace VX

namespace Adv {

class advAction;
class advHOZoom;

/// The state of a hidden-object stage; controllers only ever set Started and Finished.
enum class HOState { None = 0, Waiting = 1, CanStart = 2, Started = 3, Finished = 4 };

/// The common base of the hidden-object stage controllers: the stage state, the registry of live controllers that
/// hints walk, the close-ups inside the scene, the time counter and the hint-used flag.
class advHOControllerBase : public Component {
public:
    using GameStateChangedHandler = Callback<Ref<advHOControllerBase>>;
    /// The target of a hint, the object to drag onto it (or none) and the move flag.
    using HintHandler = Callback<Ref<SceneObject>, Ref<SceneObject>, bool>;

    /// Raised after every state change.
    Event<Ref<advHOControllerBase>> OnGameStateChanged;
    /// The hint of this controller; then the same for every listener.
    Event<Ref<SceneObject>, Ref<SceneObject>, bool> OnHint;
    static inline StaticEvent<Ref<SceneObject>, Ref<SceneObject>, bool> OnHintBroadcast;

    /// Carries a found item to its label or slot.
    Ref<vxEffect> ItemFindEffectPrefab;
    int ItemSortingLayerIDDuringEffect = 0;
    std::vector<Ref<advHOZoom>> AllZooms;
    Ref<TimeCounter> mTimeCounter;

    HOState State() const { return state; }
    void ChangeState(HOState newState);
    const std::string& SceneName() const;
    Ref<RootObject> CurrentRoot() const;

    /// Every live controller, in creation order.
    static const std::vector<Ref<advHOControllerBase>>& GetHOControlles() { return *advHOControllerBaseList; }
    Ref<TimeCounter> GetTimer() const { return mTimeCounter; }

    /// Starts the stage: Started, zoom contents answer while paused, the controller's own start, the timer.
    void StartHO();
    /// A hint was used since this controller was loaded.
    bool HintUsedNow() const { return bHintUsedNow; }
    /// The profile's local flag of the object's name and "_HintUsed_"; writing also marks HintUsedNow.
    bool HintUsed() const;
    void SetHintUsed(bool used = true);
    /// Marks the hint used (outside tutorials and unattended play) and, with a target, raises both hint events.
    void HintEvent(Ref<SceneObject> item, Ref<SceneObject> inventoryItem, bool bMove);

    bool IsOpenedZoom() const { return bool(GetOpenedZoom()); }
    /// The first zoom of AllZooms whose object is active.
    Ref<advHOZoom> GetOpenedZoom() const;
    void ShowZoom(Ref<advHOZoom> zoom);
    void CloseZoom(Ref<advHOZoom> zoom);
    void CloseAllZooms();
    /// Waits a frame, then refreshes the items.
    Routine LateUpdateHOItems();

    virtual void HOFinish() { OnHOFinish(); }
    virtual void OnHOFinish() {}
    virtual void OnStartHO() {}
    virtual void UpdateHOItems() {}
    /// Marks the hint used and answers false: a stage with nothing to point at.
    virtual bool Hint();
    /// The developer cheat; a stage without one only logs.
    virtual void CheatUse();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void HandleActionExecuteFinish(Ref<advAction> action);
    void HandleZoomClose(Ref<advHOZoom> zoom);
    void SetRootPaused(bool paused);

    HOState state = HOState::None;
    bool bHintUsedNow = false;

private:
    mutable std::string _SceneName;
    mutable Ref<RootObject> _root;
    static inline RunStatic<std::vector<Ref<advHOControllerBase>>> advHOControllerBaseList;
};

} // namespace Adv
