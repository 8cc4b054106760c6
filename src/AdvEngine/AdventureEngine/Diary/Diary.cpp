/*
 * Runs the diary panel and the cover that slides between its two halves. On the first frame it
 * registers itself as the open diary, lets listeners change the saved mode, then shows that half
 * without a slide. Later switches go through SwitchDiaryState, which moves the cover with
 * MoveCaseClose and swaps the containers with UpdateDiaryState, either at once or when the cover
 * arrives.
 */
#include "AdvEngine/AdventureEngine/Diary/Diary.h"

#include "AdvEngine/AdventureEngine/Diary/Diary_CaseFiles.h"
#include "AdvEngine/AdventureEngine/Diary/Diary_Journal.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/RectTransform.h"

ENGINE_ENUM(Adv::Diary::DiaryModes, Journal, CaseFiles);
ENGINE_TYPE(Adv::Diary, Engine::Component, JournalContainer, CaseFilesContainer, caseClose, DiaryCamera);

namespace Adv {
namespace {

RunStatic<Ref<Diary>> openedDiary;

// The cover over the journal half, and over the case files: set at once it is 708 high, after the slide 720.
constexpr Vec2 kJournalPosition{320, 0};
constexpr Vec2 kCaseFilesPosition{280, 10};
constexpr Vec2 kFullSize{640, 720};
constexpr Vec2 kCaseFilesSize{640, 708};

float DistanceSquared(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

} // namespace

Ref<Diary> Diary::OpenedDiary() { return *openedDiary; }

Diary::DiaryModes Diary::LastMode() {
    return static_cast<DiaryModes>(Profile::LoadGlobalVar<int>(LAST_MODE_VAR, false));
}

void Diary::SetLastMode(DiaryModes mode) { Profile::SaveGlobalVar(LAST_MODE_VAR, static_cast<int>(mode), false); }

void Diary::OnFirstFrame() {
    *openedDiary = this;
    if (!JournalContainer) Log::Error("Diary:: DiaryContainer == null!, " + Owner().Name(), this);
    if (!CaseFilesContainer) Log::Error("Diary:: CaseContainer == null!, " + Owner().Name(), this);
    // Missing containers are only logged, but without a camera no half is chosen and no opening
    // event is raised.
    if (!DiaryCamera) {
        Log::Error("Diary:: DiaryCamera is not selected!", this);
        return;
    }
    OnBeforeSelectLastModeBroadcast.Raise(this);
    SwitchDiaryState(LastMode(), /*bAnim=*/false);
    OnDiaryOpened.Raise(this);
}

void Diary::OnDestroy() {
    // Another diary may have registered since; its entry must stay.
    if (*openedDiary == Ref<Diary>(this)) *openedDiary = nullptr;
    OnDiaryClose.Raise(this);
}

void Diary::SetMode(DiaryModes mode) {
    // Saved before the slide, because the move's completion reads LastMode() when the cover
    // arrives.
    SetLastMode(mode);
    SwitchDiaryState(mode, /*bAnim=*/true);
}

void Diary::OnModeSelected(DiaryModes mode, bool bStart) { SwitchDiaryState(mode, /*bAnim=*/!bStart); }

void Diary::SwitchDiaryState(DiaryModes mode, bool bAnim) {
    if (mode == DiaryModes::CaseFiles) {
        if (bAnim) {
            if (caseClose) {
                // The containers are swapped only once the cover has arrived, so they stay as they
                // are during the slide.
                MoveCaseClose(caseClose->AnchoredPosition(), kCaseFilesPosition, caseClose->SizeDelta(), kFullSize,
                              MoveCaseCloseComplete(this, &Diary::CoverMovedToCaseFiles));
            }
        } else {
            MoveCaseClose(kCaseFilesPosition, kCaseFilesPosition, kCaseFilesSize, kCaseFilesSize, {});
            UpdateDiaryState(LastMode());
        }
        return;
    }
    if (bAnim) {
        // This slide begins at the fixed case-file place, (280, 10) and 708 high, wherever the
        // cover is now; the containers swap at once below.
        MoveCaseClose(kCaseFilesPosition, kJournalPosition, kCaseFilesSize, kFullSize, {});
    } else {
        MoveCaseClose(kJournalPosition, kJournalPosition, kFullSize, kFullSize, {});
    }
    UpdateDiaryState(DiaryModes::Journal);
}

void Diary::UpdateDiaryState(DiaryModes mode) {
    if (JournalContainer) JournalContainer->Owner().SetActive(mode == DiaryModes::Journal);
    if (CaseFilesContainer) CaseFilesContainer->Owner().SetActive(mode == DiaryModes::CaseFiles);
}

void Diary::MoveCaseClose(Vec2 startPosition, Vec2 endPosition, Vec2 startSize, Vec2 endSize,
                          MoveCaseCloseComplete complete) {
    if (!caseClose) return;
    caseClose->SetAnchoredPosition(startPosition);
    caseClose->SetSizeDelta(startSize);
    // Compared as squares, so 1e-10 means 0.00001 units. From (320, 0) to (280, 10) gives 1600 +
    // 100 = 1700, a move.
    const bool moves =
        DistanceSquared(startPosition, endPosition) >= 1e-10f || DistanceSquared(startSize, endSize) >= 1e-10f;
    if (!moves) {
        if (complete) complete(LastMode());
        return;
    }
    // A slide still running would keep writing to the same cover.
    Tweens::Kill(caseClose);
    const Ref<UI::RectTransform> cover = caseClose;
    Tweens::Value(
        cover, [cover] { return cover->SizeDelta(); }, [cover](Vec2 size) { cover->SetSizeDelta(size); }, endSize,
        CoverMoveSeconds);
    // Replaces what an interrupted slide left: a slide to the journal stores an empty callback, so
    // no late switch to the case files follows.
    pendingComplete_ = complete;
    Tweens::Value(
        cover, [cover] { return cover->AnchoredPosition(); },
        [cover](Vec2 position) { cover->SetAnchoredPosition(position); }, endPosition, CoverMoveSeconds)
        .OnComplete(Callback<>(this, &Diary::CoverMoved));
}

void Diary::CoverMoved() {
    // Emptied before the call, so that a move started by the handler keeps its own callback.
    const MoveCaseCloseComplete complete = std::exchange(pendingComplete_, {});
    if (complete) complete(LastMode());
}

} // namespace Adv
