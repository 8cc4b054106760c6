/*
 * Checks the Video component in a running game: its sound settings, the wait for its end, delayed
 * and manual starts, and its effect on subtitles, the inventory effect and the pointer. A test
 * writes its clip, calls Start, loads a scene with the component and then steps game time against
 * the clip's length of one second. Waits are observed through a counting handler, so a report that
 * comes early, twice or not at all shows as a wrong count.
 */
#include "../Sound/SoundTest.h"

#include "AdvEngine/AdventureEngine/Actions/InventoryEffect.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Video/MoviePlayer.h"
#include "AdvEngine/VXEngine/Video/Video.h"
#include "AdvEngine/VXEngine/Video/VideoSubtitles.h"
#include "Engine/Motion/Timeline.h"

#include "../../../Engine/Media/MediaFiles.h"

using namespace Engine;
using namespace VX;

namespace {

class VideoTest : public SoundTest {
protected:
    // Written in the constructor, so the list of managers is in place before a test calls Start.
    VideoTest() {
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList",
                          "Singletons": ["VX.GameManager", "VX.SoundManager", "VX.CoroutineManager"]})");
    }

    // The path is the bare clip name: "Knock" stands for the file resources/Video/Knock.webm. The
    // fields replace the default as a whole, so a caller that adds a delay or a cursor timer has
    // to repeat PlayOnStart.
    Ref<Video> LoadVideo(std::string_view path, std::string_view fields = R"("PlayOnStart": true)") {
        return LoadScene(fmt::format(R"({{"Video": {{"VideoPath": "{}", {}}}}})", path, fields), "Cutscene")
            ->GetComponent<Video>();
    }

    /// A clip of one second, without sound.
    void WriteClip() {
        // gtest's ASSERT macros return without a value, so a helper that uses one has to return
        // void.
        ASSERT_EQ(MediaFiles::Write(content.Path() / "resources/Video/Knock.webm", {.frames = 30, .sound = false}), "");
    }

    /// Counts the calls of the handler it gives.
    struct Ends {
        int count = 0;
        // The handler keeps the address of this object, so an Ends has to stay in place, uncopied,
        // as long as a wait may still call it.
        Video::VideoEndHandler Handler() {
            return Callback<>([this] { ++count; });
        }
    };
};

TEST_F(VideoTest, AVideoIsHeardAtTheEffectsVolume) {
    ASSERT_EQ(MediaFiles::Write(content.Path() / "resources/Video/Letter.webm"), "");
    Start();
    manager->SetSoundVolume(0.3f);
    manager->SetSoundOn(false);
    const Ref<Video> video = LoadVideo("Letter");
    Step();
    ASSERT_TRUE(video->Player());
    // Volume and mute are separate: switching the sound off mutes the player but leaves its volume
    // at 0.3.
    EXPECT_FLOAT_EQ(video->Player()->Volume(), 0.3f);
    EXPECT_TRUE(video->Player()->Muted());
    EXPECT_TRUE(video->Player()->IsPlaying());
}

TEST_F(VideoTest, WhoeverWaitsForAMissingVideoGoesOn) {
    Start();
    ExpectError("MoviePlayerNative: no video clip to play");
    const Ref<Video> video = LoadVideo("Missing");
    bool ended = false;
    // The failed clip has no end of its own to report, yet the callback must come, or whatever
    // waits for the video would be stuck.
    video->WaitForVideoEnd(Callback<>([&ended] { ended = true; }));
    EXPECT_TRUE(StepUntil([&] { return ended; }, 3));
}

TEST_F(VideoTest, TheEndOfAClipIsReportedOnceAfterItHasPlayed) {
    WriteClip();
    Start();
    const Ref<Video> video = LoadVideo("Knock");
    // A wait without a handler of its own calls the video's event.
    Ends ends;
    video->OnVideoEnd.Add(ends.Handler());
    video->WaitForVideoEnd();
    StepSeconds(0.9);
    EXPECT_EQ(ends.count, 0) << "the wait gives the clip a second";
    ASSERT_TRUE(StepUntil([&] { return ends.count == 1; }, 3));
    // Another second passes to show that the wait does not report the same end again.
    StepSeconds(1);
    EXPECT_EQ(ends.count, 1);
    EXPECT_FALSE(video->IsPlay()) << "the ended clip is stopped";
}

TEST_F(VideoTest, AStoppedVideosWaitEndsSilentlyWhenTheVideoGoes) {
    WriteClip();
    Start();
    const Ref<Video> video = LoadVideo("Knock");
    Ends ends;
    const Routine wait = Video::WaitForVideoEnd(video, ends.Handler());
    Step();
    video->Stop();
    // Two seconds are twice the clip's length, so a wait that merely measured time would have
    // ended by now.
    StepSeconds(2);
    EXPECT_TRUE(wait.IsRunning()) << "a stopped clip is not an ended one";
    // Removing the owner ends the wait without calling the handler, so the count stays at 0 while
    // the routine stops running.
    Destroy(&video->Owner());
    Step(2);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_EQ(ends.count, 0);
}

TEST_F(VideoTest, ADelayedStartPreparesAtOnceAndPlaysLater) {
    WriteClip();
    Start();
    const Ref<Video> video = LoadVideo("Knock", R"("PlayOnStart": true, "StartDelayInSeconds": 2)");
    Ends ends;
    Video::WaitForVideoEnd(video, ends.Handler());
    Step();
    EXPECT_TRUE(video->IsWaitingStart());
    EXPECT_FALSE(video->IsPlay());
    // The delay is 2 seconds. After 1.8 the start is still pending, and the next 0.4 brings the
    // total to about 2.2, when the clip plays but its one second is not over.
    StepSeconds(1.8);
    EXPECT_EQ(ends.count, 0) << "a pending start keeps the wait going";
    StepSeconds(0.4);
    EXPECT_TRUE(video->IsPlay());
    EXPECT_TRUE(StepUntil([&] { return ends.count == 1; }, 3));
}

TEST_F(VideoTest, AVideoThatIsNeverStartedKeepsItsWaitGoing) {
    WriteClip();
    Start();
    const Ref<Video> video = LoadVideo("Knock", R"("PlayOnStart": false)");
    Ends ends;
    Video::WaitForVideoEnd(video, ends.Handler());
    // Three seconds exceed the clip's length, but the wait counts from a start that has not
    // happened yet.
    StepSeconds(3);
    EXPECT_EQ(ends.count, 0);
    video->Play();
    EXPECT_TRUE(StepUntil([&] { return ends.count == 1; }, 3));
}

TEST_F(VideoTest, SubtitlesStartWhenTheClipHasStartedNotWhenItIsAskedTo) {
    WriteClip();
    // The subtitles last 5 seconds against the clip's one, so they cannot have run out by the time
    // they are checked.
    WriteResource("Subtitles/Knock.json", R"({"$type": "TimelineAsset", "Duration": 5})");
    Start();
    LoadScene(R"({"children": {
        "Film": {"Video": {"VideoPath": "Knock", "PlayOnStart": false}},
        "Words": {"Timeline": {"Asset": "Subtitles/Knock", "PlayOnAwake": false},
                  "VideoSubtitles": {"whenStart": "WhenPlayStarted"}}}})",
              "Cutscene");
    const Ref<Video> video = Find<Video>("Cutscene/Film");
    const Ref<Timeline> words = Find<Timeline>("Cutscene/Words");
    Step();
    video->Play();
    EXPECT_FALSE(words->IsPlaying());
    bool started = false;
    // PlayOnAwake is off, so the words depend on VideoSubtitles for their start. Once this handler
    // has been called, they must be playing already.
    video->OnVideoStart.Add(Callback<>([&] { started = true; }));
    ASSERT_TRUE(StepUntil([&] { return started; }, 2));
    EXPECT_TRUE(words->IsPlaying());
}

TEST_F(VideoTest, TheInventoryEffectIsOffWhileAVideoIsOn) {
    WriteClip();
    Start();
    LoadScene(R"({"InventoryEffect": {"objToDisable": "Glow"}, "children": {"Glow": {}}})", "Hud");
    Step();
    const Ref<SceneObject> glow = Find("Hud/Glow");
    const Ref<Video> video = LoadVideo("Knock");
    // No step lies between loading the video and this check, nor between switching its owner off
    // and the next one: the glow has to follow at once.
    EXPECT_FALSE(glow->IsActiveSelf());
    video->Owner().SetActive(false);
    EXPECT_TRUE(glow->IsActiveSelf());
}

TEST_F(VideoTest, AClipThatDoesNotComeFromItsPackFallsBackOnTheResources) {
    WriteClip();
    Start();
    ExpectError("Error on asset");
    const Ref<Video> video = LoadVideo("Knock", R"("PlayOnStart": true, "videoToLoad": {"AssetId": "Clips/Nowhere"})");
    Ends ends;
    // The wait begins while the pack's clip is still being asked for. It has to last through the
    // failure and the fallback to VideoPath, and then report one end.
    Video::WaitForVideoEnd(video, ends.Handler());
    EXPECT_TRUE(StepUntil([&] { return video->IsPlay(); }, 3));
    EXPECT_TRUE(StepUntil([&] { return ends.count == 1; }, 4));
}

TEST_F(VideoTest, APlayingClipHidesAStillPointerUntilItStopsOrGoes) {
    WriteClip();
    Start();
    const Ref<PlayerCursor> cursor = PlayerCursor::Instance();
    const Ref<Video> video = LoadVideo("Knock", R"("PlayOnStart": true, "cursorHideTimer": 2)");
    Step();
    ASSERT_TRUE(cursor->SettedHideTimer());
    video->Stop();
    EXPECT_FALSE(cursor->SettedHideTimer());
    video->Play();
    EXPECT_TRUE(cursor->SettedHideTimer());
    // Destroying the owner of a playing clip must release the pointer as Stop does; the step lets
    // the removal take effect.
    Destroy(&video->Owner());
    Step();
    EXPECT_FALSE(cursor->SettedHideTimer());

    LoadVideo("Knock", R"("PlayOnStart": true, "cursorHideTimer": 0)");
    Step();
    EXPECT_FALSE(cursor->SettedHideTimer()) << "a timer of 0 leaves the pointer alone";
}

} // namespace
