#pragma once

#include "AdvEngine/Game.h"

#include "Engine/Services/Bundles/KeyedAssets.h"

namespace VX {

class AddressablesSettings;

/// A keyed load that a routine can wait for. Its result is none until it has succeeded.
class AssetLoadTask : public AsyncOperation {
public:
    Ref<Object> result;
    template <class T> Ref<T> Result() const { return result ? result.As<T>() : nullptr; }
};

/// Loads one asset named by a keyed reference, for any module.
class AddressablesHelper {
public:
    AddressablesHelper() = delete;

    static Ref<AddressablesSettings> Settings();
    static void Init();
    static bool IsAddressablesInUse();

    /// Hands the asset to `loaded`: at once when the reference holds it already, else when its load succeeds. A failed
    /// load logs "Error on asset ... loading." and never calls back.
    static void LoadFromAddressable(AssetReference reference, Callback<Ref<Object>> loaded);
    template <class T> static void LoadFromAddressable(AssetReference reference, Callback<Ref<T>> loaded) {
        LoadFromAddressable(std::move(reference), Callback<Ref<Object>>([loaded](Ref<Object> asset) {
                                loaded(asset ? asset.As<T>() : nullptr);
                            }));
    }

    /// The same as a wait: its result is the asset, or none after a failure.
    static std::shared_ptr<AssetLoadTask> LoadAsyncFromAddressable(AssetReference reference);

private:
    static void LogFailure(const std::string& subObjectName, const AssetLoad& load);
};

} // namespace VX
