/*
 * Draws one letter into scene objects: captions through their Localize components, marks by
 * switching objects on or off, and the attachment as an instance of its prefab. ShowLetter may be
 * called again for the same letter, as it reads the flags afresh and replaces the attachment.
 */
#include "AdvEngine/Minigames/Email/LetterPlace.h"

#include "AdvEngine/Minigames/Email/EmailRules.h"
#include "AdvEngine/Minigames/Email/Letter.h"
#include "Engine/UI/Localize.h"

ENGINE_TYPE(Minigames::Email::LetterPlace, Engine::Component, From, Subject, Text, Unread, Read, Draft, Delivered,
            AttachmentPlace);

namespace Minigames::Email {
namespace {

void Show(const Ref<SceneObject>& mark, bool shown) {
    if (mark) mark->SetActive(shown);
}

} // namespace

void LetterPlace::ShowLetter(Ref<Letter> letter) {
    _CurrentLetter = letter;
    // Without a letter, the captions, marks and attachment drawn before are left as they are.
    if (!letter) {
        Log::Error("LetterPlace: no letter to show on " + Owner().Name(), this);
        return;
    }
    if (From) SetCaption(From, letter->From);
    if (Subject) SetCaption(Subject, letter->Subject);
    if (Text) SetCaption(Text, letter->Text);

    // IsDraftInitial stands for "written by the player", as sending does not alter it. After Send,
    // IsDraft is false and IsDraftInitial still true, which gives delivered.
    const EmailRules::Marks marks = EmailRules::MarksOf(letter->IsRead(), letter->IsDraft(), letter->IsDraftInitial);
    Show(Unread, marks.unread);
    Show(Read, marks.read);
    Show(Draft, marks.draft);
    Show(Delivered, marks.delivered);

    ShowAttachment(*letter);
}

void LetterPlace::ShowAttachment(const Letter& letter) {
    // The old attachment goes before the prefab is checked, so a letter without one does not keep
    // its predecessor's.
    if (CurrentAttachment) Destroy(CurrentAttachment);
    CurrentAttachment = nullptr;
    if (!letter.AttachmentPrefab) return;
    // Made under its place at once, which keeps its authored local placement, so that it joins the place's canvas
    // before it is first enabled.
    CurrentAttachment = Instantiate(letter.AttachmentPrefab, Placement{.parent = AttachmentPlace});
}

void LetterPlace::SetCaption(Ref<SceneObject> caption, const std::string& term) {
    const Ref<UI::Localize> localize = caption->GetComponent<UI::Localize>();
    if (!localize) {
        Log::Error("LetterPlace: object " + caption->Name() + " must carry a Localize component to show its text",
                   this);
        return;
    }
    localize->SetTerm(term);
    localize->OnLocalize();
}

} // namespace Minigames::Email
