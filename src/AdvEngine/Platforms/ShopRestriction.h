#pragma once

#include <cstdint>

namespace VX {

class ShopSetting {
public:
    /// The stores the game is sold through, as flags.
    enum class ShopEnum : int32_t {
        Disable = 0,
        Android_IAP = 1,
        Android_UDP = 2,
        PlayStation_4 = 4,
        PlayStation_5 = 8,
        XBox = 16,
        XBox_Series = 32,
        MicrosoftStore = 64,
        Steam_Win = 128,
        Steam_Mac = 256,
        AppStore_MAC = 512,
        AppStore_IOS = 1024,
        AppStore_Pellox = 2048,
        GOG = 4096,
        Switch = 8192,
        EpicStore_Win = 16384,
        Android_Standalone = 32768,
        All = 65535,
    };
};

/// Which stores something authored is meant for: a mask of store flags, or every store outside it.
struct ShopRestriction {
    ShopSetting::ShopEnum shops = ShopSetting::ShopEnum::All;
    bool Invert = false;

    /// Whether the running platform's store is in the mask, reversed by Invert; on the PS4 only Invert counts.
    bool IsRightShop() const;
    /// The store of the running platform.
    static ShopSetting::ShopEnum GetCurrentShop();
    /// Whether the game runs from the alternative Android store.
    static bool IsShopUDP();
};

} // namespace VX
