/*
 * Runs the rounds of the music box on top of the base sequence controller. Activation sets the
 * first tune's length and starts the knights' rise, CheckWinState either begins a longer tune or
 * hands over to the base, and OnWin and Skip play the remaining movements as routines.
 * m_note_count holds the length of the present tune and m_max_notes how much of it is being
 * learned, so both are set whenever a new tune begins. The counter's faces are found by child
 * name, and shownCounterChild_ tells the delayed routines which face is still wanted.
 */
#include "_AddressableAssets/Part3/Mothers/mgMusicBoxMinigameController.h"

#include "AdvEngine/Minigames/RepeatTune/RepeatTuneRules.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"
#include "_AddressableAssets/Part3/Mothers/mgMusicBoxItem.h"

ENGINE_TYPE(QV1::mgMusicBoxMinigameController, Minigames::mgRepeateSequenceController, cover_opened, cover_closed,
            counter, numberFadeinEffect, numberFadeoutEffect, m_notes_start, m_notes_end, RightSound, WrongSound);

namespace QV1 {
namespace {

void Show(const Ref<SceneObject>& object, bool bShow) {
    if (object) object->SetActive(bShow);
}

void Play(const Ref<VX::SoundComponent>& sound) {
    if (sound) sound->PlayMe();
}

/// Puts the effect on the object itself: a copy made under it, copied onto it, then thrown away.
void CreateEffect(const Ref<VX::vxEffect>& effect, const Ref<SceneObject>& target) {
    if (!effect || !target) return;
    const Ref<VX::vxEffect> made = VX::vxEffect::InstantiateEffect(effect, target, /*bSetPosition=*/false,
                                                                   /*bWorldPositionStays=*/true);
    if (!made) return;
    made->ApplyForObject(target);
    DestroyNow(&made->Owner());
}

} // namespace

// Items of another type are passed over but still use up an index. The index comes as a float so
// that callers can turn it into a delay: 1 + 0.5f * i starts the knights at 1, 1.5 and 2 seconds,
// one after another.
template <class Action> void mgMusicBoxMinigameController::ForEachKnight(Action action) {
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (const Ref<mgMusicBoxItem> knight = m_items[i].As<mgMusicBoxItem>()) action(knight, static_cast<float>(i));
    }
}

std::string mgMusicBoxMinigameController::CounterChildName(int32_t value) {
    if (value == -1) return "close";
    if (value == 0) return "open";
    return std::to_string(value);
}

void mgMusicBoxMinigameController::SetMinigameActive(bool bActive) {
    m_note_count = m_notes_start;
    // A new start learns the first tune from its first note, whatever the last start had reached.
    m_max_notes = 1;
    mgRepeateSequenceController::SetMinigameActive(bActive);
    Show(cover_closed, !bActive);
    Show(cover_opened, bActive);
    if (!bActive) {
        SetCounterValue(-1);
        return;
    }
    ForEachKnight([](const Ref<mgMusicBoxItem>& knight, float i) { knight->playGetUpAnimation(1 + 0.5f * i); });
    // The knights stand up before the first note.
    m_time_to_next = 4;
    SetCounterValue(m_note_count);
    IsMinigameActive = true;
}

void mgMusicBoxMinigameController::CheckWinState() {
    // An unfinished tune and the last tune both go to the base. With lengths from 3 to 5,
    // repeating the third note leads to a tune of 4, then one of 5, and at 5 the base decides the
    // win.
    if (!Minigames::RepeatTuneRules::IsTuneRepeated(m_notes.size(), m_max_notes) || m_note_count >= m_notes_end) {
        mgRepeateSequenceController::CheckWinState();
        return;
    }
    ++m_note_count;
    m_max_notes = 1;
    RandomizeNotes();
    BeginListen();
    // The length is copied into the routine, so the face shown after the wait is the one for this
    // tune.
    StartRoutine(DelayedSetCounterValue(m_note_count, 0.5f));
}

void mgMusicBoxMinigameController::OnErrorEffect() { Play(WrongSound); }

void mgMusicBoxMinigameController::OnSuccessEffect() { Play(RightSound); }

void mgMusicBoxMinigameController::SetCounterValue(int32_t value) {
    if (!counter) return;
    // Recorded before any face changes, because SwitchOffLater compares against it once its second
    // is over. Going from 3 to 4 lights "4" at once, while "3" stays active for its fade and is
    // switched off later. A value without a child of that name fades out whichever face is lit.
    shownCounterChild_ = CounterChildName(value);
    for (int i = 0; i < counter->ChildCount(); ++i) {
        const Ref<SceneObject> child = counter->Child(i);
        if (child->Name() == shownCounterChild_) {
            child->SetActive(true);
            CreateEffect(numberFadeinEffect, child);
        } else if (child->IsActiveSelf()) {
            CreateEffect(numberFadeoutEffect, child);
            StartRoutine(SwitchOffLater(child));
        }
    }
}

Routine mgMusicBoxMinigameController::DelayedSetCounterValue(int32_t value, float delay) {
    co_await Seconds(delay);
    SetCounterValue(value);
}

Routine mgMusicBoxMinigameController::SwitchOffLater(Ref<SceneObject> child) {
    co_await Seconds(1);
    // A face shown again within the second stays.
    if (child && child->Name() != shownCounterChild_) child->SetActive(false);
}

void mgMusicBoxMinigameController::OpenCover() {
    Show(cover_closed, false);
    Show(cover_opened, true);
}

Wait mgMusicBoxMinigameController::OnWin() { return StartRoutine(WinSequence()); }

Routine mgMusicBoxMinigameController::WinSequence() {
    // A box that was never activated has no last note to let ring, so its knights start without
    // this pause.
    if (IsMinigameActive) co_await Seconds(1.5f);
    OpenCover();
    ForEachKnight([](const Ref<mgMusicBoxItem>& knight, float i) {
        if (!knight->Owner().IsActiveSelf()) knight->Owner().SetActive(true);
        knight->playWinAnimation(1 + 0.5f * i);
    });
    // Holds back the end of the routine, and so the Wait that OnWin returns, while the staggered
    // bows play.
    co_await Seconds(4.5f);
}

Wait mgMusicBoxMinigameController::Skip() {
    if (IsMinigameActive) return mgRepeateSequenceController::Skip();
    return StartRoutine(SkipBeforeActivation());
}

Routine mgMusicBoxMinigameController::SkipBeforeActivation() {
    co_await Seconds(2);
    OpenCover();
    ForEachKnight([](const Ref<mgMusicBoxItem>& knight, float i) {
        knight->Owner().SetActive(true);
        // Laid down first, so that the rise starts from the lying pose whatever pose the knight
        // was in.
        knight->Initialize();
        knight->playGetUpAnimation(1 + 0.5f * i);
    });
    co_await Seconds(3);
}

} // namespace QV1
