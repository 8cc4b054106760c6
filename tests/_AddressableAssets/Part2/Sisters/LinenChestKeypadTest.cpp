/*
 * Plays a two-digit keypad with the mouse and reads its state back as one line of text. Keypad
 * writes the scene, with keys, windows and lamps under Pad and the winning action under Observer.
 * Press clicks a key at its place in the scene, and Shown joins the active window children and the
 * lit lamps, so that a check compares the whole board at once.
 */
#include "../../../AdvEngine/Minigames/PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"

using namespace Engine;

namespace {

/// A window of the keypad: one child per digit, and the dot.
std::string Window(std::string_view name) {
    // All the children start inactive, so a window shows nothing until the keypad turns one on.
    // Dot comes first, which lets each digit simply add a comma before itself.
    std::string children = R"("Dot": {"active": false})";
    for (int digit = 0; digit < 10; ++digit) children += fmt::format(R"(, "{}": {{"active": false}})", digit);
    return fmt::format(R"("{}": {{"children": {{{}}}}})", name, children);
}

/// Keys 1 and 2, two windows and their lamps, for the code 12.
std::string Keypad(bool hideDigits) {
    // A bool formats as true or false, which is also its JSON spelling, so hideDigits goes in as
    // it is.
    return fmt::format(
        R"("Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Pad"}}], "MinigameAction": "Win"}},
                        "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
           "Pad": {{"LinenChestKeypad": {{"ClickableItems": ["K1", "K2"], "CodeLength": 2, "ValidCode": 12,
                                          "Windows": ["W0", "W1"], "RightLamps": ["R0", "R1"], "WrongLamps": ["X0", "X1"],
                                          "HideDigits": {}}},
             "children": {{
               "K1": {{"position": [400, 360], "BoxCollider2D": {{"Size": [80, 80]}}, "ClickableObject": {{}}, "mgPasswordItem": {{"Bit": 1}}}},
               "K2": {{"position": [800, 360], "BoxCollider2D": {{"Size": [80, 80]}}, "ClickableObject": {{}}, "mgPasswordItem": {{"Bit": 2}}}},
               {}, {},
               "R0": {{"active": false}}, "R1": {{"active": false}}, "X0": {{"active": false}}, "X1": {{"active": false}}}}}})",
        hideDigits, Window("W0"), Window("W1"));
}

class LinenChestKeypadTest : public PiecesFixture {
protected:
    void Open(bool hideDigits = false) {
        PiecesFixture::Open(Keypad(hideDigits),
                            R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})");
    }

    // The button is held for one step and let go in the next, so that press and release are seen
    // in separate frames; two more steps let the keypad answer.
    void Press(int bit) {
        const Vec2 at = Find(Path(fmt::format("Pad/K{}", bit)))->Position2D();
        InputInjection::MouseButton(at, 0, true);
        Step();
        InputInjection::MouseButton(at, 0, false);
        Step(2);
    }

    /// What each window shows ("-" for nothing), and which lamps are lit.
    static std::string Shown() {
        // Each window adds its child's name and a space, then the lit lamps follow without spaces.
        // With 1 in the first window and its right lamp on, the text is "1 - R0".
        std::string text;
        for (const char* window : {"W0", "W1"}) {
            std::string shown = "-";
            const Ref<SceneObject> object = Find(Path(std::string("Pad/") + window));
            for (int i = 0; i < object->ChildCount(); ++i) {
                if (object->Child(i)->IsActiveSelf()) shown = object->Child(i)->Name();
            }
            text += shown + " ";
        }
        for (const char* lamp : {"R0", "R1", "X0", "X1"}) {
            if (Find(Path(std::string("Pad/") + lamp))->IsActiveSelf()) text += lamp;
        }
        return text;
    }

    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
};

// Against the code 12, a first 1 is right, and a second 1 makes 11, which clears the board. A
// first 2 is wrong at once, and 22 clears again, so the last two presses start from empty windows
// and enter 12.
TEST_F(LinenChestKeypadTest, EachPressShowsItsDigitAndLightsWhetherItIsRight) {
    Open();
    EXPECT_EQ(Shown(), "- - ");
    Press(1);
    EXPECT_EQ(Shown(), "1 - R0");
    Press(1);
    EXPECT_EQ(Shown(), "- - ") << "a wrong code clears the windows and the lamps";
    Press(2);
    EXPECT_EQ(Shown(), "2 - X0");
    Press(2);
    Press(1);
    Press(2);
    EXPECT_TRUE(Won());
}

// The lamp still tells that 2 is wrong in first place, so hiding changes the window's content and
// not the check.
TEST_F(LinenChestKeypadTest, HiddenDigitsShowAsDots) {
    Open(/*hideDigits=*/true);
    Press(2);
    EXPECT_EQ(Shown(), "Dot - X0");
}

} // namespace
