/*
 * Loads a text panel's scene and fills it in once the load is announced. Deliver stores the
 * request in pending, subscribes to the load event and asks for the scene;
 * SceneManager_OnSceneLoad then recognises the scene by name, copies the request into its panel
 * and unsubscribes. From its first frame the panel waits out StandTime and, when allowed, closes
 * itself through NotificationManager.
 */
#include "AdvEngine/VXEngine/SystemNotification/SystemNotification.h"

#include "AdvEngine/VXEngine/Interface/vxText.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/SystemNotification/NotificationManager.h"

ENGINE_TYPE(VX::SystemNotification, Engine::Component, StandTime, TextControl, AutomaticClose);

namespace VX {
namespace {

/// The request waiting for its panel to load.
struct PendingText {
    bool allowAutomaticClose = true;
    std::string txt;
    bool bLocalized = false;
    std::string sceneName;
};
// A single slot: a request made before the previous panel has loaded replaces it.
RunStatic<PendingText> pending;

} // namespace

void SystemNotification::ShowText(const std::string& text, const std::string& sceneName, bool allowAutomaticClose) {
    Deliver(text, /*localized=*/false, sceneName, allowAutomaticClose);
}

void SystemNotification::ShowLocalizedText(const std::string& termId, const std::string& sceneName,
                                           bool allowAutomaticClose) {
    Deliver(termId, /*localized=*/true, sceneName, allowAutomaticClose);
}

void SystemNotification::Deliver(std::string text, bool localized, std::string sceneName, bool allowAutomaticClose) {
    *pending = {allowAutomaticClose, std::move(text), localized, sceneName};
    // Subscribed before the load is asked for, so that its event cannot be missed.
    ScenesLoader::OnSceneLoad.Add(&SceneManager_OnSceneLoad);
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) {
        scenes->LoadSceneByType(std::move(sceneName), RootObject::SceneType::Interface, /*manualRunOperation=*/false,
                                /*sync=*/false);
    }
}

void SystemNotification::SceneManager_OnSceneLoad(Ref<RootObject> root) {
    if (!root || root->Name() != pending->sceneName) return;
    const Ref<SystemNotification> panel = root->Owner().GetComponentInChildren<SystemNotification>();
    if (panel && panel->TextControl) {
        if (pending->bLocalized) {
            panel->TextControl->SetLocalizedText(pending->txt);
        } else {
            panel->TextControl->SetText(pending->txt);
        }
        panel->AutomaticClose = pending->allowAutomaticClose;
    }
    // Reached even when the scene has no panel or text control, so the request does not linger to
    // meet a later load of that scene.
    ScenesLoader::OnSceneLoad.Remove(&SceneManager_OnSceneLoad);
    *pending = {};
}

void SystemNotification::OnFirstFrame() { StartRoutine(PanelLife()); }

Routine SystemNotification::PanelLife() {
    co_await Seconds(StandTime);
    // Read after the wait, so that the value the request wrote at load time is the one that
    // counts.
    if (!AutomaticClose) co_return;
    NotificationManager::ClosePanelAutomatically(Owner());
}

} // namespace VX
