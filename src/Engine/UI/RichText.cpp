/*
 * Turns text with a small set of tags into Pango markup, or removes the tags. ToMarkup and
 * StripTags walk the text from left to right and ask ReadTag at each position; what it does not
 * accept is ordinary text and is taken one character at a time. ToMarkup also keeps a stack of
 * open tag names, so tags must close in the reverse of the order they opened.
 */
#include "Engine/UI/RichText.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Rgba.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace Engine::UI {

namespace {

/// A tag that the rich text knows, as found at the start of a text.
struct Tag {
    std::string name;
    std::string value;
    bool closing = false;
    // Characters from '<' to '>' inclusive, which the caller skips.
    size_t length = 0;
};

constexpr std::string_view kTagNames[] = {"b", "i", "s", "u", "color", "size"};

// Gives nothing for an unknown name or a tag of the wrong form, and the caller then treats the '<'
// as text. In "a <x <b>" the first '<' reads the name "x <b" and is refused, while the second
// still becomes a tag.
std::optional<Tag> ReadTag(std::string_view text) {
    if (text.empty() || text[0] != '<') return std::nullopt;
    const size_t end = text.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view inside = text.substr(1, end - 1);
    Tag tag;
    tag.length = end + 1;
    if (inside.starts_with('/')) {
        tag.closing = true;
        inside.remove_prefix(1);
    }
    const size_t equals = inside.find('=');
    tag.name = std::string(inside.substr(0, equals));
    if (equals != std::string_view::npos) {
        if (tag.closing) return std::nullopt;
        tag.value = std::string(inside.substr(equals + 1));
        // One matching pair of quotes is dropped, so "red" in quotes and red alone mean the same.
        if (tag.value.size() >= 2 && (tag.value.front() == '"' || tag.value.front() == '\'') &&
            tag.value.back() == tag.value.front())
            tag.value = tag.value.substr(1, tag.value.size() - 2);
    }
    if (std::ranges::find(kTagNames, tag.name) == std::end(kTagNames)) return std::nullopt;
    const bool takesValue = tag.name == "color" || tag.name == "size";
    // An opening color or size needs a value, and the other tags refuse one.
    if (!tag.closing && takesValue == tag.value.empty()) return std::nullopt;
    return tag;
}

std::optional<std::string> ColourValue(std::string_view value) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"black", "#000000"}, {"white", "#ffffff"},  {"red", "#ff0000"},    {"green", "#008000"},
        {"blue", "#0000ff"},  {"yellow", "#ffff00"}, {"orange", "#ffa500"}, {"grey", "#808080"},
        {"gray", "#808080"},  {"brown", "#a52a2a"},  {"purple", "#800080"}, {"cyan", "#00ffff"},
    };
    for (const auto& [name, hex] : kNames) {
        if (value == name) return std::string(hex);
    }
    const std::optional<Rgba> colour = Rgba::Parse(value);
    if (!colour) return std::nullopt;
    // Clamped first, so a part always fits two hex digits: 0.5 * 255 = 127.5 rounds to 128,
    // written as 80.
    const auto byte = [](float part) { return static_cast<int>(std::lround(Clamp01(part) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(colour->r), byte(colour->g), byte(colour->b), byte(colour->a));
}

std::optional<std::string> Opening(const Tag& tag) {
    if (tag.name == "color") {
        const std::optional<std::string> colour = ColourValue(tag.value);
        if (!colour) return std::nullopt;
        return fmt::format("<span foreground=\"{}\">", *colour);
    }
    if (tag.name == "size") {
        float size = 0;
        const auto [end, error] = std::from_chars(tag.value.data(), tag.value.data() + tag.value.size(), size);
        // The size must be above 0 and at most 1000; 20 becomes 20480 below.
        if (error != std::errc() || size <= 0 || size > 1000) return std::nullopt;
        // The layout counts points as pixels, and Pango counts sizes in 1024ths of a point.
        return fmt::format("<span size=\"{}\">", static_cast<int>(size * 1024));
    }
    return "<" + tag.name + ">";
}

// Both color and size open a span, so they share one closing tag; only the name stack in ToMarkup
// tells them apart.
std::string Closing(const std::string& name) {
    return name == "color" || name == "size" ? "</span>" : "</" + name + ">";
}

void AppendEscaped(std::string& out, char c) {
    switch (c) {
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '&': out += "&amp;"; break;
    case '"': out += "&quot;"; break;
    case '\'': out += "&#39;"; break;
    default: out += c;
    }
}

} // namespace

namespace RichText {

std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Works byte by byte in a single pass, so the '&' of an inserted entity is not escaped again,
    // and the bytes of longer UTF-8 characters pass through unchanged.
    for (const char c : text) AppendEscaped(out, c);
    return out;
}

// On an error the markup holds only what was converted so far, so check the error before using it.
Markup ToMarkup(std::string_view text) {
    Markup result;
    std::vector<std::string> open;
    for (size_t at = 0; at < text.size();) {
        const std::optional<Tag> tag = ReadTag(text.substr(at));
        if (!tag) {
            AppendEscaped(result.markup, text[at++]);
            continue;
        }
        at += tag->length;
        if (tag->closing) {
            // For "<b><i>x</b>" the stack holds b and i; </b> does not match i and the conversion
            // stops.
            if (open.empty() || open.back() != tag->name) {
                result.error = fmt::format("</{}> does not close the last open tag", tag->name);
                return result;
            }
            open.pop_back();
            result.markup += Closing(tag->name);
            continue;
        }
        const std::optional<std::string> opening = Opening(*tag);
        if (!opening) {
            result.error = fmt::format("<{}={}> has a value that cannot be read", tag->name, tag->value);
            return result;
        }
        open.push_back(tag->name);
        result.markup += *opening;
    }
    if (!open.empty()) result.error = fmt::format("<{}> is never closed", open.back());
    return result;
}

// Checks neither nesting nor values: a color tag with an unreadable value is dropped here, though
// ToMarkup reports it.
std::string StripTags(std::string_view text) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        if (const std::optional<Tag> tag = ReadTag(text.substr(at))) {
            at += tag->length;
        } else {
            out += text[at++];
        }
    }
    return out;
}

} // namespace RichText

} // namespace Engine::UI
