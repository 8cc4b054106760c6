/*
 * Decides whether an advert stands before a button and shows one of two objects to match. The lock
 * state is not stored here: it is worked out from the difficulty and the ads manager each time it
 * is needed. UpdateVisual therefore has to run after whatever may change either of them.
 */
#include "AdvEngine/VXEngine/Ads/AdsLockObject.h"

#include "AdvEngine/VXEngine/Ads/AdsManagerFactory.h"

ENGINE_ENUM(VX::AdsObjectType, Hint, Skip, Transition);
ENGINE_TYPE(VX::AdsLockObject, Engine::Component, ObjectType, AdsVisible, AdsNotVisible);

namespace VX {

IAdsManager& AdsLockObject::Manager() { return AdsManagerFactory::Build(); }

void AdsLockObject::OnEnable() {
    GameManager::OnDifficultyChanged.Add(this, &AdsLockObject::OnDifficultyChanged);
    UpdateVisual();
}

void AdsLockObject::OnDisable() { GameManager::OnDifficultyChanged.Remove(this, &AdsLockObject::OnDifficultyChanged); }

void AdsLockObject::OnDifficultyChanged(GameManager::GameDifficulty /*newDifficulty*/,
                                        GameManager::GameDifficulty /*oldDifficulty*/) {
    UpdateVisual();
}

bool AdsLockObject::IsAdsEnabled() const {
    // Expert has no hints and no skips to buy.
    const bool buysHelp = ObjectType == AdsObjectType::Hint || ObjectType == AdsObjectType::Skip;
    const Ref<GameManager> game = GameManager::Instance();
    if (buysHelp && game && game->GetDifficulty() == GameManager::GameDifficulty::Expert) return false;
    return Manager().IsAdsEnable();
}

// The order matters: with ads disabled the manager is not asked about the object at all.
bool AdsLockObject::IsLocked() { return IsAdsEnabled() && !Manager().IsObjectReady(this); }

void AdsLockObject::UpdateVisual() {
    const bool locked = IsLocked();
    if (AdsVisible) AdsVisible->SetActive(locked);
    if (AdsNotVisible) AdsNotVisible->SetActive(!locked);
}

bool AdsLockObject::OnClick() {
    if (!IsAdsEnabled()) return false;
    if (!IsLocked()) {
        // Using the object may lock it again, hence the refresh; false tells the caller that no
        // advert took the click.
        Manager().UseObjectAds(this);
        UpdateVisual();
        return false;
    }
    Manager().ShowObjectAds(this, Callback<bool>(this, &AdsLockObject::OnAdsShown));
    return true;
}

void AdsLockObject::OnAdsShown(bool /*shown*/) { UpdateVisual(); }

} // namespace VX
