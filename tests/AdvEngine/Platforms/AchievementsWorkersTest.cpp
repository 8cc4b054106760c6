/*
 * Drives the achievement workers directly and checks when they sign in to the games service and
 * what they save about it. The Android worker records the outcome in the global variable
 * DisableSocialAutoConnect, true after a refusal and false after a success; the other workers must
 * leave both the service and the variable alone.
 */
#include "support/GameTest.h"

#include "AdvEngine/Platforms/AchievementsWorkers.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/Services/Files/Settings.h"

using namespace VX;

namespace {

class AchievementsWorkersTest : public GameTest {
protected:
    AchievementsWorkersTest() {
        // The list must be in place before Launch; being empty, it names no singletons to start.
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": []})");
        Launch();
        bool ready = false;
        Profile::Init([&ready] { ready = true; });
        // The profile reports ready through a callback, and the tests read and write its variables
        // at once, so the wait belongs here. A constructor cannot use ASSERT_TRUE, which returns
        // from the function.
        EXPECT_TRUE(StepUntil([&ready] { return ready; }));
    }

    static bool AutoConnectDisabled() { return Profile::LoadGlobalVar<bool>("DisableSocialAutoConnect", true); }
};

} // namespace

TEST_F(AchievementsWorkersTest, TheGamesServiceSignInDecidesWhetherTheNextStartSignsInByItself) {
    ASSERT_TRUE(Settings::Set("gamesSignIn", "refuse"));
    const auto worker = std::make_shared<AndroidAchievementsWorker>();
    worker->EnableIt();
    // IsInit is false both before and after a refusal, so the appearance of the variable is the
    // sign that the answer has come.
    EXPECT_TRUE(StepUntil([] { return Profile::IsGlobalVarExist("DisableSocialAutoConnect", true); }));
    EXPECT_TRUE(AutoConnectDisabled());
    EXPECT_FALSE(worker->IsInit());

    ASSERT_TRUE(Settings::Set("gamesSignIn", ""));
    worker->EnableIt();
    EXPECT_TRUE(StepUntil([worker] { return worker->IsInit(); }));
    EXPECT_FALSE(AutoConnectDisabled());
    EXPECT_FALSE(worker->GetAchievement("ACH_FIRST_DOOR"));

    // Signed in already: nothing more is asked.
    Profile::SaveGlobalVar("DisableSocialAutoConnect", true, true);
    worker->EnableIt();
    StepSeconds(1);
    EXPECT_TRUE(AutoConnectDisabled());

    worker->DisableIt();
    EXPECT_FALSE(worker->IsInit());
}

TEST_F(AchievementsWorkersTest, OtherTargetsWorkersNeverSignIn) {
    BaseAchievementsWorker base;
    XBoxCoreAchievementsWorker xbox;
    for (IAchievementsWorker* worker : std::initializer_list<IAchievementsWorker*>{&base, &xbox}) {
        worker->Init();
        worker->EnableIt();
        worker->OpenIt();
        worker->DisableIt();
        EXPECT_FALSE(worker->IsInit());
    }
    EXPECT_EQ(CountLogged(">>>>> [XBoxCoreAchievementsWorker.EnableIt()]. <<<<< "), 1);
    // A sign-in is answered only after some frames, so time must pass before its absence means
    // anything.
    StepSeconds(1);
    EXPECT_FALSE(Services::Games().IsSignedIn());
    EXPECT_FALSE(Profile::IsGlobalVarExist("DisableSocialAutoConnect", true));
}
