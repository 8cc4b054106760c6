/*
 * Lays a fixed tune, bell effects and a row of lamps over the base repeat game. The lamps keep no
 * state of their own: they are worked out again from the base's notes after activation, reset and
 * each success.
 */
#include "_AddressableAssets/Part3/Mothers/HallChime.h"

#include "AdvEngine/Minigames/RepeatTune/RepeatTuneRules.h"
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"
#include "_AddressableAssets/Part3/Mothers/ChimeBell.h"

ENGINE_TYPE(QV1::HallChime, Minigames::mgRepeateSequenceController, Tune, Tally, RightSound, WrongSound);

namespace QV1 {
namespace {

void Play(const Ref<VX::SoundComponent>& sound) {
    if (sound) sound->PlayMe();
}

} // namespace

void HallChime::SetMinigameActive(bool bActive) {
    mgRepeateSequenceController::SetMinigameActive(bActive);
    ShowTally();
}

void HallChime::RandomizeNotes() {
    if (Tune.empty()) {
        mgRepeateSequenceController::RandomizeNotes();
        return;
    }
    // A set tune replaces the random draw, and the count must follow its length: {0, 2, 1} gives
    // three notes.
    m_notes = Tune;
    m_note_count = static_cast<int32_t>(Tune.size());
}

void HallChime::Reset() {
    mgRepeateSequenceController::Reset();
    ShowTally();
}

void HallChime::OnItemPressEffect(Ref<mgRepeatSequenceItem> item) {
    if (const Ref<ChimeBell> bell = item.As<ChimeBell>()) bell->Ring();
}

void HallChime::OnErrorEffect() { Play(WrongSound); }

void HallChime::OnSuccessEffect() {
    Play(RightSound);
    ShowTally();
}

void HallChime::ShowTally() {
    const int32_t lit = RepeatTuneRules::RepeatedPasses(m_max_notes, m_notes.size());
    // With lit at 2 and four lamps, 0 and 1 go on, 2 and 3 off. An empty slot is skipped but keeps
    // its index.
    for (size_t i = 0; i < Tally.size(); ++i) {
        if (Tally[i]) Tally[i]->SetActive(static_cast<int32_t>(i) < lit);
    }
}

} // namespace QV1
