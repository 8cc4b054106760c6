#pragma once

#include "AdvEngine/VXEngine/PlatformUser/IPlatformUser.h"
#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <memory>

namespace VX {

/// Keeps the player signed in to the platform's account, where the store asks for one.
class PlatformUserManager : public SingletonMB<PlatformUserManager> {
public:
    PlatformUserManager();

    std::shared_ptr<IPlatformUser> User;
    bool IsConnectedProcess = false;

    /// False while connecting; otherwise whether the user is connected.
    bool IsUserConnected() const;
    /// Starts a connection, once the application has loaded, unless one runs or the user is connected.
    void Connected();
    /// Replaces the user and connects again.
    void ReConnected();

protected:
    void InnerDestroy() override;

private:
    void OnFrame() override;
    void OnQuit() override;
    Engine::Routine ConnectedCoroutine();
    void OnConnected(bool result);

    Engine::Routine CoConnect;
};

} // namespace VX
