/*
 * Keeps the rows of the page in one shared list so that one plays at a time: Play stops the others
 * before it starts its own sound, and IsPlaying decides which button a row shows. The button
 * components forward their clicks to Track. Saving is separate from playing: it turns the clip's
 * name into a content path and leaves the copying and the error panel to SaveToFolder.
 */
#include "_AddressableAssets/Common/Scripts/Soundtrack/BonusMaterialsTrack.h"

#include "AdvEngine/VXEngine/Analytics/AnalyticInPoint.h"
#include "AdvEngine/VXEngine/Sound/MusicComponent.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Media/AudioClip.h"
#include "Engine/Services/Files/Folders.h"
#include "_AddressableAssets/Common/Scripts/Soundtrack/SaveToFolder.h"

#include <algorithm>

ENGINE_TYPE(RH1::BonusMaterials_Track, Engine::Component, PlayButton, StopButton, Sound, IsPlaying);
ENGINE_TYPE(RH1::BonusMaterials_TrackPlay, VX::ButtonHandler, Track);
ENGINE_TYPE(RH1::BonusMaterials_TrackStop, VX::ButtonHandler, Track);
ENGINE_TYPE(RH1::BonusMaterials_TrackSave, VX::ButtonHandler, Track);

namespace RH1 {
namespace {

Engine::RunStatic<std::vector<Ref<BonusMaterials_Track>>> rows;

// Stops the sound manager's music as a whole, not one row's, so callers check IsPlaying first.
void StopMusics() {
    if (const Ref<VX::SoundManager> sound = VX::SoundManager::Instance())
        sound->StopAllMusics(/*bStopPlayLists=*/false);
}

} // namespace

void BonusMaterials_Track::OnCreate() { rows->push_back(Ref<BonusMaterials_Track>(this)); }

void BonusMaterials_Track::OnFirstFrame() {
    Sound = Owner().GetComponent<VX::MusicComponent>();
    UpdateState();
}

void BonusMaterials_Track::OnDestroy() {
    std::erase(*rows, Ref<BonusMaterials_Track>(this));
    // A row destroyed while silent must not cut off the tune of another row.
    if (IsPlaying) StopMusics();
}

void BonusMaterials_Track::UpdateState() {
    if (StopButton) StopButton->SetActive(IsPlaying);
    if (PlayButton) PlayButton->SetActive(!IsPlaying);
}

void BonusMaterials_Track::StopAll() {
    // Goes over a copy of the list, so that a row created or destroyed during a Stop cannot
    // invalidate the loop.
    for (const Ref<BonusMaterials_Track>& row : std::vector(*rows))
        if (row) row->Stop();
}

void BonusMaterials_Track::Play() {
    // Must come before IsPlaying is set: the list includes this row, and its own Stop would clear
    // the flag again.
    StopAll();
    IsPlaying = true;
    if (Sound) Sound->PlayMe();
    UpdateState();
}

void BonusMaterials_Track::Stop() {
    if (!IsPlaying) return;
    IsPlaying = false;
    StopMusics();
    UpdateState();
}

void BonusMaterials_Track::Save() {
    if (!Sound) return;
    const std::filesystem::path destination = Engine::Folders::Music();
    if (destination.empty()) {
        Engine::Log::Error("Dest MyMusic path is empty");
        ShowFileSavingErrorDialog();
        return;
    }
    // The tune's resource "music/Gate" is the file "resources/music/Gate.ogg".
    const std::string file = Sound->music ? "resources/" + Sound->music->Name() + ".ogg" : std::string();
    // A row without a clip has an empty path and fails here, just like a clip whose file is not in
    // the content.
    if (file.empty() || !SaveToFolder::ContentHas(file)) {
        Engine::Log::Error(Owner().Name() + ": file null: " + file);
        ShowFileSavingErrorDialog();
        return;
    }
    if (!SaveToFolder::CopyContentFile(file, destination)) {
        ShowFileSavingErrorDialog();
        return;
    }
    SaveToFolder::ShowInBrowser(destination);
}

void BonusMaterials_Track::ShowFileSavingErrorDialog() { SaveToFolder::ShowFailure(); }

void BonusMaterials_TrackPlay::OnButtonClick() {
    // Reported before Track is checked, so the click counts even when no row is set.
    AnalyticInPoint::OutsideEvent(OtherAnalyticsEventType::AdvEvent_UseBonusMaterials, {std::string("TrackPlay")});
    if (Track) Track->Play();
}

void BonusMaterials_TrackStop::OnButtonClick() {
    if (Track) Track->Stop();
}

void BonusMaterials_TrackSave::OnButtonClick() {
    if (Track) Track->Save();
}

} // namespace RH1
