/*
 * Runs the colouring game from drops. Every drop broadcast reaches DropHandler, which lets only
 * the brush through and tries the zone as a jar, then as a field, then as the whole area. A jar
 * sets CurrentColor, the state shared with whatever else changes the brush's colour; a field takes
 * that colour, saves it and has the win checked again. The win rests on UpdateProgress, which
 * counts the wrong fields.
 */
#include "AdvEngine/Minigames/Colouring/MothersPaintingMinigameController.h"

#include "AdvEngine/Minigames/Colouring/ColouringRules.h"
#include "AdvEngine/Minigames/Colouring/PaintingBrush.h"
#include "AdvEngine/Minigames/Colouring/PaintingJar.h"
#include "AdvEngine/Minigames/Colouring/PaintingPart.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"
#include "Engine/Core/Lists.h"
#include "Engine/UI/WorldText.h"

#include <fmt/format.h>

#include <algorithm>

ENGINE_TYPE(Minigames::MothersPaintingMinigameController, Minigames::MinigameController, FindPartsOnStart, MyParts,
            IsActivated, CurrentColor, CanPaintWhite, CanPaintCorrectColor, MyBrush, SoundEffect, SoundBrushPaint,
            TextProgress, MinigameZone);

namespace Minigames {

namespace {

void Play(const Ref<SoundComponent>& sound) {
    if (sound) sound->PlayMe();
}

} // namespace

void MothersPaintingMinigameController::OnCreate() {
    MinigameController::OnCreate();
    if (FindPartsOnStart && MyParts.empty()) MyParts = FindComponents<PaintingPart>(Inactive::Include);
    // With no parts UpdateProgress gives 100, so the first check made while the minigame is active
    // reports it as won.
    if (MyParts.empty()) Log::Error(Owner().Name() + ": no parts to paint, the picture counts as whole", &Owner());
    // Unset entries are only reported here; the rest of the class goes through Parts(), which
    // leaves them out.
    if (Parts().size() != MyParts.size()) Log::Error(Owner().Name() + ": an entry of MyParts is not set", &Owner());
    if (MyBrush) {
        MyBrush->SetColor(CurrentColor);
    } else {
        Log::Error(Owner().Name() + ": MyBrush is not selected!", &Owner());
    }
}

void MothersPaintingMinigameController::OnEnable() {
    MinigameController::OnEnable();
    Lists::AddOnce(DropZone::OnDropBroadcast(), Ref<IDropZoneHandler>(this));
}

void MothersPaintingMinigameController::OnDisable() {
    std::erase(DropZone::OnDropBroadcast(), Ref<IDropZoneHandler>(this));
    MinigameController::OnDisable();
}

std::vector<Ref<PaintingPart>> MothersPaintingMinigameController::Parts() const {
    std::vector<Ref<PaintingPart>> parts;
    std::ranges::copy_if(MyParts, std::back_inserter(parts), [](const Ref<PaintingPart>& part) { return bool(part); });
    return parts;
}

void MothersPaintingMinigameController::SetMinigameActive(bool bActive) {
    // Saved colours are loaded before the check, so the win is judged on the restored picture.
    // This happens on deactivation too.
    LoadGame();
    CheckWinState();
    IsActivated = bActive;
    CheckWinState();
}

void MothersPaintingMinigameController::CheckWinState() {
    if (!IsActive()) return;
    // The state goes both ways: painting a right field wrong again sends false.
    SetWinState(UpdateProgress() == 100);
}

int32_t MothersPaintingMinigameController::UpdateProgress() {
    const std::vector<Ref<PaintingPart>> parts = Parts();
    const auto wrong = static_cast<size_t>(
        std::ranges::count_if(parts, [](const Ref<PaintingPart>& part) { return !part->IsColorCorrect(); }));
    // With 3 wrong of 7, 300 / 7 gives 42 and the text reads 58%. With 1 wrong of 300 the division
    // gives 0, and the cap at 99 keeps the picture from counting as solved.
    const int32_t progress = ColouringRules::Progress(wrong, parts.size());
    if (TextProgress) TextProgress->SetText(fmt::format("{}%", progress));
    return progress;
}

bool MothersPaintingMinigameController::DropHandler(Ref<DragableObject> dragable, Ref<DropZone> zone) {
    if (!IsActivated || !dragable) return false;
    // Only the brush paints.
    if (!MyBrush || dragable->Owner().Name() != MyBrush->Owner().Name()) return false;
    // A zone holding both a jar and a field counts as a jar, because the first success ends the
    // test.
    bool accepted = TryDropJar(dragable, zone) || TryDropPart(dragable, zone);
    if (!accepted && MinigameZone) accepted = zone == MinigameZone;
    if (!accepted) return false;
    // On a touch screen the brush stays where it was laid; with a pointer it stays in hand.
    if (vxInputManager::Instance()->IsTouchActive()) {
        dragable->ReturnBackOnce = false;
    } else {
        dragable->DragContinue = true;
    }
    return true;
}

bool MothersPaintingMinigameController::TryDropJar(Ref<DragableObject> dragable, Ref<DropZone> zone) {
    const Ref<PaintingJar> jar = zone ? zone->Owner().GetComponent<PaintingJar>() : nullptr;
    if (!jar) return false;
    CurrentColor = jar->MyColor;
    if (const Ref<PaintingBrush> brush = dragable->Owner().GetComponent<PaintingBrush>()) {
        brush->SetColor(CurrentColor);
        Play(SoundBrushPaint);
    }
    return true;
}

bool MothersPaintingMinigameController::TryDropPart(Ref<DragableObject> /*dragable*/, Ref<DropZone> zone) {
    const Ref<PaintingPart> part = zone ? zone->Owner().GetComponent<PaintingPart>() : nullptr;
    if (!part) return false;
    // CurrentColor starts white, so with CanPaintWhite off an undipped brush paints nothing.
    // Returning false still lets DropHandler compare the zone with MinigameZone.
    if (!CanPaintWhite && ColouringRules::SameColour(CurrentColor, Rgba::White())) return false;
    // Taken as a valid drop, yet with no sound, repaint or save.
    if (!CanPaintCorrectColor && part->IsColorCorrect()) return true;
    Play(SoundEffect);
    part->SetColor(CurrentColor, 1);
    // Each stroke is saved at once, so progress does not depend on a later SaveGame.
    part->Save();
    CheckWinState();
    return true;
}

void MothersPaintingMinigameController::LoadGame() {
    for (const Ref<PaintingPart>& part : Parts()) part->Load();
}

void MothersPaintingMinigameController::SaveGame() {
    for (const Ref<PaintingPart>& part : Parts()) part->Save();
}

void MothersPaintingMinigameController::ResetColors() {
    for (const Ref<PaintingPart>& part : Parts()) part->DeleteSavedColor();
}

void MothersPaintingMinigameController::OnResetProgress() {
    for (const Ref<PaintingPart>& part : Parts()) part->Reset();
}

} // namespace Minigames
