#pragma once

#include "AdvEngine/VXEngine/Input/ClickableObject.h"

#include <string>
#include <vector>

namespace VX {
class vxEffect;
}

namespace Minigames {

class Switch;

using SwitchStateChangedHandler = Callback<Ref<Switch>>;

/// A tappable switch of two or more states, each shown by an object of its own. A tap advances it to its next state
/// and pushes its dependent switches one state on. In its right state it is parked (no taps, no pushes) unless
/// CanSwitchRightValue. Its state is saved under its object's name, in its scene.
class Switch : public Component, public VX::IClickableObjectClickHandler {
public:
    using SwitchStateChangedHandler = Minigames::SwitchStateChangedHandler;

    /// Moved to a state other than its right one.
    Event<Ref<Switch>> OnSwitchStateChanged;
    /// Moved to its right state.
    Event<Ref<Switch>> OnSwitchRightState;
    /// As authored, -1 starts in a random state that is never the right one.
    int32_t CurrentState = -1;
    /// -1: none.
    int32_t RightState = -1;
    /// A number the switch carries, for boards that add them up.
    int32_t Value = 0;
    /// A switch in its right state still takes taps and pushes.
    bool CanSwitchRightValue = false;
    /// The switch counts for the win.
    bool RightStateCheck = true;
    /// One object per state, in state order.
    std::vector<Ref<SceneObject>> SwitchStates;
    /// Pushed one state on each time this switch moves.
    std::vector<Ref<Switch>> DependendantSwitches;
    /// Push the dependents also when this switch reaches its right state.
    bool AlwaysChangeDepSwitches = false;
    Ref<VX::vxEffect> OnSwitchEffect;
    Ref<VX::vxEffect> OnRightValueEffect;
    /// The new state shows only once the effect has ended.
    bool SwitchAfterEffect = false;
    /// Every state object is hidden until the new state shows.
    bool DisableWhileSwitch = false;

    /// Taken at creation: the own clickable, the scene whose location holds the saved state, the authored state.
    Ref<VX::ClickableObject> clickable;
    std::string SceneName;
    int32_t InitState = -1;

    bool IsInRightState() const { return CurrentState == RightState; }

    /// A tap: the next state, unforced. Always consumes the tap.
    bool ClickedHandler(Ref<VX::ClickableObject> obj) override;
    /// The reaction to reaching the right state, and to reaching any other.
    virtual void OnRightState();
    virtual void OnSwitchState();
    /// Back to the authored start (a new random one for -1), shown and saved.
    virtual void Reset();

    /// To the next state, and to the first after the last.
    void SwitchState(bool force);
    void SetState(int32_t state, bool force);
    /// Moves to `state` and reacts, unless it is the current one or the switch is parked and not forced; saved.
    void ChangeCurrentState(int32_t state, bool force);
    /// Straight into the right state, shown and saved: no event, effect, enabling or dependent.
    void SetRightState();
    /// Takes taps while `bEnabled`, except when parked. Not the component's own switch, which is
    /// Component::SetEnabled.
    void SetEnabled(bool bEnabled);
    void RandomizeState();
    /// Shows the object of the current state alone.
    void SwitchVisualStates();
    int32_t StateCount() const { return static_cast<int32_t>(SwitchStates.size()); }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    std::string SaveKey() const;
    void Save();
    /// Reports authored or saved data that the rules cannot play.
    void CheckData();
    /// Pushes each dependent one state on, unforced; a chain nested too deep stops for the rest of the tap.
    void ChangeDependants();
    /// The visible part of a reaction: hiding, the effect, and the new state.
    void ShowChange(Ref<VX::vxEffect> effect);
    void HideVisualStates();
};

} // namespace Minigames
