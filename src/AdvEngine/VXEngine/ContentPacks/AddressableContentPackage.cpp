#include "AdvEngine/VXEngine/ContentPacks/AddressableContentPackage.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"

ENGINE_TYPE(VX::AddressableContentPackage, Engine::Asset, AddressablePackName, ScenesName, PackageKBytesSize, Items,
            CollectionItems, PreloadAssetName, PreloadSceneName, AssetBundleName);

namespace VX {
namespace {

/// Loads watched for their failure, held until they end or the run does.
RunStatic<std::vector<std::shared_ptr<AssetLoad>>> watched;

/// Loads every entry's template, and calls `loadEnd` once when the last one has loaded, has no reference to load or
/// has failed: otherwise a pack whose last entry cannot load would never report.
template <class Item> void LoadAll(const std::vector<Ref<Item>>& items, Callback<> loadEnd) {
    if (items.empty()) return loadEnd();
    auto called = std::make_shared<bool>(false);
    const Callback<> once([called, loadEnd] {
        if (!std::exchange(*called, true)) loadEnd();
    });
    const size_t count = items.size();
    for (size_t index = 0; index + 1 < count; ++index) {
        if (items[index]) items[index]->LoadFromReference({});
    }
    const Ref<Item>& last = items[count - 1];
    AssetReference reference = last ? last->ItemPrefabReference() : AssetReference();
    if (!reference.IsSet()) {
        if (last) last->LoadFromReference({});
        return once();
    }
    last->LoadFromReference(once);
    // A load of its own tells whether the entry's load fails, for the entry then never calls back.
    const std::shared_ptr<AssetLoad> watch = reference.LoadAsync();
    watched->push_back(watch);
    watch->OnCompleted.Add([weak = std::weak_ptr(watch), once] {
        const std::shared_ptr<AssetLoad> watch = weak.lock();
        if (!watch) return;
        std::erase(*watched, watch);
        if (watch->Failed()) once();
    });
}

} // namespace

bool AddressableContentPackage::IsSceneExist(std::string_view sceneName) const {
    return std::ranges::find(ScenesName, sceneName) != ScenesName.end();
}

void AddressableContentPackage::AddItems(const std::vector<std::string>& sceneNames) {
    ScenesName.insert(ScenesName.end(), sceneNames.begin(), sceneNames.end());
}

void AddressableContentPackage::AddItem(Ref<Adv::advInventoryItem> item) { Items.push_back(item); }

void AddressableContentPackage::AddItems(const std::vector<Ref<Adv::advInventoryItem>>& items) {
    Items.insert(Items.end(), items.begin(), items.end());
}

void AddressableContentPackage::LoadItems(Callback<> loadEnd) const { LoadAll(Items, loadEnd); }

void AddressableContentPackage::LoadCollectionItems(Callback<> loadEnd) const { LoadAll(CollectionItems, loadEnd); }

} // namespace VX
