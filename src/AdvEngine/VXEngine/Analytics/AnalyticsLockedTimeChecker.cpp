/*
 * Times content-pack downloads while progress is locked, samples their speed, then raises one
 * AdvEvent_LockGameTime event and destroys its own object. OnCreate restores the stored status;
 * OnFirstFrame either ends at once, when every queued pack is loaded, or subscribes to the
 * AdditionalContent handlers, which from then on fill the status. Save writes that status when
 * focus is lost and on quitting, so that a later run can go on with it. Starts, ends and the set
 * of packs in progress are all keyed by pack name and have to be changed together.
 */
#include "AdvEngine/VXEngine/Analytics/AnalyticsLockedTimeChecker.h"

#include "AdvEngine/VXEngine/Analytics/AnalyticInPoint.h"
#include "AdvEngine/VXEngine/Analytics/AnalyticsTimeChecker.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/ContentPacks/AdditionalContent.h"
#include "AdvEngine/VXEngine/ContentPacks/AddressableContentPackage.h"
#include "Engine/Core/Json.h"
#include "Engine/Services/Files/Preferences.h"
#include "Engine/Services/Platform/Reachability.h"

ENGINE_TYPE(OtherAnalyticsSystem::AnalyticsLockedTimeChecker, Engine::Component);

namespace OtherAnalyticsSystem {
namespace {

using namespace Engine;
using VX::AdditionalContent;
using VX::AddressableContentPackage;

float Now() { return static_cast<float>(Time::Now()); }

// A null pack yields an empty name, so the handlers can look it up without testing the reference
// first.
std::string PackName(const Ref<AddressableContentPackage>& pack) { return pack ? pack->AddressablePackName : ""; }

// An empty queue counts as downloaded, as all_of holds for an empty range; OnFirstFrame then
// removes the checker straight away.
bool AllPacksDownloaded() {
    return std::ranges::all_of(AdditionalContent::LoadPacksQueue(), [](const Ref<AddressableContentPackage>& pack) {
        return AdditionalContent::GetPackageLoadingState(pack) == VX::LoadContentState::Loaded;
    });
}

Json TimesToJson(const std::map<std::string, float>& times) {
    Json members(Json::Members{});
    for (const auto& [pack, time] : times) members.Add(pack, Json(time));
    return members;
}

// Lenient on purpose of restoring what it can: an absent or non-object value gives an empty map,
// and a member that is not a number is left out while the others are kept.
std::map<std::string, float> TimesFromJson(const Json* json) {
    std::map<std::string, float> times;
    if (!json || !json->IsObject()) return times;
    for (const Json::Member& member : json->AsObject()) {
        if (member.value.IsNumber()) times[member.name] = member.value.AsFloat();
    }
    return times;
}

// Reads the member names that Save writes, so the two have to be changed together. Without a
// stored record, or with one that is not an object, the status keeps its defaults.
AnalyticsLocketTimeCheckerStatus ReadStatus() {
    AnalyticsLocketTimeCheckerStatus status;
    if (!Preferences::Has(AnalyticsLockedTimeChecker::PrefsKey)) return status;
    try {
        const Json record = Json::Parse(Preferences::GetText(AnalyticsLockedTimeChecker::PrefsKey));
        if (!record.IsObject()) return status;
        status.AddressablesLoadTimeStart = TimesFromJson(record.Find("AddressablesLoadTimeStart"));
        status.AddressablesLoadTimeEnd = TimesFromJson(record.Find("AddressablesLoadTimeEnd"));
        if (const Json* loading = record.Find("CurrentAddressablesLoading"); loading && loading->IsArray()) {
            for (const Json& pack : loading->AsArray()) {
                if (pack.IsString()) status.CurrentAddressablesLoading.insert(pack.AsString());
            }
        }
        status.MobileDataMedium = record.Get("MobileDataMedium", 0.0f);
        status.WiFiDataMedium = record.Get("WiFiDataMedium", 0.0f);
    } catch (const JsonError&) {
        Log::Warning(std::string(AnalyticsLockedTimeChecker::PrefsKey) +
                     " cannot be read; the measurement starts afresh");
        // Returns a fresh status instead of the local one, which may already be partly filled when
        // the error is thrown.
        return {};
    }
    return status;
}

/// The running average with a new sample, as the first sample counts against a start of 1.
void Average(float& medium, float speed) {
    // 0 stands for "no sample yet", so it is replaced before the average is formed.
    if (medium == 0) medium = 1;
    // The old average weighs five times the new sample. A first sample of 7 gives (7 + 5 * 1) / 6
    // = 2, and another 7 gives (7 + 10) / 6, about 2.83. The lower bound matters when progress
    // falls back and the speed comes out negative.
    medium = std::clamp((speed + 5 * medium) / 6, 0.0f, AnalyticsLockedTimeChecker::MaxMedium);
}

} // namespace

void AnalyticsLockedTimeChecker::OnCreate() {
    KeepCheckerAcrossLoads(*this, "AnalyticsLockedTimeChecker");
    _status = ReadStatus();
}

void AnalyticsLockedTimeChecker::OnFirstFrame() {
    if (const Ref<VX::GameManager> game = VX::GameManager::Instance()) Owner().SetParent(&game->Owner());
    // Leaves before subscribing, so _subscribed stays false and OnDestroy has nothing to undo.
    if (AllPacksDownloaded()) {
        Destroy(&Owner());
        return;
    }
    _subscribed = true;
    AdditionalContent::OnStartLoadHandler.Add(this, &AnalyticsLockedTimeChecker::OnDownloadStarted);
    AdditionalContent::OnLoadProgressHandler.Add(this, &AnalyticsLockedTimeChecker::OnDownloadProgress);
    AdditionalContent::OnEndLoadHandler.Add(this, &AnalyticsLockedTimeChecker::OnDownloadEnded);
    // A measurement cut by the end of a run goes on from the time it had counted.
    const float now = Now();
    for (const std::string& pack : _status.CurrentAddressablesLoading) {
        const auto start = _status.AddressablesLoadTimeStart.find(pack);
        const auto end = _status.AddressablesLoadTimeEnd.find(pack);
        // Both times are needed to know how much had been counted; a pack that lacks one is left
        // as it is.
        if (start == _status.AddressablesLoadTimeStart.end() || end == _status.AddressablesLoadTimeEnd.end()) continue;
        // Moves the start back by the time already counted. With start 10, end 25 and now 3, the
        // start becomes -12; an end at 8 then gives 20 seconds, the earlier 15 plus 5 new ones.
        start->second = now - (end->second - start->second);
        // The old end has to go, as OnDownloadEnded does not overwrite an end that is present.
        _status.AddressablesLoadTimeEnd.erase(end);
    }
    _previousTime = now;
}

// The first start of a pack stands, and none is taken while progress is not locked. Because
// progress reports call this too, a download that began unlocked is measured from its first report
// after the lock sets in.
void AnalyticsLockedTimeChecker::RegisterStart(const std::string& pack) {
    if (_status.AddressablesLoadTimeStart.contains(pack) || !AdditionalContent::IsProgressLocked()) return;
    _status.AddressablesLoadTimeStart[pack] = Now();
    _status.CurrentAddressablesLoading.insert(pack);
}

void AnalyticsLockedTimeChecker::OnDownloadStarted(Ref<AddressableContentPackage> pack) {
    RegisterStart(PackName(pack));
    _previousProgress = 0;
}

void AnalyticsLockedTimeChecker::OnDownloadProgress(Ref<AddressableContentPackage> pack, float progress) {
    RegisterStart(PackName(pack));
    const float now = Now();
    // Progress is taken as a share of the pack, so the gain times the pack's size is the amount
    // received since the last report.
    const float gained = progress - _previousProgress;
    // Two reports within one frame tell nothing of the speed.
    if (gained != 0 && now > _previousTime) {
        const float megabytes = AdditionalContent::GetContentSizeByPartType(pack) / 1024;
        // A gain of 0.1 on a size of 51200 is 0.1 * 50 = 5 megabytes; over 2 seconds that makes a
        // speed of 2.5.
        const float speed = gained * megabytes / (now - _previousTime);
        switch (Network::CurrentReachability()) {
        case Reachability::LocalNetwork: Average(_status.WiFiDataMedium, speed); break;
        case Reachability::Carrier: Average(_status.MobileDataMedium, speed); break;
        // Without a known connection the sample belongs to neither average and is dropped.
        case Reachability::None: break;
        }
    }
    _previousProgress = progress;
    _previousTime = now;
}

void AnalyticsLockedTimeChecker::OnDownloadEnded(bool success, Ref<AddressableContentPackage> pack,
                                                 std::string /*result*/) {
    const std::string name = PackName(pack);
    // A failed download forgets its start, so a later attempt is timed from its own beginning and
    // the failed one adds nothing to the total.
    if (!success) {
        _status.CurrentAddressablesLoading.erase(name);
        _status.AddressablesLoadTimeStart.erase(name);
        return;
    }
    // A pack that was not being measured gets no end time, and an end already recorded is kept.
    if (_status.AddressablesLoadTimeStart.contains(name) && !_status.AddressablesLoadTimeEnd.contains(name)) {
        _status.AddressablesLoadTimeEnd[name] = Now();
        _status.CurrentAddressablesLoading.erase(name);
    }
    // The report waits for the last pack; until then each successful end just adds to the status.
    if (!AllPacksDownloaded()) return;
    float total = 0;
    // Sums each pack's own span, so packs loading side by side both count in full: 10 to 30 and 20
    // to 50 give 20 + 30 = 50.
    for (const auto& [measured, start] : _status.AddressablesLoadTimeStart) {
        const auto end = _status.AddressablesLoadTimeEnd.find(measured);
        if (end != _status.AddressablesLoadTimeEnd.end()) total += end->second - start;
    }
    // The order total, WiFi, mobile is what OtherAnalyticsEvent_LockGameTime expects, since it
    // assigns its keys by position.
    AnalyticInPoint::OutsideEvent(OtherAnalyticsEventType::AdvEvent_LockGameTime,
                                  {static_cast<double>(total), static_cast<double>(_status.WiFiDataMedium),
                                   static_cast<double>(_status.MobileDataMedium)});
    Destroy(&Owner());
}

// Mobile systems may end a background process without a quit call, so the status is stored as soon
// as focus goes.
void AnalyticsLockedTimeChecker::OnFocus(bool focused) {
    if (!focused) Save();
}

void AnalyticsLockedTimeChecker::OnQuit() { Save(); }

void AnalyticsLockedTimeChecker::OnDestroy() {
    // The exchange makes the clean-up run at most once, and skips it when OnFirstFrame ended
    // before subscribing.
    if (!std::exchange(_subscribed, false)) return;
    AdditionalContent::OnStartLoadHandler.Remove(this, &AnalyticsLockedTimeChecker::OnDownloadStarted);
    AdditionalContent::OnLoadProgressHandler.Remove(this, &AnalyticsLockedTimeChecker::OnDownloadProgress);
    AdditionalContent::OnEndLoadHandler.Remove(this, &AnalyticsLockedTimeChecker::OnDownloadEnded);
    const float now = Now();
    // Closes the packs still in progress at this moment; try_emplace leaves an end that is already
    // there untouched.
    for (const std::string& pack : _status.CurrentAddressablesLoading)
        _status.AddressablesLoadTimeEnd.try_emplace(pack, now);
}

// Stores the whole status as one JSON object; the set of packs becomes an array of names, which
// ReadStatus turns back into a set.
void AnalyticsLockedTimeChecker::Save() const {
    Json record(Json::Members{});
    record.Add("AddressablesLoadTimeStart", TimesToJson(_status.AddressablesLoadTimeStart));
    record.Add("AddressablesLoadTimeEnd", TimesToJson(_status.AddressablesLoadTimeEnd));
    Json loading(Json::Array{});
    for (const std::string& pack : _status.CurrentAddressablesLoading) loading.Add(Json(pack));
    record.Add("CurrentAddressablesLoading", std::move(loading));
    record.Add("MobileDataMedium", Json(_status.MobileDataMedium));
    record.Add("WiFiDataMedium", Json(_status.WiFiDataMedium));
    Preferences::SetText(PrefsKey, record.Write());
}

} // namespace OtherAnalyticsSystem
