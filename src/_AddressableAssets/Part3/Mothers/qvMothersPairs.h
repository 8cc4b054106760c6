#pragma once

#include "AdvEngine/Minigames/Pairs/mgMatchingPairsController.h"

#include <unordered_map>

namespace Adv {
class advActionMB;
}

namespace VX {
class vxEffect;
}

namespace QV1 {

/// The flacons of the apothecary's shelves, paired by what they hold: an opened flacon is lifted into an effect of its
/// own and set back at its place on the shelf when it closes. Completing the shelves, or skipping them, runs
/// FinishAction.
class qvMothersPairs : public mgMatchingPairsController {
public:
    Ref<Adv::advActionMB> FinishAction;
    /// Played around a flacon once it is open, for as long as it stays open.
    Ref<VX::vxEffect> effectOpenPrefab;
    /// Where each flacon stands on its shelf, as first found.
    std::unordered_map<Ref<SceneObject>, Vec3> cashePositions;

    /// Runs FinishAction, then the skip effect.
    Wait OnSkip() override;
    /// Sets the two flacons to be compared back on their places first, so that a pair completes where it stands.
    void checkItems() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckGameCompleted(Ref<mgPairsController> controller);
    void OnFlaconOpen(Ref<mgPair> card);
    void OnFlaconClose(Ref<mgPair> card);
    void RunFinishAction();
};

} // namespace QV1
