/*
 * Wraps liblzf's one-shot calls in strings: packing sizes its output once, while unpacking, with
 * no stored length to go by, starts from a guess and doubles it.
 */
#include "Engine/Services/Data/Lzf.h"

#include <lzf.h>

#include <cerrno>
#include <climits>

namespace Engine::Lzf {

std::string Compress(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > UINT_MAX / 2) return {};
    // Incompressible input grows by one byte in 32, plus a little.
    std::string block(bytes.size() + bytes.size() / 16 + 64, '\0');
    const unsigned length = lzf_compress(bytes.data(), static_cast<unsigned>(bytes.size()), block.data(),
                                         static_cast<unsigned>(block.size()));
    block.resize(length);
    return block;
}

std::optional<std::string> Decompress(std::string_view block, size_t mostBytes) {
    if (block.empty()) return std::string();
    mostBytes = std::min<size_t>(mostBytes, UINT_MAX);
    // A 1000-byte block is tried with 4000 bytes, then 8000, and so on, the last try being cut to
    // `mostBytes`.
    for (size_t capacity = std::min(mostBytes, std::max<size_t>(block.size() * 4, 256));; capacity *= 2) {
        capacity = std::min(capacity, mostBytes);
        std::string bytes(capacity, '\0');
        errno = 0;
        const unsigned length = lzf_decompress(block.data(), static_cast<unsigned>(block.size()), bytes.data(),
                                               static_cast<unsigned>(bytes.size()));
        if (length > 0) {
            bytes.resize(length);
            return bytes;
        }
        // E2BIG means the output buffer was too small; after another error a larger one would not
        // help.
        if (errno != E2BIG || capacity == mostBytes) return std::nullopt;
    }
}

} // namespace Engine::Lzf
