/*
 * Checks the game's own music and ambience resources instead of the code that plays them. No test
 * resources are written here, so a failure points at the content: a missing list, an unreadable
 * clip or one of unsuitable length. Both tests load a container by its resource name and walk
 * through its lists, passing clips to one shared check.
 */
#include "SoundTest.h"

#include "AdvEngine/VXEngine/Sound/BackgroundPlayList.h"
#include "AdvEngine/VXEngine/Sound/BackgroundPlaylistsContainer.h"
#include "AdvEngine/VXEngine/Sound/MusicPlayList.h"
#include "AdvEngine/VXEngine/Sound/MusicPlayListsContainer.h"
#include "AdvEngine/VXEngine/Sound/SoundParams.h"

using namespace Engine;
using namespace VX;

namespace {

/// The game's own sound resources, as shipped.
class SoundContentTest : public GameTest {};

// A failed ASSERT returns from this helper alone, so the caller goes on to its next clip. Lengths
// must lie strictly between half a second and the caller's limit.
void ExpectPlayable(const Ref<AudioClip>& clip, double mostSeconds) {
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->IsValid()) << clip->Name();
    EXPECT_GT(clip->Length(), 0.5) << clip->Name();
    EXPECT_LT(clip->Length(), mostSeconds) << clip->Name();
}

TEST_F(SoundContentTest, EveryChapterHasATuneOfItsOwnFirst) {
    Launch();
    const Ref<MusicPlayListsContainer> lists =
        Resources::Load<MusicPlayListsContainer>(MusicPlayListsContainer::kResourceName);
    ASSERT_TRUE(lists);
    std::set<std::string> firstTunes;
    for (const char* chapter : {"Intro", "Gate", "Sisters", "Mothers", "Admissions"}) {
        // Names the chapter in failures from inside the loop, including those raised in
        // ExpectPlayable.
        SCOPED_TRACE(chapter);
        const Ref<MusicPlayList> list = lists->GetChapterPlayList(chapter);
        ASSERT_TRUE(list);
        ASSERT_FALSE(list->Songs.empty());
        // With the first song forced, the front of the list is what a player hears first in that
        // chapter, so the front songs are the ones compared.
        EXPECT_TRUE(list->ForceFirstTimeSong);
        for (const MusicPlayList::BackgroundMusic& song : list->Songs) ExpectPlayable(song.Sound, 120);
        firstTunes.insert(list->Songs.front().Sound->Name());
    }
    // The set drops repeated names, so two chapters opening with the same tune would leave fewer
    // than five.
    EXPECT_EQ(firstTunes.size(), 5u);
}

TEST_F(SoundContentTest, TheAmbiencePlaylistsAndTheMixerLoad) {
    Launch();
    const Ref<BackgroundPlaylistsContainer> ambience =
        Resources::Load<BackgroundPlaylistsContainer>(BackgroundPlaylistsContainer::kResourceName);
    ASSERT_TRUE(ambience);
    // An empty container would let the loop below pass without checking a single clip.
    ASSERT_FALSE(ambience->PlayLists.empty());
    for (const Ref<BackgroundPlayList>& list : ambience->PlayLists) {
        for (const BackgroundPlayList::BackgroundSound& sound : list->Sounds) ExpectPlayable(sound.Sound, 10);
    }
    const Ref<SceneObject> params = Resources::Load<SceneObject>("SoundParams");
    ASSERT_TRUE(params && params->GetComponent<SoundParams>());
    EXPECT_TRUE(params->GetComponent<SoundParams>()->audioMixer);
    // These clips are loaded by path and not through a playlist, and may be longer: up to 30
    // seconds against 10 for the playlist sounds.
    for (const char* place : {"Lodging", "Yard", "Sisters", "Mothers", "Admissions"})
        ExpectPlayable(AudioClip::LoadResource(std::string("sounds/ambience/") + place), 30);
}

} // namespace
