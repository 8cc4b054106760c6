#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class AddressableReferencesPoolGroup;
class Collection;

/// Pools the templates of a collection's items for as long as its object lives.
class AddressableCollectionPoolInitializer : public Component {
public:
    Ref<VX::Collection> Collection;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    std::shared_ptr<AddressableReferencesPoolGroup> _addressableReferencesPoolGroup;
};

} // namespace VX
