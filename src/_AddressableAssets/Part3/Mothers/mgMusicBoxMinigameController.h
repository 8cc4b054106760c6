#pragma once

#include "AdvEngine/Minigames/RepeatTune/mgRepeateSequenceController.h"

#include <string>

namespace VX {
class SoundComponent;
class vxEffect;
} // namespace VX

namespace QV1 {

/// The Mothers' music box: its lid opens, its knights stand up, and it plays a tune by turning them, a note more each
/// time the player turns them back in the same order. Three tunes, each a note longer than the one before, are
/// learned so; a counter on the box shows the length of the present one. The last tune played back, the knights bow.
class mgMusicBoxMinigameController : public Minigames::mgRepeateSequenceController {
public:
    Ref<SceneObject> cover_opened;
    Ref<SceneObject> cover_closed;
    /// Its children are the faces the counter shows: "close", "open" and the tunes' lengths ("3", "4", ...).
    Ref<SceneObject> counter;
    Ref<VX::vxEffect> numberFadeinEffect;
    Ref<VX::vxEffect> numberFadeoutEffect;
    /// The length of the first tune, and of the last.
    int32_t m_notes_start = 3;
    int32_t m_notes_end = 5;
    /// Set at the first activation, and kept.
    bool IsMinigameActive = false;
    Ref<VX::SoundComponent> RightSound;
    Ref<VX::SoundComponent> WrongSound;

    void SetMinigameActive(bool bActive) override;
    /// A tune played back whole brings the next, longer one, until the last.
    void CheckWinState() override;
    Wait Skip() override;
    Wait OnWin() override;
    void OnClick(Ref<Minigames::mgRepeatSequenceItem> /*item*/) override {}
    void OnErrorEffect() override;
    void OnSuccessEffect() override;

    /// The counter's child for a value: "close" for -1, "open" for 0, else the value's digits.
    static std::string CounterChildName(int32_t value);

private:
    void SetCounterValue(int32_t value);
    Routine DelayedSetCounterValue(int32_t value, float delay);
    Routine SwitchOffLater(Ref<SceneObject> child);
    Routine WinSequence();
    Routine SkipBeforeActivation();
    void OpenCover();
    /// Every knight, in order, with its place in the row.
    template <class Action> void ForEachKnight(Action action);

    std::string shownCounterChild_;
};

} // namespace QV1
