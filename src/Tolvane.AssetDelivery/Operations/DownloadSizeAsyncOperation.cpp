/*
 * Adds up the download sizes of the packs that are not on the device. Start opens a query for each
 * of them, and OnQueryDone waits for the last answer before it sums the bytes or records a
 * failure. AssetPacks must be filled before Start, and a shared pointer must own the operation, or
 * the queries could not reach it.
 */
#include "Tolvane.AssetDelivery/Operations/DownloadSizeAsyncOperation.h"

#include "Engine/Core/Jobs.h"

#include <fmt/format.h>

namespace Tolvane::AssetDelivery {

void DownloadSizeAsyncOperation::Start() {
    for (const std::string& pack : AssetPacks) {
        if (Engine::Packs::IsDownloaded(pack)) continue;
        const std::shared_ptr<Engine::PackSizeQuery> query = Engine::Packs::DownloadSize(pack);
        assetPackSizeOperations.push_back(query);
        // Held weakly: whoever waits for the answer holds the operation, and the query must not keep it in a cycle.
        query->OnCompleted.Add([operation = weak_from_this()] {
            if (const auto alive = operation.lock()) alive->OnQueryDone();
        });
    }
    // With no query open no answer would come, so the operation finishes inside Start with a
    // result of 0. A listener must therefore be added before Start.
    if (assetPackSizeOperations.empty()) {
        Status = OperationStatus::Succeeded;
        Finish();
    }
}

void DownloadSizeAsyncOperation::OnQueryDone() {
    // The flag keeps a further call from adding the sizes a second time.
    if (completed || !std::ranges::all_of(assetPackSizeOperations, &Engine::PackSizeQuery::IsDone)) return;
    completed = true;
    const auto failed = std::ranges::find_if(
        assetPackSizeOperations, [](const auto& query) { return query->ErrorCode() != Engine::PackError::None; });
    if (failed != assetPackSizeOperations.end()) {
        Status = OperationStatus::Failed;
        OperationException =
            fmt::format("Failed to retrieve pending assetPack size {}", static_cast<int>((*failed)->ErrorCode()));
    } else {
        for (const auto& query : assetPackSizeOperations) Result += static_cast<int64_t>(query->Bytes());
        Status = OperationStatus::Succeeded;
    }
    Finish();
}

void DownloadSizeAsyncOperation::Finish() {
    // Set before the event, so that listeners already find IsDone true.
    done_ = true;
    Completed.Raise();
    Completed.Clear();
}

} // namespace Tolvane::AssetDelivery
