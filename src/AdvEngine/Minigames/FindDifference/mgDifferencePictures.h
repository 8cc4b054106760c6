#pragma once

#include "AdvEngine/Minigames/FindDifference/mgFindDifferenceController.h"

namespace Minigames {

/// Two pictures of one scene side by side. Each difference is a zone in both, of one name, a direct child of its
/// picture; the zones are handed in twin beside twin when the minigame starts. A found zone shows its child "Mark";
/// the first of Tally show as many differences as are found. A tap on a picture away from its zones only sounds.
class mgDifferencePictures : public mgFindDifferenceController {
public:
    Ref<SceneObject> FirstPicture;
    Ref<SceneObject> SecondPicture;
    /// One a difference, shown in order as they are found.
    std::vector<Ref<SceneObject>> Tally;
    /// A tap on a picture that finds nothing.
    Ref<VX::SoundComponent> MissSound;

    /// Starting, hands in the zones of both pictures and shows what was found before.
    void SetMinigameActive(bool bActive) override;
    /// A tap on a zone finds it, shown; one on a picture misses.
    bool ClickedHandler(Ref<VX::ClickableObject> obj) override;
    bool ClickHandler(Ref<VX::ClickableObject> obj) override;
    /// Shows where every difference was, saving none of them.
    Wait OnSkip() override;

    /// The zones of both pictures, each with its twin next to it; a zone without one is listed twice, so that it can
    /// still be found and counted.
    std::vector<Ref<SceneObject>> PairedZones();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowFound();
    static void ShowMark(const Ref<SceneObject>& zone, bool shown);
    bool IsPicture(const SceneObject& object) const;

    /// How many differences the zones handed in make.
    size_t differences_ = 0;
};

} // namespace Minigames
