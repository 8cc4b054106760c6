#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace VX {

class ClickableObject;
class RootObject;

/// Keeps a location's back zones (clickables whose cursor is "Back") out of sight and reach while the HUD's Back
/// button stands in for them, unless the player keeps them in the options.
class qvBackZoneDisabler : public Component {
public:
    /// Far above any screen: out of sight and out of reach.
    static constexpr float HiddenY = 99999.0f;

    struct BackZone {
        Ref<ClickableObject> click;
        Vec3 startPos{};
    };

    std::string BackCursorName = "Back";
    /// Back zones stay visible (the option is on).
    bool bStateActive = false;

    /// The zones among `clickables` (every active clickable loaded when empty) whose cursor is named `cursorName`.
    static std::vector<Ref<ClickableObject>> FindBackZones(const std::string& cursorName,
                                                           const std::vector<Ref<ClickableObject>>* clickables);

    void SetBackZones(const std::vector<Ref<ClickableObject>>& clickables);
    /// Hides or restores the recorded zones; `reset` restores them all. Nothing without a Back button.
    void UpdateState(bool reset);
    void SetNewState(bool active) { bStateActive = active; }
    const std::vector<BackZone>& GetBackZones() const { return mBackZones; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HandleLevelActivated(Ref<RootObject> level, bool zoom);
    void HandleStateChange(bool on);
    bool CorrectHintPosition(Ref<SceneObject> zone, Vec3& position) const;

    std::vector<BackZone> mBackZones;
};

} // namespace VX
