/*
 * Opens and closes the cover of the diary button as collections report news or lose items and as
 * the diary closes. The handlers are subscribed only between OnEnable and OnDisable. They lead to
 * Open or Close, which set the animator flag, swap the two cover objects and save the state in the
 * profile. Enabling works the state out from the collections, while showing the menu reads back
 * the saved one.
 */
#include "_AddressableAssets/Common/Diary/DiaryBtnSUI.h"

#include "AdvEngine/AdventureEngine/Diary/Diary.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/Motion/Animator.h"
#include "Engine/Services/Data/Text.h"

ENGINE_TYPE(RH1::DiaryBtnSUI, Engine::Component, DiaryOpened, DiaryClosed, OpenSound, DiaryCollections, ClueCollection,
            JourneyCollection, anim);

namespace RH1 {
namespace {

constexpr const char* OpenedBool = "DiaryOpened";

/// The diary's own collections are the chapter's facts and clues; figurines and medals leave the cover alone.
bool IsDiaryCollection(const Ref<Collection>& collection) {
    // An event without a collection is let through, so its item or the unread check decides.
    // Otherwise the name does: "Ch1_Facts" is lowered to "ch1_facts" and passes on "fact".
    if (!collection) return true;
    const std::string name = Text::ToLower(collection->CollectionName());
    return name.find("fact") != std::string::npos || name.find("clue") != std::string::npos;
}

} // namespace

bool DiaryBtnSUI::isUnreadItems() const {
    const Ref<GameManager> game = GameManager::Instance();
    // Without a game manager there is no chapter to match, so nothing counts as unread and the
    // callers close the cover.
    if (!game) return false;
    const std::string chapter = Text::ToLower(game->GetCurrentChapterName());
    // Both names are lowered, so chapter "Chapter1" is found in "CHAPTER1_Clues". A collection
    // whose name lacks the chapter is skipped even when it holds news.
    return std::ranges::any_of(DiaryCollections, [&chapter](const Ref<Collection>& collection) {
        if (!collection || Text::ToLower(collection->CollectionName()).find(chapter) == std::string::npos) return false;
        const Ref<CollectionItem> newest = collection->GetNewItemInCollection(/*bOnlyJustCollected=*/false);
        return newest && newest->Collected();
    });
}

void DiaryBtnSUI::OnEnable() {
    Collection::OnNewItemInCollectionBroadcast.Add(this, &DiaryBtnSUI::HandleNewItem);
    Collection::OnItemUncollectedBroadcast.Add(this, &DiaryBtnSUI::HandleUncollected);
    advGameplayMenuManager::OnMenuShowHandler.Add(this, &DiaryBtnSUI::HandleMenuLoaded);
    Diary::OnDiaryClose.Add(this, &DiaryBtnSUI::HandleDiaryClose);
    if (isUnreadItems()) {
        // Restores the state silently: the sound belongs to a find made while the button is there.
        Open(false, false);
    } else {
        Close();
    }
}

void DiaryBtnSUI::OnDisable() {
    Collection::OnNewItemInCollectionBroadcast.Remove(this, &DiaryBtnSUI::HandleNewItem);
    Collection::OnItemUncollectedBroadcast.Remove(this, &DiaryBtnSUI::HandleUncollected);
    advGameplayMenuManager::OnMenuShowHandler.Remove(this, &DiaryBtnSUI::HandleMenuLoaded);
    Diary::OnDiaryClose.Remove(this, &DiaryBtnSUI::HandleDiaryClose);
}

void DiaryBtnSUI::HandleNewItem(Ref<Collection> collection, Ref<CollectionItem> item, bool justCollected) {
    if (!IsDiaryCollection(collection)) return;
    if (item && item->IsNews()) {
        Open(true, justCollected);
        return;
    }
    // An item that is missing or no longer news does not close the cover by itself, as another
    // collection may still have something unread.
    CloseUnlessUnread();
}

void DiaryBtnSUI::HandleUncollected(Ref<Collection> collection, Ref<CollectionItem> /*item*/) {
    if (IsDiaryCollection(collection)) CloseUnlessUnread();
}

void DiaryBtnSUI::HandleMenuLoaded(bool /*reloaded*/) {
    // A variable that was never saved counts as closed and is not loaded.
    const bool opened = Profile::IsGlobalVarExist(OpenedVar, false) && Profile::LoadGlobalVar<bool>(OpenedVar, false);
    if (opened) {
        Open(false, false);
    } else {
        Close();
    }
}

void DiaryBtnSUI::HandleDiaryClose(Ref<Diary> /*diary*/) { CloseUnlessUnread(); }

void DiaryBtnSUI::CloseUnlessUnread() {
    // Never opens the cover: one that is already shut stays shut even when something is unread.
    if (!isUnreadItems()) Close();
}

void DiaryBtnSUI::SetOpened(bool open, bool effect, bool justCollected) {
    if (open) {
        Open(effect, justCollected);
    } else {
        Close();
    }
}

void DiaryBtnSUI::Open(bool effect, bool justCollected) {
    if (anim) anim->SetBool(OpenedBool, true);
    if (effect && justCollected && OpenSound) OpenSound->Play();
    // The two covers are swapped only as a pair. With either missing, neither is touched, yet the
    // animator flag and the saved state still change.
    if (DiaryOpened && DiaryClosed) {
        DiaryClosed->SetActive(false);
        DiaryOpened->SetActive(true);
    }
    Profile::SaveGlobalVar(OpenedVar, true, false);
}

void DiaryBtnSUI::Close() {
    if (anim) anim->SetBool(OpenedBool, false);
    if (DiaryOpened && DiaryClosed) {
        DiaryOpened->SetActive(false);
        DiaryClosed->SetActive(true);
    }
    Profile::SaveGlobalVar(OpenedVar, false, false);
}

} // namespace RH1
