// The reception hatch's bells at the two difficulties that the family table does not play: the casual lever and
// damper, and the experts' lamps over the hatch.

#include "play/StoryTest.h"

#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Password/mgPassword.h"
#include "AdvEngine/Minigames/Puzzle/Switch.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"

#include <fmt/format.h>

using namespace Engine;
using Difficulty = VX::GameManager::GameDifficulty;

namespace {

class HatchBells : public StoryTest {
protected:
    void Open(Difficulty difficulty) {
        Enter("Sisters_Bells");
        const std::vector<Ref<Minigames::MinigameObserver>>& observers =
            Minigames::MinigameObserver::GetObserversList();
        ASSERT_FALSE(observers.empty());
        observers.front()->ChangeDifficulty(static_cast<int32_t>(difficulty));
        Settle();
    }

    void Ring(std::string_view board, std::initializer_list<int> bells) {
        for (const int bell : bells) {
            Tap(fmt::format("Sisters_Bells/{0}/{0}Bell{1}", board, bell));
            Settle();
        }
    }

    static bool Won() { return Executed("Sisters_Bells", "Win"); }

    /// The bells whose lamps are lit over the hatch, smallest first.
    static std::vector<int> Lit() {
        std::vector<int> lit;
        for (int bell = 1; bell <= 4; ++bell) {
            const Ref<Minigames::Switch> lamp =
                Find<Minigames::Switch>(fmt::format("Sisters_Bells/Expert/ExpertBell{}", bell));
            if (lamp && lamp->IsInRightState()) lit.push_back(bell);
            if (lamp) EXPECT_EQ(lamp->SwitchStates[1]->IsActiveSelf(), lamp->IsInRightState()) << "bell " << bell;
        }
        return lit;
    }
};

TEST_F(HatchBells, CasuallyTheLeverSendsTheCallAndTheDamperStartsItAgain) {
    Open(Difficulty::Casual);
    Ring("Casual", {3, 1, 4, 2});
    StepSeconds(1);
    EXPECT_FALSE(Won()) << "the call waits for the lever";
    // A fifth bell makes the call wrong; the lever sends it and it starts again.
    Ring("Casual", {2});
    Tap("Sisters_Bells/Casual/Lever");
    Settle();
    EXPECT_FALSE(Won());
    Ring("Casual", {3, 1});
    Tap("Sisters_Bells/Casual/Damper");
    Settle();
    Ring("Casual", {3, 1, 4, 2});
    Tap("Sisters_Bells/Casual/Lever");
    Settle();
    EXPECT_TRUE(Won());
}

TEST_F(HatchBells, ForExpertsEachBellLightsItsLampAndAWrongCallPutsThemOut) {
    Open(Difficulty::Expert);
    Ring("Expert", {3, 1});
    EXPECT_EQ(Lit(), (std::vector<int>{1, 3}));
    // A lit bell does not ring again until the lamps are out.
    Ring("Expert", {3});
    EXPECT_EQ(Find<Minigames::mgPassword>("Sisters_Bells/Expert")->AllEnteredCodeVector.size(), 2u);
    Ring("Expert", {2, 4});
    StepSeconds(0.6);
    EXPECT_EQ(Lit(), std::vector<int>{}) << "a wrong call puts every lamp out";
    EXPECT_FALSE(Won());

    // The lamps are saved and the call is not: a quit with two lamps lit comes back with them put out.
    Ring("Expert", {3, 1});
    Relaunch();
    ToMainMenu();
    StartRoom("Sisters_Bells");
    StepSeconds(0.6);
    Settle();
    EXPECT_EQ(Lit(), std::vector<int>{});
    Ring("Expert", {3, 1, 4, 2});
    EXPECT_TRUE(Won());
}

} // namespace
