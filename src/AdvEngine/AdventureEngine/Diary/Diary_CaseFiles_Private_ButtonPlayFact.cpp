/*
 * Plays a fact's recording in the scene's audio player and shows whether it was completed. The
 * mark is set on the first frame and again each time a player closes, since listening may have
 * completed the recording.
 */
#include "AdvEngine/AdventureEngine/Diary/DiaryButtons.h"

#include "AdvEngine/AdventureEngine/AudioPlayer/AudioPlayer.h"
#include "AdvEngine/VXEngine/Utils/GameInfoManager.h"

#include "Engine/Media/AudioClip.h"

ENGINE_TYPE(Adv::Diary_CaseFiles_Private_ButtonPlayFact, VX::ButtonHandler, audio, contentPlayer, AudioCompletedMark);

namespace Adv {

void Diary_CaseFiles_Private_ButtonPlayFact::OnFirstFrame() {
    UpdateMark();
    AudioPlayer::OnAudioPlayerClosed.Add(this, &Diary_CaseFiles_Private_ButtonPlayFact::UpdateMark);
}

void Diary_CaseFiles_Private_ButtonPlayFact::OnDestroy() {
    AudioPlayer::OnAudioPlayerClosed.Remove(this, &Diary_CaseFiles_Private_ButtonPlayFact::UpdateMark);
    // This override replaces the base one, so the base clean-up has to be called here.
    ButtonHandler::OnDestroy();
}

void Diary_CaseFiles_Private_ButtonPlayFact::UpdateMark() {
    if (!AudioCompletedMark) return;
    // Completion is looked up by the object's name; with no contentPlayer the mark is hidden.
    AudioCompletedMark->SetActive(contentPlayer && GameInfoManager::IsAudioCompleted(contentPlayer->Name()));
}

void Diary_CaseFiles_Private_ButtonPlayFact::OnButtonClick() {
    if (!audio) return Log::Error("audio == null!", this);
    const Ref<AudioPlayer> player = FindComponent<AudioPlayer>();
    if (!player) return Log::Error("AudioPlayer not found!", this);
    player->ShowPlayer(contentPlayer);
    player->Play();
}

} // namespace Adv
