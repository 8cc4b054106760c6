#pragma once

#include "AdvEngine/Game.h"

#include <map>

namespace VX {

class AddressableContentPackage;
class AddressablesSettings;
class AdditionalContentLoader;

enum class LoadContentState { None = 0, NotLoaded = 1, Loaded = 2, LoadingNow = 3 };

/// What the download queue knows of a pack.
struct LoadContentPackData {
    /// Kilobytes.
    float Size = 0;
};

/// The state of every content pack: the packs already downloaded are put to use at start-up once they are found on the
/// device, and the missing ones download one after another in the background, in the order of the settings. Main
/// thread only.
class AdditionalContent {
public:
    AdditionalContent() = delete;

    static constexpr std::string_view _ADDRESSABLES_SETTINGS_PATH = "Addressables/AddressablesSettings";
    static constexpr std::string_view IS_WIFI_ONLY_VAR = "AdditionalContent_IsWifiOnly";
    static constexpr std::string_view PACK_FLAG_PREFIX = "EAddressablesPackType.";

    /// A download starts.
    static inline StaticEvent<Ref<AddressableContentPackage>> OnStartLoadHandler;
    /// A download ended: success, the pack, and "" or "LoadError".
    static inline StaticEvent<bool, Ref<AddressableContentPackage>, std::string> OnEndLoadHandler;
    /// Progress 0..1 of the running download.
    static inline StaticEvent<Ref<AddressableContentPackage>, float> OnLoadProgressHandler;
    /// After a download, once the level last played waits for no pack.
    static inline StaticEvent<> OnProgressUnlocked;

    /// Start-up of the packs: `initEnd` runs once, when the templates of the packs found on the device are loaded.
    static void Init(Callback<> initEnd);
    static bool IsInited();

    static Ref<AddressablesSettings> Settings();
    /// The download queue, in order.
    static std::vector<Ref<AddressableContentPackage>> LoadPacksQueue();
    static const std::map<Ref<AddressableContentPackage>, LoadContentPackData>& PackagesLoadingQueue();

    /// Whether the level last played was waiting for a pack when the running download started.
    static bool IsGameLocked();
    /// The pack being downloaded, or none.
    static Ref<AddressableContentPackage> LoadPackage();

    static LoadContentState GetPackageLoadingState(Ref<AddressableContentPackage> pack);
    static std::string GetPartNameByAddressablePackage(Ref<AddressableContentPackage> pack);
    /// True when the scene belongs to a pack that is not downloaded: a level change then goes to the main menu.
    static bool IsNeedLoadContentByScene(std::string_view sceneName);
    static Ref<AddressableContentPackage> GetDependentContentPackageToLoad(std::string_view sceneName);
    /// True when the level last played waits for a pack.
    static bool IsProgressLocked();
    /// Whether the network allows a download now.
    static bool IsCanStartLoad();
    static bool IsWifiOnly();
    static void SetWifiOnly(bool wifiOnly);

    /// Kilobytes, of all packs.
    static float GetCommonContentSize();
    static float GetContentSizeByPartType(Ref<AddressableContentPackage> pack);

    static void LoadContentByPart(Ref<AddressableContentPackage> pack, Callback<bool> loadEnd);
    /// When the pack's flag exists, loads its item and then its collection templates and calls `loadEnd` once; answers
    /// whether the flag exists.
    static bool InitContentPart(Ref<AddressableContentPackage> pack, Callback<> loadEnd);
    /// Abandons the running download; the loader starts the pack again once the network allows it.
    static void StopLoadContent();
    static void OnLoadContentError(Ref<AddressableContentPackage> pack, Callback<bool> loadEnd);

    /// Asks the store for the packs the scene needs; answers true unless they all are available.
    static void IsProgressRealLocked(std::string sceneName, Callback<bool> answer);
};

} // namespace VX
