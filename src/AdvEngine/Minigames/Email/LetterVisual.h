#pragma once

#include "AdvEngine/Game.h"

namespace Minigames::Email {

class Letter;
class LetterPlace;

/// The open-letter screen, over the mailbox screen: the letter drawn on its page, and the send button while the
/// letter is a draft. It shows itself when a letter opens, which marks the letter read, and hides when it closes, so
/// author it active: its first frame subscribes it and hides it.
class LetterVisual : public Component {
public:
    /// Shown while the letter is a draft.
    Ref<SceneObject> SendButton;
    /// Where the open letter is drawn.
    Ref<Minigames::Email::LetterPlace> LetterPlace;
    Ref<Letter> CurrentLetter;

    void Refresh();
    void CloseClick();
    void SendClick();

    void OnLetterOpen(Ref<Letter> letter);
    void OnLetterClose(Ref<Letter> letter);

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;
};

} // namespace Minigames::Email
