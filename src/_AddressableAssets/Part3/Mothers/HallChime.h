#pragma once

#include "AdvEngine/Minigames/RepeatTune/mgRepeateSequenceController.h"

#include <vector>

namespace VX {
class SoundComponent;
}

namespace QV1 {

/// The little chime of bells on the side table of the Mothers' hall: it rings the first notes of its tune, one more
/// each time they are rung back, and a row of lamps on its stand lights one by one as each pass is rung back right.
class HallChime : public mgRepeateSequenceController {
public:
    /// The chime's own tune, as indices into its bells; drawn at random when empty.
    std::vector<int32_t> Tune;
    /// A lamp for each pass of the tune, lit as the pass is rung back right.
    std::vector<Ref<SceneObject>> Tally;
    Ref<VX::SoundComponent> RightSound;
    Ref<VX::SoundComponent> WrongSound;

    void SetMinigameActive(bool bActive) override;
    void RandomizeNotes() override;
    void Reset() override;
    void OnItemPressEffect(Ref<mgRepeatSequenceItem> item) override;
    void OnErrorEffect() override;
    void OnSuccessEffect() override;

private:
    void ShowTally();
};

} // namespace QV1
