/*
 * Stores each user report as a folder holding a JSON description, the screenshots and the
 * attachments. CreateReport fills in facts about the device, the caller adds the rest, and Send
 * moves the report into a job that writes it. The caller gets an AsyncOperation, which the job's
 * second function completes from the FileResult left in a shared holder. The job captures a copy
 * of the path and not the service.
 */
#include "Engine/Core/Jobs.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Core/Time.h"
#include "Engine/Services/Data/Device.h"
#include "Engine/Services/Files/Files.h"
#include "Engine/Services/Files/Settings.h"
#include "Engine/Services/Platform/EntryName.h"
#include "Engine/Services/Platform/ReportService.h"
#include "Engine/Services/Platform/ServiceSlot.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The dimensions become an object nested in the report, with one text per name, next to the three
// fixed texts.
std::string Describe(const UserReport& report) {
    Json::Members dimensions;
    for (const auto& [name, value] : report.dimensions) dimensions.push_back({name, Json(value)});
    Json::Members members;
    members.push_back({"email", Json(report.email)});
    members.push_back({"summary", Json(report.summary)});
    members.push_back({"description", Json(report.description)});
    members.push_back({"dimensions", Json(std::move(dimensions))});
    return Json(std::move(members)).Write(2) + "\n";
}

/// Writes every part of the report; the first failure ends it.
FileResult File(const fs::path& folder, const UserReport& report) {
    if (FileResult written = Files::WriteDurably(folder / "report.json", Describe(report)); !written) return written;
    for (size_t i = 0; i < report.screenshots.size(); ++i) {
        // Numbered from 1: the first screenshot, at index 0, becomes "screenshot-1.png".
        const fs::path file = folder / fmt::format("screenshot-{}.png", i + 1);
        if (FileResult written = Files::WriteDurably(file, report.screenshots[i]); !written) return written;
    }
    for (size_t i = 0; i < report.attachments.size(); ++i) {
        const ReportAttachment& attachment = report.attachments[i];
        // The attachment keeps its own name if EntryPath accepts it. Otherwise it is named by its
        // place, so that it is still stored: the third becomes "attachment-3".
        const fs::path file =
            EntryPath(folder, attachment.fileName).value_or(folder / fmt::format("attachment-{}", i + 1));
        if (FileResult written = Files::WriteDurably(file, attachment.data); !written) return written;
    }
    return FileResult::Success();
}

/// Files each report in a folder of its own under the folder named by the setting "reportsFolder" ("Reports" in the
/// data folder by default), where whoever looks after the game can read it.
class LocalReportService final : public ReportService {
public:
    LocalReportService() : folder_(Settings::Folder("reportsFolder", "Reports")) {}

    UserReport CreateReport() override {
        UserReport report;
        report.dimensions["Platform"] = Device::PlatformName();
        report.dimensions["System"] = Device::SystemName();
        report.dimensions["Model"] = Device::Model();
        report.dimensions["Device"] = Device::Id();
        return report;
    }

    std::shared_ptr<AsyncOperation> Send(UserReport report) override {
        auto operation = std::make_shared<AsyncOperation>();
        // The name has 24 characters: 15 for the UTC date and time, a dash, and 8 from a new GUID.
        // Names thus sort by time, and two reports in the same second still get different folders.
        // Without rounding down to whole seconds, the format would add a fraction to them.
        const std::string name =
            fmt::format("{:%Y%m%d-%H%M%S}-{}", std::chrono::floor<std::chrono::seconds>(Time::UtcNow()),
                        Device::NewGuid().substr(0, 8));
        auto result = std::make_shared<std::optional<FileResult>>();
        Jobs::Run([folder = folder_ / name, report = std::move(report), result] { *result = File(folder, report); },
                  [operation, result] {
                      // The first star reaches the optional that the worker has filled by now, the
                      // second its FileResult, which is then tested for success.
                      if (**result) {
                          operation->Succeed();
                      } else {
                          operation->Fail((*result)->Message());
                      }
                  });
        // Shared with the job, so it is completed even if the caller lets go of it.
        return operation;
    }

    int MostScreenshots() const override { return 10; }

private:
    // Fixed when the service is made; each Send adds a folder below it.
    fs::path folder_;
};

ServiceSlot<ReportService, LocalReportService> reports;

} // namespace

namespace Services {

ReportService& Reports() { return reports.Get(); }

void SetReports(std::unique_ptr<ReportService> service) { reports.Set(std::move(service)); }

} // namespace Services
} // namespace Engine
