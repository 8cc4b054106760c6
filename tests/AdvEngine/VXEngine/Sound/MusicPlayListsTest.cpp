/*
 * Checks how entering a level picks the playlist of its chapter, how playlists change over, and
 * how a scene's own MusicComponent takes their place. The fixture writes two playlists and the
 * container that maps chapters to them; a level's name up to its first underscore is the key. The
 * tests load levels or request lists, let time pass so that a waiting change can happen, and then
 * read the tracked musics, the profile and the level heard. The MusicComponent tests reuse the
 * fixture with a chapter that the container does not hold.
 */
#include "SoundTest.h"

#include "AdvEngine/VXEngine/Sound/MusicComponent.h"
#include "AdvEngine/VXEngine/Sound/MusicPlayList.h"
#include "AdvEngine/VXEngine/Sound/MusicPlayListsManager.h"

using namespace Engine;
using namespace VX;

namespace {

/// Two chapters whose playlists share one song.
class MusicPlayListsTest : public SoundTest {
protected:
    // Written in the constructor so that the resources exist before a test calls Start. Chime is
    // second in both lists, and only Sisters turns off the forcing of the first song.
    MusicPlayListsTest() {
        WriteResource(
            "Sound/Lists/Gate.json",
            R"({"$type": "VX.MusicPlayList", "Songs": [{"Sound": "Sounds/Beep"}, {"Sound": "Sounds/Chime"}]})");
        WriteResource("Sound/Lists/Sisters.json", R"({"$type": "VX.MusicPlayList", "ForceFirstTimeSong": false,
                                                     "Songs": [{"Sound": "Sounds/Hum"}, {"Sound": "Sounds/Chime"}]})");
        WriteResource("Sound/Music Play Lists Container.json", R"({"$type": "VX.MusicPlayListsContainer", "Chapters": [
                          {"Chapter": "Gate", "Playlist": "Sound/Lists/Gate"},
                          {"Chapter": "Sisters", "Playlist": "Sound/Lists/Sisters"}]})");
    }

    std::string Playing() const {
        // Looks at the last tracked music. No entry, a destroyed source and a source without a
        // clip all read as "(none)", so a failed comparison prints something useful instead of
        // crashing.
        const std::vector<SoundInfo>& musics = manager->Musics();
        if (musics.empty() || !musics.back().audio_source || !musics.back().audio_source->Clip()) return "(none)";
        return musics.back().audio_source->Clip()->Name();
    }

    Ref<MusicPlayListsManager> Lists() const { return manager->MusicPlayList(); }
};

TEST_F(MusicPlayListsTest, ChaptersAreTheLevelNamesBeforeTheFirstUnderscore) {
    // The cut is at the first underscore, so Gate_Yard_Box gives Gate. No underscore and nothing
    // before it both count as Unknown.
    for (const auto& [level, chapter] : std::vector<std::pair<std::string, std::string>>{
             {"Ch2_Attic", "Ch2"}, {"Gate_Yard_Box", "Gate"}, {"Intro", "Unknown"}, {"_Test", "Unknown"}}) {
        EXPECT_EQ(MusicPlayListsManager::GetLevelChapter(level), chapter) << level;
    }
}

TEST_F(MusicPlayListsTest, AChapterPlaysItsFirstSongOnceThenTheNextAndKeepsASharedSong) {
    Start();
    LoadLevel("Gate_Yard");
    StepSeconds(0.5);
    EXPECT_EQ(Playing(), "Sounds/Beep");
    // The profile records that this list has been played, which is why its first song is no longer
    // forced at the end of the test.
    EXPECT_TRUE(Profile::IsLocalVarExist("Gate", "MusicPlaylists"));
    EXPECT_GT(Hear(0.3), 0.01f);

    // The song ends by itself; the only other one follows.
    StepSeconds(1.5);
    // The two waits come to 2 seconds, longer than the one-second Beep.
    EXPECT_EQ(Playing(), "Sounds/Chime");

    // Another level of the same chapter, and then a chapter whose list holds the song: it plays on.
    LoadLevel("Gate_Well");
    StepSeconds(0.2);
    EXPECT_EQ(Playing(), "Sounds/Chime");
    // Keeps the source itself, because the same clip restarted on a new source would also read as
    // Chime. If the source were destroyed, this reference would test false below.
    const Ref<AudioSource> chime = manager->Musics().back().audio_source;
    LoadLevel("Sisters_Hall");
    StepSeconds(0.2);
    EXPECT_TRUE(chime && chime->IsPlaying());
    ASSERT_TRUE(Lists()->CurrentPlayList);
    EXPECT_EQ(Lists()->CurrentPlayList->Name(), "Sisters");
    // The carried-over song is given its place in the new list: Hum is 0, Chime is 1.
    EXPECT_EQ(Lists()->CurrentPlayList->LastTrack, 1);

    // Back at the gate, the list has been heard in this profile: its first song is no longer forced.
    EXPECT_FALSE(Resources::Load<MusicPlayList>("Sound/Lists/Gate")->HaveToForceFirstSong());
}

TEST_F(MusicPlayListsTest, RequestsWithinThreeFramesSwitchOnceToTheLast) {
    Start();
    const Ref<MusicPlayList> gate = Resources::Load<MusicPlayList>("Sound/Lists/Gate");
    const Ref<MusicPlayList> sisters = Resources::Load<MusicPlayList>("Sound/Lists/Sisters");
    Lists()->SetMusicPlayList(gate);
    Step();
    Lists()->SetMusicPlayList(sisters);
    // The second request comes one frame after the first, while that one is still waiting, and
    // replaces it.
    EXPECT_TRUE(Lists()->IsChangeWaiting());
    StepSeconds(0.5);
    EXPECT_EQ(Lists()->CurrentPlayList, sisters);
    EXPECT_EQ(manager->Musics().size(), 1u);
    // -1 means that no track was ever chosen from this list, so the replaced request never began
    // to play.
    EXPECT_EQ(gate->LastTrack, -1);

    // Takes effect at once: no frame is stepped before the checks.
    Lists()->ResetPlaylist();
    EXPECT_FALSE(Lists()->CurrentPlayList);
    EXPECT_TRUE(manager->Musics().empty());
}

TEST_F(MusicPlayListsTest, AListWithoutSongsIsReportedAndPlaysNothing) {
    WriteResource("Sound/Lists/Empty.json", R"({"$type": "VX.MusicPlayList"})");
    Start();
    // One request leads to both messages, the first about the empty list and the second about the
    // null track it returned.
    ExpectError("No songs in PlayList: Empty");
    ExpectError("PlayList: Empty returned NULL track");
    Lists()->SetMusicPlayList(Resources::Load<MusicPlayList>("Sound/Lists/Empty"));
    StepSeconds(0.2);
    EXPECT_TRUE(manager->Musics().empty());
}

/// A scene's own music, on a level of a chapter without a playlist.
class MusicComponentTest : public MusicPlayListsTest {
protected:
    Ref<MusicComponent> LoadMusic(std::string_view fields, std::string_view level = "Mothers_Room") {
        // The fields are placed after a comma, so callers have to pass at least one JSON member.
        LoadLevel(level, fmt::format(R"({{"Tune": {{"MusicComponent": {{"music": "Sounds/Hum", {}}}}}}})", fields));
        Step();
        return Find<MusicComponent>(std::string(level) + "/Tune");
    }
};

TEST_F(MusicComponentTest, ItStopsThePlaylistsAndEveryReplayIsHeardAtTheSameVolume) {
    Start();
    // The reference for the levels below. With the default music volume of 0.8 the tune should be
    // heard at full * 0.8, however often it is replayed.
    const float full = FullLevel();
    const Ref<MusicComponent> tune = LoadMusic(R"("looped": true)");
    StepSeconds(0.5);
    EXPECT_FALSE(Lists()->CurrentPlayList);
    ASSERT_EQ(manager->Musics().size(), 1u);
    EXPECT_EQ(Playing(), "Sounds/Hum");
    EXPECT_NEAR(Hear(0.3), full * 0.8f, 0.01f);

    // Two replays back to back would show both kinds of mistake: sources piling up would be
    // louder, and a fade cut short would be quieter.
    tune->PlayMe();
    tune->PlayMe();
    EXPECT_NEAR(HearSettled(), full * 0.8f, 0.01f);

    // A replay while the music is off does not leave it silent for good.
    manager->SetMusicOn(false);
    tune->PlayMe();
    EXPECT_LT(HearSettled(), 1e-4f);
    manager->SetMusicOn(true);
    tune->PlayMe();
    EXPECT_NEAR(HearSettled(), full * 0.8f, 0.01f);
}

TEST_F(MusicComponentTest, ItRemembersWhereItWasAndHowMuchOfItsDelayWasLeft) {
    Start();
    const Ref<MusicComponent> tune = LoadMusic(R"("RememberPosition": true)");
    StepSeconds(2);
    Find("Mothers_Room/Tune")->SetActive(false);
    // The position is saved as a fraction of the clip when the object is deactivated. Two seconds
    // in gives 0.4, so Hum is 5 seconds long, and the replay below starts at 0.4 * 5 = 2 seconds.
    EXPECT_NEAR(Profile::LoadLocalVar<float>("MSoundPos_Tune", "Mothers_Room"), 0.4f, 0.02f);
    Find("Mothers_Room/Tune")->SetActive(true);
    tune->PlayMe();
    EXPECT_NEAR(tune->Source()->Time(), 2.0f, 0.1f);
    EXPECT_GT(HearSettled(), 0.05f);

    const Ref<MusicComponent> late = LoadMusic(R"("delay": 20, "RememberDelay": true)", "Mothers_Hall");
    StepSeconds(12.7);
    EXPECT_FALSE(late->Source()->IsPlaying());
    Find("Mothers_Hall/Tune")->SetActive(false);
    // After 12.7 of the 20 seconds, 7.3 are left, but 8 is saved: the 12 whole seconds that have
    // passed are taken off.
    EXPECT_FLOAT_EQ(Profile::LoadLocalVar<float>("MDelayPos_Tune", "Mothers_Hall"), 8);
}

} // namespace
