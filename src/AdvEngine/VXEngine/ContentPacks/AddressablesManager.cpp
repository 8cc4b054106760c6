/*
 * Runs the download of a content pack and the check of packs recorded as downloaded, and answers
 * lookups of scenes and templates from one shared state. Init has to come first: until then the
 * scene queries answer false or none. LoadRemoteAssetByType starts WaitLoadAssetBundle on the game
 * manager and keeps the handle for StopLoad, while CheckRealLoadList starts its routine without
 * keeping one. Both report through callbacks.
 */
#include "AdvEngine/VXEngine/ContentPacks/AddressablesManager.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/ContentPacks/AdditionalContent.h"
#include "AdvEngine/VXEngine/ContentPacks/AddressableContentPackage.h"
#include "AdvEngine/VXEngine/ContentPacks/AddressablesGameCacheData.h"
#include "AdvEngine/VXEngine/ContentPacks/AddressablesSettings.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

#include "Tolvane.AssetDelivery/Operations/DownloadSizeAsyncOperation.h"
#include "Tolvane.AssetDelivery/ResourceProviders/AssetPackBundleProviders.h"
#include "Tolvane.AssetDelivery/Utils/AddressablesAssetDelivery.h"

#include "Engine/Content/Resources.h"
#include "Engine/Services/Net/PackStore.h"

namespace VX {
namespace {

using Tolvane::AssetDelivery::AddressablesAssetDelivery;
using Tolvane::AssetDelivery::OperationStatus;

constexpr std::string_view kSettingsPath = "Addressables/AddressablesSettings";

/// The simulated progress of a download: its rate per game second, where it starts to slow, and how close to the end
/// it is rounded up.
constexpr float kProgressRate = 0.035f;
constexpr float kSlowFrom = 0.8f;
constexpr float kSlowShare = 0.05f;
constexpr float kRoundUpWithin = 0.025f;

struct ManagerState {
    Ref<AddressablesSettings> settings;
    AddressablesGameCacheData cache;
    Routine download;
};

RunStatic<ManagerState> manager;

// Up to 0.8 the step follows game time, about 23 seconds from 0. Beyond that each call closes 5%
// of the gap whatever the frame time, so 0.9 becomes 0.905. Such steps alone keep shrinking, so a
// result of 0.975 or more is made 1, which lets the caller's loop end: 0.974 gives 0.9753, hence
// 1.
float NextProgress(float progress) {
    if (progress <= kSlowFrom) return progress + Time::Delta() * kProgressRate;
    const float next = progress + (1 - progress) * kSlowShare;
    return next >= 1 - kRoundUpWithin ? 1 : next;
}

/// The routines of a download run on the game-session manager, which outlives scene changes.
Routine RunRoutine(Routine routine) {
    const Ref<GameManager> game = GameManager::Instance();
    // With no game manager the routine is not started, so the callbacks it carries do not come.
    return game ? game->RunCoroutine(std::move(routine)) : Routine();
}

} // namespace

void AddressablesManager::Init() {
    manager->settings = Resources::Load<AddressablesSettings>(kSettingsPath);
    Tolvane::AssetDelivery::RegisterProviders();
    KeyedAssets::Initialize();
}

Ref<AddressablesSettings> AddressablesManager::Settings() { return manager->settings; }

bool AddressablesManager::IsAddressableScene(std::string_view sceneName) {
    return manager->settings && manager->settings->IsAddressableScene(sceneName);
}

Ref<AddressableContentPackage> AddressablesManager::GetPackBySceneName(std::string_view sceneName) {
    return manager->settings ? manager->settings->GetPackBySceneName(sceneName) : nullptr;
}

Ref<SceneObject> AddressablesManager::GetItemPrefabByName(const std::string& uniqueName) {
    return manager->cache.GetItemPrefabByName(uniqueName);
}

void AddressablesManager::CachedItemGameObject(const std::string& uniqueName, Ref<SceneObject> prefab) {
    manager->cache.CachedItemGameObject(uniqueName, prefab);
}

Ref<SceneObject> AddressablesManager::GetCollectionItemPrefabByName(const std::string& uniqueName) {
    return manager->cache.GetCollectionItemPrefabByName(uniqueName);
}

void AddressablesManager::CachedCollectionItemGameObject(const std::string& uniqueName, Ref<SceneObject> prefab) {
    manager->cache.CachedCollectionItemGameObject(uniqueName, prefab);
}

void AddressablesManager::LoadRemoteAssetByType(Ref<AddressableContentPackage> pack, Callback<bool> loadEnd) {
    // The item templates are requested before `loadEnd` is called, after a success and a failure
    // alike. Their own callback is empty, so `loadEnd` says nothing about them.
    const Callback<bool> ended([pack, loadEnd](bool success) {
        LoadBundle(pack, {});
        loadEnd(success);
    });
    manager->download = RunRoutine(WaitLoadAssetBundle(pack->PreloadAssetName, pack->PreloadSceneName, ended));
}

void AddressablesManager::StopLoad() { std::exchange(manager->download, nullptr).Stop(); }

void AddressablesManager::LoadBundle(Ref<AddressableContentPackage> pack, Callback<> loadEnd) {
    pack->LoadItems(loadEnd);
}

void AddressablesManager::LoadCollectionsByType(Ref<AddressableContentPackage> pack, Callback<> loadEnd) {
    pack->LoadCollectionItems(loadEnd);
}

void AddressablesManager::CheckRealLoadList(std::vector<Ref<AddressableContentPackage>> packs,
                                            Callback<std::vector<Ref<AddressableContentPackage>>> checked) {
    RunRoutine(WaitCheckRealLoadList(std::move(packs), std::move(checked)));
}

Routine AddressablesManager::WaitLoadAssetBundle(std::string bundleKey, std::string sceneKey, Callback<bool> loadEnd) {
    const std::vector<std::string> keys = {bundleKey, sceneKey};
    const std::shared_ptr<DownloadSizeQuery> size = KeyedAssets::DownloadSize(keys);
    co_await size;
    const auto packs = AddressablesAssetDelivery::GetDownloadSizeAsync(keys);
    co_await packs;

    std::vector<std::shared_ptr<PackRequest>> requests;
    for (const std::string& name : packs->AssetPacks) {
        const std::shared_ptr<PackRequest> request = Packs::Retrieve(name);
        requests.push_back(request);
        // A pack held back for Wi-Fi stops this loop until it leaves that state, and the next pack
        // is not requested before then. Packs in other states are not waited for here.
        if (request->Status() != PackStatus::WaitingForWifi) continue;
        co_await Packs::ConfirmMobileData();
        co_await While([request] { return request->Status() == PackStatus::WaitingForWifi; });
    }

    // The bar runs to 1 without looking at the requests, and only then are their outcomes awaited,
    // so a slow retrieval leaves it standing at 1.
    for (float progress = 0; progress < 1;) {
        progress = NextProgress(progress);
        OnLoadAssetsProgressHandler.Raise(bundleKey, progress);
        co_await NextFrame();
    }

    // Outcomes are taken in request order: the first error reports false and ends the routine
    // without awaiting the rest. With no packs to retrieve, the result is success.
    for (const std::shared_ptr<PackRequest>& request : requests) {
        co_await request;
        if (request->ErrorCode() != PackError::None) {
            loadEnd(false);
            co_return;
        }
    }
    // The loop above has already raised 1, so listeners get it a second time after a success.
    OnLoadAssetsProgressHandler.Raise(bundleKey, 1);
    loadEnd(true);
}

// Queries one pack at a time, which keeps the order of `packs`; its entries must not be null.
// `checked` is called once at the end, with an empty list if no pack passes.
Routine AddressablesManager::WaitCheckRealLoadList(std::vector<Ref<AddressableContentPackage>> packs,
                                                   Callback<std::vector<Ref<AddressableContentPackage>>> checked) {
    std::vector<Ref<AddressableContentPackage>> confirmed;
    for (const Ref<AddressableContentPackage>& pack : packs) {
        const auto size = AddressablesAssetDelivery::GetDownloadSizeAsync(pack->PreloadKeys());
        co_await size;
        // A failed query says nothing is there: such queries are made only for packs the store reports absent.
        if (size->Result != 0 || size->Status == OperationStatus::Failed) {
            // Any size still to fetch counts as absent, so a partly downloaded pack loses its flag
            // too.
            Profile::DeleteGlobalVar(AdditionalContent::GetPartNameByAddressablePackage(pack), true);
            continue;
        }
        confirmed.push_back(pack);
    }
    checked(confirmed);
}

} // namespace VX
