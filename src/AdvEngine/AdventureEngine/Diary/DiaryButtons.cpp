/*
 * Turns clicks on the diary's buttons into mode switches. Both handlers first look for a case file
 * on their own object and mark its collection as used, then pass the mode on. For the case files,
 * finding one also decides the mode: the private view with one, the list without.
 */
#include "AdvEngine/AdventureEngine/Diary/DiaryButtons.h"

#include "AdvEngine/AdventureEngine/Diary/Diary_CaseFiles.h"
#include "AdvEngine/AdventureEngine/Diary/Diary_CaseFiles_Collection.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"

ENGINE_TYPE(Adv::Diary_ButtonModeSwitch, VX::ButtonHandler, diary, mode);
ENGINE_TYPE(Adv::Diary_CaseFiles_ButtonModeSwitch, VX::ButtonHandler, CaseFiles, PrivateCollectionSelect);

namespace Adv {
namespace {

/// Marks the case file on the button's object as the most recently used; false when there is none.
bool UseCaseFile(SceneObject& button) {
    const Ref<Diary_CaseFiles_Collection> caseFile = button.GetComponent<Diary_CaseFiles_Collection>();
    if (!caseFile) return false;
    if (caseFile->collection) {
        caseFile->collection->SetCollectionUsed();
    } else {
        Log::Error("Diary_CaseFiles_Collection:: collection == null!, " + button.Name(), caseFile);
    }
    // True even without a collection, so the case-files button then still opens the private view.
    return true;
}

} // namespace

void Diary_ButtonModeSwitch::OnButtonClick() {
    if (!diary) return Log::Error("Diary_ButtonModeSwitch:: diary == null!, " + Owner().Name(), this);
    UseCaseFile(Owner());
    diary->SetMode(mode);
}

void Diary_CaseFiles_ButtonModeSwitch::OnButtonClick() {
    if (!CaseFiles) return Log::Error("Diary_CaseFiles_ButtonModeSwitch:: CaseFiles == null!, " + Owner().Name(), this);
    const auto mode = UseCaseFile(Owner()) ? Diary_CaseFiles::CaseFilesModes::CaseFilesPrivate
                                           : Diary_CaseFiles::CaseFilesModes::CaseFilesList;
    CaseFiles->SetMode(mode);
    // Picks the collection with the highest use order, so it must follow the marking above.
    if (PrivateCollectionSelect) PrivateCollectionSelect->SelectLastCollectionPrivate();
}

} // namespace Adv
