#pragma once

#include "Engine/Services/Data/Text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Minigames::Email::EmailRules {

/// The marks a drawn letter shows. A letter the player writes is a draft until sent, then delivered, and never read or
/// unread; any other letter is read or unread.
struct Marks {
    bool unread = false;
    bool read = false;
    bool draft = false;
    bool delivered = false;

    bool operator==(const Marks&) const = default;
};

inline Marks MarksOf(bool isRead, bool isDraft, bool writtenByPlayer) {
    return {.unread = !isRead && !writtenByPlayer,
            .read = isRead && !writtenByPlayer,
            .draft = writtenByPlayer && isDraft,
            .delivered = writtenByPlayer && !isDraft};
}

/// Where a letter that the task asks for stands.
struct Target {
    bool read = false;
    /// Open on the letter screen.
    bool shown = false;
};

/// The task is done once every letter it asks for has been read and closed again: the player has read it to the end.
/// A task that asks for no letter is done.
inline bool IsSolved(std::span<const Target> targets) {
    return std::ranges::all_of(targets, [](const Target& target) { return target.read && !target.shown; });
}

/// A saved index of a list is restored only when it lies in the list.
inline bool IsInList(int32_t index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count; }

/// A name typed or picked at sign-in stands for the authored one in any letter case, but a blank more is another name.
inline bool IsSameName(std::string_view authored, std::string_view entered) {
    return Engine::Text::ToUpper(authored) == Engine::Text::ToUpper(entered);
}

/// The second password is taken in any letter case.
inline bool IsSamePassword(std::string_view authored, std::string_view entered) {
    return Engine::Text::ToLower(authored) == Engine::Text::ToLower(entered);
}

/// The choices offered for a second password: none until they are made available, then the wrong ones in their order
/// and the right one last.
inline std::vector<std::string> PasswordChoices(const std::vector<std::string>& wrong, const std::string& right,
                                                bool available) {
    if (!available) return {};
    std::vector<std::string> choices = wrong;
    choices.push_back(right);
    return choices;
}

} // namespace Minigames::Email::EmailRules
