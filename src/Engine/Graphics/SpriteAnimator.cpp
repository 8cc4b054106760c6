/*
 * Steps sprite clips by elapsed time and puts the current frame on the sprite renderer of the same
 * object. Enabling an animator enters it in a shared list, which AdvanceAll walks; disabling takes
 * it out. Changes of frame end in Show, which does nothing without a clip, a frame or a renderer.
 */
#include "Engine/Graphics/SpriteAnimator.h"

#include "Engine/Core/Declare.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scenes/SceneObject.h"

#include <fmt/format.h>

ENGINE_TYPE(Engine::SpriteClip, Engine::Asset, Frames, FramesPerSecond, Loop);
ENGINE_TYPE(Engine::SpriteAnimator, Engine::Component, Clips, DefaultClip, PlayOnStart, OnCompleted, Play, Stop, Rewind,
            JumpToLast);

namespace Engine {
namespace {

RunStatic<std::vector<Ref<SpriteAnimator>>> running;

} // namespace

void SpriteAnimator::Play() {
    // A clip chosen earlier stays; the default, then the first of Clips, is used only when there
    // is none. PlayClip with a null clip therefore plays the default.
    if (!clip_) clip_ = DefaultClip ? DefaultClip : Clips.empty() ? nullptr : Clips.front();
    frame_ = 0;
    elapsed_ = 0;
    playing_ = clip_ != nullptr;
    Show();
}

void SpriteAnimator::PlayClip(std::string_view clipName) {
    const auto found =
        std::ranges::find_if(Clips, [&](Ref<SpriteClip> clip) { return clip && clip->Name() == clipName; });
    if (found == Clips.end()) {
        Log::Error(fmt::format("There is no sprite clip \"{}\"", clipName), this);
        return;
    }
    PlayClip(*found);
}

void SpriteAnimator::PlayClip(Ref<SpriteClip> clip) {
    clip_ = clip;
    Play();
}

void SpriteAnimator::Stop() { playing_ = false; }

void SpriteAnimator::Rewind() {
    frame_ = 0;
    elapsed_ = 0;
    Show();
}

void SpriteAnimator::JumpToLast() {
    // Without a clip this passes -1, which is clamped to 0.
    SetFrameIndex(FrameCount() - 1);
    playing_ = false;
}

void SpriteAnimator::SetFrameIndex(int index) {
    // The inner max keeps the upper bound from falling below 0, as std::clamp requires.
    frame_ = std::clamp(index, 0, std::max(FrameCount() - 1, 0));
    elapsed_ = 0;
    Show();
}

int SpriteAnimator::FrameCount() const { return clip_ ? static_cast<int>(clip_->Frames.size()) : 0; }

float SpriteAnimator::Rate() const { return rate_.value_or(clip_ ? clip_->FramesPerSecond : 0); }

void SpriteAnimator::AdvanceAll(float seconds) {
    // Over a copy, since a completion may start or stop animators.
    const std::vector<Ref<SpriteAnimator>> animators = *running;
    for (const Ref<SpriteAnimator> animator : animators) {
        // The check is made at each turn, so an animator disabled earlier in this pass is skipped;
        // one enabled during it waits for the next.
        if (animator && animator->IsActiveAndEnabled()) Guard(animator, [&] { animator->Advance(seconds); });
    }
}

void SpriteAnimator::OnEnable() {
    running->push_back(this);
    // PlayOnStart counts for the first enabling only; later ones resume from the kept frame and
    // time.
    if (started_) return;
    started_ = true;
    if (PlayOnStart) Play();
}

void SpriteAnimator::OnDisable() { std::erase(*running, Ref<SpriteAnimator>(this)); }

void SpriteAnimator::Advance(float seconds) {
    const float rate = Rate();
    const int count = FrameCount();
    if (!playing_ || rate <= 0 || count == 0) return;
    elapsed_ += seconds;
    const float frameTime = 1 / rate;
    // One call may pass several frames: at 10 per second, 0.25 seconds pass two and leave 0.05.
    // The small tolerance lets a step that rounding left just short still count.
    while (playing_ && elapsed_ >= frameTime - 1e-5f) {
        elapsed_ -= frameTime;
        if (frame_ + 1 < count) {
            ++frame_;
        } else if (clip_->Loop) {
            frame_ = 0;
        } else {
            // Settled before the event is raised, so a handler that calls Play is not undone
            // afterwards.
            playing_ = false;
            elapsed_ = 0;
            OnCompleted.Raise();
        }
    }
    Show();
}

void SpriteAnimator::Show() const {
    if (!clip_ || frame_ >= FrameCount()) return;
    if (const Ref<SpriteRenderer> renderer = Owner().GetComponent<SpriteRenderer>()) {
        renderer->SetSprite(clip_->Frames[frame_]);
    }
}

} // namespace Engine
