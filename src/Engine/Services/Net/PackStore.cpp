/*
 * Brings zip archives from a folder or a web address into "Packs" and tells whether they are
 * there. The functions in Packs forward to one PackDelivery, which keeps a Transfer while a
 * request needs bytes moved. A copy job or an HTTP download fills a temporary file; Install then
 * checks it and renames it, and End drops the transfer and finishes the request. Poll carries
 * counters to the requests and cancels to the transfers, and starts what waited for a network.
 * Worker jobs get copies of the paths and shared pointers to results and counters, so they do not
 * touch the transfer list.
 */
#include "Engine/Services/Net/PackStore.h"

#include "Engine/Core/Jobs.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Core/Systems.h"
#include "Engine/Services/Bundles/ZipArchive.h"
#include "Engine/Services/Files/Files.h"
#include "Engine/Services/Files/Folders.h"
#include "Engine/Services/Files/Settings.h"
#include "Engine/Services/Net/FileCommit.h"
#include "Engine/Services/Net/Http.h"
#include "Engine/Services/Platform/EntryName.h"
#include "Engine/Services/Platform/Reachability.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdio>

namespace Engine {
namespace {

namespace fs = std::filesystem;

fs::path PacksFolder() { return Folders::Data() / "Packs"; }

// The same name serves at the source and in the data folder: "forest" is "forest.zip" in both.
std::string ArchiveName(const std::string& pack) { return pack + ".zip"; }

/// Where packs come from: nowhere, a folder, or a web address.
struct PackSource {
    // At most one of the two is set; with both empty there is no source.
    fs::path folder;
    std::string url;

    static PackSource FromSettings() {
        const std::string text = Settings::Text("packSource");
        if (text.empty()) return {};
        // The closing slash lets callers append the archive name directly: an address ending in
        // "packs" becomes "packs/", then "packs/forest.zip".
        if (Http::IsWebUrl(text)) return {.url = text.ends_with('/') ? text : text + '/'};
        return {.folder = Settings::Folder("packSource", "")};
    }

    bool IsSet() const { return !folder.empty() || !url.empty(); }
};

/// The state of one transfer that worker threads may touch: counters and the wish to stop.
struct CopyProgress {
    // The worker writes the two counters and Poll reads them; `stop` goes the other way.
    std::atomic<uint64_t> copied = 0;
    std::atomic<uint64_t> total = 0;
    std::atomic<bool> stop = false;
};

/// Copies a pack's archive beside its place in the data folder, in pieces so that a cancel stops it.
PackError CopyArchive(const fs::path& from, const fs::path& to, CopyProgress& progress) {
    std::error_code error;
    // Measured before anything is created, so a missing archive ends as NotFound without leaving a
    // file behind.
    const uintmax_t size = fs::file_size(from, error);
    if (error) return PackError::NotFound;
    progress.total = size;
    std::FILE* input = std::fopen(from.c_str(), "rb");
    if (!input) return PackError::NotFound;
    // A failure here needs no check of its own: the open that follows fails too and reports Disk.
    fs::create_directories(to.parent_path(), error);
    std::FILE* output = std::fopen(to.c_str(), "wb");
    if (!output) {
        std::fclose(input);
        return PackError::Disk;
    }
    PackError result = PackError::None;
    std::vector<char> buffer(256 * 1024);
    // A file of 600 KiB goes in pieces of 256, 256 and 88 KiB, and a fourth read of 0 bytes ends
    // the loop.
    while (result == PackError::None) {
        // A stop does not break off at once: the piece at hand is still written, then the loop
        // condition ends the copy. Seen on the pass that reads nothing more, it still makes the
        // result Canceled.
        if (progress.stop) result = PackError::Canceled;
        const size_t read = std::fread(buffer.data(), 1, buffer.size(), input);
        if (read == 0) break;
        if (std::fwrite(buffer.data(), 1, read, output) != read) result = PackError::Disk;
        progress.copied += read;
    }
    // A read of 0 bytes means the end of the file or a read error; only ferror tells them apart,
    // and without it a shortened copy would pass as whole.
    if (result == PackError::None && std::ferror(input)) result = PackError::NotFound;
    // Seal works on the open file, so it comes before fclose, and only for a copy that has gone
    // well so far.
    if (result == PackError::None && !FileCommit::Seal(output)) result = PackError::Disk;
    std::fclose(input);
    std::fclose(output);
    return result;
}

/// Checks the archive that has arrived and puts it in its place; removes it otherwise.
PackError Install(const fs::path& incoming, const fs::path& installed) {
    std::string reason;
    // The archive is opened only to see whether it can be. This happens before the rename, because
    // InstalledFile takes the mere presence of the final name as proof of an installed pack.
    PackError result = ZipArchive::Open(incoming, {}, &reason) ? PackError::None : PackError::Damaged;
    if (result == PackError::None && !Files::Rename(incoming, installed)) result = PackError::Disk;
    if (result != PackError::None) {
        std::error_code ignored;
        fs::remove(incoming, ignored);
    }
    return result;
}

// Only 404 and 410 say that the pack is not there; another failure, such as a 500, counts as
// Network.
PackError ErrorOf(const HttpRequest& download) {
    if (download.Status() == 404 || download.Status() == 410) return PackError::NotFound;
    return PackError::Network;
}

/// Answers reach the delivery of the run that asked, if it is still there: a dialog may outlive it.
void AnswerAsked(const std::shared_ptr<MobileDataConfirmation>& question, bool allowed);

} // namespace

/// Brings packs in and keeps the requests under way, one per pack.
class PackDelivery {
public:
    /// What a transfer cut off by a crash left behind is removed before anything else.
    PackDelivery() {
        std::error_code error;
        // With the error code passed, a "Packs" folder that does not exist yet gives an empty loop
        // instead of an exception.
        for (const auto& entry : fs::directory_iterator(PacksFolder(), error)) {
            const std::string name = entry.path().filename().string();
            // An installed archive cannot match: entry names do not begin with '.', and archives
            // end in ".zip".
            if (name.starts_with('.') && name.ends_with(".part")) fs::remove(entry.path(), error);
        }
    }

    std::shared_ptr<PackRequest> Retrieve(const std::string& pack) {
        // Comes first so that a second request joins the running transfer rather than writing to
        // the same pack twice.
        if (auto running = Find(pack)) return running;
        auto request = std::make_shared<PackRequest>();
        request->pack_ = pack;
        if (!IsEntryName(pack)) {
            // Even an outcome known now is delivered by a later job, so the caller has the request
            // in hand and can add to OnCompleted before it ends.
            EndLater(request, PackError::InvalidName);
            return request;
        }
        if (Packs::IsDownloaded(pack)) {
            EndLater(request, PackError::None);
            return request;
        }
        const PackSource source = PackSource::FromSettings();
        if (!source.IsSet()) {
            EndLater(request, PackError::NotFound);
            return request;
        }
        // The reference holds only until transfers_ changes again, so the jobs started below
        // capture copies of its fields.
        Transfer& transfer = transfers_.emplace_back();
        transfer.request = request;
        transfer.installed = PacksFolder() / ArchiveName(pack);
        transfer.incoming = FileCommit::TemporaryFor(transfer.installed);
        request->status_ = PackStatus::Downloading;
        if (source.url.empty()) {
            StartCopy(transfer, source.folder / ArchiveName(pack));
        } else if (MayDownloadNow()) {
            StartDownload(transfer, source.url + ArchiveName(pack));
        } else {
            // Kept for StartWaitingTransfers, so the request goes to the source that was set when
            // it was made.
            transfer.url = source.url + ArchiveName(pack);
            request->status_ = PackStatus::WaitingForWifi;
        }
        return request;
    }

    std::shared_ptr<PackSizeQuery> DownloadSize(const std::string& pack) {
        auto query = std::make_shared<PackSizeQuery>();
        const PackSource source = PackSource::FromSettings();
        // The lambda holds the query, which therefore lives until its answer even if the caller
        // lets go of it.
        const auto answer = [query](uint64_t bytes, PackError error) {
            query->bytes_ = bytes;
            query->errorCode_ = error;
            if (error == PackError::None) {
                query->Succeed();
            } else {
                query->Fail("The size of the pack is not known");
            }
        };
        if (!IsEntryName(pack)) {
            Jobs::Later([answer] { answer(0, PackError::InvalidName); });
        } else if (Packs::IsDownloaded(pack)) {
            Jobs::Later([answer] { answer(0, PackError::None); });
        } else if (!source.url.empty()) {
            Http::Head(source.url + ArchiveName(pack), [answer](const HttpRequest& head) {
                if (head.Succeeded() && head.ExpectedBytes()) return answer(*head.ExpectedBytes(), PackError::None);
                // An answer without a length is no use here and counts as Network, though the
                // server did reply.
                answer(0, head.Succeeded() ? PackError::Network : ErrorOf(head));
            });
        } else if (!source.folder.empty()) {
            std::error_code error;
            const uintmax_t size = fs::file_size(source.folder / ArchiveName(pack), error);
            // On error file_size returns the largest possible number, so 0 is passed in its place.
            Jobs::Later(
                [answer, size, error] { answer(error ? 0 : size, error ? PackError::NotFound : PackError::None); });
        } else {
            Jobs::Later([answer] { answer(0, PackError::NotFound); });
        }
        return query;
    }

    std::shared_ptr<PackBatch> RetrieveBatch(const std::vector<std::string>& packs) {
        auto batch = std::make_shared<PackBatch>();
        // Added to each request, it does nothing until the last one is done. The weak pointer
        // keeps the requests from holding a batch that nobody wants any more.
        const auto finishWhenAllDone = [weak = std::weak_ptr(batch)] {
            const std::shared_ptr<PackBatch> batch = weak.lock();
            if (!batch || !std::ranges::all_of(batch->Requests(), &PackRequest::IsDone)) return;
            if (std::ranges::all_of(batch->Requests(), &PackRequest::Succeeded)) {
                batch->Succeed();
            } else {
                batch->Fail("Not every pack could be brought in");
            }
        };
        for (const std::string& pack : packs) batch->requests_.push_back(Retrieve(pack));
        for (const auto& request : batch->requests_) request->OnCompleted.Add(finishWhenAllDone);
        // No request would ever call the handler of an empty batch; called once by hand, it finds
        // nothing undone and succeeds.
        if (packs.empty()) Jobs::Later(finishWhenAllDone);
        return batch;
    }

    bool IsMobileDataAllowed() const { return mobileDataAllowed_; }

    void SetMobileDataAsker(MobileDataAsker asker) { asker_ = std::move(asker); }

    std::shared_ptr<MobileDataConfirmation> ConfirmMobileData() {
        if (question_) return question_;
        question_ = std::make_shared<MobileDataConfirmation>();
        // One call covers both cases: already allowed gives a "yes", no asker gives a "no".
        if (mobileDataAllowed_ || !asker_) {
            AnswerLater(mobileDataAllowed_);
            return question_;
        }
        // The answer waits for the next frame even when the asker gives it at once.
        asker_([question = std::weak_ptr(question_)](bool allowed) { AnswerAsked(question.lock(), allowed); });
        return question_;
    }

    void Answer(const std::shared_ptr<MobileDataConfirmation>& question, bool allowed) {
        // Compares with the open question, so an answer to one that has closed or gone is dropped.
        if (question && question == question_) AnswerLater(allowed);
    }

    /// Passes progress and cancels on, and starts what waited for a network it may use, once a frame.
    void Poll() {
        // Without this, a question whose asker has gone would stay open, and ConfirmMobileData
        // would go on handing it out.
        if (question_ && !question_->IsDone() && !answering_ && !asker_) AnswerLater(false);
        // Goes before the loop: requests canceled while waiting are removed, and downloads started
        // now already report their counters below.
        StartWaitingTransfers();
        for (Transfer& transfer : transfers_) {
            PackRequest& request = *transfer.request;
            if (request.cancelRequested_) {
                transfer.copy->stop = true;
                if (transfer.download) transfer.download->Cancel();
            }
            if (transfer.download) {
                request.downloaded_ = transfer.download->ReceivedBytes();
                request.total_ = transfer.download->ExpectedBytes().value_or(0);
            } else {
                request.downloaded_ = transfer.copy->copied;
                request.total_ = transfer.copy->total;
            }
            // A total of 0 means unknown and would divide by zero. With 1 MiB of 4 MiB here,
            // progress is 0.25.
            if (request.total_ > 0) {
                request.SetProgress(
                    static_cast<float>(static_cast<double>(request.downloaded_) / static_cast<double>(request.total_)));
            }
        }
    }

private:
    struct Transfer {
        std::shared_ptr<PackRequest> request;
        fs::path installed;
        fs::path incoming;
        /// Where a transfer that waits for Wi-Fi will download from.
        std::string url;
        // Null for a folder copy and while waiting; Poll then reads the counters of `copy`, which
        // stay 0 for a waiting transfer.
        std::shared_ptr<HttpRequest> download;
        // Shared with the copy job, so the counters stay put when the vector moves or erases its
        // transfers.
        std::shared_ptr<CopyProgress> copy = std::make_shared<CopyProgress>();
    };

    /// A carrier's network may cost the player money, so it is used only once they allow it.
    bool MayDownloadNow() const {
        return mobileDataAllowed_ || Network::CurrentReachability() != Reachability::Carrier;
    }

    void StartWaitingTransfers() {
        const auto waiting = [](const Transfer& transfer) {
            return transfer.request->Status() == PackStatus::WaitingForWifi;
        };
        if (std::ranges::none_of(transfers_, waiting)) return;
        // End erases from transfers_, which would upset the loop over it, so canceled requests are
        // gathered first and ended afterwards.
        std::vector<std::shared_ptr<PackRequest>> canceled;
        const bool mayStart = MayDownloadNow();
        for (Transfer& transfer : transfers_) {
            if (!waiting(transfer)) continue;
            // No download exists yet that could be told to stop, so the request is ended from
            // here; testing this first keeps a canceled one from starting.
            if (transfer.request->cancelRequested_) {
                canceled.push_back(transfer.request);
            } else if (mayStart) {
                transfer.request->status_ = PackStatus::Downloading;
                StartDownload(transfer, transfer.url);
            }
        }
        for (const auto& request : canceled) End(request, PackError::Canceled);
    }

    /// Only the first answer to a question counts.
    void AnswerLater(bool allowed) {
        if (answering_) return;
        answering_ = true;
        Jobs::Later([this, allowed] {
            // The question is closed before Succeed runs its handlers, so a handler that asks
            // again opens a new one.
            const std::shared_ptr<MobileDataConfirmation> question = std::exchange(question_, nullptr);
            answering_ = false;
            // A "no" never takes back an earlier "yes".
            if (allowed) mobileDataAllowed_ = true;
            question->allowed_ = mobileDataAllowed_;
            question->Succeed();
        });
    }

    std::shared_ptr<PackRequest> Find(const std::string& pack) const {
        const auto found =
            std::ranges::find(transfers_, pack, [](const Transfer& transfer) { return transfer.request->Pack(); });
        return found == transfers_.end() ? nullptr : found->request;
    }

    void StartCopy(Transfer& transfer, const fs::path& from) {
        // The job writes the result and the completion reads it afterwards, so the shared value
        // needs no lock.
        auto result = std::make_shared<PackError>(PackError::None);
        Jobs::Run(
            [from, incoming = transfer.incoming, installed = transfer.installed, copy = transfer.copy, result] {
                *result = CopyArchive(from, incoming, *copy);
                if (*result == PackError::None) {
                    *result = Install(incoming, installed);
                } else {
                    std::error_code ignored;
                    fs::remove(incoming, ignored);
                }
            },
            [this, request = transfer.request, result] { End(request, *result); });
    }

    void StartDownload(Transfer& transfer, std::string url) {
        transfer.download = Http::Download(
            std::move(url), transfer.incoming,
            [this, request = transfer.request, incoming = transfer.incoming,
             installed = transfer.installed](const HttpRequest& download) {
                if (!download.Succeeded()) {
                    return End(request, request->cancelRequested_ ? PackError::Canceled : ErrorOf(download));
                }
                auto result = std::make_shared<PackError>(PackError::None);
                // The check reads the archive from disk, so it runs as a job and not in the
                // download's callback.
                Jobs::Run([incoming, installed, result] { *result = Install(incoming, installed); },
                          [this, request, result] { End(request, *result); });
            });
    }

    static void EndLater(const std::shared_ptr<PackRequest>& request, PackError error) {
        Jobs::Later([request, error] { Finish(*request, error); });
    }

    void End(const std::shared_ptr<PackRequest>& request, PackError error) {
        // Erased before Finish, so a completion handler that calls Retrieve again starts afresh
        // instead of finding the ended request. Callers pass a pointer of their own, not the one
        // inside the Transfer erased here.
        std::erase_if(transfers_, [&](const Transfer& transfer) { return transfer.request == request; });
        if (error != PackError::None) Log::Warning(fmt::format("The pack {} did not arrive", request->Pack()));
        Finish(*request, error);
    }

    static void Finish(PackRequest& request, PackError error) {
        // After a cancel, whatever error came of it is reported as Canceled. A pack that got into
        // place before the cancel took hold stays Available.
        if (request.cancelRequested_ && error != PackError::None) error = PackError::Canceled;
        request.errorCode_ = error;
        if (error == PackError::None) {
            request.status_ = PackStatus::Available;
            // Poll copies the counters once a frame and may lag behind the end. Status and
            // counters are set before Succeed, so handlers see the final values.
            request.downloaded_ = request.total_;
            request.Succeed();
            return;
        }
        request.status_ = error == PackError::Canceled ? PackStatus::Canceled : PackStatus::Failed;
        request.Fail(error == PackError::Canceled ? "Canceled" : "The pack could not be brought in");
    }

    // Holds what is copying, downloading, being checked or waiting, at most one per pack; requests
    // ended through EndLater never enter it.
    std::vector<Transfer> transfers_;
    MobileDataAsker asker_;
    // Null while no question is open.
    std::shared_ptr<MobileDataConfirmation> question_;
    // True from the first answer until the job that closes the question has run.
    bool answering_ = false;
    bool mobileDataAllowed_ = false;
};

namespace {

RunStatic<PackDelivery> delivery;

void PollPacks() {
    // IfCreated keeps the frame step from creating the delivery in a run that has not used packs.
    if (PackDelivery* running = delivery.IfCreated()) running->Poll();
}

ENGINE_SYSTEM(SystemStep::Input, 730, &PollPacks);

void AnswerAsked(const std::shared_ptr<MobileDataConfirmation>& question, bool allowed) {
    if (PackDelivery* running = delivery.IfCreated()) running->Answer(question, allowed);
}

} // namespace

// Looked up at each call, so the file is empty before the pack arrives and again after
// Packs::Remove.
PackLocation PackRequest::Location() const { return {Packs::InstalledFile(pack_), 0}; }

void PackRequest::Cancel() {
    // Only leaves a note that the next Poll acts on. Retrieve shares running requests, so this
    // cancels for everyone who holds this one.
    if (!IsDone()) cancelRequested_ = true;
}

namespace Packs {

bool IsDownloaded(const std::string& pack) { return !InstalledFile(pack).empty(); }

fs::path InstalledFile(const std::string& pack) {
    static_cast<void>(*delivery); // The first look clears what a crash left.
    const std::optional<fs::path> file = EntryPath(PacksFolder(), ArchiveName(pack));
    // A refused name gives the same empty path as an absent pack, so IsDownloaded and Remove treat
    // the two alike.
    return file && IsEntryName(pack) && Files::Exists(*file) ? *file : fs::path();
}

std::shared_ptr<PackSizeQuery> DownloadSize(const std::string& pack) { return delivery->DownloadSize(pack); }

std::shared_ptr<PackRequest> Retrieve(const std::string& pack) { return delivery->Retrieve(pack); }

std::shared_ptr<PackBatch> RetrieveBatch(const std::vector<std::string>& packs) {
    return delivery->RetrieveBatch(packs);
}

bool IsMobileDataAllowed() { return delivery->IsMobileDataAllowed(); }

void SetMobileDataAsker(MobileDataAsker asker) { delivery->SetMobileDataAsker(std::move(asker)); }

std::shared_ptr<MobileDataConfirmation> ConfirmMobileData() { return delivery->ConfirmMobileData(); }

// False both when the pack is not there and when deleting fails; only the second is logged.
bool Remove(const std::string& pack) {
    const fs::path file = InstalledFile(pack);
    if (file.empty()) return false;
    const FileResult removed = Files::Delete(file);
    if (!removed) Log::Warning(removed.Message());
    return removed.Succeeded();
}

} // namespace Packs
} // namespace Engine
