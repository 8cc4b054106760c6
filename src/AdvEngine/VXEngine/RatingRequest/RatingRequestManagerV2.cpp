#include "AdvEngine/VXEngine/RatingRequest/RatingRequestManagerV2.h"

ENGINE_RECORD(VX::RatingRequestSetting, WaitActionName, SceneName, ExecuteActionName, IsShowed);

namespace VX {

// TODO(scenes): subscribe OnLevelLoad to the game-level load event, and TODO(session): OnActionExecute to the
// action-executed event, once their headers are on main; the destructor removes both.
RatingRequestManagerV2::RatingRequestManagerV2() = default;

RatingRequestManagerV2::~RatingRequestManagerV2() = default;

void RatingRequestManagerV2::Init(Ref<GameManager> gameManager, std::vector<RatingRequestSetting> settings) {
    _owner = gameManager;
    _showLevelSetting = std::move(settings);
}

bool RatingRequestManagerV2::IsNeedShow() {
    // TODO(profiles): true while the common integer "RateApp" is 0 or 2, once the facade's bodies are on main.
    return true;
}

void RatingRequestManagerV2::Close() {
    if (_currentSetting && *_currentSetting < _showLevelSetting.size()) _showLevelSetting[*_currentSetting].Execute();
    _currentSetting.reset();
}

void RatingRequestSetting::Execute() const {
    // TODO(session): look up the action ExecuteActionName in the scene SceneName and execute its zone, once the
    // actions manager's header is on main.
}

} // namespace VX
