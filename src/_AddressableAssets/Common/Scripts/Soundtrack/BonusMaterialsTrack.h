#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace VX {
class MusicComponent;
}

namespace RH1 {
using namespace QV1;

/// One row of the soundtrack page: a chapter's tune, played alone, stopped, or saved into the player's music folder.
class BonusMaterials_Track : public Component {
public:
    Ref<SceneObject> PlayButton;
    Ref<SceneObject> StopButton;
    Ref<VX::MusicComponent> Sound;
    bool IsPlaying = false;

    void Play();
    void Stop();
    void Save();
    /// The stop button shows exactly while the row plays, the play button exactly while it does not.
    void UpdateState();
    void ShowFileSavingErrorDialog();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    static void StopAll();
};

/// The buttons of a row.
class BonusMaterials_TrackPlay : public VX::ButtonHandler {
public:
    Ref<BonusMaterials_Track> Track;
    void OnButtonClick() override;
};

class BonusMaterials_TrackStop : public VX::ButtonHandler {
public:
    Ref<BonusMaterials_Track> Track;
    void OnButtonClick() override;
};

class BonusMaterials_TrackSave : public VX::ButtonHandler {
public:
    Ref<BonusMaterials_Track> Track;
    void OnButtonClick() override;
};

} // namespace RH1
