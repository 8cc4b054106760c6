#pragma once

#include <cstdint>

namespace VX {

/// The editions of the game, as flags.
enum class PublishersEnum : int32_t {
    None = 0,
    BrackwellWithKO = 1,
    BrackwellWithoutKO = 2,
    KoreanOnly = 4,
    All = 65535
};

/// Which editions something authored is meant for: a mask of edition flags, or every edition outside it.
struct PublisherRestriction {
    PublishersEnum Publishers = PublishersEnum::BrackwellWithKO;
    bool Invert = false;

    /// This build's edition, which never changes.
    static constexpr PublishersEnum CurrentPublisher = PublishersEnum::BrackwellWithoutKO;

    bool IsRightPublisher() const { return IsPublisher(Publishers, Invert); }
    /// Whether the mask holds this build's edition, reversed by `invert`.
    static bool IsPublisher(PublishersEnum publishers, bool invert);
};

} // namespace VX
