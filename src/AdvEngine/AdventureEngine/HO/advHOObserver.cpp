#include "AdvEngine/AdventureEngine/HO/advHOObserver.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/HO/advHOControllerBase.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

ENGINE_TYPE(Adv::advHOObserver, Engine::Component, game, HOAction, UsedInReplay);

namespace Adv {

const std::string& advHOObserver::SceneName() const {
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

} // namespace Adv
