/*
 * Defines what the account manager asks of a platform account: a connection test, a connect that
 * answers through a callback, and forwarded life-cycle calls. The factory makes an implementation
 * that is connected from the start.
 */
#pragma once

#include "Engine/Core/Callback.h"

#include <memory>

namespace VX {

/// The player's account on a store platform.
class IPlatformUser {
public:
    virtual ~IPlatformUser() = default;

    virtual bool IsConnect() const = 0;
    virtual void Connect(Engine::Callback<bool> done) = 0;
    virtual void OnUpdate() = 0;
    virtual void OnDestroy() = 0;
    virtual void OnApplicationQuit() = 0;
};

/// For platforms without an account: always connected.
class EmptyPlatformUserInterface : public IPlatformUser {
public:
    bool IsConnect() const override { return true; }
    // Answers before Connect returns, so a caller must have its own state ready beforehand.
    void Connect(Engine::Callback<bool> done) override { done(true); }
    void OnUpdate() override {}
    void OnDestroy() override {}
    void OnApplicationQuit() override {}
};

struct PlatformUserFactory {
    static std::shared_ptr<IPlatformUser> GetPlatformUser() { return std::make_shared<EmptyPlatformUserInterface>(); }
};

} // namespace VX
