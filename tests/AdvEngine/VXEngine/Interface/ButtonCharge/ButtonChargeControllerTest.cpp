/*
 * Checks the controller that counts recharge time for the adventure, per profile, and for levels
 * by kind. Counters grow in seconds as frames are stepped, UseCharge empties them, and
 * GetChargeValue gives the seconds as a share of the time the current difficulty asks for. That
 * share is worked out on asking, so a change of difficulty alters it at once and leaves the
 * seconds alone. Start brings up the profiles, GameManager and the controller in that order, and
 * the helpers step frames until the profile callbacks have run.
 */
#include "AdvEngine/VXEngine/Interface/ButtonCharge/ButtonChargeController.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Interface/MainMenu.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Profile/ProfileFixture.h"

using namespace VX;

namespace {

using Difficulty = GameManager::GameDifficulty;

class ChargeCounters : public ProfileFixture {
protected:
    Ref<ButtonChargeController> Start(bool relaunch = false) {
        // EXPECT and not ASSERT, since ASSERT can only be used in a function that returns void.
        EXPECT_EQ(StartProfiles(relaunch), 1);
        // StartProfiles has already loaded the profiles, so this error is expected and has to be
        // allowed before GameManager is fetched.
        AllowErrors("The profiles are already loaded");
        (void)GameManager::Instance();
        return ButtonChargeController::Instance();
    }
    static float Adventure() {
        return ButtonChargeController::Instance()->GetChargeValue(nullptr, ChargeType::Adventure);
    }
    // Saving ends in a callback, so frames are stepped until it has run. A relaunch before that
    // could read the older data.
    void SaveNow() {
        bool saved = false;
        Profile::Save(Callback<>([&saved] { saved = true; }));
        StepUntil([&saved] { return saved; }, 10);
    }
    void MakeCurrent(const std::string& name, bool create) {
        if (create) {
            bool created = false;
            // The callback passes on whether the profile was created. A refusal leaves the flag
            // false, and the wait then runs to its limit of 5.
            Profile::CreateProfile(name, [&created](bool done) { created = done; });
            StepUntil([&created] { return created; }, 5);
        }
        bool selected = false;
        Profile::SelectProfile(name, [&selected] { selected = true; });
        StepUntil([&selected] { return selected; }, 5);
    }
};

TEST_F(ChargeCounters, TheAdventureCounterFillsByDifficultyAndGoesOnAfterARelaunch) {
    Ref<ButtonChargeController> counters = Start();
    GameManager::Instance()->SetDifficulty(Difficulty::Hard);
    counters->UseCharge(nullptr, ChargeType::Adventure);
    StepSeconds(60);
    EXPECT_NEAR(Adventure(), 0.5f, 0.02f) << "half of Hard's 120 s";
    SaveNow();

    counters = Start(/*relaunch=*/true);
    EXPECT_NEAR(Adventure(), 0.5f, 0.02f) << "the charge resumes where it was saved";
    // 60 saved seconds and 30 new ones are 90 of 120, hence 0.75.
    StepSeconds(30);
    EXPECT_NEAR(Adventure(), 0.75f, 0.02f);

    // Lowering the difficulty keeps the charged seconds and only shortens the way: ready at once.
    GameManager::Instance()->SetDifficulty(Difficulty::Casual);
    EXPECT_GE(Adventure(), 1.0f);
    // The same 90 s now count for less than a thousandth, so Expert's time must be over 90,000 s.
    GameManager::Instance()->SetDifficulty(Difficulty::Expert);
    EXPECT_LT(Adventure(), 0.001f) << "Expert never recharges in practice";
}

TEST_F(ChargeCounters, EachProfileKeepsItsOwnChargeAndAResetEmptiesIt) {
    Ref<ButtonChargeController> counters = Start();
    GameManager::Instance()->SetDifficulty(Difficulty::Hard);
    MakeCurrent("ANNA", /*create=*/true);
    counters->UseCharge(nullptr, ChargeType::Adventure);
    StepSeconds(12);
    // This is the raw count in seconds, not a share, so 12 s of stepping give about 12 under any
    // difficulty.
    const float anna = counters->AdventureChargeCounter;
    ASSERT_NEAR(anna, 12, 0.2);

    MakeCurrent("BORIS", /*create=*/true);
    EXPECT_NEAR(counters->AdventureChargeCounter, 0, 0.1) << "a new profile starts empty, not with Anna's charge";
    // Three seconds are more than the tolerance of 0.2, so time counted for Boris would show up in
    // Anna's value after the switch back.
    StepSeconds(3);
    MakeCurrent("ANNA", /*create=*/false);
    EXPECT_NEAR(counters->AdventureChargeCounter, anna, 0.2) << "Boris's frames did not overwrite Anna's charge";

    // A replay's switch to temporary data is not a profile change.
    Profile::SetTempProfileMode(true);
    Step();
    EXPECT_NEAR(counters->AdventureChargeCounter, anna, 0.2);
    Profile::SetTempProfileMode(false);
    Step();

    Profile::Reset();
    // The reset is noticed as frames pass. The counter starts filling again straight away, which
    // is why the check allows a tenth of a second.
    Step(2);
    EXPECT_NEAR(counters->AdventureChargeCounter, 0, 0.1);
}

TEST_F(ChargeCounters, LevelCountersAreKeyedByLevelAndKind) {
    Ref<ButtonChargeController> counters = Start();
    GameManager::Instance()->SetDifficulty(Difficulty::Casual);
    GameManager::Instance()->SetDifficultyMG(Difficulty::Hard);
    // Asked for, each counter appears empty and then fills whatever level is shown.
    EXPECT_EQ(counters->GetChargeValue(nullptr, ChargeType::Minigame), 0);
    EXPECT_EQ(counters->GetChargeValue(nullptr, ChargeType::AHO), 0);
    // The minigame runs on Hard, so 30 of 120 s give 0.25. The AHO counter follows Casual, is full
    // by then and stays at 1.
    StepSeconds(30);
    EXPECT_NEAR(counters->GetChargeValue(nullptr, ChargeType::Minigame), 0.25f, 0.02f)
        << "minigames follow their own difficulty";
    EXPECT_NEAR(counters->GetChargeValue(nullptr, ChargeType::AHO), 1.0f, 0.001f) << "and stop at the limit";

    counters->UseCharge(nullptr, ChargeType::Minigame);
    // Use treats the two kinds differently: the minigame's entry is removed, while this one stays
    // in the list with its value set to 0. With no level given, its key is just "_ho".
    counters->UseCharge(nullptr, ChargeType::AHO);
    ASSERT_EQ(counters->ActiveCounters.size(), 1u) << "a used minigame counter leaves the list";
    EXPECT_EQ(counters->ActiveCounters[0].LevelName, "_ho");
    EXPECT_EQ(counters->ActiveCounters[0].ChargeValue, 0);
}

TEST_F(ChargeCounters, TheDebugCheatMakesEveryCounterFull) {
    Ref<ButtonChargeController> counters = Start();
    // Empties the counter first, so that a full value can only come from the cheat.
    counters->UseCharge(nullptr, ChargeType::Adventure);
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    cheats->SetCheatOn(MainMenu::DebugCheat, true);
    EXPECT_EQ(Adventure(), 1.0f);
    // The cheat changes only what is reported. Once it is off, the real count shows again, still
    // close to empty.
    cheats->SetCheatOn(MainMenu::DebugCheat, false);
    EXPECT_LT(Adventure(), 0.1f);
}

} // namespace
