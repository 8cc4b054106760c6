#include "AdvEngine/Minigames/WellRoom.h"

#include "AdvEngine/Minigames/Actions/ActionsController.h"

using namespace Minigames;

namespace {

constexpr std::string_view kLevers = R"("../Levers:ActionsController")";

class AutoSkip : public WellRoom {
protected:
    std::string Levers() const {
        return fmt::format(R"(, "Levers": {{"ActionsController": {{"ActionsToExecute": ["Left:advActionMB"]}},
                                           "children": {{{}}}}})",
                           Zone("Left", kLeft));
    }
};

TEST_F(AutoSkip, AMinigameThatIsOnlyPassedThroughSkipsItselfASecondAfterItStarts) {
    Open(kLevers, Levers(), "", R"(, "AutoSkipMinigame": {})");
    EXPECT_TRUE(game->IsGameplayLocked()) << "the player waits for the skip";
    StepSeconds(0.5);
    EXPECT_FALSE(well->bSkipped);
    StepSeconds(1);
    EXPECT_TRUE(well->bSkipped);
    StepSeconds(2);
    EXPECT_TRUE(Executed("Well_Win"));
    EXPECT_TRUE(Executed("Well_Leave"));
    EXPECT_FALSE(game->IsGameplayLocked());
}

TEST_F(AutoSkip, AMinigameThatCannotBeWonYetIsNotSkipped) {
    // It starts by its own zone, but its win waits for the lid.
    Open(kLevers, Levers() + R"(, "Start": {"advActionMB": {"Action": "Actions#Start", "ManualExecute": true}},
                                  "Sealed": {"advActionMB": {"Action": "Actions#Sealed", "ManualExecute": true}})",
         R"(, "MinigameStartAction": "../Start", "MinigameAction": "../Sealed")", R"(, "AutoSkipMinigame": {})");
    ASSERT_TRUE(well->IsGameActive());
    StepSeconds(2);
    EXPECT_FALSE(well->bSkipped);
    EXPECT_FALSE(game->IsGameplayLocked());
}

TEST_F(AutoSkip, WithoutAnObserverItOnlySaysSo) {
    ExpectError("Alone:: AutoSkipMinigame:: Observer is not founded!");
    LoadScene(R"({"RootObject": {}, "children": {"Alone": {"AutoSkipMinigame": {}}}})", "Gate_Well");
    Step(2);
}

} // namespace
