/*
 * Shows the diary button's cover open or closed and keeps that state in the profile, under the
 * same variable DiaryBtnSUI uses, so the two read and overwrite one state. News from the listed
 * collections changes it, and the first frame restores what was saved. Requests meet in Open and
 * Close, which swap the cover objects and save.
 */
#include "_AddressableAssets/Common/Diary/qvDiaryButton.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/Media/AudioSource.h"
#include "_AddressableAssets/Common/Diary/DiaryBtnSUI.h"

ENGINE_TYPE(QV1::qvDiaryButton, Engine::Component, DiaryOpened, DiaryClosed, OpenSound, DiaryCollections);

namespace QV1 {

void qvDiaryButton::OnEnable() {
    // Subscribes to each listed collection on its own, so others cannot move the cover. OnDisable
    // walks the same list, which must not change in between.
    for (const Ref<Collection>& collection : DiaryCollections) {
        if (collection) collection->OnNewItemInCollection.Add(this, &qvDiaryButton::HandleNewItem);
    }
    advGameplayMenuManager::OnMenuShowHandler.Add(this, &qvDiaryButton::HandleMenuShown);
}

void qvDiaryButton::OnDisable() {
    for (const Ref<Collection>& collection : DiaryCollections) {
        if (collection) collection->OnNewItemInCollection.Remove(this, &qvDiaryButton::HandleNewItem);
    }
    advGameplayMenuManager::OnMenuShowHandler.Remove(this, &qvDiaryButton::HandleMenuShown);
}

void qvDiaryButton::OnFirstFrame() { ShowSaved(); }

void qvDiaryButton::ShowSaved() {
    const char* var = RH1::DiaryBtnSUI::OpenedVar;
    // A variable that was never saved means closed. The false for the effect restores an open
    // cover without the sound.
    SetOpened(Profile::IsGlobalVarExist(var, false) && Profile::LoadGlobalVar<bool>(var, false), false);
}

// The item's presence alone decides: a null item closes the cover. The sound may play for any
// item, just collected or not.
void qvDiaryButton::HandleNewItem(Ref<CollectionItem> item, bool /*justCollected*/) { SetOpened(bool(item), true); }

void qvDiaryButton::SetOpened(bool open, bool effect) {
    if (open) {
        Open(effect);
    } else {
        Close();
    }
}

void qvDiaryButton::Open(bool effect) {
    // Without both cover objects nothing happens at all: no sound, no swap and no saved state.
    if (!DiaryOpened || !DiaryClosed) return;
    if (effect && OpenSound) OpenSound->Play();
    DiaryClosed->SetActive(false);
    DiaryOpened->SetActive(true);
    Profile::SaveGlobalVar(RH1::DiaryBtnSUI::OpenedVar, true, false);
}

void qvDiaryButton::Close() {
    if (!DiaryOpened || !DiaryClosed) return;
    DiaryOpened->SetActive(false);
    DiaryClosed->SetActive(true);
    Profile::SaveGlobalVar(RH1::DiaryBtnSUI::OpenedVar, false, false);
}

} // namespace QV1
