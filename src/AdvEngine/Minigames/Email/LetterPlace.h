#pragma once

#include "AdvEngine/Game.h"

namespace Minigames::Email {

class Letter;

/// One drawn letter: a row of a mailbox's list, or the page of the open letter. Its captions show the letter's terms,
/// its marks whether it is unread, read, a draft or delivered, and an attachment goes under its attachment place.
/// Every part is optional.
class LetterPlace : public Component {
public:
    // Captions: objects with a Localize component.
    Ref<SceneObject> From;
    Ref<SceneObject> Subject;
    Ref<SceneObject> Text;
    // Marks.
    Ref<SceneObject> Unread;
    Ref<SceneObject> Read;
    Ref<SceneObject> Draft;
    Ref<SceneObject> Delivered;
    Ref<SceneObject> AttachmentPlace;
    /// The attachment now shown.
    Ref<SceneObject> CurrentAttachment;

    Ref<Letter> CurrentLetter() const { return _CurrentLetter; }

    void ShowLetter(Ref<Letter> letter);
    /// Shows the term on the object's Localize component at once.
    void SetCaption(Ref<SceneObject> caption, const std::string& term);

private:
    void ShowAttachment(const Letter& letter);

    Ref<Letter> _CurrentLetter;
};

} // namespace Minigames::Email
