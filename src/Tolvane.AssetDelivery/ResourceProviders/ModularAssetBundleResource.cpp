#include "Tolvane.AssetDelivery/ResourceProviders/ModularAssetBundleResource.h"

#include "Tolvane.AssetDelivery/Utils/AddressablesAssetDelivery.h"

#include "Engine/Core/Jobs.h"

#include <fmt/format.h>

namespace Tolvane::AssetDelivery {
namespace {

/// Resources whose request has not completed yet. Their handlers answer them through weak links, so that a finished
/// resource and its handlers do not hold each other.
Engine::RunStatic<std::vector<std::shared_ptr<ModularAssetBundleResource>>> serving;

} // namespace

void ModularAssetBundleResource::Start(ProvideHandle handle) {
    m_ActiveHandler = nullptr;
    m_ProvideHandle = std::move(handle);
    m_Options = AssetBundleRequestOptions::Of(m_ProvideHandle.Location);
    serving->push_back(shared_from_this());
    const BundleHandledCallback handled([weak = weak_from_this()](std::shared_ptr<IAssetBundleResourceHandler> handler,
                                                                  std::shared_ptr<Engine::Bundle> bundle,
                                                                  std::string error) {
        if (const auto self = weak.lock()) self->OnHandled(std::move(handler), std::move(bundle), std::move(error));
    });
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
        std::erase(*serving, self);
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
