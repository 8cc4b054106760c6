/*
 * Runs the recording of one action in a loaded scene, once to its end and once with the scene
 * destroyed midway. Both runs check that what a recording takes for itself, the lock on executing
 * actions and the mouse, is given back. The mouse is made the current input method before
 * recording, so that its loss and return show in IsMouseActive.
 */
#include "MapFixture.h"

#include "AdvEngine/AdventureEngine/Map/advRecordActionsVideo.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"

using namespace Adv;

namespace {

class RecordActionsVideo : public MapFixture {};

TEST_F(RecordActionsVideo, ARecordingEndsOnceTheClipIsConvertedAndGivesBackTheLockAndTheMouse) {
    Start();
    const Ref<VX::vxInputManager> input = VX::vxInputManager::Instance();
    input->SetCurrentInputMethod(VX::vxInputManager::InputMethod::Mouse);
    const Ref<advRecordActionsVideo> recorder =
        LoadScene(R"({"RootObject": {}, "advRecordActionsVideo": {}})", "Hall")->GetComponent<advRecordActionsVideo>();
    const Ref<advAction> coin = Action("Hall", "TakeCoin");
    const Routine recording = recorder->RecordActionVideo(coin);
    EXPECT_TRUE(recorder->bInRecord);
    EXPECT_FALSE(input->IsMouseActive());
    // By 1.5 s the action itself has run; the routine then gets up to 5 s more, because it ends
    // with the clip's conversion and not with the action.
    StepSeconds(1.5);
    EXPECT_TRUE(coin->GetExecuted());
    ASSERT_TRUE(StepUntil([&] { return recording.IsDone(); }, 5));
    EXPECT_EQ(recorder->RecordStage, advRecordActionsVideo::Converted);
    EXPECT_FALSE(recorder->bInRecord);
    EXPECT_FALSE(advActionsManager::GetInstance()->LockActionsExecute());
    EXPECT_TRUE(input->IsMouseActive());
    EXPECT_EQ(CountLogged("RecordActionVideo END: TakeCoin"), 1);
}

TEST_F(RecordActionsVideo, ARecordingCutShortByItsSceneGoingLeavesNothingLocked) {
    Start();
    const Ref<VX::vxInputManager> input = VX::vxInputManager::Instance();
    input->SetCurrentInputMethod(VX::vxInputManager::InputMethod::Mouse);
    const Ref<SceneObject> hall = LoadScene(R"({"RootObject": {}, "advRecordActionsVideo": {}})", "Hall");
    hall->GetComponent<advRecordActionsVideo>()->RecordActionVideo(Action("Hall", "TakeCoin"));
    // At 1.2 s the recording is under way and holds the lock. The assert proves it, since
    // otherwise the checks after the destruction would also pass for a recording that never locked
    // anything.
    StepSeconds(1.2);
    ASSERT_TRUE(advActionsManager::GetInstance()->LockActionsExecute());
    Destroy(hall);
    Step(2);
    EXPECT_FALSE(advActionsManager::GetInstance()->LockActionsExecute());
    EXPECT_TRUE(input->IsMouseActive());
}

} // namespace
