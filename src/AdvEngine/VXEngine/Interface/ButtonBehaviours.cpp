/*
 * Click handlers that look up the manager or panel they need at the moment of the click and pass
 * it one request, so the handlers keep no reference to it between clicks. Where the target may be
 * absent, as with an action, its zone or the error panel, the click ends without effect.
 * Button_DisableInReplay works differently: it acts once, on creation, and sets its button from
 * the game mode.
 */
#include "AdvEngine/VXEngine/Interface/ButtonBehaviours.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/Platforms/CSwitchWinError.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/UI/Button.h"

ENGINE_TYPE(VX::ButtonBaseClick, VX::ButtonHandler);
ENGINE_TYPE(VX::Button_CloseBrighnes, VX::ButtonHandler);
ENGINE_TYPE(VX::Button_ExecuteAction, VX::ButtonHandler, scene, action);
ENGINE_TYPE(VX::Button_Quit, VX::ButtonHandler);
ENGINE_TYPE(VX::Button_ResetProfile, VX::ButtonHandler);
ENGINE_TYPE(VX::Button_SaveProfile, VX::ButtonHandler);
ENGINE_TYPE(VX::Button_Start, VX::ButtonHandler);
ENGINE_TYPE(VX::Button_StartLevel, VX::ButtonHandler, SceneName);
ENGINE_ENUM(VX::Button_SwitchWinError::TypeButton, Continue, Close);
ENGINE_TYPE(VX::Button_SwitchWinError, VX::ButtonHandler, typeButton);
ENGINE_TYPE(VX::Button_DisableInReplay, Engine::Component, button);

namespace VX {

void Button_CloseBrighnes::OnButtonClick() {
    const Ref<RootObject> root = ScenesLoader::GetSceneRoot(&Owner());
    // A root that is already closing is not unloaded twice; the variable below is saved in either
    // case.
    if (root && !root->bClosing) GameScenesManager::Instance()->UnloadByRoot(root, /*bForce=*/false);
    Profile::SaveGlobalVar(SavedKey, true, /*bCommon=*/true);
    Profile::SaveCommon();
}

void Button_ExecuteAction::OnButtonClick() {
    const Ref<Adv::advActionsManager> actions = Adv::advActionsManager::GetInstance();
    if (!actions) return;
    const Ref<Adv::advAction> found = actions->GetAction(scene, action);
    if (!found) return;
    // A disabled zone is not returned here, so a click on its action does nothing.
    if (const Ref<Adv::advActionMB> zone = Adv::advActionsManager::GetActionMB(found, /*bIncludeDisabled=*/false)) {
        zone->Execute();
    }
}

void Button_Quit::OnButtonClick() { App::Quit(); }

void Button_ResetProfile::OnButtonClick() { Profile::Reset(); }

void Button_SaveProfile::OnButtonClick() { Profile::Save(); }

void Button_Start::OnButtonClick() { GameManager::Instance()->StartGame(); }

void Button_StartLevel::OnButtonClick() {
    const Ref<GameManager> game = GameManager::Instance();
    // Cleared before StartLevel, so that code run by the start already finds the single level mode
    // off.
    game->SetIsSingleLevelMode(false);
    game->StartLevel(SceneName, /*bFader=*/true, /*bWindowZoom=*/false, /*bZoom=*/false, /*bUnloadAllPanels=*/true,
                     /*bStartSingleLevel=*/false, /*bAfterCutscene=*/false);
}

void Button_SwitchWinError::OnButtonClick() {
    const Ref<CSwitchWinError> panel = CSwitchWinError::Find();
    if (!panel) return;
    if (typeButton == TypeButton::Close) {
        panel->OnPressClose();
    } else {
        panel->OnPressContinue();
    }
}

void Button_DisableInReplay::OnCreate() {
    // Whatever the field held before is replaced by the button found on this object.
    button = Owner().GetComponent<UI::Button>();
    if (!button) {
        Log::Error(fmt::format("{}: Button_DisableInReplay: the object has no Button", Owner().Name()), this);
        return;
    }
    // The mode is read only here, so a later change of mode does not reach a button that already
    // exists.
    button->SetInteractable(!GameManager::Instance()->IsSingleLevelMode());
}

} // namespace VX
