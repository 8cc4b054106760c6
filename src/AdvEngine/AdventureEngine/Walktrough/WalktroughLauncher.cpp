/*
 * Runs the guide's play-through as a test launch: it starts the test, waits until it reports that
 * it is finished, ends the tests through the manager and, when told to end, quits the application.
 */
#include "AdvEngine/AdventureEngine/Walktrough/WalktroughLauncher.h"

#include "AdvEngine/AdventureEngine/Map/advGamePlayTest.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Test/TestsManager.h"

ENGINE_TYPE(Adv::WalktroughLauncher, VX::TestsLauncher);

namespace Adv {

void WalktroughLauncher::StartTests() {
    Owner().SetActive(true);
    test_ = advGamePlayTest::GenerateWalktrough();
    StartRoutine(WaitForGuide());
}

Routine WalktroughLauncher::WaitForGuide() {
    // The condition holds its own copy of the pointer, so a reset of `test_` does not affect it.
    co_await Until([test = test_] { return test->IsFinished(); });
    Log::Info("The walkthrough guide is written");
    if (const Ref<VX::TestsManager> manager = VX::TestsManager::Instance()) manager->EndTests(/*showResults=*/false);
}

void WalktroughLauncher::EndTests() {
    test_.reset();
    App::Quit();
}

} // namespace Adv
