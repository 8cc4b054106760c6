#pragma once

#include "AdvEngine/Minigames/Base/MinigameController.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"

#include <string>
#include <vector>

namespace VX {
class SoundComponent;
}

namespace Minigames {

/// Find the differences: each difference is a pair of tappable zones of one name, one in each picture, under parents
/// of different names. A tap on either zone finds both: they take no more taps and are saved found. Solved when no
/// zone of the set handed in can be tapped any more. The zones are handed in by whoever shows the pictures
/// (SetClickableZones), never authored here.
class mgFindDifferenceController : public MinigameController, public VX::IClickableObjectClickHandler {
public:
    /// The prefix of the saved flags, followed by the zone's name, "_" and its parent's name.
    static constexpr const char* ZONE_FINDED_SAVE_VAR = "Zone_finded_";

    /// Played once a successful tap.
    Ref<VX::SoundComponent> FoundDifferenceSound;
    /// The zones of the current set that were not found when it was handed in.
    std::vector<Ref<SceneObject>> clickable_zones;
    /// The last activation flag, for derived controllers.
    bool isEnabled = false;

    /// Stores the flag; no win test, no change to the zones.
    void SetMinigameActive(bool bActive) override { SetMinigameEnable(bActive); }
    /// While playing: solved when IsCompleted.
    void CheckWinState() override;

    /// No listed zone takes taps any more; a zone without a clickable counts as done.
    virtual bool IsCompleted();
    /// A new set: the controller leaves the zones it listed, lists those of `zones` not yet found, in order, switches
    /// their taps on and listens to them, and tests the board.
    virtual void SetClickableZones(const std::vector<Ref<SceneObject>>& zones);
    virtual void RemoveClickableZone(Ref<SceneObject> zone);
    /// Switches the clickable off, so that it takes no further taps.
    virtual void RemoveClickableZone(Ref<VX::ClickableObject> clickable);
    bool ClickedHandler(Ref<VX::ClickableObject> obj) override { return ClickHandler(obj); }
    /// Finds the tapped difference in both pictures, saves it and tests the board, whether playing or not. Always
    /// consumes the tap.
    virtual bool ClickHandler(Ref<VX::ClickableObject> obj);
    virtual void SetMinigameEnable(bool bEnabled) { isEnabled = bEnabled; }
    /// The differences still to find: the listed zones at even positions that still take taps, as the two zones of a
    /// pair are listed side by side.
    virtual int32_t GetRemainCount();

    bool IsZoneFinded(Ref<SceneObject> zone);
    void SetZoneFinded(Ref<SceneObject> zone);
    /// The saved flag's name for a zone.
    static std::string ZoneKey(const SceneObject& zone);

protected:
    void OnDestroy() override;

    void ClickSubscribe();
    void ClickUnsubscribe();
    const std::string& SceneName();

private:
    std::string _SceneName;
};

} // namespace Minigames
