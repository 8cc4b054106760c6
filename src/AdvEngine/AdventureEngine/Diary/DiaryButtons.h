#pragma once

#include "AdvEngine/AdventureEngine/Diary/Diary.h"
#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

// The diary's buttons: the switch between its halves, the case-file buttons and a fact's recording button.

namespace Engine {
class AudioClip;
}

namespace Adv {

class Diary_CaseFiles;
class Diary_CaseFiles_Private_CollectionSelect;

/// Switches the diary to a half; on a case file's button, makes its collection the most recently used.
class Diary_ButtonModeSwitch : public ButtonHandler {
public:
    Ref<Diary> diary;
    Diary::DiaryModes mode = Diary::DiaryModes::Journal;

    void OnButtonClick() override;
};

/// Opens its case file (a Diary_CaseFiles_Collection beside it) or goes back to the list.
class Diary_CaseFiles_ButtonModeSwitch : public ButtonHandler {
public:
    Ref<Diary_CaseFiles> CaseFiles;
    Ref<Diary_CaseFiles_Private_CollectionSelect> PrivateCollectionSelect;

    void OnButtonClick() override;
};

/// Plays a fact's recording in the audio player, and marks it once it was listened to.
class Diary_CaseFiles_Private_ButtonPlayFact : public ButtonHandler {
public:
    Ref<AudioClip> audio;
    /// Played by the audio player; its name is the recording's name.
    Ref<SceneObject> contentPlayer;
    Ref<SceneObject> AudioCompletedMark;

    void OnButtonClick() override;
    void UpdateMark();

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;
};

} // namespace Adv
