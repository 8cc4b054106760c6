/*
 * Checks how the loading panel plays its film and when it reports the end, by running
 * ShowVideoCoroutine and stepping the game clock until its callback stores the time. One test ends
 * on a fixed duration, the other on the state of a video found under VideoParent. The running
 * LoadingVideo is also reachable as a static until its panel is destroyed.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Loading/Scripts/LoadingVideo.h"
#include "AdvEngine/VXEngine/Video/Video.h"

using namespace VX;

namespace {

using LoadingVideoPanel = GameTest;

TEST_F(LoadingVideoPanel, AFixedVideoShowsItsPartAndEndsAfterItsDuration) {
    const Ref<SceneObject> panel = LoadScene(R"({"LoadingVideo": {"VideoParent": "Film", "Progress": "Bar",
        "FixedVideoDuration": true, "VideoDuration": 4}, "children": {"Film": {}, "Bar": {}}})",
                                             "Loading");
    const Ref<LoadingVideo> video = LoadingVideo::CurrentLoadingVideo();
    ASSERT_EQ(video, panel->GetComponent<LoadingVideo>());
    // The scene leaves Film active, so it is the component that hides it until the coroutine runs.
    EXPECT_FALSE(Find("Loading/Film")->IsActiveSelf());

    std::optional<double> endedAt;
    const double startedAt = Time::Now();
    video->StartRoutine(video->ShowVideoCoroutine([&] { endedAt = Time::Now(); }));
    ASSERT_TRUE(StepUntil([&] { return endedAt.has_value(); }, 10));
    // The 4.5 is the VideoDuration of 4 and a further half second, and 1.0 / 30 is one frame; two
    // frames either way are allowed.
    EXPECT_NEAR(*endedAt - startedAt, 1.0 / 30 + 4.5, 2.0 / 30);
    EXPECT_TRUE(Find("Loading/Film")->IsActiveSelf());
    EXPECT_FALSE(Find("Loading/Bar")->IsActiveSelf());

    DestroyNow(panel);
    EXPECT_FALSE(LoadingVideo::CurrentLoadingVideo());
}

TEST_F(LoadingVideoPanel, WatchesTheFirstActiveVideoAndEndsAtOnceWithoutOne) {
    const Ref<SceneObject> panel = LoadScene(R"({"LoadingVideo": {"VideoParent": "Film"}, "children": {
        "Film": {"children": {"Hidden": {"active": false, "Video": {}}, "Shown": {"Video": {}}}}}})",
                                             "Loading");
    const Ref<LoadingVideo> video = panel->GetComponent<LoadingVideo>();
    // The film stays hidden, so its videos are made only once it is shown.
    EXPECT_TRUE(Video::AllVideos().empty());

    // A video without a clip counts as ended a second and a frame after the wait began.
    std::optional<double> endedAt;
    const double startedAt = Time::Now();
    video->StartRoutine(video->ShowVideoCoroutine([&] { endedAt = Time::Now(); }));
    ASSERT_TRUE(StepUntil([] { return !Video::AllVideos().empty(); }, 2));
    // Hidden comes first among the children but is inactive, so Shown is the one to find.
    EXPECT_EQ(LoadingVideo::GetActiveVideo(), Find<Video>("Loading/Film/Shown"));
    ASSERT_TRUE(StepUntil([&] { return endedAt.has_value(); }, 5));
    EXPECT_NEAR(*endedAt - startedAt, 1.0 / 30 + 0.5 + 1 + 1.0 / 30, 2.0 / 30);

    DestroyNow(Find("Loading/Film/Shown"));
    DestroyNow(Find("Loading/Film/Hidden"));
    // Without the reset the old time would satisfy StepUntil at once and the run without videos
    // would go untested.
    endedAt.reset();
    video->StartRoutine(video->ShowVideoCoroutine([&] { endedAt = Time::Now(); }));
    ASSERT_TRUE(StepUntil([&] { return endedAt.has_value(); }, 5));
}

} // namespace
