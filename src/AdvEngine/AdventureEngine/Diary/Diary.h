#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class Camera;
}
namespace Engine::UI {
class RectTransform;
}

namespace Adv {

class Diary_CaseFiles;
class Diary_Journal;

/// The diary panel: the journal on one half and the case files on the other, under a cover that slides between
/// them. It opens on the half the profile saw last, which the collect watchers point at the newest material.
class Diary : public Component {
public:
    enum class DiaryModes : int32_t { Journal = 0, CaseFiles = 1 };
    static constexpr const char* LAST_MODE_VAR = "Diary_LastMode";
    static constexpr float CoverMoveSeconds = 0.3f;

    using DiaryHandler = Callback<Ref<Diary>>;
    using VisualizationHandler = Callback<Ref<Diary>>;
    using MoveCaseCloseComplete = Callback<DiaryModes>;

    static inline StaticEvent<Ref<Diary>> OnDiaryOpened;
    static inline StaticEvent<Ref<Diary>> OnDiaryClose;
    /// Raised as the diary opens, before it shows its saved half; listeners may change that half.
    static inline StaticEvent<Ref<Diary>> OnBeforeSelectLastModeBroadcast;

    Ref<Diary_Journal> JournalContainer;
    Ref<Diary_CaseFiles> CaseFilesContainer;
    /// The closed case-file cover.
    Ref<UI::RectTransform> caseClose;
    Ref<Camera> DiaryCamera;

    static Ref<Diary> OpenedDiary();
    static bool IsDiaryOpened() { return bool(OpenedDiary()); }
    static DiaryModes LastMode();
    static void SetLastMode(DiaryModes mode);

    /// Saves the half and slides to it.
    void SetMode(DiaryModes mode);
    /// Slides to the half without saving it; at once when starting.
    void OnModeSelected(DiaryModes mode, bool bStart);
    void SwitchDiaryState(DiaryModes mode, bool bAnim);
    /// Shows the half of that mode and hides the other.
    void UpdateDiaryState(DiaryModes mode);
    void MoveCaseClose(Vec2 startPosition, Vec2 endPosition, Vec2 startSize, Vec2 endSize,
                       MoveCaseCloseComplete complete);

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void CoverMoved();
    void CoverMovedToCaseFiles(DiaryModes mode) { UpdateDiaryState(mode); }

    MoveCaseCloseComplete pendingComplete_;
};

} // namespace Adv
