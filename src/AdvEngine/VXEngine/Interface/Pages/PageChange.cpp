/*
 * Keeps a page number within a page count and tells listeners, buttons and a counter when it is
 * set. Swipes, wheel and manual turns go through Turn, which adds the sound, while plain clicks go
 * straight to SetCurrentPage; both end there. With SaveCurrentPage on, the profile holds the page
 * and the field only serves until something is saved. The page count must be set before a page,
 * because the page is clamped against it.
 */
#include "AdvEngine/VXEngine/Interface/Pages/PageChange.h"

#include "AdvEngine/AdventureEngine/Diary/Diary_CaseFiles_Private.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Interface/UIObjectZoom.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Sound/EventSound.h"
#include "Engine/Input/Gestures.h"
#include "Engine/UI/Canvas.h"

ENGINE_TYPE(VX::PageChange, Engine::Component, ButtonPrev, ButtonNext, PageCounter, CaseFilesPrivate, WheelScrollObject,
            _NumPages, _currCollection, _CurrentPage, SaveCurrentPage, PrevClick, NextClick, PrevManual, NextManual);

namespace VX {

std::string PageChange::SavedKey(const std::string& sceneName, const std::string& changerName,
                                 const std::string& collectionName) {
    // The names are joined without separators: "Hall", "Pages" and "Cards" give
    // "HallPagesCards_PageChanger_CurrentPage". Renaming the scene, the object or the collection
    // therefore starts a new entry.
    return sceneName + changerName + collectionName + "_PageChanger_CurrentPage";
}

void PageChange::SavePage(const std::string& sceneName, const std::string& changerName,
                          const std::string& collectionName, int page) {
    Profile::SaveGlobalVar(SavedKey(sceneName, changerName, collectionName), page, /*bCommon=*/false);
}

int PageChange::LoadPage(const std::string& sceneName, const std::string& changerName,
                         const std::string& collectionName) {
    const std::string key = SavedKey(sceneName, changerName, collectionName);
    // Nothing saved under this key yet: the page held in memory stands in.
    if (!Profile::IsGlobalVarExist(key, /*bCommon=*/false)) return _CurrentPage;
    return Profile::LoadGlobalVar<int>(key, /*bCommon=*/false);
}

std::string PageChange::SceneName() const { return ScenesLoader::GetSceneName(&Owner()); }

std::string PageChange::CollectionName() const { return _currCollection ? _currCollection->Name() : std::string(); }

void PageChange::OnCreate() { PageCounterText = vxText::Create(PageCounter); }

void PageChange::OnFirstFrame() {
    if (ButtonPrev) SoundPrev = ButtonPrev->GetComponent<EventSound>();
    if (ButtonNext) SoundNext = ButtonNext->GetComponent<EventSound>();
    // A reference that is already set wins; otherwise only the direct parent is searched.
    if (!CaseFilesPrivate && Owner().Parent()) {
        CaseFilesPrivate = Owner().Parent()->GetComponent<Adv::Diary_CaseFiles_Private>();
    }
    UpdateButtons();
}

void PageChange::OnEnable() { Gestures::OnSwipeEnd.Add(this, &PageChange::On_Swipe); }

void PageChange::OnDisable() { Gestures::OnSwipeEnd.Remove(this, &PageChange::On_Swipe); }

int PageChange::CurrentPage() {
    // A saved page is returned as stored, not checked against the page count; SetCurrentPage does
    // the clamping.
    if (!SaveCurrentPage) return _CurrentPage;
    return LoadPage(SceneName(), Owner().Name(), CollectionName());
}

void PageChange::SetCurrentPage(int page) {
    // With 7 pages, 9 becomes 6 and the counter reads "7/7"; -1 becomes 0. The lower bound comes
    // second, so a count of 0 gives page 0 and not -1.
    if (page >= _NumPages) page = _NumPages - 1;
    page = std::max(page, 0);
    // Must be read before the field and the profile change, or the event would carry the new page
    // twice.
    const int old = CurrentPage();
    _CurrentPage = page;
    if (SaveCurrentPage) SavePage(SceneName(), Owner().Name(), CollectionName(), page);
    // Raised after the page is stored, so a listener that asks for CurrentPage gets the new one.
    OnPageChange.Raise(old, page);
    UpdateButtons();
    if (PageCounterText) PageCounterText->SetText(fmt::format("{}/{}", page + 1, _NumPages));
}

void PageChange::UpdateButtons() {
    const int page = CurrentPage();
    if (ButtonPrev) ButtonPrev->SetActive(page > 0);
    if (ButtonNext) ButtonNext->SetActive(page < _NumPages - 1);
}

void PageChange::PrevClick() { SetCurrentPage(CurrentPage() - 1); }

void PageChange::NextClick() { SetCurrentPage(CurrentPage() + 1); }

void PageChange::PrevManual() { Turn(-1, SoundPrev); }

void PageChange::NextManual() { Turn(+1, SoundNext); }

void PageChange::Turn(int by, Ref<EventSound> sound) {
    const int before = CurrentPage();
    // The page is read again afterwards because SetCurrentPage may have clamped the step away.
    SetCurrentPage(before + by);
    // At the first or the last page the turn stays silent.
    if (CurrentPage() != before && sound) sound->Play();
}

void PageChange::WheelScrollObject_OnScroll(Ref<MouseWheelScrollObject> /*object*/, float delta) {
    if (delta > 0) PrevManual();
    if (delta < 0) NextManual();
}

void PageChange::On_Swipe(const Gesture& gesture) {
    if (SwipeRefused(gesture)) return;
    // The content follows the finger: a swipe to the left brings the next page.
    if (gesture.direction == SwipeDirection::Left) NextManual();
    if (gesture.direction == SwipeDirection::Right) PrevManual();
}

bool PageChange::SwipeRefused(const Gesture& gesture) {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game || game->IsGameplayLocked()) return true;
    // A swipe of exactly 200 is still refused.
    if (gesture.length <= MinSwipeLength) return true;
    const Ref<UIObjectZoom> zoom = Owner().GetComponentInParents<UIObjectZoom>(Inactive::Include);
    if (zoom && zoom->IsZoomOn()) return true;
    if (CaseFilesPrivate && CaseFilesPrivate->PlayerContainer &&
        CaseFilesPrivate->PlayerContainer->IsActiveInHierarchy()) {
        return true;
    }
    // The search runs once, on the first swipe that gets this far; the flag also remembers that no
    // canvas group was found.
    if (!canvasGroupLooked_) {
        canvasGroupLooked_ = true;
        MyCanvasGroup = Owner().GetComponentInParents<UI::CanvasGroup>(Inactive::Include);
    }
    return MyCanvasGroup && (!MyCanvasGroup->Interactable || !MyCanvasGroup->BlocksRaycasts);
}

} // namespace VX
