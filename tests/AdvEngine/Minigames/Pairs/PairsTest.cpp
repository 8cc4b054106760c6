/*
 * Checks a game of matching cards at three levels: the rule that deals cards to places, a board
 * whose cards stand in the scene, and a board that makes its cards from templates. Most scene
 * tests build the same six-card board as JSON, tap cards through injected mouse input and let time
 * pass so that the comparison can run. They then read the controller's two lists of open cards,
 * the look of a card, the saved marks and the observer's win action. Progress lives in the
 * profile, which is why solved cards are expected to survive both a reset and a relaunch.
 */
#include "../PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Pairs/PairsRules.h"
#include "AdvEngine/Minigames/Pairs/mgMatchingPairItem.h"
#include "AdvEngine/Minigames/Pairs/mgMatchingPairsController.h"
#include "Engine/Graphics/SpriteRenderer.h"

using namespace Engine;
using Minigames::mgMatchingPairItem;
using Minigames::mgMatchingPairsController;
using Minigames::mgPair;
using Minigames::mgPairsController;
using Minigames::MinigameState;
namespace PairsRules = Minigames::PairsRules;

namespace {

TEST(PairsRules, ADealGivesEachTakenTemplateAGroupOfPlaces) {
    using Dealt = std::vector<std::array<int32_t, 4>>;
    // Flattens each dealt card to template, place, type and name index, so that a whole deal can
    // be compared as one list. In the first check below, template 1 comes first in the order and
    // so gets places 3 and 0 with type 0; template 0 gets places 2 and 1 with type 1.
    const auto deal = [](std::vector<int32_t> places, std::vector<int32_t> templates, int32_t pairs) {
        Dealt cards;
        for (const PairsRules::DealtCard& card : PairsRules::Deal(places, templates, pairs)) {
            cards.push_back({card.templateIndex, card.placeIndex, card.type, card.nameIndex});
        }
        return cards;
    };
    // One pair a picture: both cards share the template's name; the type is the template's place in the deal.
    EXPECT_EQ(deal({3, 0, 2, 1}, {1, 0}, 1), (Dealt{{1, 3, 0, 0}, {1, 0, 0, 0}, {0, 2, 1, 0}, {0, 1, 1, 0}}));
    // Two pairs a picture: four cards of each, numbered within their group.
    EXPECT_EQ(deal({0, 1, 2, 3, 4, 5, 6, 7}, {0, 1}, 2), (Dealt{{0, 0, 0, 0},
                                                                {0, 1, 0, 1},
                                                                {0, 2, 0, 2},
                                                                {0, 3, 0, 3},
                                                                {1, 4, 1, 0},
                                                                {1, 5, 1, 1},
                                                                {1, 6, 1, 2},
                                                                {1, 7, 1, 3}}));
    // Fewer templates than groups leave places empty; a place left over takes no half pair; no pair deals nothing.
    EXPECT_EQ(deal({0, 1, 2, 3}, {0}, 1), (Dealt{{0, 0, 0, 0}, {0, 1, 0, 0}}));
    // Three places hold one whole pair, 3 / 2 = 1, so place 2 stays empty and template 1 is not
    // used.
    EXPECT_EQ(deal({0, 1, 2}, {0, 1}, 1), (Dealt{{0, 0, 0, 0}, {0, 1, 0, 0}}));
    EXPECT_TRUE(deal({0, 1}, {0}, 0).empty());
    // A template needs two places for each of its pairs: 16 / (2 * 4) = 2, and 5 / (2 * 1) = 2
    // with one place over. Zero pairs has to give zero, not a division by zero.
    EXPECT_EQ(PairsRules::TemplatesTaken(16, 4), 2u);
    EXPECT_EQ(PairsRules::TemplatesTaken(5, 1), 2u);
    EXPECT_EQ(PairsRules::TemplatesTaken(4, 0), 0u);
}

/// A card of the matching board: its picture, the tissue over it while it is closed, and what stands in its place once
/// it is solved.
std::string CardJson(std::string_view name, int x, int y, int type, std::string_view fields = "") {
    // `fields` is pasted right after the last value of mgMatchingPairItem, so when it is not empty
    // it must begin with a comma.
    return fmt::format(R"("{}": {{"position": [{}, {}], "BoxCollider2D": {{"Size": [90, 120]}}, "ClickableObject": {{}},
        "SpriteRenderer": {{}}, "vxEffect": {{}},
        "mgMatchingPairItem": {{"logic_type": {}, "back_object": "Tissue", "complete_object": "Turned"{}}},
        "children": {{"Tissue": {{}}, "Turned": {{"active": false}}}}}})",
                       name, x, y, type, fields);
}

/// Six cards in three pairs, A, B and C, with as many places; `cardFields` added to every card.
std::string Board(std::string_view cardFields = "") {
    std::string cards;
    std::string list;
    std::string places;
    std::string placeList;
    // The letter is the kind and the digit tells the two cards of a kind apart. The type is taken
    // from the letter, so A1 and A2 get 0, B1 and B2 get 1, and C1 and C2 get 2.
    const char* names[] = {"A1", "B1", "C1", "A2", "C2", "B2"};
    for (int i = 0; i < 6; ++i) {
        const char* comma = i ? ", " : "";
        // Cards are 90 wide and stand 120 apart, from x = 340 to x = 940, so a tap at the centre
        // of one cannot touch its neighbour.
        cards += comma + CardJson(names[i], 340 + 120 * i, 360, names[i][0] - 'A', cardFields);
        list += fmt::format(R"({}"{}")", comma, names[i]);
        places += fmt::format(R"({}"Place{}": {{"position": [{}, 360]}})", comma, i, 340 + 120 * i);
        placeList += fmt::format(R"({}"Place{}")", comma, i);
    }
    // The places come before the cards among the board's children. Sibling indexes in the tests
    // therefore count the six places first.
    return fmt::format(
        R"("Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Board"}}], "MinigameAction": "Win"}},
                        "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
           "Board": {{"mgMatchingPairsController": {{"game_items": [{}], "places": [{}]}},
                      "children": {{{}, {}}}}})",
        list, placeList, places, cards);
}

// Boards refer to an action by its `$name`, after "Actions#". The three share the `_name` Win and
// differ in their scene, so each level has a win of its own to execute.
constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"},
    {"$type": "Adv.advAction", "$name": "OddWin", "_name": "Win", "_sceneName": "Odd"},
    {"$type": "Adv.advAction", "$name": "BareWin", "_name": "Win", "_sceneName": "Bare"})";

class MatchingPairsTest : public PiecesFixture {
protected:
    // This hides the Open of the base class, so a test that brings its own level has to call
    // PiecesFixture::Open by its full name.
    void Open(std::string_view cardFields = "") { PiecesFixture::Open(Board(cardFields), kActions); }

    void Reopen(std::string_view cardFields = "") {
        // A relaunch keeps the profile, so the `_Completed` marks saved earlier are there when the
        // same board loads again.
        Start(/*relaunch=*/true);
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}}, {}}}}})",
                              Board(cardFields)),
                  "Table");
        Step(3);
    }

    void Tap(std::string_view name) {
        // The card is looked up below the board at the time of the tap. A card that an effect has
        // lifted out of the board is not found by this path.
        const Vec2 at = Find(Path("Board/" + std::string(name)))->Position2D();
        // Press and release fall in different frames, so that the input code sees the button down
        // before it sees it up.
        InputInjection::MouseButton(at, 0, true);
        Step();
        InputInjection::MouseButton(at, 0, false);
        Step(2);
    }

    /// Taps the two, and waits for their comparison.
    void Pair(std::string_view first, std::string_view second) {
        Tap(first);
        Tap(second);
        // Long enough for the comparison: the first board test still finds both cards open after
        // 0.3 seconds and closed after 0.5 more.
        StepSeconds(1);
    }

    static Ref<mgMatchingPairItem> Card(std::string_view name) {
        return Find<mgMatchingPairItem>(Path("Board/" + std::string(name)));
    }
    static Ref<mgMatchingPairsController> Controller() { return Find<mgMatchingPairsController>(Path("Board")); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
    /// Which cards are open, as the controller lists those tapped open.
    static std::string Open2() {
        // Names come in the order of tapping, each followed by a space, so an expected text such
        // as "A1 A2 " ends in one. An empty entry shows as "- ".
        std::string names;
        for (const Ref<mgPair>& item : Controller()->open_items2) names += item ? item->Owner().Name() + " " : "- ";
        return names;
    }
    /// How a card looks: its picture, its tissue, and whether it has been turned.
    static std::string Looks(std::string_view name) {
        const Ref<SceneObject> card = &Card(name)->Owner();
        // A solved card is switched off itself while its turned side stands elsewhere, so its
        // picture and tissue no longer matter.
        if (!card->IsActiveSelf()) return "turned";
        return fmt::format("{}{}", card->GetComponent<SpriteRenderer>()->IsEnabled() ? "picture " : "",
                           card->FindChild("Tissue")->IsActiveSelf() ? "tissue " : "");
    }
};

TEST_F(MatchingPairsTest, TwoOfAKindAreSolvedTogetherAndTwoOthersCloseWithTheirPicturesInSight) {
    Open();
    EXPECT_EQ(Looks("A1"), "picture tissue ");
    Tap("A1");
    EXPECT_EQ(Open2(), "A1 ");
    EXPECT_EQ(Looks("A1"), "picture ") << "the tissue is lifted";
    Tap("B1");
    StepSeconds(0.3);
    // Both lists hold the two cards during this wait. The second tap does not close a wrong pair
    // at once, which leaves the player time to see the pictures.
    EXPECT_EQ(Controller()->open_items.size(), 2u) << "compared only after a while";
    StepSeconds(0.5);
    EXPECT_EQ(Open2(), "");
    EXPECT_EQ(Looks("A1"), "picture tissue ");
    EXPECT_EQ(Looks("B1"), "picture tissue ");

    Pair("A1", "A2");
    EXPECT_EQ(Looks("A1"), "turned");
    // Turned begins as an inactive child of the card. It has to move out to the board, because a
    // child of a switched-off card would not be shown; it takes the position right after the card.
    EXPECT_TRUE(Find(Path("Board/Turned"))->IsActiveSelf()) << "its turned side takes its place";
    EXPECT_EQ(Find(Path("Board/Turned"))->SiblingIndex(), Find(Path("Board/A1"))->SiblingIndex() + 1);
    EXPECT_TRUE(IsSaved("A1_Completed"));
    EXPECT_TRUE(IsSaved("A2_Completed"));
    Pair("B1", "B2");
    // Two of the three pairs are solved here, and the win has to wait for the third.
    EXPECT_FALSE(Won());
    Pair("C2", "C1");
    EXPECT_TRUE(Won());
}

TEST_F(MatchingPairsTest, AnOpenCardClosesWhenTappedUnlessItsPairWaitsAndAThirdWaitsForAFourth) {
    Open();
    Tap("A1");
    // The second tap on A1 comes while it is the one open card, so it closes. Below, A2 is open as
    // well, and the same tap on A1 changes nothing.
    Tap("A1");
    EXPECT_EQ(Open2(), "") << "tapped again, it closes";
    Tap("A1");
    Tap("A2");
    Tap("A1");
    EXPECT_EQ(Open2(), "A1 A2 ") << "a pair waiting for its comparison stays open";
    // A third card may open before the first two are compared. The comparison must then take out
    // A1 and A2 and leave B1, which C1 joins later as a wrong pair.
    Tap("B1");
    EXPECT_EQ(Open2(), "A1 A2 B1 ");
    StepSeconds(1);
    EXPECT_EQ(Looks("A1"), "turned");
    EXPECT_EQ(Open2(), "B1 ") << "the third card waits for a fourth";
    Tap("C1");
    StepSeconds(1);
    EXPECT_EQ(Open2(), "");
    EXPECT_EQ(Looks("C1"), "picture tissue ");
}

// A reset keeps the scene's own cards and what was solved, closes the open ones, and the board plays on: it is not
// won by an empty list, and no card is listened to twice.
TEST_F(MatchingPairsTest, AResetClosesTheOpenCardsAndKeepsEveryCard) {
    Open();
    Pair("B1", "B2");
    Tap("C1");
    const Ref<Minigames::MinigameObserver> observer = Find<Minigames::MinigameObserver>(Path("Observer"));
    // The reset goes through the observer, while C1 is open and the pair of B is solved.
    observer->ResetProgress();
    EXPECT_EQ(Open2(), "");
    EXPECT_TRUE(Controller()->open_items.empty());
    EXPECT_EQ(Looks("C1"), "picture tissue ");
    // Time passes with both open lists empty, so that a win wrongly drawn from an empty list would
    // have shown by now.
    StepSeconds(1);
    EXPECT_FALSE(Won());
    // Six counts the solved cards too. Listing the scene's cards again without clearing the list
    // would give twelve.
    EXPECT_EQ(Controller()->items.size(), 6u) << "prepared again, listed once";
    EXPECT_EQ(Looks("B1"), "turned") << "what was solved stays solved";
    // With two listeners on the card, one tap would open it and close it again, and the list would
    // read empty.
    Tap("C1");
    EXPECT_EQ(Open2(), "C1 ") << "a tap opens it once, and does not close it again at once";
    Tap("C2");
    StepSeconds(1);
    EXPECT_EQ(Looks("C1"), "turned");

    // A reset and then a relaunch: the marks of B and C must outlast both, which leaves the pair
    // of A as the last one needed to win.
    observer->ResetProgress();
    Reopen();
    EXPECT_EQ(Looks("B1"), "turned");
    EXPECT_EQ(Looks("C2"), "turned");
    EXPECT_EQ(Looks("A1"), "picture tissue ");
    EXPECT_EQ(Controller()->State(), MinigameState::Started);
    Pair("A2", "A1");
    EXPECT_TRUE(Won());
}

TEST_F(MatchingPairsTest, TheEffectsOfEachStageHoldTheCardAndPutItBackInItsPlace) {
    // Quick plays for 0.2 seconds and ends at a scale of 1.2, so a card that is not restored
    // afterwards would stay too large. Chosen has no animation and can stay for as long as the
    // card is open.
    WriteResource("Fx/Quick.json", R"({"vxEffect": {}, "TweenAnimation": {"Kind": "Scale", "EndValue": [1.2, 1.2, 1],
                                                                          "Duration": 0.2}})");
    WriteResource("Fx/Chosen.json", R"({"vxEffect": {}})");
    constexpr std::string_view effects = R"(, "effectOpenPrefab": "@Fx/Quick", "effectOpenedPrefab": "@Fx/Chosen",
        "effectClosePrefab": "@Fx/Quick", "effectHidePrefab": "@Fx/Quick")";
    Open(effects);
    int closes = 0;
    const std::shared_ptr<int> owner = std::make_shared<int>();
    // The reference is kept because the card leaves the board while an effect holds it, and its
    // path below the board does not lead to it then.
    const Ref<mgMatchingPairItem> b1 = Card("B1");
    b1->OnItemClose.Add(owner, [&](Ref<mgPair>) { ++closes; });
    const Ref<SceneObject> board = Find(Path("Board"));
    const int index = b1->Owner().SiblingIndex();
    Tap("B1");
    EXPECT_NE(b1->Owner().Parent(), board) << "lifted into its opening";
    // A card enters `open_items` only when its opening effect is over, so a comparison cannot
    // begin on a card still being opened.
    EXPECT_TRUE(Controller()->open_items.empty());
    StepSeconds(0.5);
    EXPECT_EQ(Controller()->open_items.size(), 1u) << "open once its effect has played";
    ASSERT_EQ(b1->Owner().Parent(), board);
    EXPECT_EQ(b1->Owner().SiblingIndex(), index);
    EXPECT_TRUE(b1->current_opened_animation);
    Tap("A1");
    // Covers A1's opening, the wait for the comparison and the closing effects of both cards.
    StepSeconds(2);
    EXPECT_EQ(closes, 2) << "as the close starts and as it ends";
    EXPECT_EQ(b1->Owner().SiblingIndex(), index);
    EXPECT_EQ(b1->Owner().LocalScale(), Vec3(1));
    EXPECT_FALSE(b1->current_opened_animation);
    // The hide effect plays between the comparison and the turned state, so the usual second of
    // Pair is followed by another half.
    Pair("A1", "A2");
    StepSeconds(0.5);
    EXPECT_EQ(Looks("A2"), "turned");
    EXPECT_TRUE(IsSaved("A2_Completed"));
}

TEST_F(MatchingPairsTest, BadCardsAndPlacesAreNamedAndTheRestIsPlayed) {
    Open();
    // All four messages are expected up front: three for the level Odd and one for Bare, which
    // loads last. Indexes count from zero, so card 1 is the null between X1 and X2.
    ExpectError("mgMatchingPairsController Board: card 1 is not set [Odd/Board");
    ExpectError("mgMatchingPairsController Board: 1 places for 3 cards [Odd/Board");
    ExpectError("mgPairsController Board: place 0 is not set [Odd/Board");
    ExpectError("mgMatchingPairsController Board: no cards in game_items [Bare/Board");
    LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
        "Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Board"}}], "MinigameAction": "Win"}},
                      "children": {{"Win": {{"advActionMB": {{"Action": "Actions#OddWin", "ManualExecute": true}}}}}}}},
        "Board": {{"mgMatchingPairsController": {{"game_items": ["X1", null, "X2"], "places": [null]}},
                   "children": {{{}, {}}}}}}}}})",
                          CardJson("X1", 300, 200, 4), CardJson("X2", 500, 200, 4)),
              "Odd");
    Step(3);
    // Tap looks below the level "Table", so the cards of this level are clicked by raising their
    // event. Both have type 4 and make a pair.
    Find<mgMatchingPairItem>("Odd/Board/X1")->OnItemClick.Raise(Find<mgMatchingPairItem>("Odd/Board/X1"));
    Find<mgMatchingPairItem>("Odd/Board/X2")->OnItemClick.Raise(Find<mgMatchingPairItem>("Odd/Board/X2"));
    StepSeconds(1);
    EXPECT_TRUE(Find<Adv::advActionMB>("Odd/Observer/Win")->Action()->IsExecuted())
        << "the two cards there are solve it";

    // A board of no cards counts as solved: said, and won rather than stuck.
    LoadScene(R"({"RootObject": {"sceneType": "GameLevel"}, "children": {
        "Observer": {"MinigameObserver": {"Difficulties": [{"Controllers": "../Board"}], "MinigameAction": "Win"},
                     "children": {"Win": {"advActionMB": {"Action": "Actions#BareWin", "ManualExecute": true}}}},
        "Board": {"mgMatchingPairsController": {}}}})",
              "Bare");
    Step(3);
    EXPECT_EQ(Find<mgMatchingPairsController>("Bare/Board")->State(), MinigameState::Finished);
}

// The dealing board: cards made from templates on shuffled places, locked; a reset takes them away with their open
// lists, and the next run deals afresh under the same names, keeping what was solved.
TEST_F(MatchingPairsTest, TheDealingBoardMakesItsCardsAndAResetTakesThemAway) {
    WriteResource("Cards/Rose.json", R"({"BoxCollider2D": {"Size": [90, 120]}, "ClickableObject": {},
                                          "mgPair": {"complete_object": "Turned"}, "children": {"Turned": {"active": false}}})");
    WriteResource("Cards/Lily.json", R"({"BoxCollider2D": {"Size": [90, 120]}, "ClickableObject": {}, "mgPair": {}})");
    // Five places hold two pairs, 5 / 2 = 2, so two of the three templates are dealt and one place
    // stays free. The checks below want Rose to be one of the two.
    PiecesFixture::Open(
        R"("Observer": {"MinigameObserver": {"Difficulties": [{"Controllers": "../Deal"}], "MinigameAction": "Win"},
                                        "children": {"Win": {"advActionMB": {"Action": "Actions#Win", "ManualExecute": true}}}},
                          "Deal": {"mgPairsController": {"itemsPrefabsList": ["@Cards/Rose", "@Cards/Lily", "@Cards/Lily"],
                                                         "places": ["P0", "P1", "P2", "P3", "P5"]},
                                   "children": {"P0": {"position": [100, 100]}, "P1": {"position": [300, 100]},
                                                "P2": {"position": [500, 100]}, "P3": {"position": [700, 100]},
                                                "P5": {"position": [900, 100]}}})",
        kActions);
    const Ref<mgPairsController> deal = Find<mgPairsController>(Path("Deal"));
    ASSERT_EQ(deal->items.size(), 4u);
    int roses = 0;
    for (const Ref<mgPair>& card : deal->items) {
        // The places are shuffled, so the test counts cards by name and compares each card with
        // its own place, not with a fixed position.
        roses += card->Owner().Name() == "Rose";
        EXPECT_FALSE(card->place->IsActiveSelf()) << "its place is taken";
        EXPECT_EQ(card->Owner().Position(), card->place->Position());
    }
    EXPECT_EQ(roses, 2);
    const Ref<mgPair> rose = Find<mgPair>(Path("Deal/Rose"));
    // The mark is written straight to the profile instead of playing the pair. Both roses carry
    // the same name, so this one mark covers the two of them.
    VX::Profile::SaveLocalVar("Rose_Completed", true, "Table");
    // Puts a card into both lists by hand, so that the reset has something to clear. Entries left
    // behind would point to cards that the reset destroys.
    deal->open_items2.push_back(rose);
    deal->open_items.push_back(rose);
    deal->ResetActiveMinigame();
    EXPECT_TRUE(deal->items.empty());
    EXPECT_TRUE(deal->open_items.empty());
    EXPECT_TRUE(deal->open_items2.empty());
    // The lists are empty as soon as the reset returns; the new deal comes in the frames after it.
    Step(3);
    ASSERT_EQ(deal->items.size(), 4u) << "dealt again";
    // The reference still exists here but reads as false, since the object it pointed to has been
    // destroyed.
    EXPECT_FALSE(rose) << "the old cards are gone";
    for (const Ref<mgPair>& card : deal->items) {
        if (card->Owner().Name() == "Rose") EXPECT_FALSE(card->Owner().IsActiveSelf()) << "solved before";
    }
}

} // namespace
