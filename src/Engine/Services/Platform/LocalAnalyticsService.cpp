#include "Engine/Core/Jobs.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Core/Time.h"
#include "Engine/Services/Data/Device.h"
#include "Engine/Services/Files/Files.h"
#include "Engine/Services/Files/Settings.h"
#include "Engine/Services/Platform/AnalyticsService.h"
#include "Engine/Services/Platform/ServiceSlot.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <cstdio>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Past this size the event file starts again, keeping one older file, so that it never fills the disk.
constexpr uintmax_t kMostFileBytes = 4 << 20;

Json ToJson(const AnalyticsValue& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

/// The installation's id: made on first start, then read back.
std::string LoadOrMakeUserId(const fs::path& file) {
    if (const std::optional<std::string> kept = Files::Read(file); kept && !kept->empty()) return *kept;
    std::string id = Device::NewGuid();
    if (const FileResult written = Files::WriteDurably(file, id); !written) Log::Warning(written.Message());
    return id;
}

/// An analytics service that keeps its events in the data folder, one JSON object a line, in "events.jsonl" of the
/// folder named by the setting "analyticsFolder" ("Analytics" by default). Starting reads or makes the installation's
/// id on a worker thread, as a remote service takes a while to start.
class LocalAnalyticsService final : public AnalyticsService {
public:
    LocalAnalyticsService() : folder_(Settings::Folder("analyticsFolder", "Analytics")) {}

    void Start(Callback<bool> started) override {
        if (IsStarted()) return Jobs::Later([started] { started(true); });
        auto id = std::make_shared<std::string>();
        Jobs::Run([file = folder_ / "user-id", id] { *id = LoadOrMakeUserId(file); },
                  [userId = userId_, id, started] {
                      *userId = *id;
                      Log::Info("Analytics started");
                      started(true);
                  });
    }

    bool IsStarted() const override { return !userId_->empty(); }

    bool LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        if (!IsStarted() || name.empty()) return false;
        Json::Members values;
        for (const auto& [key, value] : parameters) values.push_back({key, ToJson(value)});
        Json line(Json::Members{});
        line.Add("time", fmt::format("{:%FT%TZ}", std::chrono::floor<std::chrono::seconds>(Time::UtcNow())));
        line.Add("user", *userId_);
        if (!pushToken_.empty()) line.Add("push", pushToken_);
        line.Add("event", name);
        line.Add("parameters", Json(std::move(values)));
        return Append(line.Write() + "\n");
    }

    std::string UserId() const override { return *userId_; }

    void SetPushToken(std::string token) override { pushToken_ = std::move(token); }

private:
    bool Append(const std::string& line) {
        const fs::path file = folder_ / "events.jsonl";
        std::error_code error;
        if (fs::is_regular_file(file, error) && fs::file_size(file, error) > kMostFileBytes && !error)
            fs::rename(file, folder_ / "events.old.jsonl", error);
        return Files::Append(file, line).Succeeded();
    }

    fs::path folder_;
    /// Shared with a start on its way, which may end after the service is replaced.
    std::shared_ptr<std::string> userId_ = std::make_shared<std::string>();
    std::string pushToken_;
};

ServiceSlot<AnalyticsService, LocalAnalyticsService> analytics;

} // namespace

namespace Services {

AnalyticsService& Analytics() { return analytics.Get(); }

void SetAnalytics(std::unique_ptr<AnalyticsService> service) { analytics.Set(std::move(service)); }

} // namespace Services
} // namespace Engine
