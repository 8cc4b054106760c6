/*
 * Downloads a bundle from a web address to a file, opens that file in the background and keeps the
 * bundle under its address. BeginOperation answers from the kept bundles when it can; otherwise it
 * gives the subclass a function that starts the download, and the subclass passes it through
 * WebRequestQueue. OnWebRequestDone then opens the file. A failed download and a file that does
 * not open are treated alike: the whole operation begins again until the retries are used up.
 */
#include "Tolvane.AssetDelivery/ResourceHandlers/WebRequestResourceHandlers.h"

#include "Tolvane.AssetDelivery/Utils/AddressablesAssetDelivery.h"

#include "Engine/Services/Files/Files.h"
#include "Engine/Services/Files/Folders.h"

#include <fmt/format.h>

namespace Tolvane::AssetDelivery {
namespace {

Engine::RunStatic<std::map<std::string, std::shared_ptr<Engine::Bundle>, std::less<>>> bundles;

} // namespace

std::map<std::string, std::shared_ptr<Engine::Bundle>, std::less<>>&
WebRequestAssetBundleResourceHandlerBase::BundlesCache() {
    return *bundles;
}

std::filesystem::path WebRequestAssetBundleResourceHandlerBase::DownloadFile(const std::string& url) {
    // An address ending in "/ui/music.v2.bundle" is stored as "BundleCache/music.bundle".
    return Engine::Folders::Data() / "BundleCache" /
           (AddressablesAssetDelivery::GetFileNameWithoutExtension(url) + ".bundle");
}

bool WebRequestAssetBundleResourceHandlerBase::IsValidPath(const std::string& path) {
    return bundles->contains(path) || AddressablesAssetDelivery::ShouldUseWebRequest(path);
}

float WebRequestAssetBundleResourceHandlerBase::PercentComplete() const {
    // Reads 0 while the request waits for a slot, and again once the download is over and the file
    // is being opened.
    return m_WebRequest ? m_WebRequest->Progress() : 0;
}

void WebRequestAssetBundleResourceHandlerBase::BeginOperation(const std::string& path) {
    _path = path;
    if (const auto cached = bundles->find(path); cached != bundles->end()) {
        if (cached->second->IsLoaded()) return Complete(cached->second);
        // The entry's bundle has been unloaded since, so it is forgotten and the address is
        // downloaded anew.
        bundles->erase(cached);
    }
    Engine::HttpLimits limits{.totalSeconds = 0};
    // Only positive options count: a Timeout of 0 or less leaves totalSeconds at 0, and such a
    // RedirectLimit leaves the default of HttpLimits.
    if (m_Options && m_Options->Timeout > 0) limits.totalSeconds = m_Options->Timeout;
    if (m_Options && m_Options->RedirectLimit > 0) limits.mostRedirects = m_Options->RedirectLimit;
    // The address and limits are captured by value because the function may run long after this
    // call, when a slot becomes free.
    BeginOperationImpl([url = path, limits] { return Engine::Http::Download(url, DownloadFile(url), {}, limits); });
}

void WebRequestAssetBundleResourceHandlerBase::OnWebRequestDone(std::shared_ptr<Engine::HttpRequest> request) {
    m_WebRequest = nullptr;
    const auto failed = [this](const std::string& error) {
        const int retryCount = m_Options ? m_Options->RetryCount : 0;
        // With a RetryCount of 2, failures at m_retries 0 and 1 start again and the third ends in
        // the error, so there are three attempts at most. Without options the first failure is
        // final.
        if (m_retries < retryCount) {
            Engine::Log::Warning(fmt::format("Web request {} failed with error '{}', retrying ({}/{})...", _path, error,
                                             m_retries, retryCount));
            ++m_retries;
            return BeginOperation(_path);
        }
        CompleteWithError(
            fmt::format("RemoteAssetBundleProvider unable to load from url {}, result='{}'.", _path, error));
    };
    if (!request->Succeeded()) return failed(request->Error());
    Engine::ArchivePlace place;
    if (const uint32_t crc = OptionsCrc()) place.crc = crc;
    const std::shared_ptr<Engine::BundleRequest> opening = Engine::Bundle::LoadAsync(DownloadFile(_path), place);
    opening->OnCompleted.Add(Engine::Callback<>(shared_from_this(), [this, opening, failed] {
        if (!opening->bundle) return failed(opening->Error());
        (*bundles)[_path] = opening->bundle;
        Complete(opening->bundle);
    }));
}

void WebRequestAsyncAssetBundleResourceHandler::BeginOperationImpl(WebRequestQueueOperation::Send send) {
    const auto self = std::static_pointer_cast<WebRequestAsyncAssetBundleResourceHandler>(shared_from_this());
    // With a free slot the callback runs inside QueueRequest, so m_WebRequest is set before
    // m_WebRequestQueueOperation is.
    m_WebRequestQueueOperation = WebRequestQueue::QueueRequest(
        std::move(send), Engine::Callback<std::shared_ptr<Engine::HttpRequest>>(
                             self, [this](std::shared_ptr<Engine::HttpRequest> request) {
                                 m_WebRequest = request;
                                 request->OnCompleted.Add(Engine::Callback<>(
                                     shared_from_this(), [this, request] { OnWebRequestDone(request); }));
                             }));
}

} // namespace Tolvane::AssetDelivery
