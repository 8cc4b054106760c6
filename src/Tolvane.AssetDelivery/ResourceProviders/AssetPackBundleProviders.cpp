/*
 * Turns a bundle location into a request by giving a ModularAssetBundleResource a list of
 * handlers. The order of the list matters, since the first handler that accepts the path serves
 * it. The two providers differ in that order and in whether the answer must come inside the call;
 * RegisterProviders makes them available by name and has to run before bundles that name them are
 * requested.
 */
#include "Tolvane.AssetDelivery/ResourceProviders/AssetPackBundleProviders.h"

#include "Tolvane.AssetDelivery/ResourceHandlers/AssetPackResourceHandlers.h"
#include "Tolvane.AssetDelivery/ResourceHandlers/LocalResourceHandlers.h"
#include "Tolvane.AssetDelivery/ResourceHandlers/WebRequestResourceHandlers.h"
#include "Tolvane.AssetDelivery/Utils/AddressablesAssetDelivery.h"

namespace Tolvane::AssetDelivery {
namespace {

std::shared_ptr<Engine::BundleRequest> Serve(const Engine::BundleLocation& location,
                                             std::vector<std::shared_ptr<IAssetBundleResourceHandler>> modules,
                                             bool synchronous) {
    auto request = std::make_shared<Engine::BundleRequest>();
    const auto resource = std::make_shared<ModularAssetBundleResource>(std::move(modules), synchronous);
    // Start keeps the resource in its own list until the request completes, so it outlives this
    // local pointer. Completion comes through a later job, which gives the caller time to attach
    // to the returned request.
    resource->Start({.Location = location, .Request = request});
    return request;
}

} // namespace

std::shared_ptr<Engine::BundleRequest> AssetPackBundleAsyncProvider::Provide(const Engine::BundleLocation& location) {
    // The handlers are made anew for each request because they hold the state of a single load,
    // such as the running retrieval or the retry count.
    return Serve(location,
                 {std::make_shared<AssetPackAsyncAssetBundleResourceHandler>(),
                  std::make_shared<LocalAsyncAssetBundleResourceHandler>(),
                  std::make_shared<WebRequestAsyncAssetBundleResourceHandler>(),
                  std::make_shared<JarAsyncAssetBundleResourceHandler>()},
                 /*synchronous=*/false);
}

std::shared_ptr<Engine::BundleRequest> AssetPackBundleSyncProvider::Provide(const Engine::BundleLocation& location) {
    // The list and the flag must follow the same switch: a synchronous resource fails its request
    // when the handler has not answered inside the call, which a background handler need not do.
    return Serve(location, GetModules(), AddressablesAssetDelivery::HandleSynchronously());
}

std::vector<std::shared_ptr<IAssetBundleResourceHandler>> AssetPackBundleSyncProvider::GetModules() {
    // Web requests never block a frame here, so the synchronous list has no web handler.
    if (AddressablesAssetDelivery::HandleSynchronously()) {
        // A path that both handlers decline ends in the resource's "Invalid path" error.
        return {std::make_shared<LocalSyncAssetBundleResourceHandler>(),
                std::make_shared<AssetPackSyncAssetBundleResourceHandler>()};
    }
    // The local handler comes before the pack handler, the reverse of the asynchronous provider,
    // so a pack whose installed file exists is opened without a retrieval.
    return {std::make_shared<LocalAsyncAssetBundleResourceHandler>(),
            std::make_shared<AssetPackAsyncAssetBundleResourceHandler>(),
            std::make_shared<JarAsyncAssetBundleResourceHandler>(),
            std::make_shared<WebRequestAsyncAssetBundleResourceHandler>()};
}

void RegisterProviders() {
    Engine::KeyedAssets::SetProvider(std::string(AssetPackBundleAsyncProvider::NAME),
                                     &AssetPackBundleAsyncProvider::Provide);
    Engine::KeyedAssets::SetProvider(std::string(AssetPackBundleSyncProvider::NAME),
                                     &AssetPackBundleSyncProvider::Provide);
}

} // namespace Tolvane::AssetDelivery
