/*
 * Hosts the developer's overlay: creation copies two templates under this object and subscribes to
 * cheats, and a frame later the recorder's key comes under watch. The on/off switch is static, so
 * it can be set with no instance present; an existing instance shows or hides its panels, and
 * listeners hear of it through the event. The facts drawer follows its own cheat, independently of
 * that switch.
 */
#include "AdvEngine/VXEngine/Debug/DebugInfo.h"

#include "AdvEngine/Platforms/PlatformRestriction.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Debug/FactsDrawer.h"
#include "AdvEngine/VXEngine/Input/Simulate/InputSimulateRecord.h"
#include "Engine/UI/FrameRateCounter.h"
#include "Engine/UI/OverlayGui.h"

ENGINE_TYPE(VX::DebugInfo, Engine::Component);

namespace VX {
namespace {

/// Dark leather plates with brass rims, in the game's colours.
void ApplyOverlayLook() {
    // This is the overlay's current style, changed in place, so other overlay drawing that uses it
    // takes on these colours too.
    UI::OverlayGui::Style& style = UI::OverlayGui::CurrentStyle();
    style.Text = Rgba{0.94f, 0.89f, 0.75f, 1};
    style.Background = Rgba{0.17f, 0.11f, 0.07f, 0.85f};
    style.Hover = Rgba{0.29f, 0.19f, 0.12f, 0.9f};
    style.Pressed = Rgba{0.42f, 0.29f, 0.16f, 0.95f};
    style.Border = Rgba{0.69f, 0.55f, 0.34f, 1};
}

} // namespace

void DebugInfo::SetIsDebugInfoOn(bool on) {
    *isDebugInfoOn_ = on;
    if (const Ref<DebugInfo> info = Instance(); info && info->debugInfoObject) info->debugInfoObject->SetActive(on);
    // Raised last, so listeners find the flag and the panels already updated. It is raised even
    // when the value has not changed.
    OnDebugInfoOn.Raise(on);
}

void DebugInfo::AddPs4Log(const std::string& /*text*/, const std::string& /*colour*/) {}

void DebugInfo::OnCreate() {
    ApplyOverlayLook();
    debugInfoObject = CopyResource(OverlayResource);
    if (debugInfoObject) {
        // Applies a switch that was set before this object existed.
        debugInfoObject->SetActive(IsDebugInfoOn());
        debugInfoObject->AddComponent<UI::FrameRateCounter>();
    }
    cheatPanels = CopyResource(CheatPanelsResource);
    CheatsManager::OnCheat.Add(this, &DebugInfo::HandleCheat);
}

Ref<SceneObject> DebugInfo::CopyResource(const char* resource) {
    const Ref<SceneObject> original = Resources::Load<SceneObject>(resource);
    if (!original) {
        Log::Error(fmt::format("Could't load resource: {}", resource), this);
        return nullptr;
    }
    return Instantiate(original, Ref<SceneObject>(&Owner()));
}

void DebugInfo::OnFirstFrame() { StartRoutine(Initializing()); }

Routine DebugInfo::Initializing() {
    co_await NextFrame();
    initialized = true;
    // Only on PC does the overlay depend on the cheats manager: without one, or with its object
    // inactive in the hierarchy, the whole object is hidden. Elsewhere it stays as it is.
    if (!PlatformRestriction::IsPlatform(PlatformSettingBase::PlatformsEnum::PC, /*invert=*/false)) co_return;
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    Owner().SetActive(cheats && cheats->Owner().IsActiveInHierarchy());
}

// The recorder's key is a developer's: it answers only while the debug cheat is on. Its panel is drawn here, on the
// overlay pass, while a recording runs.
void DebugInfo::OnOverlay() {
    if (!initialized) return;
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    if (cheats && cheats->GetCheatOn(CheatsManager::DebugCheat)) InputSimulateRecord::UpdateInput(true);
}

// Disabling counts as switching off, so enabling the object again does not bring the panels back
// by itself.
void DebugInfo::OnDisable() {
    *isDebugInfoOn_ = false;
    if (debugInfoObject) debugInfoObject->SetActive(false);
    OnDebugInfoOn.Raise(false);
}

void DebugInfo::InnerDestroy() { CheatsManager::OnCheat.Remove(this, &DebugInfo::HandleCheat); }

void DebugInfo::HandleCheat(std::string name, bool bOn) {
    if (name == CheatsManager::FactDrawingCheat) ShowFacts(bOn);
}

void DebugInfo::ShowFacts(bool show) {
    if (!show) {
        // The drawer has an object of its own, created below, so the object goes and not just the
        // component.
        if (factsDrawer) Destroy(Ref<SceneObject>(&factsDrawer->Owner()));
        factsDrawer = nullptr;
        return;
    }
    // A repeated "on" keeps the existing drawer instead of adding a second.
    if (factsDrawer) return;
    factsDrawer = SceneObject::Create("FactsDrawer", Ref<SceneObject>(&Owner()))->AddComponent<VX::FactsDrawer>();
}

} // namespace VX
