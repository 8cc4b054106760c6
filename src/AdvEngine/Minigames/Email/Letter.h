#pragma once

#include "AdvEngine/Game.h"

namespace Minigames::Email {

/// One letter of the in-game mail client: who sent it, its subject and its body as terms of the localization store,
/// and its read and draft flags. The flags live in the profile under the letter's RefName in one location for all
/// scenes, so that a letter read in one room is read everywhere; two letters of one RefName share them.
class Letter : public Engine::Asset {
public:
    static constexpr std::string_view READ_SAVE_VAR = "IsRead_";
    static constexpr std::string_view DRAFT_SAVE_VAR = "IsDraft_";
    /// The profile location of every letter's flags.
    static constexpr std::string_view kLocation = "Email";

    /// The name the flags are saved under.
    std::string RefName;
    std::string From;
    std::string Subject;
    std::string Text;
    /// Shown with the letter when set.
    Ref<SceneObject> AttachmentPrefab;
    /// The read flag before anything is saved.
    bool IsReadInitial = false;
    /// A letter the player writes and sends; also its draft flag before anything is saved.
    bool IsDraftInitial = false;

    static inline StaticEvent<Ref<Letter>> OnOpen;
    static inline StaticEvent<Ref<Letter>> OnClose;
    static inline StaticEvent<Ref<Letter>> OnRead;
    static inline StaticEvent<Ref<Letter>> OnSend;

    bool IsRead() const;
    void SetIsRead(bool read);
    bool IsDraft() const;
    void SetIsDraft(bool draft);

    void Open();
    void Close();
    /// Marks the letter read, then tells OnRead.
    void Read();
    /// The draft is no longer one, then OnSend is told.
    void Send();

    /// The profile names of the two flags.
    std::string ReadKey() const { return std::string(READ_SAVE_VAR) + RefName; }
    std::string DraftKey() const { return std::string(DRAFT_SAVE_VAR) + RefName; }
};

} // namespace Minigames::Email
