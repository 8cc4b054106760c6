#pragma once

#include <cstdint>
#include <vector>

namespace Minigames::PasswordRules {

/// The most positions a drawn code fits: a permutation of 1 to 9 is the largest that an int holds.
constexpr int32_t kMostPositions = 9;

/// The code's digits over `positions`, most significant first. A code with more digits than positions keeps the
/// excess in the first position (1234 over three is 12, 3, 4); one with fewer starts with zeros.
inline std::vector<int32_t> CodeDigits(int64_t code, int32_t positions) {
    std::vector<int32_t> digits;
    int64_t place = 1;
    for (int32_t i = 1; i < positions; ++i) place *= 10;
    for (int32_t i = 0; i < positions; ++i) {
        digits.push_back(static_cast<int32_t>(code / place));
        code %= place;
        place /= 10;
    }
    return digits;
}

/// The code that the positions can show: every digit a single one.
inline bool FitsPositions(int64_t code, int32_t positions) {
    const std::vector<int32_t> digits = CodeDigits(code, positions);
    return digits.empty() ? code == 0 : digits.front() < 10;
}

/// A permutation of the digits 1 to `picks.size()` as a number, made of picks among the digits still left (each an
/// index into them, in the order drawn); the first digit drawn is the units.
inline int32_t PermutationCode(const std::vector<int32_t>& picks) {
    std::vector<int32_t> left;
    for (size_t digit = 1; digit <= picks.size(); ++digit) left.push_back(static_cast<int32_t>(digit));
    int32_t code = 0;
    int32_t place = 1;
    for (const int32_t pick : picks) {
        const auto at = left.begin() + pick;
        code += *at * place;
        left.erase(at);
        place *= 10;
    }
    return code;
}

/// The number whose digits over their positions, most significant first, are `digits` (each below 10).
inline int64_t DigitsCode(const std::vector<int32_t>& digits) {
    int64_t code = 0;
    for (const int32_t digit : digits) code = code * 10 + digit;
    return code;
}

/// How many positions the test compares: anything outside 0 to `positions` means all of them.
inline int32_t ComparedPositions(int32_t checkCodeLength, int32_t positions) {
    return checkCodeLength < 0 || checkCodeLength > positions ? positions : checkCodeLength;
}

/// Right when exactly `compared` values were pressed and each compared position holds the code's digit.
inline bool IsCodeRight(const std::vector<int32_t>& entered, size_t pressed, const std::vector<int32_t>& code,
                        int32_t compared) {
    if (pressed != static_cast<size_t>(compared)) return false;
    for (int32_t i = 0; i < compared; ++i) {
        if (static_cast<size_t>(i) >= entered.size() || static_cast<size_t>(i) >= code.size()) return false;
        if (entered[i] != code[i]) return false;
    }
    return true;
}

} // namespace Minigames::PasswordRules
