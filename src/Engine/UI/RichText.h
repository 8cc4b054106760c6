#pragma once

#include <string>
#include <string_view>

/// The tags of rich text: <b>, <i>, <s>, <u>, <color=#rrggbb> or a colour's name, and <size=N>. They may span lines.
namespace Engine::UI::RichText {

/// The markup for a text with tags, or the reason why there is none: tags that do not balance, or a value that cannot
/// be read. Anything else between angle brackets is text.
struct Markup {
    std::string markup;
    std::string error;
};
Markup ToMarkup(std::string_view text);
/// The text with every special character escaped, so nothing in it is read as markup.
std::string Escape(std::string_view text);
/// The text without its tags, as the player reads it.
std::string StripTags(std::string_view text);

} // namespace Engine::UI::RichText
