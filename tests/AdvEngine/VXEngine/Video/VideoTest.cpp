#include "../Sound/SoundTest.h"

#include "AdvEngine/VXEngine/Video/MoviePlayer.h"
#include "AdvEngine/VXEngine/Video/Video.h"

#include "../../../Engine/Media/MediaFiles.h"

using namespace Engine;
using namespace VX;

namespace {

class VideoTest : public SoundTest {
protected:
    VideoTest() {
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList",
                          "Singletons": ["VX.GameManager", "VX.SoundManager", "VX.CoroutineManager"]})");
    }

    Ref<Video> LoadVideo(std::string_view path) {
        return LoadScene(fmt::format(R"({{"Video": {{"VideoPath": "{}", "PlayOnStart": true}}}})", path), "Cutscene")
            ->GetComponent<Video>();
    }
};

TEST_F(VideoTest, AVideoIsHeardAtTheEffectsVolume) {
    ASSERT_EQ(MediaFiles::Write(content.Path() / "resources/Video/Letter.webm"), "");
    Start();
    manager->SetSoundVolume(0.3f);
    manager->SetSoundOn(false);
    const Ref<Video> video = LoadVideo("Letter");
    Step();
    ASSERT_TRUE(video->Player());
    EXPECT_FLOAT_EQ(video->Player()->Volume(), 0.3f);
    EXPECT_TRUE(video->Player()->Muted());
    EXPECT_TRUE(video->Player()->IsPlaying());
}

TEST_F(VideoTest, WhoeverWaitsForAMissingVideoGoesOn) {
    Start();
    ExpectError("MoviePlayerNative: no video clip to play");
    const Ref<Video> video = LoadVideo("Missing");
    bool ended = false;
    video->WaitForVideoEnd(Callback<>([&ended] { ended = true; }));
    EXPECT_TRUE(StepUntil([&] { return ended; }, 3));
}

} // namespace
