#include "AdvEngine/AdventureEngine/Interface/DockingPane/advDockingPane.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/MenuComparer_v2.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

ENGINE_ENUM(Adv::advDockingPane::States, Unknown, Closed, Closing, Opened, Opening);
ENGINE_TYPE(Adv::advDockingPane, Engine::Component, UniqueSavePrefix, LockDefault, PositionOpened, PositionClosed,
            StandTimeButtonClick, OpenTime);

namespace Adv {

const std::string& advDockingPane::SceneName() const {
    const Ref<advGameplayMenuManager> menus = advGameplayMenuManager::Instance();
    if (menus && menus->mMenuComparer) _SceneName = menus->mMenuComparer->mLastLoadedMenuName;
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

bool advDockingPane::Locked() const {
    const std::string name = UniqueSavePrefix + LOCK_VAR;
    if (!Profile::IsLocalVarExist(name, SceneName())) return LockDefault;
    return Profile::LoadLocalVar<bool>(name, SceneName());
}

void advDockingPane::SetLocked(bool bLocked) {
    Profile::SaveLocalVar(UniqueSavePrefix + LOCK_VAR, bLocked, SceneName());
    OnLocked.Raise(bLocked);
}

advDockingPane::States advDockingPane::State() const {
    const std::string name = UniqueSavePrefix + STATE_VAR;
    if (!Profile::IsLocalVarExist(name, SceneName())) return States::Closed;
    return static_cast<States>(Profile::LoadLocalVar<int>(name, SceneName()));
}

void advDockingPane::SetState(States state) {
    Profile::SaveLocalVar(UniqueSavePrefix + STATE_VAR, static_cast<int>(state), SceneName());
}

float advDockingPane::Open(float standTime) {
    const float duration = State() == States::Opened ? 0 : OpenTime;
    StandTimeCounter = std::max(StandTimeCounter, standTime);
    if (duration == 0) return 0;
    SetState(States::Opening);
    OnOpenStart.Raise();
    Slide(PositionOpened, States::Opened);
    return duration;
}

float advDockingPane::Close() {
    SetState(States::Closing);
    OnCloseStart.Raise();
    Slide(PositionClosed, States::Closed);
    return OpenTime;
}

float advDockingPane::SetOpened(bool bOpened, float standTime) { return bOpened ? Open(standTime) : Close(); }

void advDockingPane::ResetTimer() {
    if (State() == States::Opened) StandTimeCounter = StandTimeButtonClick;
}

void advDockingPane::Slide(Vec3 to, States after) {
    slide_.Kill();
    slide_ = Tweens::Move(&Owner(), to, OpenTime, Space::Local);
    slide_.OnComplete(Callback<>(this, [this, after] { SetState(after); }));
}

void advDockingPane::OnFirstFrame() {
    const bool open = State() == States::Opened || State() == States::Opening || Locked();
    Owner().SetLocalPosition(open ? PositionOpened : PositionClosed);
    SetState(open ? States::Opened : States::Closed);
}

void advDockingPane::OnFrame() {
    if (State() != States::Opened || Locked() || StandTimeCounter <= 0) return;
    StandTimeCounter -= Time::Delta();
    if (StandTimeCounter <= 0) Close();
}

} // namespace Adv
