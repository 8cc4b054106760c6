/*
 * Plays small clips encoded on the spot and compares the decoded pixels, the captured sound and an
 * ordered list of events with what the clip's frame numbers call for. One fixture helper encodes
 * the clip and hands its name to the other, which loads a scene, hooks up the events and sets the
 * name; the tests then play and step. Game frames and clip frames both run at 30 a second, so one
 * step is one picture, and a Play on an unprepared clip uses its first step to reach frame 0. The
 * last test needs no player: it checks rectangle arithmetic.
 */
#include "support/GameTest.h"

#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Media/SoundOutput.h"
#include "Engine/Media/VideoClip.h"
#include "Engine/Media/VideoPlayer.h"

#include "MediaFiles.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// The event list belongs to the fixture, so a test that makes several players has to clear it
// between them.
class VideoPlayerTest : public GameTest {
protected:
    /// A player of Video/Clip, which is written by `video`, with its events counted.
    Ref<VideoPlayer> Player(const MediaFiles::Video& video = {}, std::string_view extension = ".webm") {
        const std::string written =
            MediaFiles::Write(content.Path() / fmt::format("resources/Video/Clip{}", extension), video);
        // A failed encode shows up here with its reason, before it can look like a fault of the
        // player.
        EXPECT_EQ(written, "");
        return Player("Video/Clip");
    }

    Ref<VideoPlayer> Player(std::string_view clip) {
        const Ref<VideoPlayer> player = LoadScene(R"({"VideoPlayer": {}})", "Screen")->GetComponent<VideoPlayer>();
        // The listeners go on before the clip name is set, so whatever that call raises is
        // recorded too.
        player->OnPrepared.Add(player, [this] { events.push_back("prepared"); });
        player->OnStarted.Add(player, [this] { events.push_back("started"); });
        player->OnEnded.Add(player, [this] { events.push_back("ended"); });
        player->OnError.Add(player, [this](std::string) { events.push_back("error"); });
        player->SetClipName(clip);
        return player;
    }

    /// Whether the picture shows frame `index` of the written clip, with room for lossy coding.
    static bool Shows(const VideoPlayer& player, int index) {
        const std::vector<uint8_t>& pixels = player.FramePixels();
        if (pixels.empty()) return false;
        const std::array<int, 3> color = MediaFiles::ColorOf(index);
        // Dividing by 8 and multiplying by 4 gives half the buffer, rounded down to the start of a
        // four-byte pixel. For 64 x 48 that is 12288 bytes, so byte 6144, the first pixel of row
        // 24, well clear of the 12 rows a white top takes up.
        const size_t middle = (pixels.size() / 8) * 4;
        for (int channel = 0; channel < 3; ++channel) {
            // The bytes widen to int before the subtraction, so a pixel darker than expected gives
            // a negative number and not a wrapped one.
            if (std::abs(pixels[middle + channel] - color[channel]) > 8) return false;
        }
        return pixels[middle + 3] == 255;
    }

    std::vector<std::string> events;
};

TEST_F(VideoPlayerTest, PlaysEachFrameOnTimeWithItsSound) {
    const Ref<VideoPlayer> player = Player();
    SoundOutput::StartCapture();
    player->Play();
    EXPECT_TRUE(player->IsPlaying()); // while it prepares
    EXPECT_FALSE(player->IsPrepared());
    // One step both prepares and starts the clip, and the clock still stands at frame 0
    // afterwards.
    Step();
    EXPECT_THAT(events, ElementsAre("prepared", "started"));
    EXPECT_EQ(player->FrameSize(), Vec2i(64, 48));
    EXPECT_NEAR(player->Length(), 1.0, 0.05);
    EXPECT_TRUE(Shows(*player, 0));

    for (const int frame : {1, 2, 10, 20, 29}) {
        SCOPED_TRACE(frame);
        // Steps by the difference between the wanted frame and the one the player's clock is on,
        // so the list may skip: from 2 to 10 it takes 8 steps.
        Step(frame - static_cast<int>(std::lround(player->Time() * 30)));
        EXPECT_TRUE(Shows(*player, frame));
        EXPECT_TRUE(player->IsPlaying());
    }
    const std::vector<float> heard = SoundOutput::TakeCaptured();
    const float loudest = heard.empty() ? 0 : *std::ranges::max_element(heard);
    EXPECT_GT(loudest, 0.2f);

    // Frame 29 lasts until 30/30 s, so two more steps carry the clock past the end.
    Step(2);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_THAT(events, ElementsAre("prepared", "started", "ended"));
    EXPECT_TRUE(Shows(*player, 29)); // the last picture stays
}

TEST_F(VideoPlayerTest, ShowsItsFramesOnScreenTheRightWayUp) {
    options.picture = PictureMode::Offscreen;
    const Ref<VideoPlayer> player = Player({.frames = 10, .sound = false, .whiteTop = true});
    player->Play();
    // The first step shows frame 0 and three more reach frame 3, whose colour is checked below.
    Step(4);
    const Ref<Texture> texture = player->FrameTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Size(), Vec2i(64, 48));
    // Rows count from the bottom: the white quarter is rows 36 to 47, so row 46 lies in it and row
    // 10 does not.
    EXPECT_NEAR(texture->Pixel(32, 46).r, 1, 0.05); // white at the top
    EXPECT_NEAR(texture->Pixel(32, 10).r * 255, MediaFiles::ColorOf(3)[0], 8);

    // 64 x 48 fits the 1280 x 720 screen as 960 x 720, with bars at the sides.
    const Ref<Texture> screen = Screen::Capture();
    ASSERT_TRUE(screen);
    // The picture is scaled by 15, so screen row 200 falls on picture row 13, below the white, and
    // row 700 on row 46, inside it.
    const Rgba middle = screen->Pixel(640, 200);
    EXPECT_NEAR(middle.r * 255, MediaFiles::ColorOf(3)[0], 10);
    EXPECT_NEAR(middle.g * 255, MediaFiles::ColorOf(3)[1], 10);
    EXPECT_NEAR(screen->Pixel(640, 700).g, 1, 0.05);
    // The bars are (1280 - 960) / 2 = 160 pixels wide, so columns 100 and 1180 are both within
    // them.
    EXPECT_NEAR(screen->Pixel(100, 360).r, 0, 0.05);
    EXPECT_NEAR(screen->Pixel(1180, 360).r, 0, 0.05);
}

TEST_F(VideoPlayerTest, PreparedAheadStartsAtOnce) {
    const Ref<VideoPlayer> player = Player({.frames = 10, .sound = false});
    player->Prepare();
    EXPECT_FALSE(player->IsPlaying());
    // However many frames pass, a prepared clip waits: neither the started event nor playback
    // comes without Play.
    Step(3);
    EXPECT_THAT(events, ElementsAre("prepared"));
    EXPECT_TRUE(player->IsPrepared());
    EXPECT_FALSE(player->IsPlaying());

    player->Play();
    // With preparation done, the event and the first picture come inside the Play call, before any
    // step. That is why five steps lead to frame 5 here and not to frame 4.
    EXPECT_THAT(events, ElementsAre("prepared", "started"));
    EXPECT_TRUE(Shows(*player, 0));
    Step(5);
    player->Pause();
    EXPECT_FALSE(player->IsPlaying());
    // Ten steps would run past the end of this ten-frame clip if the pause did not hold its clock.
    Step(10);
    EXPECT_TRUE(Shows(*player, 5));
    player->Play();
    StepUntil([&] { return !player->IsPlaying(); }, 1);
    // Going on after a pause raises no second started event.
    EXPECT_THAT(events, ElementsAre("prepared", "started", "ended"));
}

TEST_F(VideoPlayerTest, TakesAFilePathAndMutes) {
    MediaFiles::Write(content.Path() / "package/Films/Short.webm", {.frames = 15});
    // The name here is a path with its extension, outside the resources folder, where other tests
    // give a resource name without one.
    const Ref<VideoPlayer> player = Player("package/Films/Short.webm");
    ASSERT_TRUE(player->Clip());
    player->Mute = true;
    player->Play();
    SoundOutput::StartCapture();
    Step(10);
    // Muting silences the sound but leaves the pictures on time: ten steps, the first of them for
    // frame 0, reach frame 9.
    EXPECT_TRUE(Shows(*player, 9));
    const std::vector<float> heard = SoundOutput::TakeCaptured();
    EXPECT_LT(*std::ranges::max_element(heard), 0.01f);
}

TEST_F(VideoPlayerTest, ContentSetsItUpAndPlaysItOnEnable) {
    MediaFiles::Write(content.Path() / "resources/Video/Intro.webm", {.frames = 5, .sound = false});
    // OnEnded is bound to the player's own SetEnabled with no argument, which leaves the player
    // disabled; the test waits for that as proof that the bound call ran.
    const Ref<VideoPlayer> player = LoadScene(R"({"VideoPlayer": {"Clip": "Video/Intro", "PlayOnEnable": true,
      "Aspect": "Stretch", "RenderMode": "CameraNearPlane", "OnEnded": "->SetEnabled"}})")
                                        ->GetComponent<VideoPlayer>();
    EXPECT_EQ(player->Aspect, VideoAspect::Stretch);
    EXPECT_EQ(player->RenderMode, VideoRenderMode::CameraNearPlane);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(StepUntil([&] { return !player->IsEnabled(); }, 1)); // the bound call ran at the end
}

TEST_F(VideoPlayerTest, LoopsAndStops) {
    const Ref<VideoPlayer> player =
        Player({.frames = 10, .container = "matroska", .videoCodec = "ffv1", .soundCodec = "pcm_s16le"}, ".mkv");
    player->Loop = true;
    player->Play();
    // One step to prepare, ten for a whole pass and four into the second, which must then show
    // frame 4.
    Step(1 + 10 + 4);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(Shows(*player, 4));
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Time(), 0);
    // Checked after both the wrap and the Stop, so neither of them may count as an end.
    EXPECT_EQ(std::ranges::count(events, "ended"), 0);
}

TEST_F(VideoPlayerTest, DamagedOrMissingVideosFailOnceAndEnd) {
    MediaFiles::Write(content.Path() / "resources/Video/Whole.webm");
    const std::string whole = content.Read("resources/Video/Whole.webm");
    // Half a file begins as a proper video and breaks off, while the other file is no video from
    // its first byte; both must come out the same way.
    WriteResource("Video/Cut.webm", whole.substr(0, whole.size() / 2));
    WriteResource("Video/Noise.webm", std::string(4000, '\x42'));
    for (const char* name : {"Video/Cut", "Video/Noise"}) {
        SCOPED_TRACE(name);
        // Drops the events of the previous name, as the counts below are for one video.
        events.clear();
        ExpectError(fmt::format("The video {} is", name));
        const Ref<VideoPlayer> player = Player(name);
        player->Play();
        EXPECT_TRUE(StepUntil([&] { return !player->IsPlaying(); }, 3));
        EXPECT_EQ(std::ranges::count(events, "error"), 1);
        EXPECT_EQ(std::ranges::count(events, "ended"), 1);
        player->Play(); // again: ends at once, with no second error
        StepUntil([&] { return !player->IsPlaying(); }, 3);
        // The list was not cleared after the first Play, so a count of 1 covers both attempts.
        EXPECT_EQ(std::ranges::count(events, "error"), 1);
    }

    ExpectError("There is no video Video/None");
    events.clear();
    const Ref<VideoPlayer> missing = Player("Video/None");
    missing->Play();
    // No step is needed: a missing clip ends within Play, with the error ahead of the end, so code
    // waiting for the end is not left hanging.
    EXPECT_FALSE(missing->IsPlaying());
    EXPECT_THAT(events, ElementsAre("error", "ended"));
}

TEST(VideoRectTest, FitsEachAspectMode) {
    const Vec2 picture(400, 100);
    const Vec2 screen(200, 200);
    struct Case {
        VideoAspect aspect;
        Rect rect;
    };
    for (const auto& [aspect, rect] :
         {Case{VideoAspect::NoScaling, {-100, 50, 400, 100}}, Case{VideoAspect::FitVertically, {-300, 0, 800, 200}},
          Case{VideoAspect::FitHorizontally, {0, 75, 200, 50}}, Case{VideoAspect::FitInside, {0, 75, 200, 50}},
          Case{VideoAspect::FitOutside, {-300, 0, 800, 200}}, Case{VideoAspect::Stretch, {0, 0, 200, 200}}}) {
        const Rect fitted = VideoRect(aspect, picture, screen);
        EXPECT_EQ(std::tuple(fitted.x, fitted.y, fitted.width, fitted.height),
                  std::tuple(rect.x, rect.y, rect.width, rect.height))
            << static_cast<int>(aspect);
    }
}

} // namespace
