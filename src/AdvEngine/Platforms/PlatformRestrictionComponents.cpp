/*
 * Registers the restriction components with the engine and carries out their rules. Each takes one
 * decision from the running platform, store or edition, and applies it to its own object, to the
 * object's renderer or to listed objects and components. The decision is not taken again later, so
 * a change of platform setting afterwards has no effect on objects already handled.
 */
#include "AdvEngine/Platforms/PlatformRestrictionComponents.h"

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "Engine/Graphics/Renderer.h"

ENGINE_TYPE(VX::RestrictCurrentObjectForPlatforms, Engine::Component, RestrictForPlatforms);
ENGINE_TYPE(VX::RestrictCurrentObjectForShop, Engine::Component, IsShowEditorRunMode, ShopPlatforms);
ENGINE_RECORD(VX::RestrictCurrentObjectMaterialForPlatform::MaterialRestriction, RestrictForPlatforms, Material);
ENGINE_TYPE(VX::RestrictCurrentObjectMaterialForPlatform, Engine::Component, MaterialRestrictions);
ENGINE_ENUM(VX::RestrictForAssetDelivery::RestrictAssetDeliveryEnum, NotUseRestrict, RestrictForEnableAssetDelivery,
            RestrictForDisableAssetDelivery);
ENGINE_TYPE(VX::RestrictForAssetDelivery, Engine::Component, RestrictAssetDeliveryMode);
ENGINE_TYPE(VX::RestrictForPlatformsComponent, Engine::Component, RestrictForPlatforms, Objects, Components);
ENGINE_ENUM(VX::PublishersEnum, None, BrackwellWithKO, BrackwellWithoutKO, KoreanOnly, All);
ENGINE_RECORD(VX::PublisherRestriction, Publishers, Invert);
ENGINE_TYPE(VX::RestrictObjectForPublisher, Engine::Component, RestrictForPublishers);

namespace VX {

// Sets the state both ways, so a matching platform also switches the object on.
void RestrictCurrentObjectForPlatforms::OnCreate() { Owner().SetActive(RestrictForPlatforms.IsRightPlatform()); }

void RestrictCurrentObjectForShop::OnCreate() {
    // Acts only on a mismatch; a matching store leaves the object's state as it was.
    if (!ShopPlatforms.IsRightShop()) Owner().SetActive(false);
}

void RestrictCurrentObjectMaterialForPlatform::OnCreate() {
    // Order matters: with entries for Mobile (24) and then All, Android (8) takes the first and
    // Windows (1) the second. If the entry found has no material, the renderer keeps its own and
    // later entries are not tried.
    const auto passing = std::ranges::find_if(MaterialRestrictions, [](const MaterialRestriction& restriction) {
        return restriction.RestrictForPlatforms.IsRightPlatform();
    });
    if (passing == MaterialRestrictions.end() || !passing->Material) return;
    if (const Ref<Renderer> renderer = Owner().GetComponent<Renderer>()) renderer->SetMaterial(passing->Material);
}

bool RestrictForAssetDelivery::IsAssetDeliveryBuild() {
    return PlatformsManager::PlatformSetting().CurrentPlatform == PlatformsEnum::Android;
}

void RestrictForAssetDelivery::OnCreate() {
    // Elsewhere packs come from files or the web, so neither mode applies there.
    if (!IsAssetDeliveryBuild()) return;
    if (RestrictAssetDeliveryMode == RestrictAssetDeliveryEnum::RestrictForEnableAssetDelivery) {
        Owner().SetActive(false);
    }
}

void RestrictForPlatformsComponent::OnCreate() {
    // One answer serves both lists. Empty references are skipped, and the rest are switched on as
    // well as off.
    const bool allowed = RestrictForPlatforms.IsRightPlatform();
    for (const Ref<SceneObject>& object : Objects) {
        if (object) object->SetActive(allowed);
    }
    for (const Ref<Component>& component : Components) {
        if (component) component->SetEnabled(allowed);
    }
}

void RestrictObjectForPublisher::OnFirstFrame() {
    // An object switched off by its author stays off.
    if (!Owner().IsActiveSelf()) return;
    Owner().SetActive(RestrictForPublishers.IsRightPublisher());
}

} // namespace VX
