#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

namespace Adv {

class ActionList;
class RuntimeActionList;

/// Keeps the running action lists. It lives on the object tagged "GameEngine", which also holds the run-time list;
/// made at start-up under "(singletons)", so it exists before any zone of a scene.
class ActionListManager : public VX::SingletonMB<ActionListManager> {
public:
    static constexpr const char* GameEngineTag = "GameEngine";

    /// The manager on the object tagged "GameEngine", if there is one.
    static Ref<ActionListManager> Find();

    void AddToList(Ref<ActionList> list);
    /// Unregisters the list and resets it.
    void EndList(Ref<ActionList> list);
    bool IsListRunning(Ref<ActionList> list) const;
    /// The run-time list is running, or a running list pauses gameplay.
    bool IsGameplayBlocked() const;
    Ref<RuntimeActionList> GetRuntimeActionList() const { return runtimeActionList; }

    bool showActiveActionLists = false;
    std::vector<Ref<ActionList>> activeLists;

private:
    void OnCreate() override;
    void InnerDestroy() override;

    Ref<RuntimeActionList> runtimeActionList;
};

} // namespace Adv
