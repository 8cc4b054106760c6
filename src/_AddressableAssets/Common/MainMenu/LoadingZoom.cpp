/*
 * Ends the loading close-up, either when its clip finishes or after a fixed time. Both ways lead
 * to Unload, which waits briefly, asks the scene manager to drop the scene and switches the menu's
 * animations back on. The second component works apart from it: once, at creation, it fits the
 * clip and the camera to the screen's shape.
 */
#include "_AddressableAssets/Common/MainMenu/LoadingZoom.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/Video/Video.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "_AddressableAssets/Common/MainMenu/qvMainMenu.h"

ENGINE_TYPE(QV1::qvMainLoadingZoom, Engine::Component, video, FixedDuration, Duration);
ENGINE_TYPE(RH1::GfxAdjustLoadingZoom, Engine::Component, MyVideo, MyCamera);

namespace QV1 {
namespace {
constexpr float kUnloadPause = 0.05f;
}

void qvMainLoadingZoom::OnFirstFrame() {
    // The fixed time wins over the clip: with it set, the video's end handler is never attached,
    // so Unload starts once.
    if (FixedDuration) {
        StartRoutine(WaitForVideoEnd(Duration));
        return;
    }
    if (video) video->WaitForVideoEnd(VX::Video::VideoEndHandler(this, &qvMainLoadingZoom::OnVideoEnd));
}

void qvMainLoadingZoom::OnVideoEnd() { StartRoutine(Unload(kUnloadPause)); }

Routine qvMainLoadingZoom::WaitForVideoEnd(float seconds) {
    co_await Seconds(seconds);
    StartRoutine(Unload(kUnloadPause));
}

Routine qvMainLoadingZoom::Unload(float pause) {
    co_await Seconds(pause);
    if (const Ref<VX::GameScenesManager> scenes = VX::GameScenesManager::Instance())
        scenes->UnloadByName(SceneName, /*force=*/false, /*manualRunOperation=*/false);
    for (const Ref<qvMainMenu>& menu : FindComponents<qvMainMenu>()) {
        if (menu->Animations) menu->Animations->SetActive(true);
    }
}

} // namespace QV1

namespace RH1 {

void GfxAdjustLoadingZoom::OnCreate() {
    if (!MyVideo) Log::Error(Owner().Name() + ": GfxAdjustVideo: MyVideo is not selected!");
    if (!MyCamera) Log::Error(Owner().Name() + ": GfxAdjustVideo: MyCamera is not selected!");
    if (!VX::vxApplication::IsWideScreen()) {
        // Narrower screens keep the clip's own proportions and the camera's full viewport.
        if (MyVideo) MyVideo->keepAspect = true;
        return;
    }
    if (MyVideo) MyVideo->keepAspect = false;
    const float aspect = float(Screen::Width()) / float(Screen::Height());
    if (aspect <= WidestAspect || !MyCamera) return;
    // At an aspect of 2.5 the width is 2.2222 / 2.5, about 0.889, and the left edge about 0.056,
    // leaving equal bars on both sides.
    const float width = WidestAspect / aspect;
    MyCamera->SetViewport(Rect((1 - width) / 2, 0, width, 1));
}

} // namespace RH1
