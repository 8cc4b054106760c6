#pragma once

#include "AdvEngine/Platforms/PlatformRestriction.h"
#include "AdvEngine/Platforms/PublisherRestriction.h"
#include "AdvEngine/Platforms/ShopRestriction.h"

#include "AdvEngine/Game.h"
#include "Engine/Graphics/Material.h"

#include <vector>

namespace VX {

// Scene objects that belong to some platforms, stores or delivery modes only. Each acts once, when its object is
// created (or first switched on), and never again.

/// Switches its own object off on a platform outside the mask.
class RestrictCurrentObjectForPlatforms : public Engine::Component {
public:
    PlatformRestriction RestrictForPlatforms;

private:
    void OnCreate() override;
};

/// Switches its own object off when the game runs from a store outside the mask.
class RestrictCurrentObjectForShop : public Engine::Component {
public:
    /// Kept for authoring tools; the game does not read it.
    bool IsShowEditorRunMode = true;
    ShopRestriction ShopPlatforms;

private:
    void OnCreate() override;
};

/// Gives its object's renderer the material of the first entry meant for the running platform.
class RestrictCurrentObjectMaterialForPlatform : public Engine::Component {
public:
    struct MaterialRestriction {
        PlatformRestriction RestrictForPlatforms;
        Ref<Engine::Material> Material;
    };

    std::vector<MaterialRestriction> MaterialRestrictions;

private:
    void OnCreate() override;
};

/// Switches its own object off where content packs come through the store's asset-pack delivery, or where they
/// do not.
class RestrictForAssetDelivery : public Engine::Component {
public:
    enum class RestrictAssetDeliveryEnum : int32_t {
        NotUseRestrict = 0,
        RestrictForEnableAssetDelivery = 1,
        RestrictForDisableAssetDelivery = 2,
    };

    RestrictAssetDeliveryEnum RestrictAssetDeliveryMode = RestrictAssetDeliveryEnum::NotUseRestrict;

    /// Whether this build delivers its content packs through the store's asset-pack delivery (the Android one).
    static bool IsAssetDeliveryBuild();

private:
    void OnCreate() override;
};

/// Switches listed objects and components on or off, by platform.
class RestrictForPlatformsComponent : public Engine::Component {
public:
    PlatformRestriction RestrictForPlatforms;
    std::vector<Ref<Engine::SceneObject>> Objects;
    std::vector<Ref<Engine::Component>> Components;

private:
    void OnCreate() override;
};

/// Keeps its object, when it starts out shown, only in the editions of the mask.
class RestrictObjectForPublisher : public Engine::Component {
public:
    PublisherRestriction RestrictForPublishers;

private:
    void OnFirstFrame() override;
};

} // namespace VX
