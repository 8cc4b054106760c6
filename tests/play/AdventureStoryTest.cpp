#include "play/StoryTest.h"

#include "AdvEngine/AdventureEngine/Diary/Diary.h"
#include "AdvEngine/AdventureEngine/HO/advHOControllerBase.h"
#include "AdvEngine/AdventureEngine/Hint/HintButton.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/AdventureEngine/Interface/advDiaryButton.h"
#include "AdvEngine/AdventureEngine/Interface/advMapButton.h"
#include "AdvEngine/VXEngine/Achievements/Achievements.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Content/Resources.h"
#include "Engine/UI/Text.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"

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
    Step(3);
    EXPECT_FALSE(TextOf(std::string(kBook) + "/CaseFiles/Private/Facts/Fact1/Caption").empty());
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

    // The map takes the archivist back to the hall.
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
        [&](Ref<SceneObject> target, Ref<SceneObject> item, bool) { answer = HintAnswer{target, item}; });
    Adv::advHintController::OnHint.Add(heard);
    Adv::advHOControllerBase::OnHintBroadcast.Add(heard);
    const auto doll = [] { return FindComponents<Adv::HintButton>().front(); };
    int presses = 0;
    bool relaunched = false;
    while (!Executed("Sisters_Yard", "Gate") && presses < 60) {
        // A memory plays to its end; a slip that announces a find is put away; the doll must have her charge.
        StepUntil([] { return !ScenesLoader::IsSceneLoaded("Sisters_Memory"); }, 20);
        StepUntil([] { return !ScenesLoader::IsSceneLoaded("AchievementNotification"); }, 15);
        if (ScenesLoader::IsSceneLoaded("SistersFactsNotification")) {
            Tap("SistersFactsNotification/Note/Canvas/Slip");
            StepUntil([] { return !ScenesLoader::IsSceneLoaded("SistersFactsNotification"); }, 5);
        }
        Settle();
        ASSERT_TRUE(StepUntil([&] { return doll()->CurrentState == Adv::BtnCharge::ButtonChargeStates::Enable; }, 200))
            << "the doll recharges";
        answer.reset();
        Tap(&doll()->Owner());
        ++presses;
        for (const auto& c : Adv::advHOControllerBase::GetHOControlles()) std::printf("DEBUG   controller %s state %d\n", c ? c->Owner().Path().c_str() : "dead", c ? (int)c->State() : -1);
        if (!answer) { Adv::advHintController::HintRequest(); std::printf("DEBUG direct request answered %d\n", (int)bool(answer)); }
        ASSERT_TRUE(answer) << "the doll has no answer in " << CurrentRoom();
        std::printf("DEBUG %d %s -> %s item %s\n", presses, CurrentRoom().c_str(), answer->target ? answer->target->Path().c_str() : "-", answer->item ? answer->item->Path().c_str() : "-");
        Settle(); // the doll's pointer flies while the game waits
        std::printf("DEBUG   after settle: room %s target %d at %f %f desk %d\n", CurrentRoom().c_str(), (int)bool(answer->target), answer->target ? ScreenOf(answer->target).x : -1.f, answer->target ? ScreenOf(answer->target).y : -1.f, (int)ScenesLoader::IsSceneLoaded("Sisters_Desk"));
        if (answer->item) {
            input.MouseDrag(ScreenOf(answer->item), ScreenOf(answer->target), 8);
        } else {
            Tap(answer->target);
        }
        for (int i = 0; i < 5; ++i) { StepSeconds(0.5); std::printf("DEBUG   t+%.1f room %s desk %d gl %d\n", 0.5 * (i + 1), CurrentRoom().c_str(), (int)ScenesLoader::IsSceneLoaded("Sisters_Desk"), (int)VX::GameManager::Instance()->IsGameplayLocked()); }
        Settle();
        // Once, in the middle, the game is left and taken up again: the doll's charge goes on from where it was.
        if (!relaunched && Executed("Sisters_Hall", "Door")) {
            relaunched = true;
            RelaunchAndContinue();
        }
    }
    EXPECT_TRUE(Executed("Sisters_Yard", "Gate")) << "after " << presses << " hints";
}

} // namespace
