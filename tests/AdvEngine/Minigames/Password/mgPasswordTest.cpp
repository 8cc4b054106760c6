/*
 * Checks a keypad that is opened by entering a code, from the arithmetic on digits up to presses
 * of keys in a loaded level. Keypad builds the level from a PadParts, with the component type as
 * one of its fields, so that the plain, the sliding and the switch-driven pad share the same keys
 * and helpers. Presses go through injected mouse input; the tests then read the entry lists of the
 * pad and whether the observer's win action has run. An unfilled position holds -1, and the list
 * of all presses can grow longer than the list of positions.
 */
#include "../PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Password/PasswordRules.h"
#include "AdvEngine/Minigames/Password/mgPassword.h"
#include "AdvEngine/Minigames/Puzzle/Switch.h"

using namespace Engine;
using Minigames::mgPassword;
using Minigames::MinigameState;
namespace PasswordRules = Minigames::PasswordRules;

namespace {

TEST(PasswordRules, CodesSplitIntoPositionsDrawsArePermutationsAndTheTestCountsPresses) {
    using Digits = std::vector<int32_t>;
    struct Split {
        int64_t code;
        int32_t positions;
        Digits digits;
        bool fits;
    };
    // Digits fill the positions from the right. A short code gets zeros in front, as 42 over four
    // becomes 0 0 4 2; a long one leaves its surplus in the first position, as 1234 over three
    // becomes 12 3 4, and 12 is no digit, so it does not fit.
    for (const Split& c :
         {Split{1234, 4, {1, 2, 3, 4}, true}, Split{1234, 3, {12, 3, 4}, false}, Split{42, 4, {0, 0, 4, 2}, true},
          Split{0, 0, {}, true}, Split{7, 0, {}, false}, Split{987654321, 9, {9, 8, 7, 6, 5, 4, 3, 2, 1}, true}}) {
        EXPECT_EQ(PasswordRules::CodeDigits(c.code, c.positions), c.digits) << c.code << " over " << c.positions;
        EXPECT_EQ(PasswordRules::FitsPositions(c.code, c.positions), c.fits) << c.code << " over " << c.positions;
    }
    // Always the first digit left: 1 is drawn first, into the units. Always the last: 4 first.
    EXPECT_EQ(PasswordRules::PermutationCode({0, 0, 0, 0}), 4321);
    // Each number is an index into the digits still left. Index 3 of 1 2 3 4 puts 4 into the
    // units, index 2 of 1 2 3 puts 3 into the tens, and so on up to 1234.
    EXPECT_EQ(PasswordRules::PermutationCode({3, 2, 1, 0}), 1234);
    EXPECT_EQ(PasswordRules::PermutationCode({}), 0);

    // A negative count or one above the code's length means the whole length; zero is kept as
    // zero.
    EXPECT_EQ(PasswordRules::ComparedPositions(-1, 4), 4);
    EXPECT_EQ(PasswordRules::ComparedPositions(5, 4), 4);
    EXPECT_EQ(PasswordRules::ComparedPositions(2, 4), 2);
    EXPECT_EQ(PasswordRules::ComparedPositions(0, 4), 0);
    struct Test {
        Digits entered;
        size_t pressed;
        int32_t compared;
        bool right;
    };
    const Digits code{3, 1, 4, 2};
    // The number of presses has to equal the number of compared positions. Five presses fail
    // although the four stored digits are right, while two presses pass when two are compared,
    // whatever the other positions hold.
    for (const Test& c :
         {Test{{3, 1, 4, 2}, 4, 4, true}, Test{{3, 1, 4, 2}, 5, 4, false}, Test{{3, 1, 4, 1}, 4, 4, false},
          Test{{3, 1, -1, -1}, 2, 2, true}, Test{{-1, -1, -1, -1}, 0, 0, true}, Test{{3, 1, -1, -1}, 2, 4, false}}) {
        EXPECT_EQ(PasswordRules::IsCodeRight(c.entered, c.pressed, code, c.compared), c.right)
            << c.pressed << " pressed, " << c.compared << " compared";
    }
}

/// What a test's pad is made of beside its four keys.
struct PadParts {
    std::string_view fields;
    std::string_view type = "mgPassword";
    std::string_view keys = R"(["K1", "K2", "K3", "K4"])";
    /// More components of the pad, each followed by a comma.
    std::string_view components = "";
    /// More children of the pad, each followed by a comma.
    std::string_view children = "";
};

/// Keys 1 to 4 in a row, the reset key and the enter key, under the pad "Pad".
std::string Keypad(const PadParts& pad) {
    std::string keys;
    for (int bit = 1; bit <= 4; ++bit) {
        // Keys stand at x = 240, 400, 560 and 720 and are 80 wide, clear of each other and of
        // Reset at 1000 and Enter at 1160. Every key's text ends in a comma because more children
        // follow it.
        keys += fmt::format(
            R"("K{0}": {{"position": [{1}, 0], "BoxCollider2D": {{"Size": [80, 80]}}, "ClickableObject": {{}},
                                "mgPasswordItem": {{"Bit": {0}}}}}, )",
            bit, 80 + 160 * bit);
    }
    // The component type {0} is used twice, as the pad's component and after "Pad:" in the
    // observer's list. The two must match for the observer to find its controller.
    return fmt::format(
        R"("Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Pad:{0}"}}], "MinigameAction": "Win"}},
                        "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
           "Pad": {{"position": [0, 360], "{0}": {{"ClickableItems": {1}, "ResetClickable": "Reset", "EnterClickable": "Enter", {2}}},
                    {3} "children": {{{4} {5}
             "Reset": {{"position": [1000, 0], "BoxCollider2D": {{"Size": [80, 80]}}, "ClickableObject": {{}},
                        "ClickableObjectEventsContayner": {{"clickableObject": "."}}}},
             "Enter": {{"position": [1160, 0], "BoxCollider2D": {{"Size": [80, 80]}}, "ClickableObject": {{}},
                        "ClickableObjectEventsContayner": {{"clickableObject": "."}}}}}}}})",
        pad.type, pad.keys, pad.fields, pad.components, keys, pad.children);
}

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})";

class CodeEntryTest : public PiecesFixture {
protected:
    void Open(std::string_view fields) { Open(PadParts{fields}); }
    void Open(const PadParts& pad) { PiecesFixture::Open(Keypad(pad), kActions); }

    void Press(std::string_view key) {
        const Vec2 at = Find(Path("Pad/" + std::string(key)))->Position2D();
        InputInjection::MouseButton(at, 0, true);
        Step();
        InputInjection::MouseButton(at, 0, false);
        Step(2);
    }
    void Enter(std::initializer_list<int> bits) {
        for (const int bit : bits) Press("K" + std::to_string(bit));
    }

    // Pads of type mgSequence and mgPasswordSwitches are found through mgPassword too, so the
    // helper serves every test here.
    static Ref<mgPassword> Pad() { return Find<mgPassword>(Path("Pad")); }
    static Ref<Minigames::MinigameObserver> Observer() { return Find<Minigames::MinigameObserver>(Path("Observer")); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
};

TEST_F(CodeEntryTest, AfterAWrongCodeTheNextPressFillsTheFirstPositionAgain) {
    Open(R"("CodeLength": 4, "ValidCode": 3142)");
    // The fourth press fills the last position and is tested at once, without the enter key.
    Enter({3, 1, 4, 1});
    EXPECT_FALSE(Won());
    EXPECT_EQ(Pad()->CurrDigit, 0) << "the entry started over";
    EXPECT_EQ(Pad()->EnteredCodeVector, std::vector<int32_t>(4, -1));
    Enter({3, 1, 4});
    EXPECT_EQ(Pad()->EnteredCodeVector, (std::vector<int32_t>{3, 1, 4, -1}));
    EXPECT_FALSE(Won());
    Enter({2});
    EXPECT_TRUE(Won());
}

TEST_F(CodeEntryTest, WithoutAutoEnterTheEnterKeyTestsAndAnExtraPressMakesItWrong) {
    Open(R"("CodeLength": 4, "ValidCode": 3142, "AutoEnter": false)");
    // The code itself is right after four presses. The fifth leaves the four positions as they are
    // and makes the count 5 against 4, so the test fails.
    Enter({3, 1, 4, 2, 1});
    EXPECT_EQ(Pad()->AllEnteredCodeVector.size(), 5u) << "past the last position a press only counts";
    EXPECT_EQ(Pad()->EnteredCodeVector, (std::vector<int32_t>{3, 1, 4, 2}));
    Press("Enter");
    EXPECT_FALSE(Won());
    EXPECT_TRUE(Pad()->AllEnteredCodeVector.empty()) << "the entry started over";
    Enter({3, 1, 4, 2});
    EXPECT_FALSE(Won()) << "nothing is tested before the enter key";
    Press("Enter");
    EXPECT_TRUE(Won());
}

TEST_F(CodeEntryTest, OnlyTheComparedPositionsCountAndTheResetKeyClears) {
    Open(R"("CodeLength": 4, "ValidCode": 3142, "CheckCodeLength": 2)");
    Enter({3});
    // If this press cleared nothing, the entry below would be tested as 3 3 and start over, and
    // the 1 after it could not win.
    Press("Reset");
    EXPECT_TRUE(Pad()->AllEnteredCodeVector.empty());
    EXPECT_EQ(Pad()->CurrDigit, 0);
    Enter({3, 1});
    EXPECT_TRUE(Won()) << "tested at the second press";
}

TEST_F(CodeEntryTest, ADrawnCodeIsAPermutationKeptByLaterActivations) {
    // With no ValidCode in the data the pad draws one. The order is not known, so the digits are
    // sorted before they are compared with 1 to 4, which are also the digits the four keys can
    // enter.
    Open(R"("CodeLength": 4)");
    const int32_t code = Pad()->ValidCode;
    std::vector<int32_t> digits = Pad()->ValidCodeVector;
    std::ranges::sort(digits);
    EXPECT_EQ(digits, (std::vector<int32_t>{1, 2, 3, 4})) << code;
    Pad()->SetMinigameStarted(false);
    EXPECT_FALSE(Find<VX::ClickableObject>(Path("Pad/K1"))->IsEnabled()) << "a pad not in play takes no taps";
    Enter({1});
    EXPECT_TRUE(Pad()->AllEnteredCodeVector.empty());
    // Starting again must not draw a new code, or hints given for the old one would no longer fit.
    Pad()->SetMinigameStarted(true);
    EXPECT_EQ(Pad()->ValidCode, code);
    for (const int32_t digit : Pad()->ValidCodeVector) Enter({digit});
    EXPECT_TRUE(Won());
}

TEST_F(CodeEntryTest, ASlidingEntryKeepsTheLastPresses) {
    Open({.fields = R"("CodeLength": 3, "ValidCode": 312)", .type = "mgSequence"});
    Enter({2, 3, 1});
    EXPECT_FALSE(Won());
    EXPECT_EQ(Pad()->EnteredCodeVector, (std::vector<int32_t>{2, 3, 1})) << "a wrong code does not start over";
    // The entry 2 3 1 drops its oldest digit and takes the new one at the end, giving 3 1 2, which
    // is the code.
    Enter({2});
    EXPECT_TRUE(Won());
}

TEST_F(CodeEntryTest, AWrongCodeTurnsTheLitSwitchesOfTheBoardBehindItOff) {
    Open({.fields = R"("CodeLength": 2, "ValidCode": 12, "TurnOffTime": 0.5)",
          .type = "mgPasswordSwitches",
          .components = R"("SwitchController": {"Switches": ["Lamp"]},)",
          .children = R"("Lamp": {"position": [640, 200], "ClickableObject": {}, "BoxCollider2D": {"Size": [60, 60]},
                                  "Switch": {"CurrentState": 0, "RightState": 1, "SwitchStates": ["Off", "On"]},
                                  "children": {"Off": {}, "On": {}}},)"});
    const Ref<Minigames::Switch> lamp = Find<Minigames::Switch>(Path("Pad/Lamp"));
    ASSERT_TRUE(lamp);
    // One step takes the lamp from state 0 to state 1, its right state, so there is a lit switch
    // to turn off.
    lamp->SwitchState(/*force=*/false);
    ASSERT_TRUE(lamp->IsInRightState());
    Enter({2, 2});
    EXPECT_TRUE(lamp->IsInRightState()) << "not before the pause";
    // The pause is 0.5 seconds, so 0.6 is just past it. The right code is entered afterwards, to
    // show that the pad still works once the switches are off.
    StepSeconds(0.6);
    EXPECT_EQ(lamp->CurrentState, 0);
    Enter({1, 2});
    EXPECT_TRUE(Won());
}

TEST_F(CodeEntryTest, BadDataIsReportedByNameAndThePadCanStillBeSkipped) {
    // Three separate faults in one pad: the null key in the list, a five-digit code for four
    // positions, and a listed key with nothing to click. All are expected before Open, which
    // reports them.
    ExpectError("mgPassword: a key of ClickableItems is unset [Table/Pad");
    ExpectError("mgPassword: the code 12345 has more digits than its 4 positions; no entry matches it [Table/Pad");
    ExpectError("mgPasswordItem: no ClickableObject to take taps [Table/Pad/Bare");
    Open({.fields = R"("CodeLength": 4, "ValidCode": 12345)",
          .keys = R"(["K1", null, "Bare"])",
          .children = R"("Bare": {"mgPasswordItem": {"Bit": 9}},)"});
    // None of these presses may finish the game, and the pad must stay started, because skipping
    // is the way left to reach the win action.
    Enter({1, 2, 3, 4});
    EXPECT_FALSE(Won());
    EXPECT_EQ(Pad()->State(), MinigameState::Started);
    Observer()->Skip();
    StepSeconds(2);
    EXPECT_TRUE(Won());
}

} // namespace
