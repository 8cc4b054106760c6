#include "AdvEngine/Minigames/Grid/RotateInGrid.h"

#include "AdvEngine/Minigames/Grid/GridItem.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

#include <algorithm>

ENGINE_TYPE(Minigames::RotateInGrid, Engine::Component, RotateTime, ItemsToRotate);

namespace Minigames {
namespace {

RunStatic<std::vector<Ref<RotateInGrid>>> rotators;

} // namespace

std::vector<Ref<RotateInGrid>>& RotateInGrid::Rotators() { return *rotators; }

void RotateInGrid::Reset() {
    for (const Ref<RotateInGrid>& rotator : std::vector(Rotators())) {
        if (rotator) rotator->ResetRotation();
    }
}

void RotateInGrid::OnCreate() {
    MyClickable = Owner().GetComponent<ClickableObject>();
    InitRotation = Owner().LocalRotation();
}

void RotateInGrid::OnEnable() {
    if (std::ranges::find(Rotators(), Ref<RotateInGrid>(this)) == Rotators().end()) Rotators().push_back(this);
}

void RotateInGrid::OnDisable() { std::erase(Rotators(), Ref<RotateInGrid>(this)); }

void RotateInGrid::OnFirstFrame() { StartRoutine(LoadNextFrame()); }

Routine RotateInGrid::LoadNextFrame() {
    co_await NextFrame();
    Load();
}

const std::string& RotateInGrid::SceneName() {
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

void RotateInGrid::ResetRotation() {
    Profile::DeleteLocalVar(AngleKey(), SceneName());
    Owner().SetLocalRotation(InitRotation);
}

bool RotateInGrid::Load() {
    if (!Profile::IsLocalVarExist(AngleKey(), SceneName())) return false;
    const Vec3 angles = Owner().LocalEulerAngles();
    Owner().SetLocalEulerAngles({angles.x, angles.y, Profile::LoadLocalVar<float>(AngleKey(), SceneName())});
    return true;
}

void RotateInGrid::Save() { Profile::SaveLocalVar(AngleKey(), Owner().LocalAngle(), SceneName()); }

} // namespace Minigames
