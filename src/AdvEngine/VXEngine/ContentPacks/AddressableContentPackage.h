#pragma once

#include "AdvEngine/Game.h"

namespace Adv {
class advInventoryItem;
}

namespace VX {

class CollectionItem;

/// One downloadable content pack: the scenes, inventory items and collection entries that arrive with it. Its two
/// keys name what is downloaded, and what is checked to find out whether it is on the device.
class AddressableContentPackage : public Asset {
public:
    /// The pack's downloaded flag is the common variable "EAddressablesPackType." + this name.
    std::string AddressablePackName;
    std::vector<std::string> ScenesName;
    /// Only for drawing progress.
    float PackageKBytesSize = 0;
    std::vector<Ref<Adv::advInventoryItem>> Items;
    std::vector<Ref<CollectionItem>> CollectionItems;
    std::string PreloadAssetName;
    std::string PreloadSceneName;
    /// Kept with the authored data; not read at run time.
    std::string AssetBundleName;

    bool IsSceneExist(std::string_view sceneName) const;
    /// The keys by which the pack is downloaded and checked: the asset key, then the scene key.
    std::vector<std::string> PreloadKeys() const { return {PreloadAssetName, PreloadSceneName}; }

    // Authoring aids.
    void AddItems(const std::vector<std::string>& sceneNames);
    void AddItem(Ref<Adv::advInventoryItem> item);
    void AddItems(const std::vector<Ref<Adv::advInventoryItem>>& items);

    /// Loads the templates of the inventory items; `loadEnd` runs once, after the last one (at once without items).
    void LoadItems(Callback<> loadEnd) const;
    /// The same for the collection entries.
    void LoadCollectionItems(Callback<> loadEnd) const;
};

} // namespace VX
