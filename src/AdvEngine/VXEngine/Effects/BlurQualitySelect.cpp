/*
 * Waits a frame, instantiates the template for the present quality level and puts its camera just
 * behind the scene's own, on a reserved layer if one is free. The layer slots are shared between
 * selectors; each selector takes at most one and gives it back when destroyed. A fade found in the
 * backdrop runs its routines on itself, so its fade-out can end after the selector is gone.
 */
#include "AdvEngine/VXEngine/Effects/BlurQualitySelect.h"

#include "AdvEngine/VXEngine/Effects/FadeSimple.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Layers.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Quality.h"

ENGINE_TYPE(VX::BlurQualitySelect, Engine::Component, BlurCameraPrefabs, OnSceneStartUnload, OnFadeOutCompleted);

namespace VX {
namespace {

/// The render layers reserved for backdrops; each holds at most one at a time.
constexpr std::array<std::string_view, 3> kBlurLayerNames{"Blur1", "Blur2", "Blur3"};

RunStatic<std::vector<BlurQualitySelect::BlurLayer>> layers;

} // namespace

void BlurQualitySelect::InitializeLayers() {
    // Each selector calls this, so slots that exist must stay as they are, along with their
    // holders.
    if (!layers->empty()) return;
    for (const std::string_view name : kBlurLayerNames) layers->push_back({.LayerIndex = Layers::Index(name)});
}

const std::vector<BlurQualitySelect::BlurLayer>& BlurQualitySelect::Layers() { return *layers; }

void BlurQualitySelect::SetChildLayer(SceneObject& transform, int layer) { transform.SetLayerInChildren(layer); }

void BlurQualitySelect::OnCreate() {
    ScenesLoader::OnSceneStartUnload.Add(this, &BlurQualitySelect::OnSceneStartUnload);
}

void BlurQualitySelect::OnDestroy() {
    ScenesLoader::OnSceneStartUnload.Remove(this, &BlurQualitySelect::OnSceneStartUnload);
    if (mSimpleFade) mSimpleFade->SetFade(false);
    // A selector that came too late for a slot finds none here and has nothing to give back.
    const auto held = std::ranges::find_if(*layers, [this](const BlurLayer& slot) { return slot.mClass == this; });
    if (held != layers->end()) held->mClass = nullptr;
}

void BlurQualitySelect::OnFirstFrame() { StartRoutine(PlaceBackdrop()); }

Routine BlurQualitySelect::PlaceBackdrop() {
    InitializeLayers();
    co_await NextFrame();
    const int quality = Quality::Level();
    if (quality < 0) {
        Log::Error("BlurQualitySelect:: QualityLevel < 0!", this);
        co_return;
    }
    // The level is an index: with three templates, level 3 stops here, before any camera depth has
    // been changed.
    if (quality >= static_cast<int>(BlurCameraPrefabs.size())) {
        Log::Error("BlurQualitySelect:: quality >= BlurCameraPrefabs.Count!", this);
        co_return;
    }
    const float lowestDepth = MakeRoomBehindCameras();
    const Ref<SceneObject> backdrop = Instantiate(BlurCameraPrefabs[quality]);
    if (!backdrop) co_return;

    mSimpleFade = backdrop->GetComponentInChildren<FadeSimple>(Inactive::Include);
    if (mSimpleFade) {
        mSimpleFade->SetGUIDraw(false);
        mSimpleFade->StartRoutine(
            mSimpleFade->FadeInCoroutine(mSimpleFade->FadeInTime, /*lockGameplay=*/true, /*ignoreTimescale=*/true));
        mSimpleFade->OnFadeOutCompleted.Add(this, &BlurQualitySelect::OnFadeOutCompleted);
    } else {
        // Only a backdrop without a fade is attached to this object; one with a fade is not, as it
        // may have to outlast it.
        backdrop->SetParent(&Owner(), Keep::WorldPose);
    }

    const Ref<Camera> camera = backdrop->GetComponent<Camera>();
    // TakeLayer uses the backdrop's camera without a check of its own, so it must not be reached
    // without one.
    if (!camera) co_return;
    // Cameras at depths 0 and 5 have just moved to 2 and 7, and 0 was returned, so the backdrop
    // gets 1 and draws before both.
    camera->SetDepth(lowestDepth + 1);
    TakeLayer(*backdrop);
}

float BlurQualitySelect::MakeRoomBehindCameras() {
    const Ref<RootObject> root = ScenesLoader::GetSceneRoot(&Owner());
    if (!root) return 0;
    std::optional<float> lowest;
    for (const Ref<Camera> camera : root->Owner().GetComponentsInChildren<Camera>()) {
        // Disabled cameras are neither raised nor counted towards the lowest depth.
        if (!camera->IsEnabled()) continue;
        // The depth has to be read before the raise below, or the result would be 2 too high.
        lowest = std::min(lowest.value_or(camera->Depth()), camera->Depth());
        camera->SetDepth(camera->Depth() + 2);
    }
    return lowest.value_or(0);
}

// A fourth backdrop keeps its template's layer and mask.
void BlurQualitySelect::TakeLayer(SceneObject& backdrop) {
    const auto free = std::ranges::find_if(*layers, [](const BlurLayer& slot) { return !slot.mClass; });
    if (free == layers->end()) return;
    SetChildLayer(backdrop, free->LayerIndex);
    // The camera's mask is cut to the same layer its objects were just put on, so it draws that
    // layer alone.
    backdrop.GetComponent<Camera>()->SetCullingMask(LayerMask::Of(free->LayerIndex));
    free->mClass = this;
}

void BlurQualitySelect::OnSceneStartUnload(Ref<RootObject> root) {
    // The event also comes for other scenes, whose unloading must leave this backdrop alone.
    if (!mSimpleFade || root != ScenesLoader::GetSceneRoot(&Owner())) return;
    // A fade still clear goes at once; fading it out from its darkest would flash.
    const bool clear = mSimpleFade->Alpha() == 0;
    // At alpha 0 this call destroys the fade, so the alpha is read before it and the fade is not
    // touched after it. Otherwise it just clears isFadeIn.
    mSimpleFade->SetFade(false);
    if (clear) return;
    // The panel, and this selector with it, goes long before the veil is clear: the veil takes the backdrop itself.
    mSimpleFade->RemoveAfterComplete();
    // A fade-in still running notices the later fade at its next step and stops, so the two don't
    // fight over the alpha.
    mSimpleFade->StartRoutine(
        mSimpleFade->FadeOutCoroutine(mSimpleFade->FadeOutTime, /*lockGameplay=*/true, /*ignoreTimescale=*/true));
}

void BlurQualitySelect::OnFadeOutCompleted(Ref<FadeSimple> fade) {
    fade->OnFadeOutCompleted.Remove(this, &BlurQualitySelect::OnFadeOutCompleted);
    fade->Kill();
}

} // namespace VX
