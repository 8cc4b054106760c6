#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class AddressableContentPackage;
class AddressablesSettings;

/// The content packs' scenes, the download of one pack, the check that packs recorded as downloaded are on the device,
/// and the templates loaded from packs. Main thread only.
class AddressablesManager {
public:
    AddressablesManager() = delete;

    /// (key, progress 0..1) while a pack downloads.
    static inline StaticEvent<std::string, float> OnLoadAssetsProgressHandler;

    /// Once per run, from the first scene root: the settings, the caches, and the keyed assets' catalog.
    static void Init();
    static Ref<AddressablesSettings> Settings();

    static bool IsAddressableScene(std::string_view sceneName);
    static Ref<AddressableContentPackage> GetPackBySceneName(std::string_view sceneName);

    static Ref<SceneObject> GetItemPrefabByName(const std::string& uniqueName);
    static void CachedItemGameObject(const std::string& uniqueName, Ref<SceneObject> prefab);
    static Ref<SceneObject> GetCollectionItemPrefabByName(const std::string& uniqueName);
    static void CachedCollectionItemGameObject(const std::string& uniqueName, Ref<SceneObject> prefab);

    /// Downloads the pack (a simulated progress over the store's retrievals), then loads its item templates; `loadEnd`
    /// gets whether every retrieval succeeded.
    static void LoadRemoteAssetByType(Ref<AddressableContentPackage> pack, Callback<bool> loadEnd);
    /// Abandons the running download; its end callback never runs.
    static void StopLoad();
    static void LoadBundle(Ref<AddressableContentPackage> pack, Callback<> loadEnd);
    static void LoadCollectionsByType(Ref<AddressableContentPackage> pack, Callback<> loadEnd);
    /// Drops the flag of every pack that is not wholly on the device, and calls back with the others, in order.
    static void CheckRealLoadList(std::vector<Ref<AddressableContentPackage>> packs,
                                  Callback<std::vector<Ref<AddressableContentPackage>>> checked);

    static Routine WaitLoadAssetBundle(std::string bundleKey, std::string sceneKey, Callback<bool> loadEnd);
    static Routine WaitCheckRealLoadList(std::vector<Ref<AddressableContentPackage>> packs,
                                         Callback<std::vector<Ref<AddressableContentPackage>>> checked);
};

} // namespace VX
