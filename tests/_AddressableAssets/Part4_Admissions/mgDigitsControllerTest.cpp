/*
 * Checks a voltage puzzle in which each dial adds its value to the left or right sum, shown on
 * two-digit displays and by a leaning needle. The sums and the angle are tested first as plain
 * rules, then on a board built from JSON text and turned by injected clicks. Shown folds the four
 * displays and the needle into one string, so a single comparison covers the whole readout.
 * Further tests see that the readout follows the dials through a reset, a reload and a skip, and
 * that the board still works with parts unset.
 */
#include "../../AdvEngine/Minigames/PiecesFixture.h"
#include "../../AdvEngine/Minigames/Puzzle/SwitchObjects.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Puzzle/Switch.h"
#include "_AddressableAssets/Part4_Admissions/VoltageRules.h"
#include "_AddressableAssets/Part4_Admissions/mgDigitsController.h"

#include <cmath>

using namespace Engine;
using Minigames::mgDigitsController;
using Minigames::Switch;
namespace VoltageRules = Minigames::VoltageRules;

namespace {

TEST(VoltageRules, TheSidesAddUpAndTheNeedleLeansTowardsTheHeavierOne) {
    // Each pair is a value and a state: 30 + 5 go left for states 1 and 2, and 10 + 7 go right for
    // state 0.
    const VoltageRules::Sums sums = VoltageRules::Add({{30, 1}, {10, 0}, {5, 2}, {7, 0}});
    EXPECT_EQ(sums.left, 35) << "any state but 0 feeds the left";
    EXPECT_EQ(sums.right, 17);
    struct Needle {
        int32_t left, right, angle;
    };
    // The cases fit 90 * (left - right) / (left + right): 7 against 3 gives 90 * 4 / 10 = 36, and
    // swapping the sides flips the sign. Two empty sides have no ratio and must give 0.
    for (const Needle& c : {Needle{30, 10, 45}, Needle{10, 30, -45}, Needle{5, 0, 90}, Needle{0, 5, -90},
                            Needle{0, 0, 0}, Needle{7, 3, 36}, Needle{3, 7, -36}, Needle{20, 20, 0}}) {
        EXPECT_EQ(VoltageRules::NeedleAngle({c.left, c.right}), c.angle) << c.left << " against " << c.right;
    }
    // 99 is the largest sum that two digits can show.
    EXPECT_TRUE(VoltageRules::FitsDisplays(99));
    EXPECT_FALSE(VoltageRules::FitsDisplays(100));
}

/// A display of ten digits, D0 to D9, with nothing to tap.
std::string Display(std::string_view name) {
    std::string children;
    std::string list;
    // The states are listed in digit order, so a state's index is the digit it shows.
    for (int i = 0; i < 10; ++i) {
        children += fmt::format(R"({}"D{}": {{}})", i ? ", " : "", i);
        list += fmt::format(R"({}"D{}")", i ? ", " : "", i);
    }
    return fmt::format(R"("{}": {{"Switch": {{"SwitchStates": [{}], "CurrentState": 0,
                                  "RightStateCheck": false}}, "children": {{{}}}}})",
                       name, list, children);
}

/// Three dials of 30, 10 and 20 volts, starting 50 on the left against 10 on the right; balanced when only the
/// 30 is on the left.
std::string
Balance(std::string_view displays = R"("Digit_R_1": "LT", "Digit_R_2": "LU", "Digit_G_1": "RT", "Digit_G_2": "RU")",
        std::string_view needle = R"("Needle")") {
    // Lets a dial be turned away from its right state; without it the first test could not expect
    // D10 to stay enabled.
    const std::string_view dial = R"("CanSwitchRightValue": true)";
    // State 1 puts a dial on the left, so the start is 30 + 20 against 10 and the right states
    // give 30 against 10 + 20. LT and LU are the tens and units of the left sum, RT and RU those
    // of the right. The needle goes in as raw JSON, so a name needs its own quotes and null goes
    // without.
    return fmt::format(
        R"("Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Balance"}}], "MinigameAction": "Win"}},
                        "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
           "Balance": {{"mgDigitsController": {{"Switches": ["D30", "D10", "D20"], "ForDigSwitches": ["D30", "D10", "D20"],
                                               "SetRightStatesOnSkip": true, "ArrowRotate": {}, {}}},
                       "children": {{{}, {}, {}, {}, {}, {}, {}, "Needle": {{}}}}}})",
        needle, displays,
        SwitchObject("D30", 300, 2, fmt::format(R"("CurrentState": 1, "RightState": 1, "Value": 30, {})", dial)),
        SwitchObject("D10", 640, 2, fmt::format(R"("CurrentState": 0, "RightState": 0, "Value": 10, {})", dial)),
        SwitchObject("D20", 980, 2, fmt::format(R"("CurrentState": 1, "RightState": 0, "Value": 20, {})", dial)),
        Display("LT"), Display("LU"), Display("RT"), Display("RU"));
}

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})";

class VoltageBalanceTest : public PiecesFixture {
protected:
    void Open() { PiecesFixture::Open(Balance(), kActions); }

    /// Quits, starts again on the same data and loads the board as it was.
    void Reopen() {
        // Restarts the game before the scene is loaded with its authored dial states, so a dial
        // that stands elsewhere afterwards got there from the save.
        Start(/*relaunch=*/true);
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}}, {}}}}})",
                              Balance()),
                  "Table");
        Step(3);
    }

    // Moves a dial on by one state. The dials have two states, so a second turn puts it back.
    void Turn(std::string_view dial) {
        const Vec2 at = Find(Path("Balance/" + std::string(dial)))->Position2D();
        InputInjection::MouseButton(at, 0, true);
        Step();
        InputInjection::MouseButton(at, 0, false);
        Step(2);
    }

    static Ref<mgDigitsController> Board() { return Find<mgDigitsController>(Path("Balance")); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }

    /// The digit each display shows, by its state objects ("-" for none), then the needle's angle.
    static std::string Shown() {
        std::string text;
        for (const char* display : {"LT", "LU", "RT", "RU"}) {
            char digit = '-';
            for (int i = 0; i < 10; ++i) {
                if (Find(Path(fmt::format("Balance/{}/D{}", display, i)))->IsActiveSelf()) digit = char('0' + i);
            }
            text += digit;
        }
        // The engine's angle may come as 0 to 360, so values above 180 are brought to the negative
        // side: 315 becomes -45, a lean to the right.
        const float angle = Find(Path("Balance/Needle"))->EulerAngles().z;
        return fmt::format("{} {:.0f}", text, angle > 180 ? angle - 360 : angle);
    }
};

TEST_F(VoltageBalanceTest, EveryTurnShowsTheSumsAndTheNeedleAndABalanceWins) {
    Open();
    // 50 against 10 leans by 90 * 40 / 60 = 60.
    EXPECT_EQ(Shown(), "5010 60");
    Turn("D10");
    EXPECT_EQ(Shown(), "6000 90") << "everything on the left";
    EXPECT_TRUE(Find<VX::ClickableObject>(Path("Balance/D10"))->IsEnabled()) << "a dial in its right state still turns";
    // Puts D10 back on the right, so that turning D20 as well leaves 30 against 10 + 20.
    Turn("D10");
    Turn("D20");
    EXPECT_EQ(Shown(), "3030 0");
    EXPECT_TRUE(Won());
}

TEST_F(VoltageBalanceTest, AResetShowsTheSumsOfTheBoardItPutBack) {
    Open();
    Turn("D10");
    ASSERT_EQ(Shown(), "6000 90");
    Find<Minigames::MinigameObserver>(Path("Observer"))->ResetProgress();
    // No frame is stepped after the reset, so the displays and the needle must be brought up to
    // date within the call itself.
    EXPECT_EQ(Shown(), "5010 60");
    EXPECT_EQ(Board()->m_voltage_left, 50);
}

TEST_F(VoltageBalanceTest, AReloadShowsTheSavedDialsNotTheAuthoredOnes) {
    Open();
    Turn("D10");
    Reopen();
    EXPECT_EQ(Shown(), "6000 90");
    // The sum is checked beside the readout, so the controller's own value must also match the
    // saved dials: 30 + 10 + 20.
    EXPECT_EQ(Board()->m_voltage_left, 60);
    Turn("D10");
    Turn("D20");
    EXPECT_TRUE(Won());
}

TEST_F(VoltageBalanceTest, ASkipLaysOutTheBalanceAndShowsIt) {
    Open();
    // Nothing is turned by hand; the dials must reach their right states through the skip, and the
    // two seconds leave time for that.
    Find<Minigames::MinigameObserver>(Path("Observer"))->Skip();
    StepSeconds(2);
    EXPECT_TRUE(Won());
    EXPECT_EQ(Shown(), "3030 0");
}

TEST_F(VoltageBalanceTest, UnsetDisplaysAndNeedleAreReportedAndTheBoardStillBalances) {
    // Both errors are announced before the board opens, since they are raised by its loading.
    ExpectError("mgDigitsController: Digit_G_2 is unset; that digit shows nothing [Table/Balance");
    ExpectError("mgDigitsController: ArrowRotate is unset; no needle leans [Table/Balance");
    PiecesFixture::Open(Balance(R"("Digit_R_1": "LT", "Digit_R_2": "LU", "Digit_G_1": "RT")", "null"), kActions);
    // One turn is enough from the start: moving 20 to the right gives 30 against 30. Only the win
    // is checked, as the readout lacks a digit and a needle.
    Turn("D20");
    EXPECT_TRUE(Won());
}

} // namespace
