#include "AdvEngine/AdventureEngine/AudioPlayer/AudioPlayerButtons.h"

#include "AdvEngine/AdventureEngine/AudioPlayer/AudioPlayer.h"

ENGINE_TYPE(Adv::AudioPlayerButton, VX::ButtonHandler, audioPlayer);
ENGINE_TYPE(Adv::ButtonPlay, Adv::AudioPlayerButton);
ENGINE_TYPE(Adv::ButtonPause, Adv::AudioPlayerButton);
ENGINE_TYPE(Adv::ButtonBackward, Adv::AudioPlayerButton);
ENGINE_TYPE(Adv::ButtonForward, Adv::AudioPlayerButton);
ENGINE_TYPE(Adv::ButtonStop, Adv::AudioPlayerButton);

namespace Adv {

void AudioPlayerButton::OnButtonClick() {
    if (!audioPlayer) {
        Log::Error("audioPlayer not selected!", this);
        return;
    }
    Press(*audioPlayer);
}

void ButtonPlay::Press(AudioPlayer& player) { player.Play(); }
void ButtonPause::Press(AudioPlayer& player) { player.Pause(); }
void ButtonBackward::Press(AudioPlayer& player) { player.Backward(); }
void ButtonForward::Press(AudioPlayer& player) { player.Forward(); }
void ButtonStop::Press(AudioPlayer& player) { player.ClosePlayer(); }

} // namespace Adv
