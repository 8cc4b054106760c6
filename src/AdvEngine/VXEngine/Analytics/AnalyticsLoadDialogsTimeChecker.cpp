/*
 * Adds up the seconds each scene stays loaded while content packs are still downloading, and
 * reports the totals when the last pack is in. Earlier totals are read on creation, before the
 * scene events are subscribed to. A load stamps the time under the scene's name, and the unload
 * adds the difference to that name's total. After the report the component unsubscribes and
 * destroys its owner.
 */
#include "AdvEngine/VXEngine/Analytics/AnalyticsLoadDialogsTimeChecker.h"

#include "AdvEngine/VXEngine/Analytics/AnalyticInPoint.h"
#include "AdvEngine/VXEngine/Analytics/AnalyticsTimeChecker.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/ContentPacks/AdditionalContent.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Core/Json.h"
#include "Engine/Services/Files/Preferences.h"

ENGINE_TYPE(OtherAnalyticsSystem::AnalyticsLoadDialogsTimeChecker, Engine::Component);

namespace OtherAnalyticsSystem {
namespace {

using namespace Engine;
using VX::AdditionalContent;

bool AllPacksDownloaded() {
    const auto& queue = AdditionalContent::PackagesLoadingQueue();
    // True for an empty queue too, so with no packs to fetch the checker removes itself on its
    // first frame.
    return std::ranges::all_of(queue, [](const auto& entry) {
        return AdditionalContent::GetPackageLoadingState(entry.first) == VX::LoadContentState::Loaded;
    });
}

Engine::OrderedMap<std::string, double> ReadTotals() {
    Engine::OrderedMap<std::string, double> totals;
    if (!Preferences::Has(AnalyticsLoadDialogsTimeChecker::PrefsKey)) return totals;
    try {
        const Json record = Json::Parse(Preferences::GetText(AnalyticsLoadDialogsTimeChecker::PrefsKey));
        if (!record.IsObject()) return totals;
        for (const Json::Member& member : record.AsObject()) {
            // A member that is not a number is skipped without losing the others.
            if (member.value.IsNumber()) totals[member.name] = member.value.AsDouble();
        }
    } catch (const JsonError&) {
        Log::Warning(std::string(AnalyticsLoadDialogsTimeChecker::PrefsKey) +
                     " cannot be read; the times start afresh");
        return {};
    }
    return totals;
}

// This name pairs a load with its unload, so both must see the same one; null roots share the
// empty name.
std::string RootName(const Ref<VX::RootObject>& root) { return root ? root->Owner().Name() : ""; }

} // namespace

void AnalyticsLoadDialogsTimeChecker::OnCreate() {
    KeepCheckerAcrossLoads(*this, "AnalyticsLoadDialogsTimeChecker");
    _totalSpendedTime = ReadTotals();
}

void AnalyticsLoadDialogsTimeChecker::OnFirstFrame() {
    if (const Ref<VX::GameManager> game = VX::GameManager::Instance()) Owner().SetParent(&game->Owner());
    // Checked before subscribing: on this path _subscribed stays false and OnDestroy has nothing
    // to remove.
    if (AllPacksDownloaded()) {
        Destroy(&Owner());
        return;
    }
    _subscribed = true;
    VX::ScenesLoader::OnSceneLoad.Add(this, &AnalyticsLoadDialogsTimeChecker::OnSceneLoaded);
    VX::ScenesLoader::OnSceneUnload.Add(this, &AnalyticsLoadDialogsTimeChecker::OnSceneUnloaded);
    AdditionalContent::OnEndLoadHandler.Add(this, &AnalyticsLoadDialogsTimeChecker::OnDownloadEnded);
}

void AnalyticsLoadDialogsTimeChecker::OnDestroy() { Unsubscribe(); }

void AnalyticsLoadDialogsTimeChecker::Unsubscribe() {
    // Runs twice after a report, from OnDownloadEnded and again from OnDestroy; the exchange makes
    // the second call do nothing.
    if (!std::exchange(_subscribed, false)) return;
    VX::ScenesLoader::OnSceneLoad.Remove(this, &AnalyticsLoadDialogsTimeChecker::OnSceneLoaded);
    VX::ScenesLoader::OnSceneUnload.Remove(this, &AnalyticsLoadDialogsTimeChecker::OnSceneUnloaded);
    AdditionalContent::OnEndLoadHandler.Remove(this, &AnalyticsLoadDialogsTimeChecker::OnDownloadEnded);
}

void AnalyticsLoadDialogsTimeChecker::OnSceneLoaded(Ref<VX::RootObject> root) { _timers[RootName(root)] = Time::Now(); }

void AnalyticsLoadDialogsTimeChecker::OnSceneUnloaded(Ref<VX::RootObject> root) {
    const std::string name = RootName(root);
    const auto loaded = _timers.find(name);
    // A scene loaded at 10 s and unloaded at 25 s adds 15, so an earlier total of 40 becomes 55. A
    // scene that was loaded before the subscription has no stamp and adds nothing.
    if (loaded != _timers.end()) _totalSpendedTime[name] += Time::Now() - loaded->second;
}

void AnalyticsLoadDialogsTimeChecker::OnDownloadEnded(bool success, Ref<VX::AddressableContentPackage> /*pack*/,
                                                      std::string /*result*/) {
    // A failed download, or a finished one with other packs still outstanding, leaves the checker
    // listening.
    if (!success || !AllPacksDownloaded()) return;
    DialogTimes times;
    // Time is added on unload only, so a scene still loaded now brings just its earlier stays.
    for (const auto& [scene, seconds] : _totalSpendedTime) times.emplace_back(scene, seconds);
    AnalyticInPoint::OutsideEvent(OtherAnalyticsEventType::AdvEvent_LoadDialogsTime, {std::move(times)});
    // Done at once and not left to OnDestroy, so a further download event cannot send the report
    // again, whenever the object actually goes.
    Unsubscribe();
    Destroy(&Owner());
}

} // namespace OtherAnalyticsSystem
