#include "Tolvane.AssetDelivery/ResourceProviders/ModularAssetBundleResource.h"

#include "Tolvane.AssetDelivery/Utils/AddressablesAssetDelivery.h"

#include "Engine/Core/Jobs.h"

#include <fmt/format.h>

namespace Tolvane::AssetDelivery {

void ModularAssetBundleResource::Start(ProvideHandle handle) {
    m_ActiveHandler = nullptr;
    m_ProvideHandle = std::move(handle);
    m_Options = AssetBundleRequestOptions::Of(m_ProvideHandle.Location);
    const BundleHandledCallback handled(shared_from_this(), &ModularAssetBundleResource::OnHandled);
    for (const std::shared_ptr<IAssetBundleResourceHandler>& module : m_Modules) {
        if (!module->TryBeginOperation(m_ProvideHandle, m_Options, handled)) continue;
        if (!m_Handled) m_ActiveHandler = module;
        // A synchronous request ends with what the handler produced inside the call.
        if (m_IsSynchronous) {
            if (!m_Handled) m_OperationException = "Assetbundle failed to load.";
            m_Handled = true;
            CompleteRequest();
        }
        return;
    }
    m_OperationException = fmt::format("Invalid path in {}: '{}'.", m_ProvideHandle.Location.provider,
                                       AddressablesAssetDelivery::InternalId(m_ProvideHandle.Location));
    CompleteRequest();
}

void ModularAssetBundleResource::Unload() {
    m_AssetBundle = nullptr;
    if (m_ActiveHandler) m_ActiveHandler->Unload();
    m_ActiveHandler = nullptr;
}

void ModularAssetBundleResource::OnHandled(std::shared_ptr<IAssetBundleResourceHandler> handler,
                                           std::shared_ptr<Engine::Bundle> bundle, std::string error) {
    if (std::exchange(m_Handled, true)) return;
    m_ActiveHandler = std::move(handler);
    m_AssetBundle = std::move(bundle);
    m_OperationException = std::move(error);
    if (!m_IsSynchronous) CompleteRequest();
}

void ModularAssetBundleResource::CompleteRequest() {
    // The keyed assets hear of a bundle only in a later frame, also when a handler had it at once.
    Engine::Jobs::Later([self = shared_from_this()] {
        const std::shared_ptr<Engine::BundleRequest>& request = self->m_ProvideHandle.Request;
        request->bundle = self->m_AssetBundle;
        if (self->m_AssetBundle) {
            request->Succeed();
        } else {
            request->Fail(self->m_OperationException);
        }
    });
}

} // namespace Tolvane::AssetDelivery
