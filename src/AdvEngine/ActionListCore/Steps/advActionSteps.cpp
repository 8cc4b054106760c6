/*
 * Small steps that hand their work to GameManager, TutorialsManager or SequenceMB. Apart from
 * advActionCloseZoom, each acts in Run and returns 0, so RunAction goes straight to End. The ones
 * that close a zoom or start a cutscene or a sequence override End to return -1, which ends the
 * list there. Where a manager is missing, the step does nothing and logs no error for it.
 */
#include "AdvEngine/ActionListCore/Steps/advActionSteps.h"

#include "AdvEngine/ActionListCore/ActionList.h"
#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Sequences/Sequence.h"
#include "AdvEngine/VXEngine/Sequences/SequenceMB.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"

ENGINE_TYPE(Adv::advActionBeginTutorial, Adv::Action, tutorialName);
ENGINE_TYPE(Adv::advActionCloseZoom, Adv::Action, Hide);
ENGINE_TYPE(Adv::advActionExecuteAction, Adv::Action, action);
ENGINE_TYPE(Adv::advActionExecuteActionString, Adv::Action, ActionName, SceneName);
ENGINE_TYPE(Adv::advActionRemoveInventoryItem, Adv::Action, item);
ENGINE_TYPE(Adv::advActionRunCutscene, Adv::Action, cutsceneName);
ENGINE_TYPE(Adv::advActionRunSequence, Adv::Action, sequence);
ENGINE_TYPE(Adv::advActionShowTutorialPanel, Adv::Action, textID, count, isLoop);

namespace Adv {

namespace {

/// An adventure step: no outputs in the authoring graph.
void Titled(Action& step, std::string title) {
    step.title = std::move(title);
    step.numSockets = 0;
}

} // namespace

advActionBeginTutorial::advActionBeginTutorial() { Titled(*this, "Adv: Begin tutorial"); }

float advActionBeginTutorial::Run(ActionParams /*param*/) {
    if (const Ref<TutorialsManager> tutorials = TutorialsManager::GetInstance()) tutorials->TutorialStart(tutorialName);
    return 0;
}

advActionCloseZoom::advActionCloseZoom() { Titled(*this, "Adv: Close Zoom"); }

float advActionCloseZoom::Run(ActionParams /*param*/) {
    isRunning = !isRunning;
    // The pause is returned both times, but RunAction loops on isRunning: the first call sets it
    // and waits, the second clears it and ends the loop.
    return defaultPauseTime;
}

// Closing here rather than in Run puts it after the pause; RunAction calls End on a skipped step
// too, so skipping still closes the zoom.
int32_t advActionCloseZoom::End(const std::vector<Ref<Action>>& /*actions*/) {
    const Ref<ActionList> list = Param.ActionList;
    const Ref<GameManager> game = GameManager::Instance();
    if (!list || !game) return -1;
    // The zoom is named after the root object above the list, so the list must sit inside the zoom
    // it is to close.
    const std::string zoom = list->Owner().Root()->Name();
    if (Hide) {
        game->SetZoomVisible(zoom, false);
    } else {
        Log::Info("Close zoom " + zoom);
        game->CloseZoom(zoom, true);
    }
    return -1;
}

advActionExecuteAction::advActionExecuteAction() { Titled(*this, "Adv: Execute action"); }

// Only logs: action is not run, and returning 0 keeps the list from waiting. The next two steps do
// likewise.
float advActionExecuteAction::Run(ActionParams /*param*/) {
    Log::Error("Use of advActionExecuteAction are deprecated. Use advAction.RemoveItems instead!", this);
    return 0;
}

advActionExecuteActionString::advActionExecuteActionString() { Titled(*this, "Adv: Execute action string"); }

float advActionExecuteActionString::Run(ActionParams /*param*/) {
    Log::Error("Use of advActionExecuteActionString are deprecated. Use advAction.RemoveItems instead!", this);
    return 0;
}

advActionRemoveInventoryItem::advActionRemoveInventoryItem() { Titled(*this, "Adv: Remove inventory item"); }

float advActionRemoveInventoryItem::Run(ActionParams /*param*/) {
    Log::Error("Use of advActionRemoveInventoryItem are deprecated. Use advAction.RemoveItems instead!", this);
    return 0;
}

advActionRunCutscene::advActionRunCutscene() { Titled(*this, "Adv: Run cutscene by name"); }

float advActionRunCutscene::Run(ActionParams /*param*/) {
    if (cutsceneName.empty()) return 0;
    if (const Ref<GameManager> game = GameManager::Instance()) game->StartCutscene(cutsceneName, /*bFader=*/true);
    return 0;
}

// Ends the list even when cutsceneName was empty and nothing started.
int32_t advActionRunCutscene::End(const std::vector<Ref<Action>>& /*actions*/) { return -1; }

advActionRunSequence::advActionRunSequence() { Titled(*this, "Adv: Run sequence"); }

float advActionRunSequence::Run(ActionParams /*param*/) {
    if (!sequence) return 0;
    // Written on the sequence itself before its runner is made, and not put back here afterwards.
    sequence->LockGameplay = true;
    if (const Ref<SequenceMB> runner = SequenceMB::Create(sequence, nullptr)) runner->Run();
    return 0;
}

int32_t advActionRunSequence::End(const std::vector<Ref<Action>>& /*actions*/) { return -1; }

advActionShowTutorialPanel::advActionShowTutorialPanel() { Titled(*this, "Adv: Show tutorial panel"); }

float advActionShowTutorialPanel::Run(ActionParams /*param*/) {
    if (textID.empty()) {
        Log::Error("advActionShowTutorialPanel: TextID is not selected!", this);
        return 0;
    }
    const Ref<GameManager> game = GameManager::Instance();
    if (!game) return 0;
    // A count of 3 passes both count and isLoop; at 0 or below the shorter overload is used and
    // isLoop has no effect.
    if (count > 0) {
        game->ShowTutorialPanel(textID, count, isLoop, /*pendingHint=*/false);
    } else {
        game->ShowTutorialPanel(textID, /*pendingHint=*/false);
    }
    return 0;
}

} // namespace Adv
