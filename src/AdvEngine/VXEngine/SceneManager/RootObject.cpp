#include "AdvEngine/VXEngine/SceneManager/RootObject.h"

#include "AdvEngine/VXEngine/SceneManager/AnalyticsInitializer.h"
#include "AdvEngine/VXEngine/SceneManager/ModalScene.h"
#include "AdvEngine/VXEngine/SceneManager/RootObjects.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/SceneManager/StaticEvents.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Resources.h"
#include "Engine/Services/Data/Device.h"
#include "Engine/Services/Platform/AnalyticsService.h"
#include "Engine/Services/Platform/GalleryService.h"

ENGINE_ENUM(VX::RootObject::SceneType, Any, GameLevel, Interface, Cutscene, Singletons);
ENGINE_TYPE(VX::RootObject, Engine::Component, sceneType, IsZoomWindow, BackgroundNotification, bPaused, bClosing);

namespace VX {
namespace {

/// The steps that the first root of a run takes, each at most once.
struct StartupState {
    std::unique_ptr<AnalyticsInitializer> analyticsInitializer;
    bool isLogInitialize = false;
    bool isAnalyticsInitialize = false;
    bool isInitializePlatformUser = false;
    bool isCPushNotificationsInitialize = false;
    bool isAddressablesInitialize = false;
};

RunStatic<StartupState> startup;

/// Sets the flag and answers whether it was clear, so that a step never runs twice, even when it fails.
bool TakeOnce(bool& done) { return !std::exchange(done, true); }

void SendAdvertisingId(const std::string& id, bool limitedOrFailed) {
    if (limitedOrFailed || id.empty()) return;
    // TODO(platforms): AnalyticsSenderManager::SetAdvId(id, ...) once its header is on main.
}

} // namespace

void RootObject::OnCreate() {
    Scenes::KeepAcrossLoads(Owner());
    RunStartupSteps();
    if (sceneType == SceneType::Singletons) return;

    RootObjects::InitializeSingletons();
    modal_ = Owner().GetComponent<ModalScene>();
    StaticEvents::SceneLoaded();
    ScenesLoader::Instance()->OnRootObjectsMoved(this);
    // TODO(session): start BlockUIRoutine(this) on GameManager::Instance() once its header is on main.
}

void RootObject::OnFirstFrame() { StaticEvents::SceneInitialized(this); }

void RootObject::OnDestroy() {
    if (const Ref<ScenesLoader> loader = ScenesLoader::Instance()) loader->OnRootObjectDestroy(this);
}

void RootObject::RunStartupSteps() {
    if (TakeOnce(startup->isLogInitialize)) InitializeLogIt();
    if (TakeOnce(startup->isAnalyticsInitialize)) InitializeAnalytics();
    if (TakeOnce(startup->isInitializePlatformUser)) InitializePlatformUser();
    InitializeCPushNotification();
    if (TakeOnce(startup->isAddressablesInitialize)) InitializeAddressables();
}

void RootObject::InitializeLogIt() {
    // Its log inspector hands the settings over and destroys itself.
    if (const Ref<SceneObject> initializer = Resources::Load<SceneObject>("DebugItInitializer")) {
        Instantiate(initializer);
    }
}

void RootObject::InitializeAnalytics() {
    startup->analyticsInitializer = std::make_unique<AnalyticsInitializer>();
    StartRoutine(WaitAndInitAnalyticsSender());
}

void RootObject::InitializePlatformUser() {
    // TODO(platforms): PlatformUserManager::Instance()->Connected() once its header is on main.
}

void RootObject::InitializeCPushNotification() {
    if (!TakeOnce(startup->isCPushNotificationsInitialize)) return;
    // TODO(startup): CPushNotification::Initialize() once its header is on main.
}

void RootObject::InitializeAddressables() {
    // TODO(packs): AddressablesManager::Init() once its header is on main.
}

Routine RootObject::WaitAndInitAnalyticsSender() {
    co_await Seconds(2);
    // TODO(platforms): AnalyticsSenderManager::Init, Auth, then SetBase with Device::PlatformName(),
    // Device::SystemLanguage() and Services::Analytics().UserId(), once its header is on main.
    Services::AdvertisingId(Callback<std::string, bool>(&SendAdvertisingId));
}

Routine RootObject::BlockUIRoutine(Ref<RootObject> root) {
    // TODO(session): end at once while advAutoPlay::Instance()->IsEnabled, once its header is on main.
    // TODO(app): InteractionLocker::SetGlobalInteraction(false, root, false) once its header is on main.
    co_await NextFrame();
    co_await NextFrame();
    // TODO(app): InteractionLocker::SetGlobalInteraction(true, root, false) once its header is on main.
    static_cast<void>(root);
}

} // namespace VX
