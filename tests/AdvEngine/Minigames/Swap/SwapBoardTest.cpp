/*
 * Plays a tray of coloured spools on pegs with taps, drags, resets, reloads and skips, and checks
 * where the spools stand, what is saved and when the board is won. A test opens the tray, moves
 * spools by peg name, then compares Pegs() with a text of the whole layout. The winning layout is
 * Red on PegB, Blue on PegA and Green on PegC, one exchange away from the start. Places change as
 * a move begins while the pictures glide on, so checks of resting positions after LayAt or taps
 * first let time pass.
 */
#include "SwapBoard.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/SpriteRenderer.h"

using namespace Engine;
using Minigames::MinigameState;
using Minigames::SwapObject;
using Minigames::SwapObjectPlace;

namespace {

// The first half says which spool each peg names, the second which peg each spool names, so a
// one-sided link shows up as a difference. A dash marks an empty peg, and the trailing space is
// part of the exact comparison.
constexpr const char* kAtStart = "PegA:Red PegB:Blue PegC:Green Spare:- Red@PegA Blue@PegB Green@PegC ";

TEST_F(SwapBoard, TwoTapsExchangeTwoSpoolsTheSecondRidingAboveAndBothAreSavedAtOnce) {
    OpenTray();
    int takes = 0;
    const auto owner = std::make_shared<int>();
    // The broadcast belongs to the class, so this hears takes of every spool. The handler captures
    // the counter by reference and is good only while this body runs.
    SwapObject::OnObjectTakeBroadcast.Add(owner, [&](Ref<SwapObject>, Ref<SwapObjectPlace>) { ++takes; });
    const Ref<SpriteRenderer> red = Spool("Red")->Owner().GetComponent<SpriteRenderer>();

    TapPeg("PegA");
    EXPECT_TRUE(Spool("Red")->IsSelected());
    EXPECT_EQ(Controller()->SelectedItem(), Ref<SwapObject>(Spool("Red")));
    EXPECT_FLOAT_EQ(red->Alpha(), 0.5f) << "a chosen spool shows faint";
    TapPeg("PegB");
    EXPECT_EQ(takes, 1) << "the second tap exchanges; it takes nothing";
    EXPECT_FALSE(Controller()->SelectedItem());
    // Both places are saved as the move begins; the blue one, touched last, is drawn above while both move.
    EXPECT_EQ(SavedPlace("Red"), "PegB");
    EXPECT_EQ(SavedPlace("Blue"), "PegA");
    EXPECT_TRUE(Spool("Red")->IsLocked() && Spool("Blue")->IsLocked());
    // Blue's resting order is 6, as checked below; in motion it stands 10 higher, at 16, and so
    // passes over Red at 5.
    EXPECT_EQ(Spool("Blue")->Owner().GetComponent<Renderer>()->SortingOrder(), 16);
    EXPECT_EQ(red->SortingOrder(), 5);
    EXPECT_FALSE(Won()) << "not before the spools have come to rest";

    StepSeconds(0.6);
    EXPECT_EQ(Spool("Red")->Owner().Position2D(), At("PegB"));
    EXPECT_EQ(Spool("Blue")->Owner().Position2D(), At("PegA"));
    EXPECT_EQ(Spool("Blue")->Owner().GetComponent<Renderer>()->SortingOrder(), 6);
    EXPECT_FLOAT_EQ(red->Alpha(), 1);
    EXPECT_TRUE(Won());
}

TEST_F(SwapBoard, AChoiceIsUndoneByTappingItAgainOrTheCloth) {
    OpenTray();
    const Ref<SceneObject> cloth = Find(Path("Box/Cloth"));
    // A false result means the tap was not used up by the controller.
    EXPECT_FALSE(Controller()->ClickedHandler(cloth->GetComponent<VX::ClickableObject>()))
        << "with nothing chosen the cloth keeps its tap";

    TapPeg("PegC");
    TapPeg("PegC");
    EXPECT_FALSE(Spool("Green")->IsSelected());
    EXPECT_FLOAT_EQ(Spool("Green")->Owner().GetComponent<SpriteRenderer>()->Alpha(), 1);

    // The second tap cleared the choice, so this one chooses Green afresh before the click on the
    // cloth.
    TapPeg("PegC");
    hand.Click({640, 600});
    Step();
    EXPECT_FALSE(Spool("Green")->IsSelected());
    EXPECT_FALSE(Controller()->SelectedItem());
    EXPECT_EQ(Pegs(), kAtStart);
}

TEST_F(SwapBoard, AChoiceThatCannotBeExchangedPassesToTheSecondSpool) {
    OpenTray();
    // A locked spool cannot be exchanged but can still be chosen, so the second tap moves the
    // choice from Red to Blue instead of dropping it.
    Spool("Blue")->SetIsLocked(true);
    TapPeg("PegA");
    TapPeg("PegB");
    EXPECT_FALSE(Spool("Red")->IsSelected());
    EXPECT_TRUE(Spool("Blue")->IsSelected());
    EXPECT_EQ(Pegs(), kAtStart);
}

TEST_F(SwapBoard, ADragSwapsWithTheSpoolUnderItAndComesBackFromItsOwnPegOrFromNowhere) {
    OpenTray();
    std::map<std::string, int> swapStarts;
    int returns = 0;
    const auto owner = std::make_shared<int>();
    SwapObject::OnObjectSwapStartBroadcast.Add(
        owner, [&](Ref<SwapObject> item, Ref<SwapObjectPlace>) { ++swapStarts[item->Owner().Name()]; });
    SwapObject::OnObjectReturnBroadcast.Add(owner, [&](Ref<SwapObject>, Ref<SwapObjectPlace>) { ++returns; });

    DragPeg("PegC", "PegA");
    EXPECT_EQ(Pegs(), "PegA:Green PegB:Blue PegC:Red Spare:- Red@PegC Blue@PegB Green@PegA ");
    // As the item's drag end raises them once more after the drop, the dragged spool starts twice.
    EXPECT_EQ(swapStarts["Green"], 2);
    EXPECT_EQ(swapStarts["Red"], 1);

    // Reading a missing name from the map above would insert it with zero, and empty() below looks
    // at entries, not counts, so the map must start clean.
    swapStarts.clear();
    // This drop is 20 by 30 off the centre of PegB, still over Blue's own peg; the next one is
    // over no peg. Both must count as returns and start no swap.
    LayAt(At("PegB"), At("PegB") + Vec2(20, 30));
    LayAt(At("PegB"), {640, 620});
    StepSeconds(0.7);
    EXPECT_TRUE(swapStarts.empty());
    EXPECT_EQ(returns, 2);
    EXPECT_EQ(Spool("Blue")->Owner().Position2D(), At("PegB"));
}

TEST_F(SwapBoard, AnEmptyPegTakesASpoolOnlyWhenTheBoardAllowsIt) {
    OpenTray();
    TapPeg("PegA");
    TapPeg("Spare");
    EXPECT_FALSE(Spool("Red")->IsSelected()) << "the peg refuses the tap, and the cloth under it takes the choice";
    DragPeg("PegB", "Spare");
    EXPECT_EQ(Pegs(), kAtStart) << "without SwapOnEmpty";
    EXPECT_EQ(Spool("Blue")->Owner().Position2D(), At("PegB"));

    // The controller heeds the flag while the board is running, so no reload is needed.
    Controller()->SwapOnEmpty = true;
    TapPeg("PegA");
    TapPeg("Spare");
    StepSeconds(0.7);
    EXPECT_EQ(Pegs(), "PegA:- PegB:Blue PegC:Green Spare:Red Red@Spare Blue@PegB Green@PegC ");
    EXPECT_FALSE(Spool("Red")->IsSelected());
    // A dropped spool glides on from where it was let go.
    LayAt(At("PegB"), At("PegA") + Vec2(40, -60));
    EXPECT_EQ(Pegs(), "PegA:Blue PegB:- PegC:Green Spare:Red Red@Spare Blue@PegA Green@PegC ");
    // The drop point is about 72 units from PegA (40 across, 60 down). Being still more than 40
    // away right after the drop shows a glide and not a jump, though the peg already names Blue.
    EXPECT_GT(glm::distance(Spool("Blue")->Owner().Position2D(), At("PegA")), 40);
    StepSeconds(0.7);
    EXPECT_EQ(Spool("Blue")->Owner().Position2D(), At("PegA"));
}

// A reset, a reload or a skip used to leave the peg that a spool had left still naming it: the empty peg then acted
// as taken, and a spool dropped on it swapped with the one standing elsewhere.
TEST_F(SwapBoard, AResetFreesThePegASpoolLeftSoThatADropThereMovesOnlyTheDroppedSpool) {
    OpenTray({.controller = R"(, "SwapOnEmpty": true)"});
    DragPeg("PegA", "Spare");
    Find<Minigames::MinigameObserver>(Path("Observer"))->ResetProgress();
    StepSeconds(0.7);
    // The drop below proves something only if the reset really put Red back and left Spare empty,
    // so the test stops here otherwise.
    ASSERT_EQ(Pegs(), kAtStart);

    DragPeg("PegB", "Spare");
    EXPECT_EQ(Pegs(), "PegA:Red PegB:- PegC:Green Spare:Blue Red@PegA Blue@Spare Green@PegC ");
    EXPECT_EQ(Spool("Red")->Owner().Position2D(), At("PegA"));
}

TEST_F(SwapBoard, AReloadFreesThePegASpoolLeftSoThatADropThereMovesOnlyTheDroppedSpool) {
    OpenTray({.controller = R"(, "SwapOnEmpty": true)"});
    DragPeg("PegA", "Spare");
    // The options are passed again because the tray is built anew; the layout comes from the save.
    Reopen({.controller = R"(, "SwapOnEmpty": true)"});
    ASSERT_EQ(Pegs(), "PegA:- PegB:Blue PegC:Green Spare:Red Red@Spare Blue@PegB Green@PegC ");

    // PegA is where Red stands at the start, before its saved place sends it to Spare. Were PegA
    // still to name Red, this drop would be an exchange and pull Red off Spare.
    DragPeg("PegB", "PegA");
    EXPECT_EQ(Pegs(), "PegA:Blue PegB:- PegC:Green Spare:Red Red@Spare Blue@PegA Green@PegC ");
    EXPECT_EQ(Spool("Red")->Owner().Position2D(), At("Spare"));
}

TEST_F(SwapBoard, ASkipPutsEverySpoolHomeAtOnceSavedAndFreesThePegsItLeaves) {
    OpenTray({.controller = R"(, "SwapOnEmpty": true, "SetRightPositionsOnSkip": false)"});
    DragPeg("PegA", "Spare");
    // Red must go from Spare to PegB, where Blue still stands, and Blue to the empty PegA. No time
    // is stepped afterwards, so places, positions and saves must all be right when the call
    // returns.
    Controller()->Skip();
    EXPECT_EQ(Pegs(), "PegA:Blue PegB:Red PegC:Green Spare:- Red@PegB Blue@PegA Green@PegC ");
    EXPECT_EQ(Spool("Red")->Owner().Position2D(), At("PegB")) << "without a glide";
    EXPECT_EQ(SavedPlace("Red"), "PegB");
    EXPECT_EQ(SavedPlace("Blue"), "PegA");
}

TEST_F(SwapBoard, OnlyEverySpoolHomeAtOnceWinsAndHomeSpoolsStillMove) {
    OpenTray();
    DragPeg("PegC", "PegA");
    EXPECT_FALSE(Spool("Green")->IsCompleted()) << "a spool at home can still be moved away";
    // After the first drag Green is on PegA, Blue on PegB and Red on PegC. This one brings Red
    // home and sends Blue to PegC; the last exchanges Green and Blue, which brings both home
    // together.
    DragPeg("PegC", "PegB");
    EXPECT_TRUE(Spool("Red")->IsCompleted());
    EXPECT_EQ(Controller()->State(), MinigameState::Started);
    EXPECT_FALSE(Won());
    DragPeg("PegA", "PegC");
    EXPECT_TRUE(Won());
    EXPECT_EQ(Controller()->State(), MinigameState::Finished);
    StepSeconds(0.2);
    EXPECT_FALSE(Spool("Red")->IsActive()) << "a won board takes no more moves";
}

TEST_F(SwapBoard, ASpoolThatMayNotLeaveHomeStaysThereUntouchable) {
    OpenTray({.items = R"(, "AllowSwapAlways": false)"});
    EXPECT_FALSE(Spool("Green")->IsActive());
    TapPeg("PegC");
    EXPECT_FALSE(Spool("Green")->IsSelected());
    // Green is tried both as the dragged spool and as the one dropped on; neither may move it. Red
    // and Blue are away from home, so they can still be exchanged for the win.
    DragPeg("PegC", "PegA");
    DragPeg("PegA", "PegC");
    EXPECT_EQ(Pegs(), kAtStart);
    DragPeg("PegA", "PegB");
    EXPECT_TRUE(Won());
}

TEST_F(SwapBoard, ASpoolShowsItsPlacedEffectWhileHomeAlsoAfterAReload) {
    WriteResource("Glow.json", R"({"vxEffect": {}})");
    const auto glow = [](std::string_view spool) { return Spool(spool)->PlacedEffectCreated; };
    OpenTray({.items = R"(, "ItemPlacedEffect": "@Glow")"});
    EXPECT_TRUE(glow("Green"));
    EXPECT_FALSE(glow("Red"));
    DragPeg("PegC", "PegA");
    EXPECT_FALSE(glow("Green"));
    EXPECT_EQ(Spool("Green")->Owner().ChildCount(), 0) << "the effect went as the spool left";
    // Green goes to PegB and Blue comes home to PegA, so after the reload Blue must glow from its
    // saved place alone.
    DragPeg("PegA", "PegB");
    Reopen({.items = R"(, "ItemPlacedEffect": "@Glow")"});
    EXPECT_TRUE(glow("Blue"));
    EXPECT_FALSE(glow("Green"));
}

// Bad saves: a place no longer on the board, and two spools saved on one peg. Each is logged, and the tray plays on
// with one spool to a peg.
TEST_F(SwapBoard, ASavedPlaceNotOnTheBoardIsReportedAndTheSpoolKeepsItsPeg) {
    OpenTray();
    ExpectError("Red: the saved place \"Drawer\" is not on the board");
    // The save is changed behind the open tray's back; the reload is what reads it.
    VX::Profile::SaveLocalVar(SwapObject::PlaceVarName("Box", "Red"), std::string("Drawer"), "Table");
    Reopen();
    EXPECT_EQ(Pegs(), kAtStart);
    DragPeg("PegA", "PegB");
    EXPECT_TRUE(Won());
}

TEST_F(SwapBoard, TwoSpoolsSavedOnOnePegArePartedAndThePartingIsSaved) {
    OpenTray();
    // The expected text leaves out both spools' names, so the test does not depend on which one is
    // found standing there first.
    ExpectError("stands on PegC with");
    VX::Profile::SaveLocalVar(SwapObject::PlaceVarName("Box", "Red"), std::string("PegC"), "Table");
    Reopen();
    const std::string pegs = Pegs();
    // Each filled peg's spool must name that peg, and in the next loop each spool's peg must name
    // that spool. Together they prove one spool to a peg without fixing which peg the parted spool
    // gets.
    for (const char* peg : {"PegA", "PegB", "PegC", "Spare"}) {
        const Ref<SwapObject> item = Peg(peg)->Item;
        if (item) EXPECT_EQ(item->Place(), Peg(peg)) << pegs;
    }
    for (const char* spool : {"Red", "Blue", "Green"}) {
        // The lines below follow the place, so a spool without one has to end the test here.
        ASSERT_TRUE(Spool(spool)->Place()) << pegs;
        EXPECT_EQ(Spool(spool)->Place()->Item, Ref<SwapObject>(Spool(spool))) << pegs;
        EXPECT_EQ(Spool(spool)->Owner().Position2D(), Spool(spool)->Place()->Owner().Position2D()) << pegs;
        EXPECT_EQ(SavedPlace(spool), Spool(spool)->Place()->Owner().Name()) << pegs;
    }
}

TEST_F(SwapBoard, AnUnsetEntryOfTheListsIsReported) {
    OpenTray();
    // Entries are counted from zero: the null after "Spool" is item 1, the lone null place is 0.
    ExpectError("Box: item 1 of Items is not set");
    ExpectError("Box: place 0 of Places is not set");
    LoadScene(R"({"children": {"Box": {"SwapObjectsController": {"Items": ["Spool", null], "Places": [null]},
                                       "children": {"Spool": {"SwapObject": {}}}}}})",
              "Elsewhere");
    Step(2);
}

} // namespace
