#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// Base of every object that reacts to touch, mouse or the gamepad cursor: a priority, the hit-test switch, hover,
/// and registration with the gesture manager while enabled.
class GestureObjectBase : public Component {
public:
    /// Higher wins when several objects lie under a touch.
    int Priority() const { return priority_; }
    void SetPriority(int priority);
    /// Every hit test answers hit.
    bool DontCheckHit() const { return dontCheskHit_; }
    void SetDontCheckHit(bool dontCheck) { dontCheskHit_ = dontCheck; }
    /// Keeps working while the application or its scene is paused.
    bool WorkOnPause() const { return workOnPause_; }
    bool AllowTouchDisabledZones() const { return allowTouchDisabledZones_; }
    /// The pointer hovers the object.
    bool IsOver() const { return isOver_; }

    /// Register with the gesture manager while enabled.
    bool CanManage = true;

    /// Hover begins or ends.
    void ZoneOver(bool over);

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The default hover reaction.
    virtual void ProcessZoneOver(bool over);

private:
    int priority_ = 0;
    bool allowTouchDisabledZones_ = false;
    bool workOnPause_ = false;
    bool dontCheskHit_ = false;
    bool isOver_ = false;
};

} // namespace VX
