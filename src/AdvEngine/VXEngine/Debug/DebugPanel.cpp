/*
 * Turns clicks on developer buttons into a fresh scene start or a rewind, taking the target from
 * the clicked object's name or from its DebugRewindToAction. Each start or rewind then marks the
 * profile named, and some also run the action that selects the hidden-object mode. The game's
 * panels share one log collector, which the first of them creates and registers.
 */
#include "AdvEngine/VXEngine/Debug/DebugPanel.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Map/advGamePlayTest.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Debug/DebugButtons.h"
#include "AdvEngine/VXEngine/Debug/DebugLogs.h"
#include "AdvEngine/VXEngine/Loger/DebugIt.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileVars.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/UI/Toggle.h"

ENGINE_TYPE(VX::DebugPanel, Engine::Component, RewindToggle, bRewind, _logs, StartLocationClick, RewindToActionClick,
            OnShowLogs, SelectAHOByDefault);
ENGINE_TYPE(VX::MMDebugPanel, Engine::Component, bRewind, StartLocationClick, SelectAHOByDefault);

namespace VX {

void MarkProfileNamed() { Profile::SaveGlobalVar(ProfileVars::PROFILE_NAMED_VAR, true, false); }

void DebugPanel::SelectAHOByDefault() { SelectHOModeByDefault(); }

void MMDebugPanel::SelectAHOByDefault() { SelectHOModeByDefault(); }

void DebugPanel::OnCreate() {
    // The outer dereference reaches the shared slot and the test is on the pointer in it. Later
    // panels keep the existing collector, and with it the lines gathered so far.
    if (*_logPacker) return;
    *_logPacker = std::make_shared<LogPacker>();
    DebugIt::SetResender(*_logPacker);
}

// Either source is enough, and a missing toggle counts as off.
bool DebugPanel::IsRewinding() const { return bRewind || (RewindToggle && RewindToggle->IsOn()); }

void SelectHOModeByDefault() {
    const Ref<Adv::advActionsManager> actions = Adv::advActionsManager::GetInstance();
    // A missing manager and an unknown action both end as null, so one error message below covers
    // the two cases.
    const Ref<Adv::advAction> action =
        actions ? actions->GetAction(DebugPanel::HOModeSelectActionSceneName, DebugPanel::HOModeSelectActionName)
                : nullptr;
    if (!action) {
        Log::Error("hoModeSelectAction == null");
        return;
    }
    action->OnExecuted();
}

void DebugPanel::StartLocationClick(Ref<SceneObject> button) {
    if (!button) return;
    const std::string scene = button->Name();
    // The rewind path returns early: it neither resets the profile here nor selects the
    // hidden-object mode.
    if (IsRewinding()) {
        Adv::advGamePlayTest::RewindToScene(scene);
        MarkProfileNamed();
        return;
    }
    Profile::Reset();
    if (const Ref<GameManager> game = GameManager::Instance()) {
        game->StartLevel(scene, /*bFader=*/true, /*bWindowZoom=*/false, /*bZoom=*/false, /*bUnloadAllPanels=*/true,
                         /*bStartSingleLevel=*/false, /*bAfterCutscene=*/false);
    }
    // Both marks follow Profile::Reset, since a reset after them would empty the profile they were
    // written to.
    MarkProfileNamed();
    SelectAHOByDefault();
}

void DebugPanel::RewindToActionClick(Ref<SceneObject> button) {
    if (!button) return;
    const Ref<DebugRewindToAction> target = button->GetComponent<DebugRewindToAction>();
    if (!target) {
        Log::Error("Нет компонента на объекте: DebugRewindToAction", button);
        return;
    }
    // An empty action name asks for the scene as a whole rather than for one action in it.
    if (target->ActionName.empty()) {
        Adv::advGamePlayTest::RewindToScene(target->SceneName);
    } else {
        Adv::advGamePlayTest::Rewind(target->SceneName, target->ActionName);
    }
    MarkProfileNamed();
    SelectAHOByDefault();
}

void DebugPanel::OnShowLogs() {
    if (_logs && *_logPacker) _logs->ShowLog((*_logPacker)->Logs);
}

void MMDebugPanel::StartLocationClick(Ref<SceneObject> button) {
    // Without bRewind a click starts no location and only selects the hidden-object mode, so the
    // button matters just for the rewind below.
    if (!bRewind) return SelectAHOByDefault();
    if (!button) return;
    Profile::Reset();
    Adv::advGamePlayTest::RewindToScene(button->Name());
    MarkProfileNamed();
}

} // namespace VX
