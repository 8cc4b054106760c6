#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/MethodCall.h"
#include "Engine/Scenes/Component.h"

#include <memory>

namespace Engine {

class AudioMixerGroup;
class Texture;
class VideoClip;
class VideoDecoder;
class SoundVoice;

/// How the picture is fitted to the screen.
enum class VideoAspect {
    /// Pixel for pixel, centred.
    NoScaling = 0,
    /// The full height, aspect kept.
    FitVertically = 1,
    /// The full width, aspect kept.
    FitHorizontally = 2,
    /// All of the picture, aspect kept, with bars.
    FitInside = 3,
    /// The whole screen, aspect kept, cropped.
    FitOutside = 4,
    /// The whole screen, aspect lost.
    Stretch = 5,
};

/// Where the picture is drawn: behind everything or in front of it, or only into FrameTexture, for a picture in the
/// scene to show under what the scene draws over it.
enum class VideoRenderMode { CameraFarPlane, CameraNearPlane, Texture };

/// The rectangle, in pixels from the bottom left, that a picture of `picture` pixels covers on a screen of `screen`.
Rect VideoRect(VideoAspect aspect, Vec2 picture, Vec2 screen);

/// Plays a video clip with its sound. Decoding happens on a thread of its own; frames reach the picture here, on the
/// main thread, and are drawn over the screen as Aspect fits them, in the overlay pass. A damaged file raises OnError
/// once, then OnEnded.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    VideoAspect Aspect = VideoAspect::FitInside;
    VideoRenderMode RenderMode = VideoRenderMode::CameraFarPlane;
    float Volume = 1;
    bool Mute = false;
    bool Loop = false;
    bool PlayOnEnable = false;
    /// A label for the mixer.
    Ref<AudioMixerGroup> MixerGroup;

    /// The first frame is decoded: Play starts at once from here.
    AuthoredEvent<> OnPrepared;
    /// The first frame is shown.
    AuthoredEvent<> OnStarted;
    /// Played to its end (not raised by Stop), or given up after an error.
    AuthoredEvent<> OnEnded;
    /// The clip is missing or damaged. Raised once per clip, and logged.
    Event<std::string> OnError;

    Ref<VideoClip> Clip() const { return clip_; }
    /// Stops what was playing.
    void SetClip(Ref<VideoClip> clip);
    /// A video resource by name, or a file path inside the content.
    void SetClipName(std::string_view name);

    /// Starts decoding, so that a later Play starts at once.
    void Prepare();
    bool IsPrepared() const;
    /// Prepares first if need be, then plays.
    void Play();
    void Pause();
    void Stop();
    /// True from Play on, while preparing too; false once paused, stopped or ended.
    bool IsPlaying() const;
    bool IsPaused() const;

    /// Seconds into the clip.
    double Time() const { return time_; }
    /// Seconds; 0 until prepared.
    double Length() const;
    /// Pixels; zero until prepared.
    Vec2i FrameSize() const;
    /// The picture now shown, 4 bytes a pixel (RGBA), rows from the top; empty before the first frame.
    const std::vector<uint8_t>& FramePixels() const { return pixels_; }
    /// Counts the frames shown, for callers that redraw only on change.
    int64_t FrameNumber() const { return frameNumber_; }
    /// The picture now shown, as a texture; none before the first frame.
    Ref<Texture> FrameTexture() const { return texture_; }

    // Driven by the media module: moves every player on by this many seconds.
    static void AdvanceAll(double seconds);

private:
    enum class State { Idle, Preparing, Prepared, Playing, Paused, Ended };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnOverlay() override;

    void Advance(double seconds);
    void UploadFrame();
    void Open();
    void Close();
    void CheckPrepared();
    void StartPlaying();
    void ShowFrames();
    void FeedSound();
    void Fail(const std::string& error);
    void Finish();

    Ref<VideoClip> clip_;
    std::unique_ptr<VideoDecoder> decoder_;
    std::unique_ptr<SoundVoice> voice_;
    State state_ = State::Idle;
    bool playRequested_ = false;
    bool started_ = false;
    /// Opened again at the end of a looping clip.
    bool looping_ = false;
    /// An error has been reported for this clip.
    bool failed_ = false;
    double time_ = 0;
    Vec2i frameSize_;
    double length_ = 0;
    std::vector<uint8_t> pixels_;
    Ref<Texture> texture_;
    int64_t frameNumber_ = 0;
};

} // namespace Engine
