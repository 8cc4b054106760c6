/*
 * Gathers the template references of a collection's items on the first frame, wraps them in a pool
 * group and hands it to the pool manager, whose Init call starts the loads. Destruction takes the
 * same group out again, which is why it is kept in a member.
 */
#include "AdvEngine/VXEngine/ObjectsPool/AddressableCollectionPoolInitializer.h"

#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/ObjectsPool/AddressableReferencesPool.h"
#include "AdvEngine/VXEngine/ObjectsPool/PoolManager.h"

ENGINE_TYPE(VX::AddressableCollectionPoolInitializer, Engine::Component, Collection);

namespace VX {

void AddressableCollectionPoolInitializer::OnFirstFrame() {
    std::vector<AssetReference> references;
    if (Collection) {
        for (const Ref<CollectionItem>& item : Collection->GetAllItems()) {
            references.push_back(item->ItemPrefabReference());
        }
    }
    _addressableReferencesPoolGroup = std::make_shared<AddressableReferencesPoolGroup>(std::move(references));
    if (const Ref<PoolManager> pools = PoolManager::Instance()) pools->AddGroup(_addressableReferencesPoolGroup);
}

void AddressableCollectionPoolInitializer::OnDestroy() {
    // Null when the object goes before its first frame: nothing was registered then.
    if (!_addressableReferencesPoolGroup) return;
    if (const Ref<PoolManager> pools = PoolManager::Instance()) pools->RemoveGroup(_addressableReferencesPoolGroup);
    _addressableReferencesPoolGroup = nullptr;
}

} // namespace VX
