/*
 * Small overlay panels, each drawn at a fixed place, act in the same call in which their button
 * reports a click. Captions are built from the engine's or the game's present state at each draw,
 * so nothing has to be kept in step. The text panel alone holds state across frames: a flag set by
 * UpdateTexts and cleared by its routine or by OnDisable.
 */
#include "AdvEngine/VXEngine/Debug/DebugInfoPanels.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Interface/Button_TextsUpdate.h"
#include "AdvEngine/VXEngine/SceneManager/RefObjects.h"
#include "Engine/Graphics/Quality.h"
#include "Engine/UI/OverlayGui.h"

ENGINE_TYPE(VX::DebugInfoObject_Rewind, VX::DebugInfoObject);
ENGINE_TYPE(VX::DebugInfoObject_Quality, VX::DebugInfoObject);
ENGINE_TYPE(VX::DebugInfoObject_PauseState, VX::DebugInfoObject);
ENGINE_TYPE(VX::DebugInfoObject_LockGameplay, VX::DebugInfoObject);
ENGINE_TYPE(VX::DebugInfoObject_TextsUpdate, VX::DebugInfoObject);

namespace VX {
namespace {

namespace Gui = UI::OverlayGui;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

} // namespace

void DebugInfoObject_Rewind::OnOverlay() {
    if (!Gui::Button({440, 0, 55, 20}, "Rewind")) return;
    if (const Ref<CheatsManager> cheats = CheatsManager::Instance()) cheats->RewindButtonPressed();
}

void DebugInfoObject_Quality::PreviousLevel() {
    const int level = Quality::Level();
    // With four levels, level 0 wraps to 3.
    Quality::SetLevel(level > 0 ? level - 1 : Quality::Count() - 1);
}

void DebugInfoObject_Quality::NextLevel() {
    const int level = Quality::Level();
    // With four levels, 3 + 1 is not below 4, so the level wraps to 0.
    Quality::SetLevel(level + 1 < Quality::Count() ? level + 1 : 0);
}

std::string DebugInfoObject_Quality::Caption() {
    const int level = Quality::Level();
    return fmt::format("Current quality = {} ({})", level, Quality::Name(level));
}

void DebugInfoObject_Quality::OnOverlay() {
    if (Gui::Button({0, 80, 20, 20}, "<")) PreviousLevel();
    // The caption is built after the "<" button has been handled and before the ">" one, so a step
    // up is first read at the next draw.
    Gui::Label({30, 80, 200, 20}, Caption());
    if (Gui::Button({240, 80, 20, 20}, ">")) NextLevel();
}

std::string DebugInfoObject_PauseState::Caption() {
    return fmt::format("pause = {}", TrueFalse(vxApplication::IsPaused()));
}

void DebugInfoObject_PauseState::OnOverlay() { Gui::Label({0, 100, 500, 20}, Caption()); }

std::vector<std::string> DebugInfoObject_LockGameplay::Lines() {
    const Ref<GameManager> game = GameManager::Instance();
    // A missing game manager counts as unlocked, so past the early return below the manager is
    // known to exist.
    const bool locked = game && game->IsGameplayLocked();
    std::vector<std::string> lines{fmt::format("Lock gameplay = {}{}", TrueFalse(locked), locked ? ":" : "")};
    if (!locked) return lines;
    for (const RefObjects::RefObject& holder : game->LockGameplayReferences().DEBUG_GetRefs()) {
        // A holder without an object still gets a line, so the list has as many holder lines as
        // there are references.
        lines.push_back(holder.go ? holder.go->Name() : "null");
    }
    return lines;
}

void DebugInfoObject_LockGameplay::OnOverlay() {
    float y = 115;
    for (const std::string& line : Lines()) {
        Gui::Label({0, y, 500, 20}, line);
        // The heading stands at 115 and the holders follow at 130, 145, 160 and so on.
        y = y == 115 ? 130 : y + 15;
    }
}

void DebugInfoObject_TextsUpdate::UpdateTexts() {
    if (isTextsUpdating) return;
    // Set before the routine starts, so a second call during the wait returns above and no second
    // reload is queued.
    isTextsUpdating = true;
    StartRoutine(Updating());
}

Routine DebugInfoObject_TextsUpdate::Updating() {
    // The button shows the work for a frame before the game stalls on the files.
    co_await NextFrame();
    Button_TextsUpdate::ReloadTexts();
    isTextsUpdating = false;
}

// Hiding the overlay ends the update's routine, so the button is offered again.
void DebugInfoObject_TextsUpdate::OnDisable() { isTextsUpdating = false; }

void DebugInfoObject_TextsUpdate::OnOverlay() {
    if (isTextsUpdating) {
        // The result is ignored on purpose of the busy state: a click here starts nothing until
        // the flag is cleared.
        Gui::Button({335, 0, 100, 20}, Button_TextsUpdate::BusyText);
        return;
    }
    if (Gui::Button({335, 0, 100, 20}, Button_TextsUpdate::IdleText)) UpdateTexts();
}

} // namespace VX
