#pragma once

#include "Tolvane.AssetDelivery/ResourceHandlers/AssetBundleResourceHandler.h"

#include "Engine/Services/Net/Http.h"

#include "Tolvane.AssetDelivery/ResourceHandlers/WebRequestQueue.h"
#include <map>

namespace Tolvane::AssetDelivery {

/// Bundles behind a web address, downloaded to the data folder's "BundleCache" and retried as the options say.
class WebRequestAssetBundleResourceHandlerBase : public AssetBundleResourceHandlerBase {
public:
    bool IsValidPath(const std::string& path) override;
    float PercentComplete() const override;

    /// Bundles fetched from the web, by address.
    static std::map<std::string, std::shared_ptr<Engine::Bundle>, std::less<>>& BundlesCache();
    static std::filesystem::path DownloadFile(const std::string& url);

protected:
    void BeginOperation(const std::string& path) override;
    virtual void BeginOperationImpl(WebRequestQueueOperation::Send send) = 0;
    void OnWebRequestDone(std::shared_ptr<Engine::HttpRequest> request);

    int m_retries = 0;
    std::string _path;
    std::shared_ptr<Engine::HttpRequest> m_WebRequest;
};

class WebRequestAsyncAssetBundleResourceHandler : public WebRequestAssetBundleResourceHandlerBase {
protected:
    void BeginOperationImpl(WebRequestQueueOperation::Send send) override;

private:
    std::shared_ptr<WebRequestQueueOperation> m_WebRequestQueueOperation;
};

} // namespace Tolvane::AssetDelivery
