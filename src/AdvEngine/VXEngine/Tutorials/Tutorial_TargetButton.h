#pragma once

// Targets for pointers at interface buttons: only their registry and look-up are kept.

#include "AdvEngine/Game.h"

#include <vector>

namespace VX {

class Tutorial_TargetButtonPointer;

/// An interface button that a tutorial may point at, found by `id`.
class Tutorial_TargetButton : public Component {
public:
    int32_t id = 0;
    bool LimitTouchZone = false;
    Ref<Tutorial_TargetButtonPointer> Pointer;

    static const std::vector<Ref<Tutorial_TargetButton>>& TargetsList() { return *targets; }
    static Ref<Tutorial_TargetButton> GetTarget(int32_t id);
    void AllowButton(bool /*allow*/) {}

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline RunStatic<std::vector<Ref<Tutorial_TargetButton>>> targets;
};

/// A pointer at a button target; it places nothing.
class Tutorial_TargetButtonPointer : public Component {
public:
    int32_t id = 0;
    Ref<Tutorial_TargetButton> MyTarget;

    void AdjustPointerForTarget(Ref<Tutorial_TargetButton> /*target*/) {}
    /// Waits a frame, then finds the target by `id`.
    Routine InitRoutine();
};

} // namespace VX
