#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scenes/Component.h"

namespace Engine {

class SpriteRenderer;

/// Frames of a sprite sheet, shown one after another.
class SpriteClip : public Asset {
public:
    std::vector<Ref<Sprite>> Frames;
    float FramesPerSecond = 12;
    bool Loop = false;
};

/// Plays sprite clips on the sprite renderer of its object, on the game clock, after OnFrame.
class SpriteAnimator : public Component {
public:
    std::vector<Ref<SpriteClip>> Clips;
    /// Played when the object is first enabled; the first clip when unset.
    Ref<SpriteClip> DefaultClip;
    bool PlayOnStart = true;
    /// Raised when a clip that does not loop has shown its last frame for its full time.
    Event<> OnCompleted;

    /// The current clip again from its first frame.
    void Play();
    /// A clip of Clips by name; an unknown name logs an error and changes nothing.
    void PlayClip(std::string_view clipName);
    void PlayClip(Ref<SpriteClip> clip);
    /// Holds the present frame.
    void Stop();
    /// Back to the first frame, keeping whether it plays.
    void Rewind();
    /// To the last frame, and stops there as if completed, but without raising OnCompleted.
    void JumpToLast();

    bool IsPlaying() const { return playing_; }
    Ref<SpriteClip> Clip() const { return clip_; }
    int FrameIndex() const { return frame_; }
    /// Clamped to the clip's frames.
    void SetFrameIndex(int index);
    int FrameCount() const;
    /// Frames per second; the clip's own until set.
    float Rate() const;
    void SetRate(float framesPerSecond) { rate_ = framesPerSecond; }

    /// Advances every enabled animator, for the picture module.
    static void AdvanceAll(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds);
    void Show() const;

    Ref<SpriteClip> clip_;
    int frame_ = 0;
    float elapsed_ = 0;
    std::optional<float> rate_;
    bool playing_ = false;
    bool started_ = false;
};

} // namespace Engine
