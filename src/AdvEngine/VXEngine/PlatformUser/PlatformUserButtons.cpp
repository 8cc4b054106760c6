/*
 * Drives the sign-in dialog. A routine started on the first frame probes the internet, stores the
 * answer in isConnect and has RefreshDisplay choose the texts from it and from the manager's
 * IsConnectedProcess. The button only asks the manager to reconnect; the dialog shows the change
 * at its next refresh.
 */
#include "AdvEngine/VXEngine/PlatformUser/PlatformUserButtons.h"

#include "AdvEngine/VXEngine/PlatformUser/PlatformUserManager.h"
#include "Engine/Services/Files/Settings.h"
#include "Engine/Services/Net/Http.h"

ENGINE_TYPE(VX::ReConnectPlatformUserBtn, VX::ButtonHandler);
ENGINE_TYPE(VX::EpicAuthDlg, Engine::Component, descrAuth, descrSelUser, descrNoInternet, reConnectingBtn, isConnect);

namespace VX {
namespace {

constexpr float kProbeSeconds = 1;

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

void ReConnectPlatformUserBtn::OnButtonClick() {
    if (const Ref<PlatformUserManager> manager = PlatformUserManager::Instance()) manager->ReConnected();
}

void EpicAuthDlg::OnFirstFrame() {
    SetActive(descrAuth, true);
    SetActive(descrSelUser, false);
    SetActive(descrNoInternet, false);
    SetActive(reConnectingBtn, false);
    // Draws once from the starting value of isConnect, before the first probe has answered.
    RefreshDisplay();
    StartRoutine(CheckStatus());
}

Routine EpicAuthDlg::CheckStatus() {
    while (true) {
        // Read on each pass, so a changed setting takes effect at the next probe.
        const std::string probe = Settings::Text("probeAddress");
        if (probe.empty()) {
            isConnect = true;
        } else {
            const std::shared_ptr<HttpRequest> request = Http::Get(probe);
            co_await request;
            isConnect = request->Succeeded();
        }
        const Ref<PlatformUserManager> manager = PlatformUserManager::Instance();
        Log::Info(fmt::format("@@@@@ [EpicAuthDlg.CheckStatus()]. Internet connect: {}, UserConnected: {}, "
                              "ConnectedProcess: {}. @@@@@ ",
                              isConnect ? "True" : "False", manager && manager->IsUserConnected() ? "True" : "False",
                              manager && manager->IsConnectedProcess ? "True" : "False"));
        RefreshDisplay();
        // The pause begins after the answer: a request that takes 2 seconds makes the round about
        // 3 seconds long.
        co_await Seconds(kProbeSeconds);
    }
}

// With the internet reached, the button shows and exactly one of two texts: descrAuth while the
// manager is connecting, descrSelUser otherwise, also when there is no manager.
void EpicAuthDlg::RefreshDisplay() {
    if (!isConnect) {
        SetActive(descrAuth, false);
        SetActive(reConnectingBtn, false);
        SetActive(descrNoInternet, true);
        return;
    }
    SetActive(reConnectingBtn, true);
    SetActive(descrNoInternet, false);
    const Ref<PlatformUserManager> manager = PlatformUserManager::Instance();
    const bool connecting = manager && manager->IsConnectedProcess;
    SetActive(descrAuth, connecting);
    SetActive(descrSelUser, !connecting);
}

} // namespace VX
