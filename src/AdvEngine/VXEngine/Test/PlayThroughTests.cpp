/*
 * Turns what happens in an automatic play-through into logged test failures. Three of the tests
 * subscribe to events when enabled and drop the same handlers when disabled, while
 * TestAllActionsExecuted listens to nothing and looks through the actions when results are
 * checked. Only TestGameCompletion ends the run from here; the others log and let the play go on.
 */
#include "AdvEngine/VXEngine/Test/PlayThroughTests.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Test/TestsManager.h"
#include "AdvEngine/VXEngine/Test/advAutoPlay.h"

ENGINE_RECORD(VX::ActionDef, Location, Action);
ENGINE_TYPE(VX::TestActions, VX::TestLogEntitiesBase, Exclusions);
ENGINE_TYPE(VX::TestAllActionsExecuted, VX::TestLogEntitiesBase, Exclusions);
ENGINE_TYPE(VX::TestGameCompletion, VX::TestLogEntitiesBase, FinishActionName, StoryEndActionName);
ENGINE_TYPE(VX::TestMinigames, VX::TestLogEntitiesBase);

namespace VX {
namespace {

// Shared by the finishing action and by failures; does nothing when there is no tests manager.
void EndTestRun() {
    if (const Ref<TestsManager> manager = TestsManager::Instance()) manager->EndTests(false);
}

} // namespace

// --- Actions that simulated input could not perform ---

void TestActions::OnEnable() {
    // Auto-play is looked up at this moment: if there is none, nothing is subscribed, and this
    // test hears of no failure until it is enabled again.
    if (const Ref<advAutoPlay> autoPlay = advAutoPlay::Instance())
        autoPlay->OnActionInputPlayFailed.Add(this, &TestActions::OnActionInputPlayFailed);
}

void TestActions::OnDisable() {
    if (const Ref<advAutoPlay> autoPlay = advAutoPlay::Instance())
        autoPlay->OnActionInputPlayFailed.Remove(this, &TestActions::OnActionInputPlayFailed);
}

void TestActions::OnActionInputPlayFailed(std::string location, std::string action) {
    // Location and action must both match, so an action excluded in one location is still logged
    // when it fails in another.
    const bool excluded = std::ranges::any_of(
        Exclusions, [&](const ActionDef& def) { return def.Location == location && def.Action == action; });
    if (excluded) return;
    LogTestCase("Cann't execute action, using Input simulation. Location: " + location + ". Action: " + action, false);
}

// --- The game played to its end ---

void TestGameCompletion::OnEnable() {
    // This event is static and needs no auto-play, so it is subscribed before the early return:
    // the finishing action can end the run even without an auto-play instance.
    Adv::advActionsManager::OnActionExecute.Add(this, &TestGameCompletion::OnActionExecute);
    const Ref<advAutoPlay> autoPlay = advAutoPlay::Instance();
    if (!autoPlay) return;
    autoPlay->OnAutoPlayTimeOut.Add(this, &TestGameCompletion::OnAutoPlayTimeOut);
    autoPlay->OnAutoPlayRepeatAction.Add(this, &TestGameCompletion::OnAutoPlayRepeatAction);
    autoPlay->OnAutoPlayDeadEnd.Add(this, &TestGameCompletion::OnAutoPlayDeadEnd);
}

void TestGameCompletion::OnDisable() {
    // Removed before the early return too; otherwise, with auto-play already gone, the static
    // event would keep a handler to this disabled test.
    Adv::advActionsManager::OnActionExecute.Remove(this, &TestGameCompletion::OnActionExecute);
    const Ref<advAutoPlay> autoPlay = advAutoPlay::Instance();
    if (!autoPlay) return;
    autoPlay->OnAutoPlayTimeOut.Remove(this, &TestGameCompletion::OnAutoPlayTimeOut);
    autoPlay->OnAutoPlayRepeatAction.Remove(this, &TestGameCompletion::OnAutoPlayRepeatAction);
    autoPlay->OnAutoPlayDeadEnd.Remove(this, &TestGameCompletion::OnAutoPlayDeadEnd);
}

void TestGameCompletion::OnActionExecute(Ref<Adv::advAction> action) {
    if (action && action->ActionName() == FinishActionName) EndTestRun();
}

void TestGameCompletion::OnAutoPlayTimeOut(std::string location, std::string action) {
    Fail("Timeout!: " + location + "_" + action);
}

void TestGameCompletion::OnAutoPlayRepeatAction(std::string location, std::string action) {
    Fail("Cann't execute action: " + location + "_" + action);
}

void TestGameCompletion::OnAutoPlayDeadEnd(std::string location, std::string action) {
    // The check for an empty name keeps the exemption off when no story end is set: without it, a
    // dead end reported with an empty action would equal the empty name and be excused.
    if (!StoryEndActionName.empty() && action == StoryEndActionName) return;
    Fail("DEAD END: " + location + "_" + action);
}

// The failure is logged first, so it is already recorded when the run is ended.
void TestGameCompletion::Fail(const std::string& text) {
    LogTestCase(text, false);
    EndTestRun();
}

// --- Minigames met a second time ---

void TestMinigames::OnEnable() {
    if (const Ref<advAutoPlay> autoPlay = advAutoPlay::Instance())
        autoPlay->OnMinigameInputPlayFailed.Add(this, &TestMinigames::OnMinigameInputPlayFailed);
}

void TestMinigames::OnDisable() {
    if (const Ref<advAutoPlay> autoPlay = advAutoPlay::Instance())
        autoPlay->OnMinigameInputPlayFailed.Remove(this, &TestMinigames::OnMinigameInputPlayFailed);
}

void TestMinigames::OnMinigameInputPlayFailed(std::string text) { LogTestCase(text, false); }

// --- Every action ---

void TestAllActionsExecuted::CheckResults() {
    // The result starts as passed and stays so if there is no actions manager or nothing is left
    // over; one unexecuted action is enough to fail it.
    _isSuccess = true;
    const Ref<Adv::advActionsManager> manager = Adv::advActionsManager::GetInstance();
    if (!manager) return;
    for (const auto& [scene, actions] : manager->Actions()) {
        for (const Ref<Adv::advAction>& action : actions) {
            // Exclusions here are bare action names, so one entry exempts that name in every
            // scene, unlike the location and action pairs of TestActions.
            if (!action || action->IsExecuted() ||
                std::ranges::find(Exclusions, action->ActionName()) != Exclusions.end())
                continue;
            _isSuccess = false;
            // The loop goes on after a failure, so each leftover action gets its own entry.
            LogTestCase("Action " + action->ActionName() + " is not executed! Scene = " + scene, false);
        }
    }
}

} // namespace VX
