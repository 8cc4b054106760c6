/*
 * Owns the platform user, passes the frame, destroy and quit events on to it, and runs its
 * sign-in. Connected starts a routine that waits for the application to load, raises
 * IsConnectedProcess and calls the user's Connect; OnConnected lowers the flag again.
 */
#include "AdvEngine/VXEngine/PlatformUser/PlatformUserManager.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"

ENGINE_TYPE(VX::PlatformUserManager, Engine::Component);

namespace VX {

PlatformUserManager::PlatformUserManager() : User(PlatformUserFactory::GetPlatformUser()) {}

bool PlatformUserManager::IsUserConnected() const {
    if (IsConnectedProcess) return false;
    return User && User->IsConnect();
}

void PlatformUserManager::Connected() {
    Log::Info(">>>>> #0 [PlatformUserManager.Connected()]. Start. <<<<< ");
    // The factory's user reports itself connected, so with it the call ends here.
    if (IsConnectedProcess || IsUserConnected()) return;
    Log::Info(">>>>> #1 [PlatformUserManager.Connected()]. <<<<< ");
    // The flag is still down while the routine waits for the application, so a second call gets
    // this far; stopping the first leaves one waiting routine.
    CoConnect.Stop();
    CoConnect = StartRoutine(ConnectedCoroutine());
}

void PlatformUserManager::ReConnected() {
    Log::Info(">>>>> #0 [PlatformUserManager.ReConnected()]. Start. <<<<< ");
    User = PlatformUserFactory::GetPlatformUser();
    // Lowered before the call, since Connected returns at once while it is up.
    IsConnectedProcess = false;
    Connected();
}

Routine PlatformUserManager::ConnectedCoroutine() {
    co_await Until([] { return vxApplication::IsAppLoaded(); });
    // Raised before Connect, because a user may answer inside that call; raised afterwards, it
    // would stay up.
    IsConnectedProcess = true;
    if (User) User->Connect(Callback<bool>(this, &PlatformUserManager::OnConnected));
}

void PlatformUserManager::OnConnected(bool result) {
    Log::Info(fmt::format(">>>>> [PlatformUserManager.ConnectedCoroutine()]. Result connect {} . <<<<< ",
                          result ? "True" : "False"));
    IsConnectedProcess = false;
}

void PlatformUserManager::OnFrame() {
    if (User) User->OnUpdate();
}

void PlatformUserManager::InnerDestroy() {
    if (User) User->OnDestroy();
}

void PlatformUserManager::OnQuit() {
    if (User) User->OnApplicationQuit();
}

} // namespace VX
