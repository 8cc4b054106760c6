#pragma once

#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Callback.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class PackStatus {
    Pending,
    /// Only a mobile carrier's network is there, and the player has not allowed downloads over it: the transfer starts
    /// once a local network is there or the player allows it (Packs::ConfirmMobileData).
    WaitingForWifi,
    Downloading,
    Available,
    Failed,
    Canceled,
};

enum class PackError {
    None,
    /// No such pack at the source, or no source is set.
    NotFound,
    /// The connection failed, was refused, stalled or was cut.
    Network,
    /// What arrived is not a whole archive.
    Damaged,
    /// The data folder could not take it.
    Disk,
    Canceled,
    /// The name is not a pack name.
    InvalidName,
};

/// Where an installed pack is read from: an archive file, from a byte offset on.
struct PackLocation {
    std::filesystem::path file;
    uint64_t offset = 0;
};

/// The bringing of one pack into the data folder. It ends in a later frame on the main thread.
class PackRequest : public AsyncOperation {
public:
    const std::string& Pack() const { return pack_; }
    PackStatus Status() const { return status_; }
    PackError ErrorCode() const { return errorCode_; }
    uint64_t DownloadedBytes() const { return downloaded_; }
    /// 0 until known.
    uint64_t TotalBytes() const { return total_; }
    /// Once available.
    PackLocation Location() const;

    /// Stops a download; the request ends as canceled, and nothing of it stays in the data folder.
    void Cancel();

private:
    friend class PackDelivery;

    std::string pack_;
    PackStatus status_ = PackStatus::Pending;
    PackError errorCode_ = PackError::None;
    uint64_t downloaded_ = 0;
    uint64_t total_ = 0;
    bool cancelRequested_ = false;
};

/// How many bytes a pack still needs: 0 once it is in the data folder.
class PackSizeQuery : public AsyncOperation {
public:
    uint64_t Bytes() const { return bytes_; }
    PackError ErrorCode() const { return errorCode_; }

private:
    friend class PackDelivery;

    uint64_t bytes_ = 0;
    PackError errorCode_ = PackError::None;
};

/// Several packs at once: it succeeds when every one of them is available.
class PackBatch : public AsyncOperation {
public:
    const std::vector<std::shared_ptr<PackRequest>>& Requests() const { return requests_; }

private:
    friend class PackDelivery;

    std::vector<std::shared_ptr<PackRequest>> requests_;
};

/// The player's answer to whether packs may come over mobile data.
class MobileDataConfirmation : public AsyncOperation {
public:
    bool Allowed() const { return allowed_; }

private:
    friend class PackDelivery;

    bool allowed_ = false;
};

/// The game's question to the player: it shows it, and calls `answer` once with the player's choice, on the main
/// thread, then or later.
using MobileDataAsker = Callback<Callback<bool>>;

/// Content packs: zip archives brought from the source named by the setting "packSource" (a folder, or an http or
/// https address under which "NAME.zip" is found) into the data folder's "Packs". A pack counts as there only once it
/// has arrived whole and been checked. Pack names follow the rules of saved-game names.
namespace Packs {

bool IsDownloaded(const std::string& pack);
/// The installed archive; empty when the pack is not there.
std::filesystem::path InstalledFile(const std::string& pack);
std::shared_ptr<PackSizeQuery> DownloadSize(const std::string& pack);
/// An installed pack is available in the next frame; two requests for one pack share the transfer.
std::shared_ptr<PackRequest> Retrieve(const std::string& pack);
std::shared_ptr<PackBatch> RetrieveBatch(const std::vector<std::string>& packs);
/// Removes an installed pack.
bool Remove(const std::string& pack);

/// Whether downloads may go over a carrier's network in this run. A folder source never waits for it.
bool IsMobileDataAllowed();
/// Sets who asks the player; an asker owned by an object that is destroyed counts as a "no" to an open question.
void SetMobileDataAsker(MobileDataAsker asker);
/// Asks the player whether packs may come over mobile data for the rest of the run, and ends when the question
/// closes. A "yes" starts every request waiting for Wi-Fi. Asking again while the question is open shares it; with
/// mobile data allowed already the answer is a "yes" without asking; with no asker it is a "no".
std::shared_ptr<MobileDataConfirmation> ConfirmMobileData();

} // namespace Packs
} // namespace Engine
