/*
 * Separates the lock objects from the advertising behind them. AdsLockObject asks IsAdsEnable
 * first and IsObjectReady next, then either uses a reward up or requests an advert. AdsManaget_Off
 * answers with constants and ignores requests.
 */
#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class AdsLockObject;

/// Rewarded advertising behind hint and skip buttons.
class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    virtual bool IsAdsEnable() const = 0;
    virtual void Init() = 0;
    virtual bool IsObjectReady(Ref<AdsLockObject> object) = 0;
    virtual void ShowObjectAds(Ref<AdsLockObject> object, Engine::Callback<bool> done) = 0;
    virtual void UseObjectAds(Ref<AdsLockObject> object) = 0;
    virtual void PlayAds(Engine::Callback<bool> done) = 0;
    virtual bool IsAdsReady() const = 0;
};

/// Ads switched off: nothing is ever locked.
class AdsManaget_Off : public IAdsManager {
public:
    bool IsAdsEnable() const override { return false; }
    void Init() override {}
    bool IsObjectReady(Ref<AdsLockObject>) override { return true; }
    // The callback is dropped without being called, so a caller that waits for it has to check
    // IsAdsEnable beforehand.
    void ShowObjectAds(Ref<AdsLockObject>, Engine::Callback<bool>) override {}
    void UseObjectAds(Ref<AdsLockObject>) override {}
    void PlayAds(Engine::Callback<bool>) override {}
    bool IsAdsReady() const override { return false; }
    bool IsEndlessHints() const { return false; }
};

} // namespace VX
