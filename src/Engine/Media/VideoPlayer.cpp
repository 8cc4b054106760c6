/*
 * Plays a clip by moving through states: Open starts a decoder, CheckPrepared polls it until the
 * first picture is there, StartPlaying begins, and ShowFrames ends in Finish or Fail once the
 * clock reaches the end of the last frame. AdvanceAll drives the enabled players. The picture is
 * chosen by time_ alone, the sum of the seconds passed in, while sound is queued as it is decoded.
 * Event handlers may call back into the player, so the state is set before an event is raised and
 * tested again before playing goes on.
 */
#include "Engine/Media/VideoPlayer.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/App.h"
#include "Engine/Core/Declare.h"
#include "Engine/Core/Lists.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Graphics/Overlay.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Media/AudioLabels.h"
#include "Engine/Media/SoundVoice.h"
#include "Engine/Media/VideoClip.h"
#include "Engine/Media/VideoDecoder.h"

#include <fmt/format.h>

ENGINE_ENUM(Engine::VideoAspect, NoScaling, FitVertically, FitHorizontally, FitInside, FitOutside, Stretch);
ENGINE_ENUM(Engine::VideoRenderMode, CameraFarPlane, CameraNearPlane, Texture);
ENGINE_TYPE(Engine::VideoPlayer, Engine::Component, Aspect, RenderMode, Volume, Mute, Loop, PlayOnEnable, MixerGroup,
            OnPrepared, OnStarted, OnEnded, clip_, Prepare, Play, Pause, Stop);

namespace Engine {
namespace {

/// Enabled players of active objects.
RunStatic<std::vector<Ref<VideoPlayer>>> activePlayers;

/// On the fixed clock the main thread waits this long at most for a frame that is due, so that a run repeats.
constexpr double kMostWait = 10;

bool FixedClock() { return App::Options().fixedClock; }

} // namespace

// A 1920x1080 picture on a 1280x1024 screen has scales of about 0.667 and 0.948: FitInside takes
// the smaller and gives 1280x720, FitOutside the larger and gives about 1820x1024, cut off at both
// sides. An empty picture returns early, before the division.
Rect VideoRect(VideoAspect aspect, Vec2 picture, Vec2 screen) {
    if (picture.x <= 0 || picture.y <= 0) return {};
    const Vec2 scales = screen / picture;
    Vec2 size = picture;
    switch (aspect) {
    case VideoAspect::NoScaling: break;
    case VideoAspect::FitVertically: size = picture * scales.y; break;
    case VideoAspect::FitHorizontally: size = picture * scales.x; break;
    case VideoAspect::FitInside: size = picture * std::min(scales.x, scales.y); break;
    case VideoAspect::FitOutside: size = picture * std::max(scales.x, scales.y); break;
    case VideoAspect::Stretch: size = screen; break;
    }
    return Rect::FromCenter(screen / 2.0f, size);
}

// Defined here, where VideoDecoder and SoundVoice are complete types; the header only declares
// them, and their unique_ptr members need the full types to be destroyed.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(Ref<VideoClip> clip) {
    // Setting the same clip again neither stops it nor lets an error already reported be raised
    // once more.
    if (clip == clip_) return;
    Stop();
    clip_ = clip;
    failed_ = false;
}

void VideoPlayer::SetClipName(std::string_view name) {
    Ref<VideoClip> clip = Resources::Load<VideoClip>(name);
    if (!clip) {
        if (std::optional<ContentFile> file = ContentFiles::Find(name))
            clip = VideoClip::FromFile(std::string(name), *file);
    }
    // Set even when null, and before Fail: a change of clip stops the old one and clears failed_,
    // without which the error would not be reported.
    SetClip(clip);
    if (!clip) Fail(fmt::format("There is no video {}.", name));
}

void VideoPlayer::Prepare() {
    if (state_ != State::Idle && state_ != State::Ended) return;
    if (!clip_) {
        Fail("The video player has no clip.");
        return;
    }
    Open();
}

bool VideoPlayer::IsPrepared() const {
    return state_ == State::Prepared || state_ == State::Playing || state_ == State::Paused;
}

void VideoPlayer::Play() {
    if (!IsActiveAndEnabled()) return;
    switch (state_) {
    case State::Idle:
    case State::Ended:
        // Set before Prepare, since Open carries the request over, and since Fail raises OnEnded
        // for a requested play even when there is no clip.
        playRequested_ = true;
        Prepare();
        break;
    case State::Preparing: playRequested_ = true; break;
    case State::Prepared: StartPlaying(); break;
    case State::Paused:
        state_ = State::Playing;
        if (voice_) voice_->Resume();
        break;
    case State::Playing: break;
    }
}

void VideoPlayer::Pause() {
    // Withdraws the request only; decoding goes on, and the player then rests in Prepared.
    if (state_ == State::Preparing) playRequested_ = false;
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (voice_) voice_->Pause();
}

void VideoPlayer::Stop() { Close(); }

bool VideoPlayer::IsPlaying() const {
    if (!IsActiveAndEnabled()) return false;
    return state_ == State::Playing || (state_ == State::Preparing && playRequested_);
}

bool VideoPlayer::IsPaused() const { return state_ == State::Paused; }

double VideoPlayer::Length() const { return length_; }

Vec2i VideoPlayer::FrameSize() const { return frameSize_; }

void VideoPlayer::AdvanceAll(double seconds) {
    std::vector<Ref<VideoPlayer>>* players = activePlayers.IfCreated();
    if (!players) return;
    // Walks a copy, because handlers run by Advance may enable or disable players and so change
    // the list. A player disabled meanwhile is still visited, but Close left it idle and Advance
    // does nothing.
    for (const Ref<VideoPlayer> player : std::vector(*players)) {
        if (player) Guard(*player, [&] { player->Advance(seconds); });
    }
}

void VideoPlayer::Advance(double seconds) {
    if (state_ == State::Preparing) {
        // A clip that starts in this frame starts at its beginning.
        CheckPrepared();
        return;
    }
    if (state_ != State::Playing) return;
    time_ += seconds;
    // Set on every advance, so that changes to Volume and Mute are heard while playing.
    if (voice_) voice_->SetGain(Mute ? 0 : std::max(0.0f, Volume));
    ShowFrames();
    FeedSound();
}

void VideoPlayer::OnEnable() {
    activePlayers->push_back(this);
    if (PlayOnEnable) Play();
}

void VideoPlayer::OnDisable() {
    Lists::RemoveFirst(*activePlayers, Ref<VideoPlayer>(this));
    // Closing drops the position, so a player enabled again starts from the beginning.
    Close();
}

void VideoPlayer::OnDestroy() {
    Close();
    // Close leaves the texture alone, so the last picture remains available after a stop; it is
    // given up only here.
    Destroy(texture_);
}

void VideoPlayer::OnOverlay() {
    if (RenderMode == VideoRenderMode::Texture) return;
    if ((state_ != State::Playing && state_ != State::Paused) || !texture_ || pixels_.empty()) return;
    const Vec2 screen(Screen::Size());
    const Rect fitted = VideoRect(Aspect, Vec2(frameSize_), screen);
    // The overlay counts from the top.
    Overlay::DrawTexture({fitted.x, screen.y - fitted.y - fitted.height, fitted.width, fitted.height}, texture_);
}

void VideoPlayer::UploadFrame() {
    if (!texture_) {
        texture_ = Texture::Create(frameSize_, clip_->Name());
    } else if (texture_->Size() != frameSize_) {
        // Resized in place, so that holders of FrameTexture() keep the same texture when the next
        // clip has another size.
        texture_->Resize(frameSize_);
    }
    // Frames come with rows from the top, textures hold them from the bottom.
    const std::span<uint8_t> texels = texture_->Texels();
    const size_t row = static_cast<size_t>(frameSize_.x) * 4;
    const auto rows = static_cast<size_t>(frameSize_.y);
    // The copy below trusts these sizes, so a frame that does not match is not uploaded. Of 1080
    // rows, row 0 goes to texel row 1079.
    if (pixels_.size() != row * rows || texels.size() != pixels_.size()) return;
    for (size_t y = 0; y < rows; ++y) std::copy_n(pixels_.data() + y * row, row, texels.data() + (rows - 1 - y) * row);
    texture_->Apply();
}

void VideoPlayer::Open() {
    // Close clears the request, so it is saved across the call.
    const bool play = playRequested_;
    Close();
    playRequested_ = play;
    decoder_ = std::make_unique<VideoDecoder>(clip_->File());
    state_ = State::Preparing;
}

// Ends playback but keeps the last picture, its size, the length and failed_; the last is cleared
// by a change of clip. Destroying the decoder joins its thread, so this waits until that thread
// has stopped.
void VideoPlayer::Close() {
    decoder_.reset();
    voice_.reset();
    state_ = State::Idle;
    playRequested_ = false;
    started_ = false;
    looping_ = false;
    time_ = 0;
}

void VideoPlayer::CheckPrepared() {
    if (FixedClock()) decoder_->WaitFor(0, kMostWait);
    const std::optional<VideoInfo> info = decoder_->Info();
    if (!info) {
        if (decoder_->IsFinished()) {
            Fail(fmt::format("The video {} is {}.", clip_->Name(), decoder_->Error()));
        } else if (FixedClock()) {
            // The wait above has run out. Trying again in a later frame would make the result
            // depend on the speed of the machine.
            Fail(fmt::format("The video {} does not open.", clip_->Name()));
        }
        return;
    }
    frameSize_ = info->size;
    length_ = info->length;
    // The voice stays null for a clip without sound or with no sound device, and the picture then
    // plays silently.
    if (info->soundFrequency > 0) voice_ = SoundVoice::Create();
    if (voice_) voice_->SetFormat(info->soundFrequency, info->soundChannels);
    state_ = State::Prepared;
    if (looping_) {
        StartPlaying();
        return;
    }
    OnPrepared.Raise();
    // The handler may have called Play, which has started it already, or Stop, which has destroyed
    // the decoder.
    if (playRequested_ && state_ == State::Prepared) StartPlaying();
}

void VideoPlayer::StartPlaying() {
    state_ = State::Playing;
    playRequested_ = false;
    if (voice_) {
        voice_->SetGain(Mute ? 0 : std::max(0.0f, Volume));
        voice_->Play(0);
    }
    // Shows the first frame in this same call, at time_ 0, rather than on the next advance.
    ShowFrames();
    FeedSound();
}

void VideoPlayer::ShowFrames() {
    if (FixedClock()) decoder_->WaitFor(time_, kMostWait);
    VideoFrame frame;
    if (decoder_->TakeFrame(time_, frame)) {
        pixels_ = std::move(frame.rgba);
        ++frameNumber_;
        UploadFrame();
        if (!started_) {
            started_ = true;
            OnStarted.Raise();
            // The handler may have stopped the player, and decoder_ would then be null below.
            if (state_ != State::Playing) return;
        }
    }
    if (!decoder_->IsFinished() || time_ < decoder_->EndTime() - kVideoStampSlack) return;
    // Every frame has been shown, and the last for its whole time.
    if (const std::string error = decoder_->Error(); !error.empty()) {
        // Reported only now, so a clip that is cut short first plays the part that could be
        // decoded.
        Fail(fmt::format("The video {} is {}.", clip_->Name(), error));
        return;
    }
    Finish();
}

void VideoPlayer::FeedSound() {
    // A looping clip may be opening again.
    if (state_ != State::Playing || !voice_) return;
    const std::optional<VideoInfo> info = decoder_->Info();
    const std::basic_string<int16_t> samples = decoder_->TakeSound();
    voice_->Update();
    // Queue counts frames, not samples: 960 stereo samples are 480 frames.
    if (info && !samples.empty()) voice_->Queue(samples.data(), samples.size() / info->soundChannels);
}

void VideoPlayer::Fail(const std::string& error) {
    // Read before Close resets both. Only an idle player with no play requested ends without
    // OnEnded.
    const bool wasOpen = state_ != State::Idle || playRequested_;
    Close();
    state_ = State::Ended;
    if (!failed_) {
        failed_ = true;
        Log::Error(error, *this);
        OnError.Raise(error);
    }
    if (wasOpen) OnEnded.Raise();
}

void VideoPlayer::Finish() {
    if (Loop) {
        // Opened anew, without the events of a first start; on the fixed clock the first frame shows at once.
        Open();
        // Both flags are set after Open, which clears them. looping_ skips OnPrepared and starts
        // at once, and started_ holds back OnStarted.
        looping_ = true;
        started_ = true;
        CheckPrepared();
        return;
    }
    Close();
    // Close sets Idle, so Ended comes after it, and before the event, so that a handler can call
    // Play to start over.
    state_ = State::Ended;
    OnEnded.Raise();
}

} // namespace Engine
