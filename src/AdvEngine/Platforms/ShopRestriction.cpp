/*
 * Decides whether something authored for certain stores applies to this run. The platform setting
 * is read afresh on each call and mapped to a single store flag, which is then tested against the
 * authored mask. A platform without a store throws in both GetCurrentShop and IsRightShop, so
 * callers get no quiet default.
 */
#include "AdvEngine/Platforms/ShopRestriction.h"

#include "AdvEngine/Game.h"
#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"

#include <stdexcept>

ENGINE_ENUM(VX::ShopSetting::ShopEnum, Disable, Android_IAP, Android_UDP, PlayStation_4, PlayStation_5, XBox,
            XBox_Series, MicrosoftStore, Steam_Win, Steam_Mac, AppStore_MAC, AppStore_IOS, AppStore_Pellox, GOG, Switch,
            EpicStore_Win, Android_Standalone, All);
ENGINE_RECORD(VX::ShopRestriction, shops, Invert);

namespace VX {
namespace {

using Shop = ShopSetting::ShopEnum;

PlatformsEnum CurrentPlatform() { return PlatformsManager::PlatformSetting().CurrentPlatform; }

// Yields one store per platform, so a mask naming just Steam_Win does not match on Windows, where
// the flag is MicrosoftStore.
std::optional<Shop> ShopOf(PlatformsEnum platform) {
    switch (platform) {
    case PlatformsEnum::Windows: return Shop::MicrosoftStore;
    case PlatformsEnum::Mac: return Shop::AppStore_MAC;
    case PlatformsEnum::Android: return Shop::Android_IAP;
    case PlatformsEnum::iOS: return Shop::AppStore_IOS;
    case PlatformsEnum::PS4: return Shop::PlayStation_5;
    case PlatformsEnum::XBox: return Shop::XBox_Series;
    case PlatformsEnum::Switch: return Shop::Switch;
    default: return std::nullopt;
    }
}

} // namespace

Shop ShopRestriction::GetCurrentShop() {
    const std::optional<Shop> shop = ShopOf(CurrentPlatform());
    if (!shop) {
        throw std::runtime_error(
            fmt::format(">>>>>>>>>> ShopRestriction.GetCurrentShop(). There is no implementation for platform {} yet.",
                        EnumName(CurrentPlatform())));
    }
    return *shop;
}

bool ShopRestriction::IsRightShop() const {
    // Must stay ahead of the mask test: on this platform even a mask of Disable passes unless
    // Invert is set.
    if (CurrentPlatform() == PlatformsEnum::PS4) return !Invert;
    const std::optional<Shop> shop = ShopOf(CurrentPlatform());
    if (!shop) {
        throw std::runtime_error(
            fmt::format(">>>>>>>>>> ShopRestriction.GetCurrentShop(). There is no implementation for store {} yet.",
                        EnumName(CurrentPlatform())));
    }
    // On Android a mask of 3 (Android_IAP and Android_UDP) meets flag 1, so the test holds and
    // Invert turns it into a refusal.
    const bool inMask = (static_cast<int32_t>(shops) & static_cast<int32_t>(*shop)) != 0;
    return inMask != Invert;
}

bool ShopRestriction::IsShopUDP() { return GetCurrentShop() == Shop::Android_UDP; }

} // namespace VX
