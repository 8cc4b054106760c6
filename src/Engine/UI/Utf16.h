#pragma once

#include <string_view>

namespace Engine::UI {

/// The length in UTF-16 units, as the game's text lengths and limits count.
int Utf16Length(std::string_view text);
/// The longest head of the text that is at most `units` UTF-16 units and ends on a whole character.
std::string_view Utf16Head(std::string_view text, int units);

} // namespace Engine::UI
