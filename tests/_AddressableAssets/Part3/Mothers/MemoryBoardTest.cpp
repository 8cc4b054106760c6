/*
 * Plays two pair-matching boards, cards dealt from templates and flacons on a shelf, through
 * injected mouse taps and stepped time, and fires one animator trigger. The scene builders join a
 * common observer, whose win executes "Win", to a board that has its own action "Done"; the tests
 * read the first through Won() and count the second with DoneCounter. A counter is created after
 * Open, so it sees only what executes from then on. Expected errors are announced before Open, so
 * that one raised during loading is covered too.
 */
#include "../../../AdvEngine/Minigames/PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Pairs/mgMatchingPairItem.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "_AddressableAssets/Part3/Mothers/mgAtomicMemoryBoardOpen.h"
#include "_AddressableAssets/Part3/Mothers/mgAttomicMemmoryCard.h"
#include "_AddressableAssets/Part3/Mothers/mgAttomicMemmoryController.h"
#include "_AddressableAssets/Part3/Mothers/qvMothersPairs.h"

#include "Engine/Motion/Animator.h"

#include <map>

using namespace Engine;
using Minigames::mgPair;
using Minigames::MinigameState;
using QV1::mgAttomicMemmoryCard;
using QV1::mgAttomicMemmoryController;
using QV1::qvMothersPairs;

namespace {

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"},
    {"$type": "Adv.advAction", "$name": "Done", "_name": "Done", "_sceneName": "Table"})";

/// The observer of "Board", whose win is the action "Win".
constexpr std::string_view kObserver =
    R"("Observer": {"MinigameObserver": {"Difficulties": [{"Controllers": "../Board"}], "MinigameAction": "Win"},
                    "children": {"Win": {"advActionMB": {"Action": "Actions#Win", "ManualExecute": true}}}},)";

/// Counts the runs of the action "Done" of the level.
class DoneCounter {
public:
    // The handler captures `this` and is registered under owner_. The action is tested before its
    // name is read, so a null one is passed over and not counted.
    DoneCounter() {
        Adv::advActionsManager::OnActionExecute.Add(owner_, [this](Ref<Adv::advAction> action) {
            if (action && action->Name() == "Done") ++runs;
        });
    }
    int runs = 0;

private:
    // The number inside is never read; the pointer alone matters, as the identity under which the
    // handler is registered.
    std::shared_ptr<int> owner_ = std::make_shared<int>();
};

// --- The memory board ---

/// Sixteen places in a row of eight over a row of eight, 100 apart, and two card templates, "Rose" and "Lily", kept
/// out of sight below the board; `fields` added to the controller.
std::string MemoryBoard(std::string_view fields = R"("Action": "Done")") {
    std::string places;
    std::string list;
    // The column is i % 8 and the row changes at 8: P0 lies at (290, 460), P7 at (990, 460), and
    // P8 starts the lower row at (290, 260). With cards 90 wide and places 100 apart, a tap at the
    // middle of one card cannot touch its neighbour.
    for (int i = 0; i < 16; ++i) {
        places += fmt::format(R"("P{}": {{"position": [{}, {}]}}, )", i, 290 + 100 * (i % 8), i < 8 ? 460 : 260);
        // The comma goes before each name but the first, since this text fills a whole JSON array.
        // The text in `places` may end in a comma because "Done" follows it among the children.
        list += fmt::format(R"({}"P{}")", i ? ", " : "", i);
    }
    // The doubled braces are format escapes. fmt::format(card) below turns them into single ones
    // before the text is inserted, because inserted arguments are not themselves scanned for
    // escapes.
    constexpr std::string_view card =
        R"({{"BoxCollider2D": {{"Size": [90, 90]}}, "ClickableObject": {{}}, "SpriteRenderer": {{}},
            "mgAttomicMemmoryCard": {{"back_object": "Lid", "complete_object": "Tied"}},
            "children": {{"Lid": {{}}, "Tied": {{"active": false}}}}}})";
    // The arguments cross over by name: `list` fills the controller's "places" array, while
    // `places` supplies the child objects which that array refers to.
    return fmt::format(
        R"({}
        "Board": {{"mgAttomicMemmoryController": {{"itemsPrefabsList": ["Templates/Rose", "Templates/Lily"],
                                                  "places": [{}], {}}},
                   "children": {{{}
                     "Done": {{"advActionMB": {{"Action": "Actions#Done", "ManualExecute": true}}}},
                     "Templates": {{"active": false, "children": {{"Rose": {}, "Lily": {}}}}}}}}})",
        kObserver, list, fields, places, fmt::format(card), fmt::format(card));
}

class MemoryBoardTest : public PiecesFixture {
protected:
    static Ref<mgAttomicMemmoryController> Board() { return Find<mgAttomicMemmoryController>(Path("Board")); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }

    /// The dealt cards by name.
    static std::map<std::string, Ref<mgPair>> Cards() {
        // The map is built from the current items at each call. After a reset it holds the new
        // deal, while a map kept from before still refers to the old cards.
        std::map<std::string, Ref<mgPair>> cards;
        for (const Ref<mgPair>& card : Board()->items) cards[card->Owner().Name()] = card;
        return cards;
    }

    // The position is read from the card itself, so a test need not know which place the deal gave
    // it. Press and release fall in different frames.
    void Tap(const Ref<mgPair>& card) {
        const Vec2 at = card->Owner().Position2D();
        InputInjection::MouseButton(at, 0, true);
        Step();
        InputInjection::MouseButton(at, 0, false);
        Step(2);
    }

    /// Every card of the template, two by two.
    void PairAll(const std::string& picture) {
        // The first copy bears the template's bare name and the others a number, so "Rose" goes
        // with "Rose_1", then "Rose_2" with "Rose_3", up to "Rose_6" with "Rose_7". The second
        // between pairs lets one be settled before the next tap.
        for (int k = 0; k < 8; k += 2) {
            Tap(Cards()[k ? fmt::format("{}_{}", picture, k) : picture]);
            Tap(Cards()[fmt::format("{}_{}", picture, k + 1)]);
            StepSeconds(1);
        }
    }
};

// Sixteen places take two templates, eight cards each, on places of their own; the cards lift their covers one after
// another and take no tap before; any two of one template pair; the board's action runs once, with the win.
TEST_F(MemoryBoardTest, DealsEightCardsAPictureAndOpensThemOneByOneBeforePlay) {
    Open(MemoryBoard(), kActions);
    DoneCounter done;
    const std::map<std::string, Ref<mgPair>> cards = Cards();
    // The map is keyed by name, so sixteen entries also prove that no two cards share one.
    ASSERT_EQ(cards.size(), 16u);
    std::vector<std::pair<float, float>> at;
    for (const char* picture : {"Rose", "Lily"}) {
        for (int k = 0; k < 8; ++k) {
            const std::string name = k ? fmt::format("{}_{}", picture, k) : picture;
            ASSERT_TRUE(cards.contains(name)) << name;
            EXPECT_EQ(cards.at(name)->type, cards.at(picture)->type);
            const Vec3 place = cards.at(name)->Owner().Position();
            at.emplace_back(place.x, place.y);
        }
    }
    // Sorting must come first, as unique drops only equal neighbours. It returns the leftover
    // tail, which is empty when no two cards stand on the same place.
    std::ranges::sort(at);
    EXPECT_EQ(std::ranges::unique(at).begin(), at.end()) << "a place each";
    EXPECT_NE(cards.at("Rose")->type, cards.at("Lily")->type);
    const auto delay = [&](const Ref<mgPair>& card) { return card.As<mgAttomicMemmoryCard>()->delayForReady; };
    // The last cover waits 0.15 seconds longer than the first, so the 1.3 seconds stepped below
    // outlast them both, while the first tap comes well before either is due.
    EXPECT_FLOAT_EQ(delay(Board()->items.front()), 1.0f);
    EXPECT_FLOAT_EQ(delay(Board()->items.back()), 1.15f);

    Tap(cards.at("Rose"));
    EXPECT_TRUE(Board()->OpenItems().empty()) << "no tap before its cover is off";
    StepSeconds(1.3);
    Tap(cards.at("Rose"));
    EXPECT_EQ(Board()->OpenItems().size(), 1u);
    Tap(cards.at("Rose_5"));
    StepSeconds(1);
    EXPECT_TRUE(cards.at("Rose")->IsCompleted() && cards.at("Rose_5")->IsCompleted()) << "any two of a picture pair";
    // Two different pictures: neither card may complete, and the lid, which is the card's
    // back_object, has to be on again.
    Tap(cards.at("Rose_1"));
    Tap(cards.at("Lily_2"));
    StepSeconds(1);
    EXPECT_FALSE(cards.at("Rose_1")->IsCompleted());
    EXPECT_TRUE(cards.at("Lily_2")->back_object->IsActiveSelf()) << "closed again";

    // "Rose" and "Rose_5" are already paired, so PairAll would tap finished cards; the six that
    // remain are paired by hand.
    for (const auto& [first, second] : std::vector<std::pair<const char*, const char*>>{
             {"Rose_1", "Rose_2"}, {"Rose_3", "Rose_4"}, {"Rose_6", "Rose_7"}}) {
        Tap(cards.at(first));
        Tap(cards.at(second));
        StepSeconds(1);
    }
    PairAll("Lily");
    EXPECT_TRUE(Won());
    EXPECT_EQ(done.runs, 1);
}

// Every card saved paired earlier: the new deal wins, but only once the covers' delays have run out.
TEST_F(MemoryBoardTest, ABoardPairedEarlierWinsOnceTheCoversHaveOpened) {
    Open(MemoryBoard(), kActions);
    // A card's flag is its name with "_Completed" added, such as "Rose_3_Completed", among the
    // local variables of "Table". The board is opened once beforehand to obtain the dealt names.
    for (const auto& [name, card] : Cards()) VX::Profile::SaveLocalVar(name + "_Completed", true, "Table");
    Reopen(MemoryBoard());
    // One second falls short of the last cover's 1.15, so the board is still Started although each
    // card is already saved as paired. The next half second brings the total to 1.5, past that
    // delay.
    StepSeconds(1.0);
    EXPECT_FALSE(Won());
    EXPECT_EQ(Board()->State(), MinigameState::Started);
    StepSeconds(0.5);
    EXPECT_TRUE(Won());
}

// A skip runs the board's action once, before its skip effect; a deal again after a reset keeps one card a place.
TEST_F(MemoryBoardTest, ASkipRunsTheActionOnceAndAResetDealsAFreshBoard) {
    WriteResource("Fx/Skip.json", R"({"vxEffect": {}, "TweenAnimation": {"Kind": "Scale", "EndValue": [2, 2, 1],
                                                                         "Duration": 0.3}})");
    Open(MemoryBoard(R"("Action": "Done", "SkipEffect": "@Fx/Skip")"), kActions);
    StepSeconds(1.5);
    // The list is copied before the reset, so that the old references can be tested afterwards;
    // each must then read as empty.
    const std::vector<Ref<mgPair>> before = Board()->items;
    Find<Minigames::MinigameObserver>(Path("Observer"))->ResetProgress();
    Step(3);
    EXPECT_EQ(Board()->items.size(), 16u);
    // That makes 34 children; sixteen old cards left behind would make it 50.
    EXPECT_EQ(Board()->Owner().ChildCount(), 16 + 16 + 2) << "places, cards, the action and the templates";
    for (const Ref<mgPair>& card : before) EXPECT_FALSE(card) << "the old deal is gone";

    DoneCounter done;
    // The flag would also stay false if "Done" never executed, so the check that it ran once is
    // what gives the last one its meaning. The handler looks under the board at the very moment of
    // the execution, when no effect may be there yet.
    bool effectFirst = false;
    const std::shared_ptr<int> owner = std::make_shared<int>();
    Adv::advActionsManager::OnActionExecute.Add(owner, [&](Ref<Adv::advAction> action) {
        if (action && action->Name() == "Done")
            effectFirst = !Board()->Owner().GetComponentsInChildren<VX::vxEffect>().empty();
    });
    Find<Minigames::MinigameObserver>(Path("Observer"))->Skip();
    StepSeconds(2);
    EXPECT_TRUE(Won());
    EXPECT_EQ(done.runs, 1);
    EXPECT_FALSE(effectFirst) << "the action runs before the skip effect";
}

// The `fields` given here replace the default text, and the Action with it. PairAll still asks for
// "Rose_7" and "Lily_7", so the deal has to remain eight cards a template in spite of the count of
// 4.
TEST_F(MemoryBoardTest, AnUnsetActionIsNamedAndTheBoardStillWins) {
    ExpectError("mgAttomicMemmoryController Board: Action is not set [Table/Board");
    Open(MemoryBoard(R"("SameItemsCount": 4)"), kActions);
    StepSeconds(1.5);
    PairAll("Rose");
    PairAll("Lily");
    EXPECT_TRUE(Won());
}

// The controller starts in "Shut", and its one transition, to "Open", waits on the parameter
// "BoardOpen". Reaching "Open" therefore shows that PlayOpenAnimation set that parameter on the
// animator. No observer or board takes part.
TEST_F(MemoryBoardTest, TheBoardOpeningFiresItsTrigger) {
    WriteResource("Anim/Doors.json", R"({"$type": "AnimatorController", "Parameters": [{"Name": "BoardOpen"}],
        "Layers": [{"Name": "Base Layer", "DefaultState": "Shut", "States": [
          {"Name": "Shut", "Clip": {"$type": "AnimationClip", "$name": "Shut", "Length": 0.1, "Curves": []}},
          {"Name": "Open", "Clip": {"$type": "AnimationClip", "$name": "Open", "Length": 0.1, "Curves": []}}],
         "Transitions": [{"To": "Open", "Conditions": [{"Parameter": "BoardOpen"}]}]}]})");
    Open(R"("Doors": {"Animator": {"Controller": "Anim/Doors"}, "mgAtomicMemoryBoardOpen": {}})", kActions);
    const Ref<QV1::mgAtomicMemoryBoardOpen> doors = Find<QV1::mgAtomicMemoryBoardOpen>(Path("Doors"));
    EXPECT_EQ(doors->idBoardOpen, Animator::StringToHash("BoardOpen"));
    ASSERT_TRUE(doors->anim);
    doors->PlayOpenAnimation();
    Step(3);
    EXPECT_TRUE(doors->anim->CurrentState().IsName("Open"));
}

// --- The flacons ---

/// Four flacons in two pairs, A and B, each with its place; `fields` added to the controller.
std::string Shelves(std::string_view fields) {
    std::string flacons;
    const char* names[] = {"A1", "B1", "B2", "A2"};
    for (int i = 0; i < 4; ++i) {
        // The first letter decides the pair: A gives logic_type 1 and B gives 2. A flacon and its
        // place share the same x, from 340 for A1 to 940 for A2, so the two Bs stand side by side
        // between the As.
        flacons += fmt::format(
            R"("{0}": {{"position": [{1}, 360], "BoxCollider2D": {{"Size": [70, 120]}}, "ClickableObject": {{}},
                       "SpriteRenderer": {{}}, "mgMatchingPairItem": {{"logic_type": {2}, "complete_object": "Ring"}},
                       "children": {{"Ring": {{"active": false}}}}}},
               "P{0}": {{"position": [{1}, 360]}},)",
            names[i], 340 + 200 * i, names[i][0] == 'A' ? 1 : 2);
    }
    return fmt::format(
        R"({}
        "Board": {{
                   "qvMothersPairs": {{"game_items": ["A1", "B1", "B2", "A2"], "places": ["PA1", "PB1", "PB2", "PA2"], {}}},
                   "children": {{{} "Done": {{"advActionMB": {{"Action": "Actions#Done", "ManualExecute": true}}}}}}}})",
        kObserver, fields, flacons);
}

class FlaconsTest : public PiecesFixture {
protected:
    // The lift carries its flacon under "Hold", which rises 20 from where it starts in 0.2
    // seconds. A test that wants to see it at full height has to step longer than that.
    void SetUp() override {
        PiecesFixture::SetUp();
        WriteResource("Fx/Lift.json", R"({"vxEffect": {"place": "Hold"}, "children": {"Hold": {
            "TweenAnimation": {"Kind": "LocalMove", "EndValue": [0, 20, 0], "Relative": true, "Duration": 0.2}}}})");
    }
    static Ref<qvMothersPairs> Shelf() { return Find<qvMothersPairs>(Path("Board")); }
    static Ref<Minigames::mgMatchingPairItem> Flacon(std::string_view name) {
        return Find<Minigames::mgMatchingPairItem>(Path("Board/" + std::string(name)));
    }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
    void Tap(std::string_view name) {
        const Vec2 at = Flacon(name)->Owner().Position2D();
        InputInjection::MouseButton(at, 0, true);
        Step();
        InputInjection::MouseButton(at, 0, false);
        Step(2);
    }
};

// An opened flacon rides up in its effect; closed, it stands exactly where it stood; a pair completes on the shelf and
// leaves no effect behind; the shelves' action runs once, with the win.
TEST_F(FlaconsTest, AnOpenFlaconIsLiftedAndPutBackOnItsPlace) {
    Open(Shelves(R"("FinishAction": "Done", "effectOpenPrefab": "@Fx/Lift")"), kActions);
    DoneCounter done;
    const Ref<SceneObject> board = Find(Path("Board"));
    const Ref<Minigames::mgMatchingPairItem> b1 = Flacon("B1");
    // The ring is kept from the start, so the later checks concern this same object whatever the
    // item's field refers to by then.
    const Ref<SceneObject> ring = b1->complete_object;
    // The local position is compared without tolerance after the flacon closes, so it must be
    // restored from a record; a small drift from the ride down would fail.
    const Vec3 home = b1->Owner().LocalPosition();
    EXPECT_EQ(Shelf()->cashePositions.size(), 4u);
    Tap("B1");
    StepSeconds(0.3);
    EXPECT_NE(b1->Owner().Parent(), board) << "held in its lift";
    EXPECT_NEAR(b1->Owner().Position().y, 360 + 20, 0.01f);
    // A1 and B1 differ in logic_type, so this tap closes both, and B1 has to return to the board
    // as its parent.
    Tap("A1");
    StepSeconds(1.5);
    EXPECT_EQ(b1->Owner().Parent(), board);
    EXPECT_EQ(b1->Owner().LocalPosition(), home);
    EXPECT_FALSE(b1->current_animation);

    Tap("B1");
    Tap("B2");
    StepSeconds(1.5);
    EXPECT_TRUE(b1->IsCompleted());
    EXPECT_TRUE(board->GetComponentsInChildren<VX::vxEffect>().empty()) << "no lift is left behind";
    ASSERT_TRUE(ring);
    EXPECT_TRUE(ring->IsActiveSelf());
    // The pair completes after its flacons were lifted. A ring left at the lifted height would
    // stand at 380, not 360.
    EXPECT_NEAR(ring->Position().y, 360, 0.01f) << "put away from its place on the shelf";
    Tap("A2");
    Tap("A1");
    StepSeconds(1.5);
    EXPECT_TRUE(Won());
    EXPECT_EQ(done.runs, 1);
}

// The record of the places is the first one: a flacon moved while the shelves were off still goes back where it stood.
// Without a lift, the flacons open and close in place.
TEST_F(FlaconsTest, ThePlacesAreRecordedOnceAndKeptWithoutALift) {
    Open(Shelves(R"("FinishAction": "Done")"), kActions);
    const Vec3 home = Flacon("A1")->Owner().LocalPosition();
    // Switching the shelves off and on gives them an occasion to record again. The flacon is moved
    // 50 up in between, so a second record would hold the wrong height.
    Shelf()->Owner().SetActive(false);
    Flacon("A1")->Owner().SetLocalPosition(home + Vec3(0, 50, 0));
    Shelf()->Owner().SetActive(true);
    EXPECT_EQ(Shelf()->cashePositions.at(&Flacon("A1")->Owner()), home);
    Shelf()->ResetActiveMinigame();
    Step(3);
    Tap("B1");
    EXPECT_FALSE(Flacon("B1")->current_animation);
    // Raising the event directly runs the closing handlers without a tap or a mismatched pair.
    // With no lift to ride down, the flacon must still be at its recorded place afterwards.
    Flacon("A1")->OnItemClose.Raise(Flacon("A1"));
    EXPECT_EQ(Flacon("A1")->Owner().LocalPosition(), home);
}

// No flacon is tapped, so both the win and the single run of the action come from the skip.
TEST_F(FlaconsTest, ASkipRunsTheFinishActionOnce) {
    Open(Shelves(R"("FinishAction": "Done")"), kActions);
    DoneCounter done;
    Find<Minigames::MinigameObserver>(Path("Observer"))->Skip();
    StepSeconds(2);
    EXPECT_TRUE(Won());
    EXPECT_EQ(done.runs, 1);
}

// With FinishAction left out, the error has to name the component, its object and the field, and
// the win must not depend on the action. The 1.5 seconds after each pair leave ample time beyond
// the 0.5 set for the check.
TEST_F(FlaconsTest, AnUnsetFinishActionIsNamedAndTheShelvesStillWin) {
    ExpectError("qvMothersPairs Board: FinishAction is not set [Table/Board");
    Open(Shelves(R"("delayForCheckMatch": 0.5)"), kActions);
    for (const auto& [first, second] : {std::pair{"A1", "A2"}, {"B1", "B2"}}) {
        Tap(first);
        Tap(second);
        StepSeconds(1.5);
    }
    EXPECT_TRUE(Won());
}

} // namespace
