#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace Adv {

class AudioPlayer;

/// What the audio player's buttons share: the player they drive, and the log line when it is missing.
class AudioPlayerButton : public ButtonHandler {
public:
    Ref<AudioPlayer> audioPlayer;

    void OnButtonClick() override;

protected:
    virtual void Press(AudioPlayer& player) = 0;
};

class ButtonPlay : public AudioPlayerButton {
    void Press(AudioPlayer& player) override;
};

class ButtonPause : public AudioPlayerButton {
    void Press(AudioPlayer& player) override;
};

class ButtonBackward : public AudioPlayerButton {
    void Press(AudioPlayer& player) override;
};

class ButtonForward : public AudioPlayerButton {
    void Press(AudioPlayer& player) override;
};

class ButtonStop : public AudioPlayerButton {
    void Press(AudioPlayer& player) override;
};

} // namespace Adv
