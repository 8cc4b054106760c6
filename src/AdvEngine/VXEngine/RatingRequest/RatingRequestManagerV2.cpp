/*
 * Shows the rating panel at configured story points and runs each point's follow-up action. A
 * loaded level selects the point for its scene; the panel then opens at once or when the awaited
 * action runs. Close runs the follow-up and leaves the point. If no prompt is due at the level,
 * the follow-up runs after a short delay instead, without the point becoming current.
 */
#include "AdvEngine/VXEngine/RatingRequest/RatingRequestManagerV2.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

ENGINE_RECORD(VX::RatingRequestSetting, WaitActionName, SceneName, ExecuteActionName, IsShowed);

namespace VX {
namespace {

/// The player's answer, shared by all profiles: 0 never answered, 1 rated, 2 later, 5 never.
constexpr const char* kRateApp = "RateApp";

} // namespace

RatingRequestManagerV2::RatingRequestManagerV2() {
    // The handlers capture the shared link and not the manager, so a handler that outlives the
    // manager finds a null pointer and does nothing. They are kept as members so that the
    // destructor can remove the same callbacks.
    _link->manager = this;
    _onLevelLoad = [link = _link](Ref<RootObject> level) {
        if (link->manager && level) link->manager->OnLevelLoaded(level->Owner().Name());
    };
    _onActionExecute = [link = _link](Ref<Adv::advAction> action) {
        if (link->manager && action) link->manager->OnActionExecuted(action->ActionName());
    };
    ScenesLoader::OnGameLevelSceneLoad.Add(_onLevelLoad);
    Adv::advActionsManager::OnActionExecute.Add(_onActionExecute);
}

RatingRequestManagerV2::~RatingRequestManagerV2() {
    _link->manager = nullptr;
    ScenesLoader::OnGameLevelSceneLoad.Remove(_onLevelLoad);
    Adv::advActionsManager::OnActionExecute.Remove(_onActionExecute);
}

void RatingRequestManagerV2::Init(Ref<GameManager> gameManager, std::vector<RatingRequestSetting> settings) {
    _owner = gameManager;
    _showLevelSetting = std::move(settings);
}

bool RatingRequestManagerV2::IsNeedShow() {
    const int32_t answer = Profile::LoadGlobalVar<int32_t>(kRateApp, /*bCommon=*/true);
    // An answer of 0 or 2 allows another prompt; 1 and 5 end them for every profile.
    return answer == 0 || answer == 2;
}

const RatingRequestSetting* RatingRequestManagerV2::CurrentSetting() const {
    // Points into the settings vector, so the result must not be kept across a new Init.
    return _currentSetting ? &_showLevelSetting[*_currentSetting] : nullptr;
}

void RatingRequestManagerV2::OnLevelLoaded(const std::string& levelName) {
    // Only the first setting with this scene name is considered; a level without one leaves the
    // current point as it was.
    const auto point = std::ranges::find(_showLevelSetting, levelName, &RatingRequestSetting::SceneName);
    if (point == _showLevelSetting.end()) return;
    if (!IsNeedShow() || point->IsShowed) {
        const Ref<Component> host = _owner;
        if (host) host->StartRoutine(ExecuteAfterAWhile(*point));
        return;
    }
    if (point->WaitActionName.empty()) ShowPanel(*point);
    // Set whether or not the panel has opened: OnActionExecuted looks only at the current point,
    // and Close needs it for the follow-up.
    _currentSetting = static_cast<size_t>(point - _showLevelSetting.begin());
}

void RatingRequestManagerV2::OnActionExecuted(const std::string& actionName) {
    if (!_currentSetting) return;
    RatingRequestSetting& current = _showLevelSetting[*_currentSetting];
    // The answer is read again here, since it may have changed after the level loaded.
    if (current.WaitActionName == actionName && !current.IsShowed && IsNeedShow()) ShowPanel(current);
}

void RatingRequestManagerV2::ShowPanel(RatingRequestSetting& setting) {
    GameScenesManager::Instance()->LoadPanel(UI_RATE_SCENE_NAME);
    setting.IsShowed = true;
}

// Takes the setting by value because the routine resumes a second later, when a reference into the
// vector might no longer be valid.
Routine RatingRequestManagerV2::ExecuteAfterAWhile(RatingRequestSetting setting) {
    co_await Seconds(1);
    setting.Execute();
}

void RatingRequestManagerV2::Close() {
    // Must run before the reset, after which CurrentSetting returns null.
    if (const RatingRequestSetting* current = CurrentSetting()) current->Execute();
    _currentSetting.reset();
}

// Ends quietly at the first thing not found: the action name, the manager, the action or its
// enabled zone.
void RatingRequestSetting::Execute() const {
    if (ExecuteActionName.empty()) return;
    const Ref<Adv::advActionsManager> actions = Adv::advActionsManager::GetInstance();
    if (!actions) return;
    const Ref<Adv::advAction> action = actions->GetAction(SceneName, ExecuteActionName);
    if (!action) return;
    if (const Ref<Adv::advActionMB> zone = Adv::advActionsManager::GetActionMB(action, /*bIncludeDisabled=*/false)) {
        zone->Execute();
    }
}

} // namespace VX
