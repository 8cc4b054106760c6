#include "play/StoryTest.h"

#include "AdvEngine/AdventureEngine/Diary/Diary.h"
#include "AdvEngine/AdventureEngine/HO/advHOControllerBase.h"
#include "AdvEngine/AdventureEngine/HO/advHOLabel.h"
#include "AdvEngine/AdventureEngine/Hint/HintButton.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/AdventureEngine/Interface/advDiaryButton.h"
#include "AdvEngine/AdventureEngine/Interface/advMapButton.h"
#include "AdvEngine/VXEngine/Achievements/Achievements.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Content/Resources.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "_AddressableAssets/Common/GameplayMenu/qvGameplayMenu.h"

#include <optional>

using namespace Engine;
using VX::ScenesLoader;

namespace {

constexpr const char* kBook = "Diary_Sisters/Diary/Canvas/Book";

class AdventureStory : public StoryTest {
protected:
    static std::string TextOf(std::string_view path) { return Find<UI::Text>(path)->GetText(); }
    static Ref<VX::CollectionItem> Fact(std::string_view name) {
        return Resources::Load<VX::Collection>("Collections/SistersFacts")->GetItem(std::string(name));
    }
    static bool Earned(std::string_view achievement) {
        const Ref<VX::CollectionItem> item = VX::Achievements::GetInstance()->GetItem(std::string(achievement));
        return item && item->Collected();
    }
};

TEST_F(AdventureStory, TheHallIsPlayedByHandAcrossRelaunches) {
    Enter("Sisters_Hall");
    // The key on the desk goes into the strip.
    Tap("Sisters_Hall/Key");
    Settle();
    EXPECT_TRUE(Holds("Key"));
    RelaunchAndContinue();
    EXPECT_TRUE(Holds("Key"));
    EXPECT_FALSE(Find("Sisters_Hall/Key/Picture")->IsActiveSelf()) << "the key is no longer on the desk";

    // The desk's close-up flies out; the matches are in it; its seal closes it.
    Tap("Sisters_Hall/Desk");
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Sisters_Desk"); }, 5));
    Settle();
    Tap("Sisters_Desk/Window/Matches");
    Settle();
    EXPECT_TRUE(Holds("Matches"));
    Tap("Sisters_Desk/Window/Close");
    ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("Sisters_Desk"); }, 5));
    Settle();
    EXPECT_EQ(CurrentRoom(), "Sisters_Hall");

    // The matches do not open the casket, and come back to the strip; the key does.
    DragItemTo("Matches", Find("Sisters_Hall/Casket"));
    Settle();
    EXPECT_FALSE(Executed("Sisters_Hall", "Casket"));
    EXPECT_TRUE(Holds("Matches"));
    DragItemTo("Key", Find("Sisters_Hall/Casket"));
    Settle();
    EXPECT_TRUE(Executed("Sisters_Hall", "Casket"));
    EXPECT_FALSE(Holds("Key")) << "a key used once is gone";
    EXPECT_TRUE(Find("Sisters_Hall/Casket/Open")->IsActiveSelf());

    // The lamp lit with the matches; the door then leads to the yard.
    DragItemTo("Matches", Find("Sisters_Hall/Lamp"));
    Settle();
    EXPECT_TRUE(Executed("Sisters_Hall", "Lamp"));

    // The lamp's light shows a fact: its slip is announced, and the diary opens on it.
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("SistersFactsNotification"); }, 5));
    Settle();
    // Its first fact earns an achievement, whose strip shows over the slip for a while.
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("AchievementNotification"); }, 5));
    EXPECT_TRUE(Earned("Fact"));
    ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("AchievementNotification"); }, 15));
    Tap("SistersFactsNotification/Note/Canvas/Slip");
    ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("SistersFactsNotification"); }, 5));
    RelaunchAndContinue();
    TapComponent<Adv::advDiaryButton>();
    ASSERT_TRUE(StepUntil([] { return Adv::Diary::IsDiaryOpened(); }, 5));
    StepSeconds(2); // the new fact's card flies in first
    EXPECT_FALSE(TextOf(std::string(kBook) + "/CaseFiles/Private/Facts/Fact1/Card/Background/Caption").empty());
    EXPECT_TRUE(Fact("Diary_Sisters_1_1")->Read());
    Tap(std::string(kBook) + "/Close");
    ASSERT_TRUE(StepUntil([] { return !Adv::Diary::IsDiaryOpened(); }, 5));
    Settle();
    EXPECT_TRUE(Earned("Fact")) << "an earned achievement is kept";

    EXPECT_TRUE(Executed("Sisters_Hall", "Lamp"));
    EXPECT_FALSE(Holds("Matches"));
    Tap("Sisters_Hall/Door");
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Yard"; }, 10));
    Settle();
    RelaunchAndContinue();
    EXPECT_EQ(CurrentRoom(), "Sisters_Yard");

    // Once the map is found, it takes the archivist back to the hall.
    Adv::Profile::SaveGlobalVar(QV1::qvGameplayMenu::MapFoundVar, true, false);
    QV1::qvGameplayMenu::Instance()->OnMapFinded();
    TapComponent<Adv::advMapButton>();
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Map_Sisters"); }, 5));
    Step(3);
    Tap("Map_Sisters/Places/Sisters_Hall");
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Hall"; }, 10));
    Settle();
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("Map_Sisters"));
}

TEST_F(AdventureStory, TheYardsMemoryIsSkippedAndItsThreeSearchesAreFinished) {
    Enter("Sisters_Yard");
    // The memory plays as a cutscene; a tap shows the skip plate, which ends it and brings the yard back.
    Tap("Sisters_Yard/Memory");
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Sisters_Memory"); }, 5));
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Movie_widescreen"); }, 5));
    EXPECT_FALSE(Find<UI::RawImage>("Sisters_Memory/Canvas/Screen")->IsEnabled()) << "no clip, so no blank screen";
    StepSeconds(0.5);
    Tap("Movie_widescreen/Canvas/Screen");
    ASSERT_TRUE(StepUntil([] { return Find("Movie_widescreen/Canvas/Skip")->IsActiveInHierarchy(); }, 2));
    Tap("Movie_widescreen/Canvas/Skip");
    ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("Sisters_Memory"); }, 5));
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Yard"; }, 10));
    Settle();
    EXPECT_TRUE(Executed("Sisters_Yard", "Memory"));
    RelaunchAndContinue();
    EXPECT_TRUE(Executed("Sisters_Yard", "Memory"));
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("Sisters_Memory")) << "a skipped memory does not play again";

    // The classic search: two things in the room, one in the drawer's close-up.
    Tap("Sisters_Yard/Shelf");
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Shelf"; }, 10));
    Settle();
    // The HUD's paper lists the three things by name, and how many are left.
    std::vector<std::string> lines;
    for (const Ref<Adv::advHOLabel>& line : FindComponents<Adv::advHOLabel>())
        lines.push_back(line->Owner().GetComponent<UI::Text>()->GetText());
    EXPECT_THAT(lines, testing::UnorderedElementsAre("Key", "Lamp", "Casket"));
    EXPECT_EQ(Adv::advHOLabel_NumAllItems::Get()->MyLabel->GetText(), "3");
    Tap("Sisters_Shelf/Shelf/Key");
    Settle();
    RelaunchAndContinue();
    EXPECT_EQ(CurrentRoom(), "Sisters_Shelf");
    Tap("Sisters_Shelf/Shelf/Lamp");
    Settle();
    Tap("Sisters_Shelf/Shelf/DrawerOpener");
    Settle();
    Tap("Sisters_Shelf/Shelf/ShelfDrawer/Casket");
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Yard"; }, 15));
    Settle();
    EXPECT_TRUE(Executed("Sisters_Shelf", "Done"));
    EXPECT_TRUE(Earned("HO_WithoutHint")) << "the search was finished without the doll";

    // The silhouettes: each thing found flies into its slot.
    Tap("Sisters_Yard/Frames");
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Frames"; }, 10));
    Settle();
    for (const char* thing : {"Key", "Lamp", "Casket"}) {
        Tap(std::string("Sisters_Frames/Frames/") + thing);
        Settle();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Yard"; }, 15));
    Settle();
    EXPECT_TRUE(Executed("Sisters_Frames", "Done"));

    // The chest: its lid, then the candle inside.
    Tap("Sisters_Yard/Chest");
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Chest"; }, 10));
    Settle();
    Tap("Sisters_Chest/Chest/Lid");
    Settle();
    Tap("Sisters_Chest/Chest/Candle");
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Yard"; }, 15));
    Settle();
    EXPECT_TRUE(Executed("Sisters_Chest", "Done"));

    // Everything done, the gate opens.
    Tap("Sisters_Yard/Gate");
    Settle();
    EXPECT_TRUE(Executed("Sisters_Yard", "Gate"));
}

/// The hint doll's answers: where to tap, and which item of the strip to bring there.
struct HintAnswer {
    Ref<SceneObject> target;
    Ref<SceneObject> item;
};

TEST_F(AdventureStory, FollowingOnlyTheHintsFinishesTheStory) {
    Enter("Sisters_Hall");
    // Answers come from the map, or from the hidden-object stage being played.
    std::optional<HintAnswer> answer;
    const Callback<Ref<SceneObject>, Ref<SceneObject>, bool> heard(
        [&](Ref<SceneObject> target, Ref<SceneObject> item, bool) {
            answer = HintAnswer{target, item};
        });
    Adv::advHintController::OnHint.Add(heard);
    Adv::advHOControllerBase::OnHintBroadcast.Add(heard);
    const auto doll = [] { return FindComponents<Adv::HintButton>().front(); };
    const auto ready = [&] { return doll()->CurrentState == Adv::BtnCharge::ButtonChargeStates::Enable; };
    int presses = 0;
    bool relaunched = false;
    while (!Executed("Sisters_Yard", "Gate") && presses < 40) {
        // A memory plays to its end, the slip of a find is put away, and the doll must have her charge.
        StepUntil([] { return !ScenesLoader::IsSceneLoaded("Sisters_Memory"); }, 20);
        StepUntil([] { return !ScenesLoader::IsSceneLoaded("AchievementNotification"); }, 15);
        if (ScenesLoader::IsSceneLoaded("SistersFactsNotification")) {
            Tap("SistersFactsNotification/Note/Canvas/Slip");
            StepUntil([] { return !ScenesLoader::IsSceneLoaded("SistersFactsNotification"); }, 5);
        }
        Settle();
        ASSERT_TRUE(StepUntil(ready, 130)) << "the doll recharges";
        answer.reset();
        Tap(&doll()->Owner());
        ++presses;
        ASSERT_TRUE(answer) << "the doll has no answer in " << CurrentRoom();
        Settle(); // the doll's pointer flies while the game waits
        ASSERT_TRUE(bool(answer->target)) << "the hinted place went away before it could be tapped";
        if (answer->item) {
            input.MouseDrag(ScreenOf(answer->item), ScreenOf(answer->target), 8);
        } else {
            Tap(answer->target);
        }
        StepSeconds(1); // a move or a close-up's flight begins
        Settle();

        // Once the doll is spent, the game is left and taken up again: she goes on recharging from where she was.
        if (!relaunched && !ready()) {
            relaunched = true;
            StepSeconds(10);
            RelaunchAndContinue();
            // A relaunch is a new run, whose events start with no one listening.
            Adv::advHintController::OnHint.Add(heard);
            Adv::advHOControllerBase::OnHintBroadcast.Add(heard);
            EXPECT_FALSE(ready()) << "the charge is not given back by quitting";
            const int fullCharge = doll()->DifficultyChargeTimeInSeconds.at(doll()->CurrentDifficulty);
            int waited = 0;
            while (!ready() && waited < fullCharge) {
                StepSeconds(1);
                ++waited;
            }
            EXPECT_TRUE(ready());
            EXPECT_LT(waited, fullCharge - 8) << "the time spent before the quit still counts";
        }
    }
    EXPECT_TRUE(Executed("Sisters_Yard", "Gate")) << "after " << presses << " hints";
    EXPECT_TRUE(relaunched);
}

} // namespace
