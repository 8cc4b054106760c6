/*
 * Runs an AudioPlayer over a 20-second recording and checks when it counts as listened to, how
 * seeks are limited, and what its buttons, the progress bar and a loss of focus do to it. SetUp
 * writes the recording, launches the game, loads the player as scene "Diary_Gate" and gathers the
 * names that OnAudioListenCompleted reports. A test then normally calls Listen() and lets time
 * pass with StepSeconds, since both the half-way mark and the closing depend on elapsed time.
 * Buttons are pressed through their OnClick event, while the progress bar gets a real click at a
 * screen point.
 */
#include "AdvEngine/AdventureEngine/AudioPlayer/AudioPlayer.h"
#include "AdvEngine/AdventureEngine/AudioPlayer/AudioPlayerButtons.h"
#include "AdvEngine/AdventureEngine/AudioPlayer/Progress.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "Engine/Content/Resources.h"
#include "Engine/Motion/Timeline.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Scrollbar.h"
#include "support/GameTest.h"
#include "support/InputDriver.h"

using namespace Adv;

namespace {

// The progress bar's clickable, 400 units wide around (640, 100).
constexpr Vec2 kBarMiddle{640, 100};

class AudioPlayerTest : public GameTest {
protected:
    // The duration of 20 written here is behind the expected numbers below: half-way is 10 s, and
    // position 0.25 is 5 s.
    void SetUp() override {
        WriteResource("Facts/Doll.json", R"({"$type": "TimelineAsset", "Duration": 20})");
        // PlayOnAwake is off, so the recording starts only when the player's Play() is called.
        WriteResource("Facts/Doll_Recording.json",
                      R"({"Timeline": {"Asset": "Facts/Doll", "PlayOnAwake": false, "Wrap": "Hold"}})");
        Launch();
        // The root object holds the AudioPlayer, which is why the buttons refer to it as "/". The
        // panel "Interface" starts inactive and is shown by opening the player. The camera is
        // centred at (640, 360), so that the Bar at (640, 100) lies under the click point
        // kBarMiddle.
        LoadScene(R"({"RootObject": {"sceneType": "Interface"},
            "AudioPlayer": {"Interface": "Interface", "Play_Button": "Interface/Play", "Pause_Button": "Interface/Pause",
                            "Progress_Bar": "Interface/Slider"},
            "children": {
              "Camera": {"position": [640, 360, -10], "Camera": {"Size": 360}},
              "Interface": {"active": false, "Canvas": {}, "children": {
                "Play": {"RectTransform": {"AnchoredPosition": [-100, -200], "SizeDelta": [60, 60]}, "Image": {},
                         "Button": {}, "ButtonBase": {}, "ButtonPlay": {"audioPlayer": "/"}},
                "Pause": {"RectTransform": {"AnchoredPosition": [0, -200], "SizeDelta": [60, 60]}, "Image": {},
                          "Button": {}, "ButtonBase": {}, "ButtonPause": {"audioPlayer": "/"}},
                "Stop": {"RectTransform": {"AnchoredPosition": [100, -200], "SizeDelta": [60, 60]}, "Image": {},
                         "Button": {}, "ButtonBase": {}, "ButtonStop": {"audioPlayer": "/"}},
                "Slider": {"RectTransform": {"AnchoredPosition": [0, 200], "SizeDelta": [400, 30]}, "Image": {},
                           "Scrollbar": {}, "Progress": {}}}},
              "Bar": {"position": [640, 100], "ClickableObject": {}, "BoxCollider2D": {"Size": [400, 30]},
                      "ProgressClickable": {"audioPlayer": "/"}}}})",
                  "Diary_Gate");
        player = Find<AudioPlayer>("Diary_Gate");
        AudioPlayer::OnAudioListenCompleted.Add(
            Callback<std::string>([this](std::string name) { listened.push_back(name); }));
        Step(3);
    }

    /// Opens the player on the doll's recording and plays it, as the diary's fact button does.
    void Listen() {
        player->ShowPlayer(Resources::Load<SceneObject>("Facts/Doll_Recording"));
        player->Play();
    }
    double At() const { return player->MyPlayable->Time(); }
    // Raises the click event directly, so neither the button's place on the screen nor its
    // visibility matters.
    static void Press(std::string_view button) {
        Find<UI::Button>(std::string("Diary_Gate/Interface/") + std::string(button))->OnClick.Raise();
    }

    Ref<AudioPlayer> player;
    std::vector<std::string> listened;
    // The driver advances frames through this callback while it clicks, so tests can check the
    // result right after Click returns.
    InputDriver input{[this] { Step(); }};
};

// Two times run here: the listening count goes on during a pause, while the recording's own
// position stands still.
TEST_F(AudioPlayerTest, ARecordingCountsAsListenedHalfWayAndClosesAtItsEnd) {
    Listen();
    EXPECT_TRUE(AudioPlayer::IsPlayerOpened());
    EXPECT_FLOAT_EQ(player->GetDuration(), 20);
    EXPECT_FALSE(Find("Diary_Gate/Interface/Play")->IsActiveSelf());
    EXPECT_TRUE(Find("Diary_Gate/Interface/Pause")->IsActiveSelf());
    // 4 s played and 5 s paused make 9 s, just under the half-way mark of 10; the next 1.2 s,
    // still paused, bring the count to 10.2 and the name is reported.
    StepSeconds(4);
    Press("Pause");
    StepSeconds(5);
    EXPECT_TRUE(listened.empty());
    StepSeconds(1.2);
    EXPECT_EQ(listened, (std::vector<std::string>{"Doll_Recording"})) << "paused time counts too";
    // Playback resumes at 4 s, so 14.5 s more reach 18.5 of 20 and the player is still open. The
    // remaining 1.5 s fit in the 2 s allowed for it to close.
    Press("Play");
    StepSeconds(14.5);
    EXPECT_TRUE(AudioPlayer::IsPlayerOpened());
    EXPECT_TRUE(StepUntil([] { return !AudioPlayer::IsPlayerOpened(); }, 2));
    EXPECT_FALSE(Find("Diary_Gate/Interface")->IsActiveSelf());
    // Reaching the end must not report the same listening again.
    EXPECT_EQ(listened.size(), 1U);
}

TEST_F(AudioPlayerTest, StoppingBeforeHalfWayRecordsNothing) {
    Listen();
    StepSeconds(5);
    Press("Stop");
    EXPECT_FALSE(AudioPlayer::IsPlayerOpened());
    // 5 s plus these 10 would pass the half-way mark if the count went on after Stop.
    StepSeconds(10);
    EXPECT_TRUE(listened.empty());
}

TEST_F(AudioPlayerTest, SeeksStayInsideTheRecording) {
    Listen();
    // Forward is held half a second short of the end (20 - 0.5 = 19.5), and Backward stops at 0
    // instead of going negative.
    player->MyPlayable->SetTime(18);
    player->Forward();
    EXPECT_DOUBLE_EQ(At(), 19.5);
    player->MyPlayable->SetTime(1);
    player->Backward();
    EXPECT_DOUBLE_EQ(At(), 0);
    // The position is a fraction of the duration: 1.5 lies outside the recording and is refused
    // with false, while 0.25 gives 0.25 * 20 = 5 s.
    EXPECT_FALSE(player->SetAudioPosition(1.5f));
    EXPECT_TRUE(player->SetAudioPosition(0.25f));
    EXPECT_DOUBLE_EQ(At(), 5);
}

TEST_F(AudioPlayerTest, ATapOnTheMiddleOfTheBarSeeksToHalfTheRecording) {
    Listen();
    Step();
    // The bar spans x from 440 to 840, so 640 is (640 - 440) / 400 = 0.5 of it, or 10 s. The
    // tolerance leaves room for the recording playing on during the click's frames.
    input.Click(kBarMiddle);
    EXPECT_NEAR(At(), 10, 0.1);
}

TEST_F(AudioPlayerTest, TheFingersFirstMoveOfTheSliderSeeksEvenAfterTheSliderWasSetToWhereItStood) {
    Listen();
    // Opening set the slider to 0 where it already stood: no change was reported to spend the flag on.
    Find<UI::Scrollbar>("Diary_Gate/Interface/Slider")->SetValue(0.5f);
    EXPECT_NEAR(At(), 10, 0.01);
    // A flag still set here would swallow the next move of the slider instead of seeking.
    EXPECT_FALSE(player->Progress_Bar->mDontCall);
}

// IsPause is true both for a pause by the player and for one by lost focus, so the return of focus
// has to tell them apart and resume only its own.
TEST_F(AudioPlayerTest, FocusPausesOnlyAnOpenPlayingPlayerAndLeavesAPlayersPauseAlone) {
    Listen();
    vxApplication::OnGameFocused.Raise(false);
    EXPECT_TRUE(player->IsPause);
    vxApplication::OnGameFocused.Raise(true);
    EXPECT_FALSE(player->IsPause);
    EXPECT_TRUE(player->MyPlayable->IsPlaying());

    Press("Pause");
    vxApplication::OnGameFocused.Raise(false);
    vxApplication::OnGameFocused.Raise(true);
    EXPECT_TRUE(player->IsPause) << "the player's own pause stays";

    Press("Stop");
    vxApplication::OnGameFocused.Raise(false);
    vxApplication::OnGameFocused.Raise(true);
    EXPECT_FALSE(player->IsPlaying) << "a closed player stays closed";
    EXPECT_FALSE(player->IsPause);
    EXPECT_FALSE(Find("Diary_Gate/Interface")->IsActiveSelf());
}

TEST_F(AudioPlayerTest, AButtonWithoutItsPlayerSaysSo) {
    // The scene below has a ButtonPlay with no audioPlayer, so the click must end in this error
    // message.
    ExpectError("audioPlayer not selected!");
    LoadScene(R"({"ButtonPlay": {}})")->GetComponent<ButtonPlay>()->OnButtonClick();
}

} // namespace
