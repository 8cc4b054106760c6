#include "Engine/UI/Utf16.h"

#include <string_view>

namespace Engine::UI {

namespace {

/// The length of the UTF-8 sequence that starts with this byte; 1 for a stray byte, which counts as one character.
int SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

} // namespace

int Utf16Length(std::string_view text) {
    int units = 0;
    for (size_t at = 0; at < text.size();) {
        const int length = SequenceLength(static_cast<unsigned char>(text[at]));
        units += length == 4 ? 2 : 1;
        at += static_cast<size_t>(length);
    }
    return units;
}

std::string_view Utf16Head(std::string_view text, int units) {
    size_t at = 0;
    int counted = 0;
    while (at < text.size()) {
        const int length = SequenceLength(static_cast<unsigned char>(text[at]));
        const int width = length == 4 ? 2 : 1;
        if (counted + width > units || at + static_cast<size_t>(length) > text.size()) break;
        counted += width;
        at += static_cast<size_t>(length);
    }
    return text.substr(0, at);
}

} // namespace Engine::UI
