#pragma once

#include "Engine/Engine.h"
#include "Engine/Services/Net/PackStore.h"

namespace Tolvane::AssetDelivery {

enum class OperationStatus { None = 0, Succeeded = 1, Failed = 2 };

/// The bytes still to download for the device asset packs that some keys need. Done exactly once.
class DownloadSizeAsyncOperation : public Engine::Waitable,
                                   public std::enable_shared_from_this<DownloadSizeAsyncOperation> {
public:
    std::vector<std::shared_ptr<Engine::PackSizeQuery>> assetPackSizeOperations;
    /// Raised once when it is done, then cleared.
    Engine::Event<> Completed;
    /// Every pack the keys need, present or not.
    std::vector<std::string> AssetPacks;
    /// 0 when all are present.
    int64_t Result = 0;
    OperationStatus Status = OperationStatus::None;
    std::optional<std::string> OperationException;

    bool IsDone() const override { return done_; }

    /// Starts the size queries of the packs that are not on the device.
    void Start();

private:
    void OnQueryDone();
    void Finish();

    bool completed = false;
    bool done_ = false;
};

} // namespace Tolvane::AssetDelivery
