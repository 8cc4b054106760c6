/*
 * Types codes into a two-position lock through injected clicks and checks its display, click sound
 * and win. The keys, symbols and lock are written as JSON text, with a generated tone for the
 * sound. Each press is followed by frames, after which the lit symbols are read as text, with a
 * dash for a blank position. The tests cover a wrong code, the right one, a value without a symbol
 * and a display left unset.
 */
#include "../../AdvEngine/Minigames/PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"
#include "_AddressableAssets/Part4_Admissions/qvBasementLock.h"
#include "_AddressableAssets/Part4_Admissions/qvDisplayDigit.h"

#include "../../Engine/Media/SoundFiles.h"

using namespace Engine;

namespace {

/// Keys 1 to 3, and a display of two positions: the first shows 1 to 3, the second only 1 and 2.
std::string Lock(std::string_view displays = R"(["D0", "D1"])") {
    std::string keys;
    for (int value = 1; value <= 3; ++value) {
        // Keys stand 160 apart and are 80 wide, so they do not overlap. Each ends in a comma
        // because the displays always follow them.
        keys += fmt::format(
            R"("K{0}": {{"position": [{1}, 0], "BoxCollider2D": {{"Size": [80, 80]}}, "ClickableObject": {{}},
                                "mgPasswordItem": {{"Bit": {0}}}}}, )",
            value, 200 + 160 * value);
    }
    // Builds one display whose symbols all start hidden. `symbols` is also the highest value it
    // can show, so the second display, with 2, has nothing for a 3.
    const auto display = [](int position, int symbols) {
        std::string children, list;
        for (int value = 1; value <= symbols; ++value) {
            children += fmt::format(R"({}"S{}": {{"active": false, "qvDigit": {{"digit": {}}}}})",
                                    value > 1 ? ", " : "", value, value);
            list += fmt::format(R"({}"S{}")", value > 1 ? ", " : "", value);
        }
        return fmt::format(R"("D{}": {{"qvDisplayDigit": {{"digits": [{}]}}, "children": {{{}}}}})", position, list,
                           children);
    };
    // The code 31 is entered as 3 and then 1, the first press being the higher digit.
    return fmt::format(
        R"("Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Lock:qvBasementLock"}}], "MinigameAction": "Win"}},
                        "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
           "Lock": {{"position": [0, 360], "qvBasementLock": {{"ClickableItems": ["K1", "K2", "K3"], "CodeLength": 2,
                        "ValidCode": 31, "DisplayDigits": {}, "ButtonClickSound": "Click"}},
                    "children": {{{} {}, {},
                      "Click": {{"SoundComponent": {{"sound": "Sounds/Click", "playWhenStart": false}}}}}}}})",
        displays, keys, display(0, 3), display(1, 2));
}

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})";

class BasementLockTest : public PiecesFixture {
protected:
    void Open(std::string_view displays = R"(["D0", "D1"])") {
        // The sound must exist before the scene that names it is loaded. It lasts a whole second,
        // so it is still playing when Clicked is asked a few frames after a press.
        WriteResource("Sounds/Click.wav", SoundFiles::ToneWave(1.0));
        PiecesFixture::Open(Lock(displays), kActions);
    }

    void Press(int value) {
        const Vec2 at = Find(Path("Lock/K" + std::to_string(value)))->Position2D();
        InputInjection::MouseButton(at, 0, true);
        Step();
        // The release comes a frame after the press, and two more frames let the lock take the
        // value.
        InputInjection::MouseButton(at, 0, false);
        Step(2);
    }

    /// What each position shows: its lit symbols' values, "-" for a blank one.
    static std::string Shown() {
        std::string text;
        // Position and symbol count must match the displays that Lock builds, or a path would name
        // a symbol that does not exist.
        for (const auto& [position, symbols] : {std::pair{0, 3}, std::pair{1, 2}}) {
            std::string lit;
            for (int value = 1; value <= symbols; ++value) {
                // Adds each lit symbol instead of stopping at the first, so an old symbol left on
                // beside a new one would read as "12" and fail.
                if (Find(Path(fmt::format("Lock/D{}/S{}", position, value)))->IsActiveSelf()) lit += char('0' + value);
            }
            text += (position ? " " : "") + (lit.empty() ? "-" : lit);
        }
        return text;
    }

    static bool Clicked() { return Find<VX::SoundComponent>(Path("Lock/Click"))->IsPlaying(); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
};

TEST_F(BasementLockTest, TheDisplayShowsEachEnteredValueAndABeginningBlanksItWithoutAClick) {
    Open();
    EXPECT_EQ(Shown(), "- -") << "an entry begins blank";
    EXPECT_FALSE(Clicked()) << "the blanking is silent";
    Press(2);
    EXPECT_EQ(Shown(), "2 -");
    EXPECT_TRUE(Clicked());
    // The second press completes 2 1, which is not 31, so both positions are blank again by the
    // time the frames have run.
    Press(1);
    EXPECT_EQ(Shown(), "- -") << "the wrong code began the entry again";
    EXPECT_FALSE(Won());
    Press(3);
    EXPECT_EQ(Shown(), "3 -");
    Press(1);
    EXPECT_TRUE(Won());
    EXPECT_EQ(Shown(), "3 1");
    // Calls the display directly, as the right code puts a 1 here. The 3 has no symbol on it, and
    // the 1 lit before must go out too.
    Find<QV1::qvDisplayDigit>(Path("Lock/D1"))->UpdateDigit(3);
    EXPECT_EQ(Shown(), "3 -") << "a value with no symbol of its own shows nothing";
}

TEST_F(BasementLockTest, AMissingDisplayIsNamedAndTheLockStillOpens) {
    // Positions count from 0, so position 1 is the second. The expected error is registered first
    // because it is raised while the board opens.
    ExpectError("Lock: qvBasementLock: the display of position 1 is not set");
    Open(R"(["D0", null])");
    Press(3);
    Press(1);
    // D1 and its symbols are still in the scene but no longer in the lock's list, so entering the
    // 1 lights nothing there.
    EXPECT_EQ(Shown(), "3 -") << "the unset position stays blank";
    EXPECT_TRUE(Won());
}

} // namespace
