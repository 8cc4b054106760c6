/*
 * Plays a classic search stage in the small HUD: taking listed things, the cupboard close-up,
 * hints, flights to the list and picking up again after a quit. Pantry() builds the scene,
 * ClassicStage::Open loads it and waits for the controller's choice, and Lines and NextListed read
 * the list, so the tests need not know what was listed first. The list has three lines, so with
 * five entries some wait, and they can be taken only once a line comes free. The last test builds
 * its own scene for a thing locked behind an action.
 */
#include "HOFixture.h"

#include "AdvEngine/AdventureEngine/HO/advHOController.h"
#include "AdvEngine/AdventureEngine/HO/advHOItem.h"
#include "AdvEngine/AdventureEngine/HO/advHOLabel.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"

#include <fmt/format.h>

using namespace Adv;

namespace {

// These two repeat the positions of CupboardDoor and Close in Pantry(), so a change there has to
// be made here as well.
constexpr Vec2 kCupboardDoor{640, 100};
constexpr Vec2 kCupboardClose{1200, 650};

/// The pantry with one classic stage: a thimble, a spoon, a key, two candles that share a line, and a jar in the
/// cupboard's close-up. `search` holds extra fields of the controller.
std::string Pantry(std::string_view search = "") {
    // The text goes through fmt, where a doubled brace stands for a single one. The lone {} in
    // front of AllZooms takes `search`, which therefore has to be empty or end with a comma, as in
    // "NumItemsToSelect": 3, for the result to stay valid JSON.
    return fmt::format(R"({{"RootObject": {{}}, "children": {{
        "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}},
        "Observer": {{"advHOObserver": {{"stages": [{{"controller": "../Search", "HOAction": "../Done"}}],
                                       "HOFinishAction": "../Leave"}}}},
        "Done": {{"advActionMB": {{"Action": "Actions#Done", "ManualExecute": true}}}},
        "Leave": {{"advActionMB": {{"Action": "Actions#Leave", "ManualExecute": true}}}},
        "Search": {{"advHOController": {{"LabelsPrefab": "@HO/Labels", "PrefixItemsNamesID": "HO/", {}
                                        "AllZooms": ["Cupboard:advHOZoom"]}},
          "children": {{
            "Thimble": {{"position": [200, 300], "advHOItem": {{}}, "BoxCollider2D": {{"Size": [80, 80]}}}},
            "Spoon": {{"position": [500, 300], "advHOItem": {{}}, "BoxCollider2D": {{"Size": [80, 80]}}}},
            "Key": {{"position": [800, 300], "advHOItem": {{}}, "BoxCollider2D": {{"Size": [80, 80]}}}},
            "Candles": {{"advHOItemGroup": {{}}, "children": {{
              "Candle": {{"position": [1000, 500], "advHOItem": {{}}, "BoxCollider2D": {{"Size": [60, 60]}}}},
              "Taper": {{"position": [1100, 500], "advHOItem": {{}}, "BoxCollider2D": {{"Size": [60, 60]}}}}}}}},
            "CupboardDoor": {{"position": [640, 100], "advActionMB": {{"Action": "Actions#Cupboard"}},
                              "ClickableObject": {{}}, "BoxCollider2D": {{"Size": [100, 100]}}}},
            "Cupboard": {{"position": [0, 0, -5], "advHOZoom": {{"Items": ["Jar:advHOItem"], "advActionToOpen": "../CupboardDoor"}},
              "children": {{
                "Jar": {{"position": [640, 600], "advHOItem": {{}}, "BoxCollider2D": {{"Size": [80, 80]}}}},
                "Close": {{"position": [1200, 650], "advButtonCloseHOZoom": {{"zoom": "..:advHOZoom", "NormalState": "Normal"}},
                           "ClickableObject": {{}}, "BoxCollider2D": {{"Size": [60, 60]}}, "children": {{"Normal": {{}}}}}}}}}}}}}}}}}})",
                       search);
}

// The helpers read `controller`, so a test has to call Open first, or set the field itself when it
// loads another scene.
class ClassicStage : public HOFixture {
protected:
    void Open(std::string_view search = "") {
        LoadScene(Pantry(search), "Sisters_Pantry");
        controller = Find<advHOController>("Sisters_Pantry/Search");
        // Waits for either outcome. A stage that is already finished has nothing left to select,
        // so waiting for selected things alone would be in vain.
        StepUntil([this] { return !controller->SelectedItems.empty() || controller->State() == HOState::Finished; });
        Step();
    }

    /// The term ids of the active lines of the list, first given first.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const Ref<advHOLabel>& label : controller->AllLabels()) {
            // Lines that are switched off or have no entry are passed over, so the size of the
            // result is the number of entries on show.
            if (label->Owner().IsActiveSelf() && label->Item()) lines.push_back(label->Item()->Owner().Name());
        }
        return lines;
    }

    /// The first thing on the list that can be taken, in the picture or in the open close-up.
    Ref<advHOItem> NextListed(bool inZoom) const {
        for (const Ref<advHOItem>& item : controller->AllItems) {
            // IsToFind() tells the things listed now from those still waiting for a line, and the
            // comparison with `inZoom` keeps out what lies in the other place. With nothing left
            // the result is null, which ends the loops that call this.
            if (item->IsToFind() && !item->IsFinded() && bool(item->Zoom()) == inZoom) return item;
        }
        return nullptr;
    }

    // The item's world position serves as the click point, which holds for Pantry() because its
    // camera is centred on (640, 360) with a Size of 360.
    void Tap(const Ref<advHOItem>& item) {
        const Vec3 at = item->Owner().Position();
        input.Click({at.x, at.y});
    }

    Ref<advHOController> controller;
};

TEST_F(ClassicStage, TappingEveryListedThingFinishesTheStageAndMovesOn) {
    Open();
    ASSERT_EQ(controller->State(), HOState::Started);
    // The thimble, the spoon, the key and the jar are one entry each, and the two candles share a
    // fifth.
    EXPECT_EQ(controller->SelectedItems.size(), 5u) << "four things and the candles' group";
    EXPECT_EQ(Lines().size(), 3u) << "three lines for five entries";
    EXPECT_TRUE(controller->AllLabels().front()->Owner().IsWithin(Engine::Scenes::FindWithTag("HOLabelsParent")))
        << "the list sits in the HUD";
    EXPECT_EQ(controller->AllLabels().front()->Owner().Layer(), Engine::Scenes::FindWithTag("HOLabelsParent")->Layer())
        << "and is drawn with it";
    // This counter goes by things and not by entries: four single ones and two candles make 6.
    EXPECT_EQ(advHOLabel_NumAllItems::Get()->MyLabel->GetText(), "6");

    // A tap beside everything finds nothing; a close-up's thing is out of reach while the close-up is shut, and a
    // thing whose turn on the list has not come yet cannot be taken.
    input.Click({640, 200});
    const Ref<advHOItem> jar = Find<advHOItem>("Sisters_Pantry/Search/Cupboard/Jar");
    EXPECT_TRUE(jar->IsOffscreen());
    for (const Ref<advHOItem>& item : controller->AllItems) {
        // Leaves the things in the picture that wait for a line. The jar is passed over because it
        // lies in the shut close-up, where a tap on its position could not tell anything about its
        // turn.
        if (item->IsToFind() || item->Zoom()) continue;
        Tap(item);
        EXPECT_FALSE(item->IsFinded()) << item->Owner().Name() << " is not listed yet";
    }
    int taps = 0;
    // Asks again in each round, because a found thing can free its line and so make a waiting
    // entry available.
    while (const Ref<advHOItem> item = NextListed(/*inZoom=*/false)) {
        // Five things lie outside the cupboard, so the counter may reach 5. A sixth round would
        // mean that a tap did not take its thing, and the assertion ends the test where the loop
        // would otherwise go on.
        ASSERT_LT(++taps, 6);
        Tap(item);
        EXPECT_TRUE(item->IsFinded());
        EXPECT_FALSE(item->Owner().IsActiveSelf()) << "a found thing leaves the picture";
    }
    EXPECT_EQ(taps, 5);
    // Six things less the five taps leaves the jar.
    EXPECT_EQ(advHOLabel_NumLeftItems::Get()->MyLabel->GetText(), "1");
    EXPECT_EQ(Lines(), std::vector<std::string>{"Jar"}) << "freed lines went to the waiting entries";

    // The cupboard opens through its zone; its jar can then be taken, and the list ends.
    input.Click(kCupboardDoor);
    ASSERT_TRUE(controller->IsOpenedZoom());
    EXPECT_FALSE(jar->IsOffscreen());
    EXPECT_EQ(finishes, 0);
    Tap(jar);
    // The last tap finishes the stage at once, and the done-action and the saved stage come with
    // it. The leave action and the finish event follow after the wait, and the gameplay lock
    // covers the time in between.
    EXPECT_EQ(controller->State(), HOState::Finished);
    EXPECT_TRUE(Executed("Pantry_Done")) << "the done-action runs at the finish";
    EXPECT_EQ(SavedStage(), 1);
    EXPECT_TRUE(game->IsGameplayLocked()) << "the finish holds the game";
    StepSeconds(1.5);
    EXPECT_TRUE(Executed("Pantry_Leave"));
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(game->IsGameplayLocked());
}

TEST_F(ClassicStage, AThingFoundBeforeAQuitStaysFoundAndTheChoiceIsKept) {
    Open(R"("NumItemsToSelect": 3,)");
    // Names are noted in the order of AllItems and gathered the same way after the restart, so the
    // two lists can be compared as they are.
    std::vector<std::string> chosen;
    for (const Ref<advHOItem>& item : controller->AllItems) {
        if (item->IsInGame()) chosen.push_back(item->Owner().Name());
    }
    ASSERT_EQ(chosen.size(), 3u);
    // The jar is the one thing in a close-up, so at least two of the three chosen lie in the
    // picture and there is something to take.
    const Ref<advHOItem> taken = NextListed(/*inZoom=*/false);
    ASSERT_TRUE(taken);
    // The name is what outlives the restart: Open loads the scene again and fetches a new
    // controller with new items.
    const std::string takenName = taken->Owner().Name();
    Tap(taken);
    ASSERT_TRUE(taken->IsFinded());

    Start(/*relaunch=*/true);
    Open(R"("NumItemsToSelect": 3,)");
    std::vector<std::string> again;
    int found = 0;
    for (const Ref<advHOItem>& item : controller->AllItems) {
        // Things that were not chosen are left out. Those in the game include the found one, so
        // all three names must come back.
        if (!item->IsInGame()) continue;
        again.push_back(item->Owner().Name());
        if (item->IsFinded()) {
            ++found;
            EXPECT_EQ(item->Owner().Name(), takenName);
            EXPECT_FALSE(item->Owner().IsActiveSelf());
        }
    }
    EXPECT_EQ(again, chosen);
    EXPECT_EQ(found, 1);
    // Three chosen less the one already found: SelectedItems holds what is still to be looked for.
    EXPECT_EQ(controller->SelectedItems.size(), 2u);
}

TEST_F(ClassicStage, AHintPointsAtAThingStillToFindAndMarksTheHintUsed) {
    Open();
    std::vector<std::string> targets;
    // Each broadcast adds a name to `targets`, so its size also tells how many hints were given.
    advHOControllerBase::OnHintBroadcast.Add(
        Callback<Ref<SceneObject>, Ref<SceneObject>, bool>([&](Ref<SceneObject> item, Ref<SceneObject>, bool move) {
            targets.push_back(item->Name());
            EXPECT_FALSE(move);
        }));
    EXPECT_FALSE(controller->HintUsed());
    ASSERT_TRUE(controller->Hint());
    ASSERT_EQ(targets.size(), 1u);
    // Leads from the broadcast name back to the item. A hint that pointed at some other object
    // would find nothing here.
    const Ref<advHOItem> pointed = controller->GetHOItem(targets[0]);
    ASSERT_TRUE(pointed);
    EXPECT_TRUE(pointed->IsToFind() && !pointed->IsFinded() && !pointed->Zoom()) << "a listed thing in sight";
    EXPECT_TRUE(controller->HintUsed());
    EXPECT_TRUE(controller->HintUsedNow());
    // Emptied so that the comparison below, which expects a single name, sees the next hint alone.
    targets.clear();
    while (const Ref<advHOItem> item = NextListed(/*inZoom=*/false)) Tap(item);
    // Only the jar is left, out of sight in the shut cupboard: the hint shows the cupboard's door.
    ASSERT_TRUE(controller->Hint());
    EXPECT_EQ(targets, std::vector<std::string>{"CupboardDoor"});
    // Inside the cupboard the jar itself is shown; closed again, the door is.
    input.Click(kCupboardDoor);
    ASSERT_TRUE(controller->Hint());
    // The names pile up from here on, so the last one is compared and not the whole list.
    EXPECT_EQ(targets.back(), "Jar");
    input.Click(kCupboardClose);
    EXPECT_FALSE(controller->IsOpenedZoom());
    ASSERT_TRUE(controller->Hint());
    EXPECT_EQ(targets.back(), "CupboardDoor");
}

TEST_F(ClassicStage, ASceneLeftInTheMiddleOfAFlightLetsGoOfTheMoveLockOnce) {
    // The flight takes 2 seconds and the scene is destroyed right after two taps, so the things
    // are still on their way.
    WriteResource("HO/Flight.json", R"({"vxEffect": {}, "TweenAnimation": {"Kind": "LocalMove", "Duration": 2}})");
    Open(R"("ItemFindEffectPrefab": "@HO/Flight",)");
    // Whatever is listed first, which need not be the thimble.
    const Ref<advHOItem> thimble = NextListed(/*inZoom=*/false);
    Tap(thimble);
    // A second thing in the air means that the lock is held twice, so letting go has to be right
    // for more than one holder.
    Tap(NextListed(/*inZoom=*/false));
    EXPECT_TRUE(game->LockMove()) << "the things fly to their lines";
    EXPECT_TRUE(thimble->IsEffect());
    // The flights never reach their end, so the lock has to be released by the destruction of the
    // scene.
    Engine::DestroyNow(Find("Sisters_Pantry"));
    Step(2);
    EXPECT_FALSE(game->LockMove());
    // The lock is a counter. From zero one call locks the game again; had the flights released it
    // once too often, the counter would stand at -1, the call would bring it to 0 and LockMove()
    // would still be false. The call with false below evens it out.
    game->SetLockMove(true);
    EXPECT_TRUE(game->LockMove()) << "the counter is back at zero, not below";
    game->SetLockMove(false);
    EXPECT_EQ(CountLogged("_refLockMove"), 0);
}

TEST_F(ClassicStage, AFlightThatEndsReleasesTheLockAndCrossesTheLineOff) {
    // Half a second of flight against the full second stepped below, so the end of the flight
    // falls within the wait.
    WriteResource("HO/Flight.json", R"({"vxEffect": {}, "TweenAnimation": {"Kind": "LocalMove", "Duration": 0.5}})");
    Open(R"("ItemFindEffectPrefab": "@HO/Flight",)");
    // Counted before the tap. Five entries share three lines, so at least one is waiting to fill a
    // freed line and the number stays at 3.
    const size_t lines = Lines().size();
    const Ref<advHOItem> thimble = NextListed(/*inZoom=*/false);
    Tap(thimble);
    EXPECT_TRUE(game->LockMove());
    StepSeconds(1);
    EXPECT_FALSE(game->LockMove());
    EXPECT_FALSE(thimble->IsEffect());
    EXPECT_FALSE(thimble->Owner().IsActiveSelf()) << "the thing is gone into its line";
    EXPECT_EQ(Lines().size(), lines) << "the freed line went to the next waiting entry";
    EXPECT_EQ(CountLogged("_refLockMove"), 0);
}

TEST_F(ClassicStage, AThingBehindAnActionIsLockedThenTakenByItselfOnceTheActionRuns) {
    // The stage has a single thing, the key, tied to the lamp's action through `actionMB`. With
    // `avtoFind` it is taken without a tap once that action has run, and `hideInitially` keeps it
    // out of the picture until then.
    LoadScene(R"({"RootObject": {}, "children": {
        "Camera": {"position": [640, 360, -10], "Camera": {"Size": 360}},
        "Observer": {"advHOObserver": {"stages": [{"controller": "../Search", "HOAction": "../Done"}]}},
        "Done": {"advActionMB": {"Action": "Actions#Done", "ManualExecute": true}},
        "Search": {"advHOController": {"LabelsPrefab": "@HO/Labels", "PrefixItemsNamesID": "HO/"}, "children": {
            "Lamp": {"position": [300, 300], "advActionMB": {"Action": "Actions#Lamp"}, "ClickableObject": {},
                     "BoxCollider2D": {"Size": [100, 100]}},
            "Key": {"position": [800, 300], "advHOItemAction": {"actionMB": "../Lamp", "avtoFind": true,
                                                                "hideInitially": true},
                    "BoxCollider2D": {"Size": [80, 80]}}}}}})",
              "Sisters_Pantry");
    // Open is not used here, so the controller has to be set and waited for by hand.
    controller = Find<advHOController>("Sisters_Pantry/Search");
    StepUntil([this] { return !controller->SelectedItems.empty(); });
    Step();
    const Ref<advHOItem> key = controller->GetHOItem("Key");
    EXPECT_TRUE(key->IsLocked());
    EXPECT_FALSE(key->Owner().IsActiveSelf()) << "hidden until its action has run";
    // The key is on the list from the start although it cannot be seen; the colour of its line
    // marks it as locked.
    EXPECT_EQ(key->Label()->MyLabel->GetColor(), controller->LabelColorLocked);
    std::vector<std::string> targets;
    advHOControllerBase::OnHintBroadcast.Add(Callback<Ref<SceneObject>, Ref<SceneObject>, bool>(
        [&](Ref<SceneObject> item, Ref<SceneObject>, bool) { targets.push_back(item->Name()); }));
    ASSERT_TRUE(controller->Hint());
    EXPECT_EQ(targets, std::vector<std::string>{"Key"}) << "a locked thing whose action can run";

    // This is the lamp's position. The key stands at (800, 300) and is never tapped, so it can be
    // found through the action alone.
    input.Click({300, 300});
    EXPECT_FALSE(key->IsFinded()) << "taken a frame after the action";
    // The key is taken a frame after the action, so two steps cover it, and as it is the only
    // thing in the stage the stage finishes with it.
    Step(2);
    EXPECT_TRUE(key->IsFinded());
    EXPECT_EQ(controller->State(), HOState::Finished);
}

} // namespace
