/*
 * Exercises scene operations one at a time: how they are started, chained, paused, failed and
 * finished. An operation made for manual running waits until it is given to StartOperation, runs
 * at the end of a frame, and hands over to the next in its chain when it finishes. The tests log
 * run and finish events or look at the roots between frames to pin down those moments. The last
 * test quits the game while unloads are pending.
 */
#include "SceneTest.h"

#include "AdvEngine/VXEngine/SceneManager/Operations/SceneControllerBase.h"
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperationFade.h"
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperationUnload.h"

using namespace Engine;
using namespace VX;
using testing::ElementsAre;
using Operation = std::shared_ptr<SceneOperation>;

namespace {

class SceneOperations : public SceneTest {
protected:
    // The operation comes back unstarted, so a test can attach handlers, a successor or a pause
    // before StartOperation.
    Operation LoadManually(std::string name) {
        return Manager()->Load(std::move(name), /*isAdditive=*/true, /*manualRun=*/true, SceneType::GameLevel,
                               /*sync=*/false);
    }
    void Watch(const Operation& operation, std::string label) {
        operation->OnRunEvent.Add([this, label] { order.push_back("run " + label); });
        operation->OnFinishEvent.Add([this, label] { order.push_back("finish " + label); });
    }
    std::vector<std::string> order;
};

TEST_F(SceneOperations, RunAtTheEndOfTheFrameInTheOrderGivenAndChainOnwards) {
    Start();
    const Operation hall = LoadManually("Hall");
    const Operation pause = LoadManually("Pause");
    const Operation library = LoadManually("Library");
    Watch(hall, "Hall");
    Watch(pause, "Pause");
    Watch(library, "Library");
    // Library is never started by the test; it runs only because it follows Hall.
    hall->SetmNext(library);

    Manager()->StartOperation(hall);
    Manager()->StartOperation(pause);
    EXPECT_FALSE(hall->GetIsRunned()) << "never inside the request";
    Step();
    EXPECT_THAT(order, ElementsAre("run Hall", "run Pause"));

    StepUntil([&] { return library->IsDone(); });
    // Pause was started on its own and does not wait for Hall, so the two overlap, and Library
    // runs after both have finished here.
    EXPECT_THAT(order,
                ElementsAre("run Hall", "run Pause", "finish Hall", "finish Pause", "run Library", "finish Library"));
    // The link is cleared once the successor has been handed over, so a finished operation no
    // longer leads to it.
    EXPECT_EQ(hall->mNext(), nullptr);
    EXPECT_EQ(Scenes::Active()->Name(), "Library") << "the last level loaded is active";

    LoadAndWait("Notice", SceneType::Interface);
    EXPECT_EQ(Scenes::Active()->Name(), "Library") << "a panel leaves the active level alone";
    Manager()->UnloadByName("Library", /*force=*/true);
    StepUntil([] { return !Scenes::Find("Library"); });
    EXPECT_NE(Scenes::Active()->Name(), "Library");
}

TEST_F(SceneOperations, EarlierFinishHandlersComeBeforeTheNextOperationAndAProceededLoadIsNotRunAgain) {
    Start();
    const Operation hall = LoadManually("Hall");
    const Operation library = LoadManually("Library");
    hall->SetmNext(library);
    // Starting from true makes the test fail if the handler is never called.
    bool nextStartedFirst = true;
    // The controller's list is still empty inside the handler, so work done there comes before the
    // next operation starts.
    hall->OnFinishEvent.Add([&] { nextStartedFirst = !Manager()->Controller()->GetFirst().empty(); });
    Manager()->StartOperation(hall);
    StepUntil([&] { return hall->IsDone(); });
    EXPECT_FALSE(nextStartedFirst);
    EXPECT_THAT(Manager()->Controller()->GetFirst(), ElementsAre(library)) << "it heads what is left of the chain";
    StepUntil([&] { return library->IsDone(); });
    EXPECT_THAT(Manager()->Controller()->GetFirst(), testing::IsEmpty());

    const Operation pause = LoadManually("Pause");
    const Ref<SceneObject> lock = SceneObject::Create("Lock");
    pause->Pause(lock);
    Manager()->StartOperation(pause);
    Step(2);
    // Releasing the last lock on a load does not start it again: five frames later it has neither
    // run nor finished. The unload in a later test behaves differently and runs inside Proceed.
    pause->Proceed(lock);
    Step(5);
    EXPECT_FALSE(pause->GetIsRunned());
    EXPECT_FALSE(pause->IsDone());
    EXPECT_FALSE(Root("Pause"));
}

TEST_F(SceneOperations, AFailedPackSceneLoadFinishesAsAFailureAndDropsItsRequest) {
    // The settings assign Vault to a package, which sends the load down the pack route, but the
    // test writes no such pack, so the load fails.
    WriteResource("Addressables/AddressablesSettings.json", R"({"$type": "AddressablesSettings",
        "AddressablePackages": [{"$name": "Part1", "$type": "AddressableContentPackage",
                                 "AddressablePackName": "Part1", "ScenesName": ["Vault"]}]})");
    ExpectError("Fail to SceneOperationLoadAddressable: Vault");
    AllowErrors("Vault");
    Start();
    const Operation load = Manager()->Load("Vault", true, false, SceneType::GameLevel, false);
    StepUntil([&] { return load->IsDone(); }, 5);
    EXPECT_TRUE(load->IsFail());
    // A request left behind would make the scene look as if it were still on its way.
    EXPECT_FALSE(Loader()->IsSceneToLoad("Vault"));
}

TEST_F(SceneOperations, APausedUnloadRunsInsideTheProceedThatFreesIt) {
    Start();
    const Ref<RootObject> hall = LoadAndWait("Hall");
    const Operation unload = Manager()->Unload(hall, /*bForce=*/true, /*manualRun=*/true);
    const Ref<SceneObject> first = SceneObject::Create("First");
    const Ref<SceneObject> second = SceneObject::Create("Second");
    unload->Pause(first);
    unload->Pause(second);
    Manager()->StartOperation(unload);
    Step(2);
    EXPECT_TRUE(Root("Hall"));

    // Every holder that paused the operation must let go; one of two is not enough.
    unload->Proceed(first);
    EXPECT_TRUE(Root("Hall"));
    // The root is destroyed before this call returns, so code that proceeds an unload must not
    // count on the scene afterwards. The operation itself is marked done later.
    unload->Proceed(second);
    EXPECT_FALSE(Root("Hall")) << "destroyed inside the call";
    StepUntil([&] { return unload->IsDone(); });
    EXPECT_FALSE(Loader()->IsSceneToUnload("Hall"));
}

TEST_F(SceneOperations, AnUnloadThatCannotStartLogsAndFinishes) {
    ExpectError("Trying to unload scene Loose, but it was not loaded, \n ");
    Start();
    // This root was made directly and has no loaded scene behind it, so there is nothing to
    // unload; the operation must still finish, or whatever waits for it would hang.
    const Ref<RootObject> loose = ScenesLoader::CreateRootObject("Loose");
    const Operation unload = Manager()->Unload(loose, /*bForce=*/true, /*manualRun=*/false);
    bool allGone = false;
    GameScenesManager::OnAllScenesUnload.Add([&allGone] { allGone = true; });
    Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(Loader()->IsSceneToUnload("Loose"));

    // Nor does it stall an unload of everything.
    LoadAndWait("Hall");
    // The failed unload must leave nothing in the bookkeeping that would keep the final event from
    // coming.
    Manager()->UnloadAllScenes(false);
    StepUntil([&] { return allGone; });
}

TEST_F(SceneOperations, AnUnloadWhoseRootIsAlreadyGoneJustFinishes) {
    Start();
    const Ref<RootObject> pause = LoadAndWait("Pause", SceneType::Interface);
    // These operations are only queued: Pause is not yet marked as closing, which leaves room for
    // another unload to get there first.
    const std::vector<Operation> queued = Loader()->UnloadScenes(std::nullopt, SceneType::Interface, false);
    ASSERT_EQ(queued.size(), 2u) << "Boot and Pause";
    EXPECT_FALSE(pause->bClosing);

    // A separate forced unload removes Pause before its queued operation has run.
    Manager()->Unload(pause, /*bForce=*/true, /*manualRun=*/false);
    Step();
    EXPECT_FALSE(Root("Pause"));
    // Only the first operation is started; the last one becoming done shows that the queue is
    // chained and passes over the missing root.
    Manager()->StartOperation(queued.front());
    StepUntil([&] { return queued.back()->IsDone(); });
    EXPECT_FALSE(Loader()->IsSceneToUnload("Pause"));
    EXPECT_FALSE(Root("Boot"));
}

TEST_F(SceneOperations, AFadeOverRootsWithoutEffectsFinishesAFrameAfterItRuns) {
    Start();
    const auto fade = std::make_shared<SceneOperationFade>();
    fade->AddFadeRoot(LoadAndWait("Hall"));
    fade->AddFadeRoot(LoadAndWait("Library"));
    std::vector<float> progress;
    fade->OnProgressEvent.Add(
        [&progress](std::shared_ptr<SceneOperationBase> operation) { progress.push_back(operation->Progress); });
    Manager()->StartOperation(fade);
    Step();
    EXPECT_FALSE(fade->IsDone());
    StepUntil([&] { return fade->IsDone(); }, 1);
    // Progress is the share of roots completed: one of two gives 0.5, two of two give 1.0.
    EXPECT_THAT(progress, ElementsAre(0.5f, 1.0f));

    const auto empty = std::make_shared<SceneOperationFade>();
    // With no roots to wait for, the fade finishes in the same frame in which it runs.
    Manager()->StartOperation(empty);
    Step();
    EXPECT_TRUE(empty->IsDone());
}

} // namespace

namespace {

using QuitDuringUnload = SceneTest;

TEST_F(QuitDuringUnload, AnUnloadStillUnderWayWhenTheGameQuitsLeavesNothingBehind) {
    // The rounds quit 0, 1 and 2 frames after the requests, so shutdown meets the unloads at
    // different stages. Hall is asked to unload twice, by name and again with everything else.
    for (int frames = 0; frames < 3; ++frames) {
        Start();
        LoadAndWait("Hall");
        LoadAndWait("Pause", SceneType::Interface);
        Manager()->UnloadByName("Hall", /*force=*/true);
        Manager()->UnloadAllScenes(/*isUnloadMenu=*/true);
        Step(frames);
        Quit();
    }
}

} // namespace
