#include "AdvEngine/AdventureEngine/HO/advHOControllerBase.h"

#include "AdvEngine/VXEngine/TimeCounter/TimeCounter.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

ENGINE_TYPE(Adv::advHOControllerBase, Engine::Component, mTimeCounter);

namespace Adv {
namespace {
std::string HintUsedName(const Component& controller) { return controller.Name() + "_HintUsed_"; }
} // namespace

const std::string& advHOControllerBase::SceneName() const {
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

bool advHOControllerBase::HintUsed() const {
    return Profile::IsLocalVarExist(HintUsedName(*this), SceneName()) &&
           Profile::LoadLocalVar<bool>(HintUsedName(*this), SceneName());
}

void advHOControllerBase::SetHintUsed() { Profile::SaveLocalVar(HintUsedName(*this), true, SceneName()); }

} // namespace Adv
