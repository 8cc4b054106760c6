/*
 * Takes one knight of a repeat-the-tune game through getting up, turning with its note and
 * closing. Each phase has its own scene object, and the code switches these on and off;
 * current_state holds 1 for getting up, 2 for a turn and 3 for the win. The phases run as routines
 * that can overlap, so they test bWin, current_state or the get-up flags again after their waits.
 * The win sequence does not begin until bGetUpCompleted is set.
 */
#include "_AddressableAssets/Part3/Mothers/mgMusicBoxItem.h"

#include "AdvEngine/Minigames/RepeatTune/mgRepeateSequenceController.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"
#include "Engine/Graphics/SpriteAnimator.h"

#include <algorithm>

ENGINE_TYPE(QV1::mgMusicBoxItem, Minigames::mgRepeatSequenceItem, begin_state, close_state, active_state,
            begin_state_animation, close_state_animation, active_state_animation, Note);

namespace QV1 {
namespace {

void Show(const Ref<SceneObject>& object, bool bShow) {
    if (object) object->SetActive(bShow);
}

Ref<SpriteAnimator> AnimatorOf(const Ref<SceneObject>& object) {
    // Switched-off objects are searched too, because the animations stay off until they are
    // played.
    return object ? object->GetComponentInChildren<SpriteAnimator>(Inactive::Include) : nullptr;
}

/// Switches an animation's object on and plays its clip from the first frame.
void PlayAnimation(const Ref<SceneObject>& object) {
    if (!object) return;
    object->SetActive(true);
    if (const Ref<SpriteAnimator> animator = AnimatorOf(object)) animator->Play();
}

/// Until the animation has shown its last frame; a frame when it has no animator.
Wait AnimationEnd(const Ref<SceneObject>& object) {
    const Ref<SpriteAnimator> animator = AnimatorOf(object);
    if (!animator) return NextFrame();
    // An animator that is gone or switched off also ends the wait; otherwise a routine would hang
    // when another phase hides its animation.
    return Until([animator] { return !animator || !animator->IsActiveAndEnabled() || !animator->IsPlaying(); });
}

} // namespace

Ref<VX::ClickableObject> mgMusicBoxItem::Clickable() const {
    return active_state ? active_state->GetComponent<VX::ClickableObject>() : nullptr;
}

void mgMusicBoxItem::Initialize() {
    // Every activation starts over: a knight left standing by the last one must stand up again.
    bGetUpStarted = false;
    bGetUpCompleted = false;
    Show(begin_state, true);
    for (const Ref<SceneObject>& state :
         {close_state, active_state, begin_state_animation, close_state_animation, active_state_animation}) {
        Show(state, false);
    }
}

void mgMusicBoxItem::playGetUpAnimation(float delay) {
    current_state = 1;
    // No taps while the knight is still down; CheckGetUpComplete switches them on again.
    if (const Ref<VX::ClickableObject> clickable = Clickable()) clickable->SetEnabled(false);
    StartRoutine(GetUp(delay));
}

Routine mgMusicBoxItem::GetUp(float delay) {
    co_await Seconds(delay);
    // Of two get-ups waiting on their delays, the first to wake plays and the other stops here.
    if (bGetUpStarted) co_return;
    bGetUpStarted = true;
    Show(begin_state, false);
    PlayAnimation(begin_state_animation);
    co_await AnimationEnd(begin_state_animation);
    CheckGetUpComplete();
}

void mgMusicBoxItem::CheckGetUpComplete() {
    if (!bGetUpStarted) return;
    // If a turn or a win has taken over during the animation, the pictures are left to it and only
    // the completion is noted.
    if (current_state == 1) {
        Show(begin_state_animation, false);
        Show(active_state, true);
        if (const Ref<VX::ClickableObject> clickable = Clickable()) {
            clickable->SetEnabled(true);
            const Ref<IClickableObjectClickHandler> self(this);
            // Once only: the knight stands up again at every activation.
            if (std::ranges::find(clickable->OnClickedHandlers, self) == clickable->OnClickedHandlers.end())
                clickable->OnClickedHandlers.push_back(self);
        } else {
            Log::Error("mgMusicBoxItem: the standing knight has no ClickableObject to take taps", this);
        }
    }
    bGetUpCompleted = true;
}

void mgMusicBoxItem::playTurnAnimation(float delay) {
    current_state = 2;
    if (const Ref<VX::GameManager> game = VX::GameManager::Instance()) game->LockGameplayForAWhile(1, true);
    StartRoutine(Turn(delay));
}

Routine mgMusicBoxItem::Turn(float delay) {
    if (delay > 0) co_await Seconds(delay);
    // A win declared during the delay owns the pictures, so the turn is dropped without its note.
    if (bWin) co_return;
    Show(active_state, false);
    PlayAnimation(active_state_animation);
    if (Note) Note->PlayMe();
    co_await Seconds(TurnSeconds());
    // Tested again after the clip for the same reason: a win or a new get-up may have begun while
    // it played.
    if (bWin || current_state != 2) co_return;
    // The standing knight is shown before the animation is hidden, so that there is no moment with
    // neither.
    Show(active_state, true);
    Show(active_state_animation, false);
}

// The clip's length less 0.05 seconds, so the standing picture returns just before the clip runs
// out: 20 frames at 10 a second give 1.95. A missing clip or a rate of zero or less gets a fixed
// time, which also avoids dividing by zero.
float mgMusicBoxItem::TurnSeconds() const {
    const Ref<SpriteAnimator> animator = AnimatorOf(active_state_animation);
    if (!animator) return 1;
    const Ref<SpriteClip> clip = animator->DefaultClip     ? animator->DefaultClip
                                 : animator->Clips.empty() ? nullptr
                                                           : animator->Clips.front();
    if (!clip || clip->FramesPerSecond <= 0) return 0.95f;
    return static_cast<float>(clip->Frames.size()) / clip->FramesPerSecond - 0.05f;
}

bool mgMusicBoxItem::ClickedHandler(Ref<VX::ClickableObject> /*obj*/) {
    if (!isItemEnabled) return true;
    if (bWin) return false;
    playTurnAnimation(0);
    if (controller) controller->OnClick(this);
    isClicked = true;
    return true;
}

// Plays the turn and its note without telling the controller or setting isClicked, so it does not
// count as a tap of the player.
void mgMusicBoxItem::SimulateClick() {
    if (!bWin) playTurnAnimation(0);
}

// Affects only a knight already in the win phase, which goes straight to its closed picture; in
// other phases nothing changes.
void mgMusicBoxItem::Reset() { CheckWinComplete(); }

void mgMusicBoxItem::CheckWinComplete() {
    if (current_state != 3) return;
    Show(close_state, true);
    Show(close_state_animation, false);
}

void mgMusicBoxItem::playWinAnimation(float delay) {
    // Set at once and not after the wait, so that taps are refused and waiting turns give up from
    // this moment.
    bWin = true;
    StartRoutine(WaitForGetUp(delay));
}

Routine mgMusicBoxItem::WaitForGetUp(float delay) {
    while (!bGetUpCompleted) {
        co_await NextFrame();
        // Time spent waiting for the knight to stand is taken off the delay: with a delay of 2
        // seconds and 0.5 still to go on the get-up, about 1.5 remain. A longer get-up uses the
        // delay up, and the closing follows without a pause.
        delay -= Time::Delta();
    }
    for (const Ref<SceneObject>& state :
         {begin_state, close_state, begin_state_animation, close_state_animation, active_state_animation}) {
        Show(state, false);
    }
    Show(active_state, true);
    // From here a turn still playing leaves the pictures alone, and CheckWinComplete is allowed to
    // show the closed knight.
    current_state = 3;
    if (delay > 0) co_await Seconds(delay);
    bGetUpStarted = true;
    co_await Until([this] { return bGetUpCompleted; });
    Show(active_state, false);
    Show(active_state_animation, false);
    Show(close_state, false);
    PlayAnimation(close_state_animation);
    co_await AnimationEnd(close_state_animation);
    CheckWinComplete();
}

} // namespace QV1
