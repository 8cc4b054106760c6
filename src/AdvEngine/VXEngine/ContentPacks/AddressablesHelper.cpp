/*
 * Loads single assets by keyed reference, either for a callback or as a task to wait on, and loads
 * the settings asset once per run. Both ways answer from the asset the reference already holds,
 * else start a load and give it to WhenEnded, which keeps it alive until it ends. Failures are
 * logged in both, but only the task also reports them to its caller.
 */
#include "AdvEngine/VXEngine/ContentPacks/AddressablesHelper.h"

#include "AdvEngine/VXEngine/ContentPacks/AddressablesSettings.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/App.h"

#include <fmt/format.h>

namespace VX {
namespace {

struct HelperState {
    Ref<AddressablesSettings> settings;
    bool inited = false;
};

RunStatic<HelperState> helper;

/// Loads under way, held until they end or the run does; their handlers see them through weak links.
RunStatic<std::vector<std::shared_ptr<AssetLoad>>> loading;

/// Calls `ended` with the load once it has ended.
template <class Ended> void WhenEnded(const std::shared_ptr<AssetLoad>& load, Ended ended) {
    loading->push_back(load);
    load->OnCompleted.Add([weak = std::weak_ptr(load), ended = std::move(ended)] {
        const std::shared_ptr<AssetLoad> load = weak.lock();
        if (!load) return;
        // The local pointer keeps the load alive for `ended` after the list gives up its own.
        std::erase(*loading, load);
        ended(*load);
    });
}

constexpr std::string_view kSettingsPath = "Addressables/AddressablesSettings";

std::string_view StatusName(LoadStatus status) {
    switch (status) {
    case LoadStatus::Running: return "None";
    case LoadStatus::Succeeded: return "Succeeded";
    case LoadStatus::Failed: return "Failed";
    }
    return "None";
}

} // namespace

Ref<AddressablesSettings> AddressablesHelper::Settings() {
    if (!helper->settings) Init();
    return helper->settings;
}

void AddressablesHelper::Init() {
    // The flag is set before the load is tried, so settings that could not be loaded stay none and
    // are not asked for again.
    if (std::exchange(helper->inited, true)) return;
    helper->settings = Resources::Load<AddressablesSettings>(kSettingsPath);
}

bool AddressablesHelper::IsAddressablesInUse() {
    Init();
    return helper->settings && !helper->settings->AddressablePackages.empty();
}

void AddressablesHelper::LogFailure(const std::string& subObjectName, const AssetLoad& load) {
    Log::Error(fmt::format("Error on asset {} loading. Status {}.", subObjectName, StatusName(load.Status())));
}

void AddressablesHelper::LoadFromAddressable(AssetReference reference, Callback<Ref<Object>> loaded) {
    // In the editor nothing is loaded and `loaded` is not called.
    if (App::IsEditor()) return;
    if (const Ref<Object> held = reference.Held()) return loaded(held);
    // The reference holds its load, so the handler keeps only its name.
    WhenEnded(reference.LoadAsync(), [name = reference.SubObjectName, loaded](const AssetLoad& load) {
        if (!load.Succeeded()) return LogFailure(name, load);
        loaded(load.result);
    });
}

std::shared_ptr<AssetLoadTask> AddressablesHelper::LoadAsyncFromAddressable(AssetReference reference) {
    auto task = std::make_shared<AssetLoadTask>();
    if (App::IsEditor()) {
        // In the editor the task ends as a success without a result, so a waiter goes on but must
        // cope with none.
        task->Succeed();
        return task;
    }
    if (const Ref<Object> held = reference.Held()) {
        task->result = held;
        task->Succeed();
        return task;
    }
    WhenEnded(reference.LoadAsync(), [name = reference.SubObjectName, task](const AssetLoad& load) {
        if (!load.Succeeded()) {
            LogFailure(name, load);
            return task->Fail(load.Error());
        }
        // The result is set before Succeed, so whoever that wakes finds the asset in place.
        task->result = load.result;
        task->Succeed();
    });
    return task;
}

} // namespace VX
