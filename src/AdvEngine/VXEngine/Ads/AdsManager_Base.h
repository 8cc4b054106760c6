#pragma once

#include "AdvEngine/VXEngine/Ads/IAdsManager.h"

#include <map>
#include <memory>

namespace PellixIntegration {

/// The advertising network's worker: shows nothing, so every interstitial answers "not shown" at once.
class AdsWorker_Pellix {
public:
    bool IsShowing() const { return showing_; }
    void ShowRewarded(Engine::Callback<bool> done);
    void PlayInterstitial(Engine::Callback<bool> done);

private:
    bool showing_ = false;
};

} // namespace PellixIntegration

namespace VX {

/// The rewards one kind of ads lock grants, kept in the profile.
class AdsObjectWorker {
public:
    virtual ~AdsObjectWorker() = default;
    virtual bool IsObjectReady() = 0;
    /// Grants the reward of a watched advert.
    virtual void ShowObjectAds() = 0;
    virtual void UseObjectAds() = 0;
};

class AdsObjectWorker_Hint : public AdsObjectWorker {
public:
    static constexpr int32_t HINT_ADS_COUNT = 5;
    bool IsObjectReady() override;
    void ShowObjectAds() override;
    void UseObjectAds() override;
};

class AdsObjectWorker_Skip : public AdsObjectWorker {
public:
    static constexpr int32_t SKIP_ADS_COUNT = 1;
    bool IsObjectReady() override;
    void ShowObjectAds() override;
    void UseObjectAds() override;
};

/// Rewarded adverts for hints and skips, and an interstitial between levels now and then. No build makes one.
class AdsManager_Base : public IAdsManager, public std::enable_shared_from_this<AdsManager_Base> {
public:
    static constexpr int SHOW_ADS_DELAY_SECONDS = 180;

    AdsManager_Base();
    bool IsAdsEnable() const override { return _adsWorker != nullptr; }
    void Init() override;
    bool IsObjectReady(Ref<AdsLockObject> object) override;
    void ShowObjectAds(Ref<AdsLockObject> object, Engine::Callback<bool> done) override;
    void UseObjectAds(Ref<AdsLockObject> object) override;
    void PlayAds(Engine::Callback<bool> done) override;
    bool IsAdsReady() const override { return false; }

private:
    AdsObjectWorker* WorkerFor(Ref<AdsLockObject> object);
    void OnLevelMove(std::string levelName, bool isFullscreenZoom, bool isWindowZoom, bool afterCutscene);
    void OnInterstitial(bool /*shown*/) {}

    bool _isInited = false;
    std::unique_ptr<PellixIntegration::AdsWorker_Pellix> _adsWorker;
    std::map<int32_t, std::unique_ptr<AdsObjectWorker>> _adsObjectWorkers;
    /// Real seconds of the run.
    double _lastShowAdsTime = 0;
};

} // namespace VX
