/*
 * Tracks which content packs are on the device and runs their downloads. A profile flag per pack
 * decides whether it counts as loaded, while one shared state holds the running download, the pack
 * sizes and the pending store query. Init first puts the confirmed packs to use and then starts
 * the loader, which calls back into LoadContentByPart for each missing pack. Success and failure
 * both end in OnEndLoadHandler, which is what frees the loader to go on.
 */
#include "AdvEngine/VXEngine/ContentPacks/AdditionalContent.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/ContentPacks/AdditionalContentLoader.h"
#include "AdvEngine/VXEngine/ContentPacks/AddressableContentPackage.h"
#include "AdvEngine/VXEngine/ContentPacks/AddressablesManager.h"
#include "AdvEngine/VXEngine/ContentPacks/AddressablesSettings.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SystemNotification/NotificationManager.h"

#include "Tolvane.AssetDelivery/Operations/DownloadSizeAsyncOperation.h"
#include "Tolvane.AssetDelivery/Utils/AddressablesAssetDelivery.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Net/PackStore.h"
#include "Engine/Services/Platform/Reachability.h"

#include <fmt/format.h>

namespace VX {
namespace {

using Tolvane::AssetDelivery::AddressablesAssetDelivery;

constexpr std::string_view kNotificationPanel = "PopUpDownload";
constexpr std::string_view kNextChapterText = "Panels/ID_PopUp_NextChapter";
constexpr std::string_view kAllContentText = "Panels/ID_PopUp_AllContet";
constexpr std::string_view kLoadError = "LoadError";

// State shared by the static methods. There is one slot for a running download and one for a store
// query with its answer.
struct ContentState {
    Ref<AddressablesSettings> settings;
    bool settingsRead = false;
    std::shared_ptr<AdditionalContentLoader> loader;
    std::map<Ref<AddressableContentPackage>, LoadContentPackData> queue;
    bool isInit = false;
    Callback<bool> realLockedAnswer;
    std::shared_ptr<PackBatch> realLockedBatch;
    bool isGameLocked = false;
    Ref<AddressableContentPackage> loadPackage;
};

RunStatic<ContentState> content;

// Copies of the returned callback share one flag, so the first call through any of them uses it
// up. The flag is set before the callback runs, so a nested call does nothing.
Callback<> Once(Callback<> callback) {
    auto called = std::make_shared<bool>(false);
    return Callback<>([called, callback] {
        if (!std::exchange(*called, true)) callback();
    });
}

bool IsPackFlagSet(const Ref<AddressableContentPackage>& pack) {
    // The existence of the variable is the flag; its value is not looked at.
    return Profile::IsGlobalVarExist(AdditionalContent::GetPartNameByAddressablePackage(pack), true);
}

/// A replay hides the common data behind its temporary data, which is thrown away: the flag goes to both.
void StorePackFlag(const Ref<AddressableContentPackage>& pack) {
    const std::string flag = AdditionalContent::GetPartNameByAddressablePackage(pack);
    Profile::SaveCommonVarPastReplay(flag, true);
    if (Profile::TempProfileMode()) Profile::SaveGlobalVar(flag, true, true);
}

void RelayProgress(std::string, float progress) {
    // The event's own name argument is dropped and the current pack is reported instead. Progress
    // that arrives when no download is current is ignored.
    if (const Ref<AddressableContentPackage> pack = content->loadPackage) {
        AdditionalContent::OnLoadProgressHandler.Raise(pack, progress);
    }
}

void ShowNotification(std::string_view text) {
    if (const Ref<NotificationManager> notifications = NotificationManager::Instance()) {
        notifications->ShowLocalizedNotification(std::string(kNotificationPanel), std::string(text), false);
    }
}

void LoadedPart(Ref<AddressableContentPackage> pack, Callback<bool> loadEnd) {
    // The flag goes first because the lock checks below read it: with it stored, this pack no
    // longer holds back the last level.
    StorePackFlag(pack);
    Profile::Save(Callback<>([] {}));
    AddressablesManager::OnLoadAssetsProgressHandler.Remove(Callback<std::string, float>(&RelayProgress));
    AdditionalContent::OnLoadProgressHandler.Raise(content->loadPackage, 1);
    // The lock was noted when the download started, so this notice appears only if the level was
    // waiting then and is free now.
    if (content->isGameLocked && !AdditionalContent::IsProgressLocked()) ShowNotification(kNextChapterText);
    const std::vector<Ref<AddressableContentPackage>> queue = AdditionalContent::LoadPacksQueue();
    // The loader takes the first missing pack in queue order, so it reaches the last one only when
    // those before it are loaded.
    if (!queue.empty() && queue.back() == pack) ShowNotification(kAllContentText);
    // The slot is emptied before the callbacks, so listeners see no download running, yet the pack
    // is kept to pass on to them.
    const Ref<AddressableContentPackage> loaded = std::exchange(content->loadPackage, nullptr);
    loadEnd(true);
    AdditionalContent::OnEndLoadHandler.Raise(true, loaded, std::string());
    if (!AdditionalContent::IsProgressLocked()) AdditionalContent::OnProgressUnlocked.Raise();
}

void AnswerRealLocked() {
    // Batch and answer are moved out of the state first, so the answer may start a new query
    // without its data being overwritten.
    const std::shared_ptr<PackBatch> batch = std::exchange(content->realLockedBatch, nullptr);
    const Callback<bool> answer = std::exchange(content->realLockedAnswer, {});
    const bool available = std::ranges::all_of(
        batch->Requests(), [](const auto& request) { return request->Status() == PackStatus::Available; });
    // The answer means locked, the reverse of available: with two requests available and a third
    // not, it is true. A batch without requests gives false.
    answer(!available);
}

} // namespace

void AdditionalContent::Init(Callback<> initEnd) {
    const Callback<> ended = Once(initEnd);
    // The mark is set on entry, so a second call ends at once even while the first is still
    // loading, and IsInited tells that start-up has begun, not that it is complete.
    if (std::exchange(content->isInit, true)) return ended();
    std::vector<Ref<AddressableContentPackage>> checkList;
    for (const Ref<AddressableContentPackage>& pack : LoadPacksQueue()) {
        content->queue.try_emplace(pack, LoadContentPackData{.Size = pack->PackageKBytesSize});
        if (GetPackageLoadingState(pack) == LoadContentState::Loaded) checkList.push_back(pack);
    }
    // The loader is created through a shared pointer because its Init calls shared_from_this; the
    // state then keeps it alive.
    const auto startLoader = [] { content->loader = std::make_shared<AdditionalContentLoader>()->Init(); };
    if (checkList.empty()) {
        ended();
        return startLoader();
    }
    AddressablesManager::CheckRealLoadList(
        checkList, Callback<std::vector<Ref<AddressableContentPackage>>>(
                       [ended, startLoader](std::vector<Ref<AddressableContentPackage>> confirmed) {
                           // InitContentPart returns without calling back when the flag is absent.
                           // If such a pack stayed last in the list, the end of start-up would not
                           // be reported.
                           std::erase_if(confirmed, [](const auto& pack) { return !IsPackFlagSet(pack); });
                           // With nothing left the loop below runs zero times, so the end has to
                           // be reported here.
                           if (confirmed.empty()) ended();
                           for (size_t index = 0; index < confirmed.size(); ++index) {
                               // The last pack carries the end callback: of three packs, indexes 0
                               // and 1 get an empty one and index 2 gets the real one.
                               InitContentPart(confirmed[index], index + 1 == confirmed.size() ? ended : Callback<>());
                           }
                           startLoader();
                       }));
}

bool AdditionalContent::IsInited() { return content->isInit; }

Ref<AddressablesSettings> AdditionalContent::Settings() {
    // The attempt is remembered apart from its result, so settings that failed to load are not
    // looked for again.
    if (!std::exchange(content->settingsRead, true)) {
        content->settings = Resources::Load<AddressablesSettings>(_ADDRESSABLES_SETTINGS_PATH);
    }
    return content->settings;
}

std::vector<Ref<AddressableContentPackage>> AdditionalContent::LoadPacksQueue() {
    std::vector<Ref<AddressableContentPackage>> packs;
    if (const Ref<AddressablesSettings> settings = Settings()) {
        for (const Ref<AddressableContentPackage>& pack : settings->AddressablePackages) {
            // Nulls and repeats are dropped and the first position is kept: A, null, B, A gives A,
            // B.
            if (pack && std::ranges::find(packs, pack) == packs.end()) packs.push_back(pack);
        }
    }
    return packs;
}

const std::map<Ref<AddressableContentPackage>, LoadContentPackData>& AdditionalContent::PackagesLoadingQueue() {
    return content->queue;
}

bool AdditionalContent::IsGameLocked() { return content->isGameLocked; }

Ref<AddressableContentPackage> AdditionalContent::LoadPackage() { return content->loadPackage; }

LoadContentState AdditionalContent::GetPackageLoadingState(Ref<AddressableContentPackage> pack) {
    if (!pack) {
        Log::Error("Error");
        return LoadContentState::None;
    }
    // The flag is tested before the running download, so a pack whose flag was just stored counts
    // as loaded even while it still fills the download slot.
    if (IsPackFlagSet(pack)) return LoadContentState::Loaded;
    return pack == content->loadPackage ? LoadContentState::LoadingNow : LoadContentState::NotLoaded;
}

std::string AdditionalContent::GetPartNameByAddressablePackage(Ref<AddressableContentPackage> pack) {
    return std::string(PACK_FLAG_PREFIX) + pack->AddressablePackName;
}

bool AdditionalContent::IsNeedLoadContentByScene(std::string_view sceneName) {
    const Ref<AddressableContentPackage> pack = AddressablesManager::GetPackBySceneName(sceneName);
    // A scene that belongs to no pack needs no download.
    return pack && GetPackageLoadingState(pack) != LoadContentState::Loaded;
}

Ref<AddressableContentPackage> AdditionalContent::GetDependentContentPackageToLoad(std::string_view sceneName) {
    if (sceneName.empty()) return nullptr;
    const Ref<AddressableContentPackage> pack = AddressablesManager::GetPackBySceneName(sceneName);
    if (!pack || GetPackageLoadingState(pack) == LoadContentState::Loaded) return nullptr;
    return pack;
}

bool AdditionalContent::IsProgressLocked() {
    const Ref<GameManager> game = GameManager::Instance();
    const std::optional<std::string> last = game ? game->LastLevelName() : std::nullopt;
    // Without a game manager, a last level or a name for it, nothing is locked.
    return last && !last->empty() && GetDependentContentPackageToLoad(*last);
}

bool AdditionalContent::IsCanStartLoad() {
    switch (Network::CurrentReachability()) {
    // The Wi-Fi setting restricts only the carrier network.
    case Reachability::Carrier: return !IsWifiOnly();
    case Reachability::LocalNetwork: return true;
    case Reachability::None: return false;
    }
    return false;
}

bool AdditionalContent::IsWifiOnly() { return Profile::LoadGlobalVar<bool>(IS_WIFI_ONLY_VAR, true); }

void AdditionalContent::SetWifiOnly(bool wifiOnly) { Profile::SaveGlobalVar(IS_WIFI_ONLY_VAR, wifiOnly, true); }

float AdditionalContent::GetCommonContentSize() {
    float size = 0;
    // Packs already downloaded count too; before Init the map is empty and the sum is 0.
    for (const auto& [pack, data] : content->queue) size += data.Size;
    return size;
}

float AdditionalContent::GetContentSizeByPartType(Ref<AddressableContentPackage> pack) {
    const auto found = content->queue.find(pack);
    return found == content->queue.end() ? 0 : found->second.Size;
}

// Does not check for a download already running; the loader guards that with its own flag. The
// relay added here is removed again on either ending.
void AdditionalContent::LoadContentByPart(Ref<AddressableContentPackage> pack, Callback<bool> loadEnd) {
    AddressablesManager::OnLoadAssetsProgressHandler.Add(Callback<std::string, float>(&RelayProgress));
    // The pack is set before the start event, so listeners already see it as loading. The lock
    // test is not affected, because a loading pack is not yet a loaded one.
    content->loadPackage = pack;
    content->isGameLocked = IsProgressLocked();
    OnStartLoadHandler.Raise(pack);
    AddressablesManager::LoadRemoteAssetByType(pack, Callback<bool>([pack, loadEnd](bool success) {
                                                   if (success) return LoadedPart(pack, loadEnd);
                                                   // The slot is cleared while the arguments are built,
                                                   // so it is empty before any listener hears of the
                                                   // failure.
                                                   OnLoadContentError(std::exchange(content->loadPackage, nullptr),
                                                                      loadEnd);
                                               }));
}

bool AdditionalContent::InitContentPart(Ref<AddressableContentPackage> pack, Callback<> loadEnd) {
    if (!IsPackFlagSet(pack)) return false;
    AddressablesManager::LoadBundle(
        pack, Callback<>([pack, loadEnd] { AddressablesManager::LoadCollectionsByType(pack, loadEnd); }));
    return true;
}

void AdditionalContent::StopLoadContent() {
    // Emptying the slot before stopping makes the relay ignore progress that still arrives. The
    // pack's flag stays unset, so it remains in line for another download.
    const Ref<AddressableContentPackage> pack = std::exchange(content->loadPackage, nullptr);
    AddressablesManager::StopLoad();
    OnLoadContentError(pack, {});
}

void AdditionalContent::OnLoadContentError(Ref<AddressableContentPackage> pack, Callback<bool> loadEnd) {
    AddressablesManager::OnLoadAssetsProgressHandler.Remove(Callback<std::string, float>(&RelayProgress));
    OnEndLoadHandler.Raise(false, pack, std::string(kLoadError));
    // StopLoadContent passes an empty callback, hence the test.
    if (loadEnd) loadEnd(false);
}

void AdditionalContent::IsProgressRealLocked(std::string sceneName, Callback<bool> answer) {
    const Ref<AddressableContentPackage> pack =
        sceneName.empty() ? nullptr : AddressablesManager::GetPackBySceneName(sceneName);
    // A scene without a pack, or with an unnamed one, is answered as locked without asking the
    // store.
    if (!pack || pack->Name().empty()) return answer(true);
    const auto size = AddressablesAssetDelivery::GetDownloadSizeAsync(std::vector<std::string>{sceneName});
    // The closure holds the size operation, whose list of asset packs is needed once it is done.
    const auto retrieve = [size, answer] {
        content->realLockedAnswer = answer;
        content->realLockedBatch = Packs::RetrieveBatch(size->AssetPacks);
        content->realLockedBatch->OnCompleted.Add(Callback<>(&AnswerRealLocked));
    };
    // An operation that is already done is used at once; otherwise the same step waits for its
    // completion.
    if (size->IsDone()) return retrieve();
    size->Completed.Add(retrieve);
}

} // namespace VX
