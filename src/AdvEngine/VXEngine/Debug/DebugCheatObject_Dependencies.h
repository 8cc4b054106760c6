#pragma once

#include "AdvEngine/VXEngine/Debug/DebugCheatObject.h"

namespace Adv {
class advAction;
}

namespace VX {

class RootObject;

/// With the dependencies cheat: lists the actions of other scenes that the current level waits for, with the game
/// paused, and marks one executed on a click.
class DebugCheatObject_Dependencies : public DebugCheatObject {
public:
    DebugCheatObject_Dependencies();

    static bool IsExpanded() { return *bDependenciesExpanded; }
    void Expand();
    void Collapse();
    const std::vector<Ref<Adv::advAction>>& Dependencies() const { return ActionsDependencies; }
    /// The listed actions that a click can still mark: switches, and those not executed.
    std::vector<Ref<Adv::advAction>> Offered() const;
    /// Marks the action executed, and its follow-ups too.
    static void Execute(Ref<Adv::advAction> action);

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnOverlay() override;
    void HandleLevelActivated(Ref<RootObject> level, bool bZoom);
    void Collect();
    void Consider(Ref<Adv::advAction> action, RootObject& level);

    std::vector<Ref<Adv::advAction>> ActionsDependencies;
    bool pauseRequested_ = false;

    static inline RunStatic<bool> bDependenciesExpanded{false};
};

} // namespace VX
