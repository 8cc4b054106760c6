#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

class Diary_CaseFiles_List;
class Diary_CaseFiles_Private;

/// The diary's case files: the list of case files, or the private view of one.
class Diary_CaseFiles : public Component {
public:
    enum class CaseFilesModes : int32_t { CaseFilesList = 0, CaseFilesPrivate = 1 };
    static constexpr const char* LAST_MODE_VAR = "CaseFiles_LastMode";

    Ref<Diary_CaseFiles_List> CaseContainer;
    Ref<Diary_CaseFiles_Private> CaseContainerPrivate;

    static CaseFilesModes LastMode();
    static void SetLastMode(CaseFilesModes mode);

    /// Saves the view and shows it.
    void SetMode(CaseFilesModes mode);
    void OnModeSelected(CaseFilesModes mode);

protected:
    void OnEnable() override;
};

/// Marks the container of the list of case files.
class Diary_CaseFiles_List : public Component {};

} // namespace Adv
