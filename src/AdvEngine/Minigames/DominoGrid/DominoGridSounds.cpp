/*
 * Plays a sound when a tile of the board is picked up, laid or refused. At creation it finds the
 * GridController on its own object and hooks a handler to the events of each item; at destruction
 * it unhooks the same ones. The handlers share one helper and keep no state.
 */
#include "AdvEngine/Minigames/DominoGrid/DominoGridSounds.h"

#include "AdvEngine/Minigames/Grid/GridController.h"
#include "AdvEngine/Minigames/Grid/GridItem.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Media/AudioSource.h"

ENGINE_TYPE(Minigames::DominoGrid::DominoGridSounds, Engine::Component, TakeSound, LaySound, WrongSound);

namespace Minigames::DominoGrid {
namespace {

void Play(const Ref<AudioSource>& sound) {
    const Ref<SoundManager> sounds = SoundManager::Instance();
    // An unset sound, or a missing sound manager, means silence and no error.
    if (sound && sounds) sounds->PlaySound(sound, 0, /*loop=*/false, 1, nullptr, /*bCreateNewSource=*/true);
}

} // namespace

void DominoGridSounds::OnCreate() {
    board = Owner().GetComponent<GridController>();
    if (!board) {
        Log::Error("DominoGridSounds: no GridController on its object", this);
        return;
    }
    Subscribe(true);
}

void DominoGridSounds::OnDestroy() { Subscribe(false); }

// Adding and removing share one walk so that the two stay in step. The items are read at creation,
// so one that joins the board later makes no sound. Without a board, the call from OnDestroy does
// nothing.
void DominoGridSounds::Subscribe(bool subscribe) {
    if (!board) return;
    for (const Ref<GridItem>& item : board->Items) {
        if (!item) continue;
        const Ref<DragableObject> drag = item->Owner().GetComponent<DragableObject>();
        if (subscribe) {
            // An item that cannot be dragged still gets the laid and refused sounds.
            if (drag) drag->OnDragStart.Add(this, &DominoGridSounds::HandleTake);
            item->OnItemMoved.Add(this, &DominoGridSounds::HandleLaid);
            item->OnItemWrongMove.Add(this, &DominoGridSounds::HandleWrong);
        } else {
            if (drag) drag->OnDragStart.Remove(this, &DominoGridSounds::HandleTake);
            item->OnItemMoved.Remove(this, &DominoGridSounds::HandleLaid);
            item->OnItemWrongMove.Remove(this, &DominoGridSounds::HandleWrong);
        }
    }
}

void DominoGridSounds::HandleTake(Ref<DragableObject> /*drag*/) { Play(TakeSound); }
void DominoGridSounds::HandleLaid(Ref<GridItem> /*item*/) { Play(LaySound); }
void DominoGridSounds::HandleWrong(Ref<GridItem> /*item*/) { Play(WrongSound); }

} // namespace Minigames::DominoGrid
