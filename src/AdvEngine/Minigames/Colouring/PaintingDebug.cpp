/*
 * Drives the painting controller by hand: switches it on and off, and saves, loads or forgets its
 * colours. ToggleGame flips this component's own flag, not the controller's state.
 */
#include "AdvEngine/Minigames/Colouring/PaintingDebug.h"

#include "AdvEngine/Minigames/Colouring/MothersPaintingMinigameController.h"

ENGINE_TYPE(Minigames::PaintingDebug, Engine::Component, Controller, AutostartMinigame, GreenJar, GreenJarZone,
            IsGameActive, ToggleGame, ActivateGame, ResetSavedColors, SaveColors, LoadColors, ResetSaveLoadColors);

namespace Minigames {

void PaintingDebug::ToggleGame() { ActivateGame(!IsGameActive); }

void PaintingDebug::ActivateGame(bool active) {
    IsGameActive = active;
    if (GreenJar) GreenJar->SetActive(active);
    // The zone is the jar's opposite, active only while the game is off.
    if (GreenJarZone) GreenJarZone->SetActive(!active);
    Controller->SetMinigameActive(active);
}

void PaintingDebug::ResetSavedColors() { Controller->ResetColors(); }

void PaintingDebug::SaveColors() { Controller->SaveGame(); }

void PaintingDebug::LoadColors() { Controller->LoadGame(); }

void PaintingDebug::ResetSaveLoadColors() {
    Controller->ResetColors();
    // Writes the colours still on show, which LoadGame then reads back.
    Controller->SaveGame();
    Controller->LoadGame();
}

} // namespace Minigames
