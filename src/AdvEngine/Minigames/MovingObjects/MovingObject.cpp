#include "AdvEngine/Minigames/MovingObjects/MovingObject.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

ENGINE_TYPE(Minigames::MovingObject, Engine::Component, SaveEnabled);

namespace Minigames {

void MovingObject::OnCreate() { InitLocalPosition = Owner().LocalPosition(); }

const std::string& MovingObject::SceneName() {
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

std::string MovingObject::Key(std::string_view suffix) const { return Owner().Name() + std::string(suffix); }

void MovingObject::SavePos() {
    if (!SaveEnabled) return;
    const Vec3 position = Owner().LocalPosition();
    Profile::SaveLocalVar(Key("_X"), position.x, SceneName());
    Profile::SaveLocalVar(Key("_Y"), position.y, SceneName());
}

void MovingObject::LoadPos() {
    if (!SaveEnabled || !Profile::IsLocalVarExist(Key("_X"), SceneName())) return;
    Owner().SetLocalPosition2D(
        {Profile::LoadLocalVar<float>(Key("_X"), SceneName()), Profile::LoadLocalVar<float>(Key("_Y"), SceneName())});
}

void MovingObject::SaveActivateLocalPosition() {
    const Vec3 position = Owner().LocalPosition();
    Profile::SaveLocalVar(Key("_actX"), position.x, SceneName());
    Profile::SaveLocalVar(Key("_actY"), position.y, SceneName());
}

bool MovingObject::LoadActivatePosition() {
    if (!Profile::IsLocalVarExist(Key("_actX"), SceneName())) return false;
    Owner().SetLocalPosition2D({Profile::LoadLocalVar<float>(Key("_actX"), SceneName()),
                                Profile::LoadLocalVar<float>(Key("_actY"), SceneName())});
    return true;
}

void MovingObject::ResetPos() {
    if (!LoadActivatePosition()) Owner().SetLocalPosition(InitLocalPosition);
    SavePos();
}

} // namespace Minigames
