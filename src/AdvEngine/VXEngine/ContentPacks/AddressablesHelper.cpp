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
    if (std::exchange(helper->inited, true)) return;
    helper->settings = Resources::Load<AddressablesSettings>(kSettingsPath);
}

bool AddressablesHelper::IsAddressablesInUse() {
    Init();
    return helper->settings && !helper->settings->AddressablePackages.empty();
}

void AddressablesHelper::LogFailure(const AssetReference& reference, const AssetLoad& load) {
    Log::Error(
        fmt::format("Error on asset {} loading. Status {}.", reference.SubObjectName, StatusName(load.Status())));
}

void AddressablesHelper::LoadFromAddressable(AssetReference reference, Callback<Ref<Object>> loaded) {
    if (App::IsEditor()) return;
    if (const Ref<Object> held = reference.Held()) return loaded(held);
    const std::shared_ptr<AssetLoad> load = reference.LoadAsync();
    load->OnCompleted.Add([load, reference, loaded] {
        if (!load->Succeeded()) return LogFailure(reference, *load);
        loaded(load->result);
    });
}

std::shared_ptr<AssetLoadTask> AddressablesHelper::LoadAsyncFromAddressable(AssetReference reference) {
    auto task = std::make_shared<AssetLoadTask>();
    if (App::IsEditor()) {
        task->Succeed();
        return task;
    }
    if (const Ref<Object> held = reference.Held()) {
        task->result = held;
        task->Succeed();
        return task;
    }
    const std::shared_ptr<AssetLoad> load = reference.LoadAsync();
    load->OnCompleted.Add([load, reference, task] {
        if (!load->Succeeded()) {
            LogFailure(reference, *load);
            return task->Fail(load->Error());
        }
        task->result = load->result;
        task->Succeed();
    });
    return task;
}

} // namespace VX
