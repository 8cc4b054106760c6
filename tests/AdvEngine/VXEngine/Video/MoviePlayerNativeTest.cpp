/*
 * Runs MoviePlayerNative on good, missing and damaged clips and checks how Play, preparation, Stop
 * and failure show in IsPlaying and in the start event. Play returns before the clip is ready, so
 * the tests step the game until the expected state is reached. The counter of starts tells a play
 * that was asked for from one that began.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Video/MoviePlayerNative.h"
#include "Engine/Media/VideoPlayer.h"

#include "../../../Engine/Media/MediaFiles.h"

using namespace Engine;
using namespace VX;

namespace {

class MoviePlayerNativeTest : public GameTest {
protected:
    // Init comes before the handler, the path and the scale mode, so a test receives a player that
    // waits just for Play. Scale mode 3 shows up as VideoAspect::FitInside on the inner player.
    Ref<MoviePlayerNative> Player(const std::string& clip) {
        const Ref<MoviePlayerNative> player =
            LoadScene(R"({"MoviePlayerNative": {}})", "Screen")->GetComponent<MoviePlayerNative>();
        player->Init(nullptr);
        player->OnVideoStart.Add(player, [this] { ++starts; });
        player->SetVideoPath(clip);
        player->SetScaleMode(3);
        return player;
    }

    int starts = 0;
};

TEST_F(MoviePlayerNativeTest, PlaysOnceReadyAndCountsAsPlayingWhileItPrepares) {
    ASSERT_EQ(MediaFiles::Write(content.Path() / "resources/Video/Letter.webm"), "");
    Launch();
    const Ref<MoviePlayerNative> player = Player("Video/Letter");
    EXPECT_TRUE(player->isInited());
    EXPECT_EQ(player->VideoPath(), "");
    EXPECT_EQ(player->Player()->Aspect, VideoAspect::FitInside);
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(StepUntil([&] { return starts == 1; }, 2));
    EXPECT_TRUE(StepUntil([&] { return !player->IsPlaying(); }, 3));
}

TEST_F(MoviePlayerNativeTest, AMissingOrDamagedClipEndsThePlayInsteadOfHangingIt) {
    WriteResource("Video/Noise.webm", std::string(4000, '\x42'));
    Launch();
    ExpectError("MoviePlayerNative: no video clip to play");
    const Ref<MoviePlayerNative> missing = Player("Video/None");
    missing->Play();
    EXPECT_FALSE(missing->IsPlaying());

    AllowErrors("The video Video/Noise is");
    ExpectError("MoviePlayerNative: the video could not be prepared");
    ExpectError("MoviePlayerNative: the video Video/Noise cannot be played");
    const Ref<MoviePlayerNative> damaged = Player("Video/Noise");
    // A damaged clip fails during preparation, so this first Play ends some steps later. After
    // that failure the next Play gives up at once, as with a missing clip.
    damaged->Play();
    EXPECT_TRUE(StepUntil([&] { return !damaged->IsPlaying(); }, 3));
    EXPECT_FALSE(damaged->IsPreparing());
    damaged->Play();
    EXPECT_FALSE(damaged->IsPlaying());
    EXPECT_EQ(starts, 0);
}

TEST_F(MoviePlayerNativeTest, StopCancelsAPlayThatWaitsForPreparation) {
    ASSERT_EQ(MediaFiles::Write(content.Path() / "resources/Video/Letter.webm"), "");
    Launch();
    const Ref<MoviePlayerNative> player = Player("Video/Letter");
    player->Play();
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    // Half a second leaves time for the clip to become ready; a start that Stop had not cancelled
    // would be counted here.
    StepSeconds(0.5);
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(player->Player()->IsPlaying());
}

} // namespace
