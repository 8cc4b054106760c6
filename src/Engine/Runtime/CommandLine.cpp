/*
 * Reads the program's arguments against one table of options, from which the usage text is printed
 * too, so a new row is both understood and documented. Parse walks the arguments in order and
 * hands the value to the row's `apply`, which writes it into the CommandLine being built and
 * answers whether it will do. The first unknown option or refused value ends the parse with an
 * exception, so a half-filled CommandLine does not reach the caller.
 */
#include "Engine/Runtime/CommandLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

struct Option {
    // Compared whole, so `--size=1280x720` is an unknown option: the value has to be the next
    // argument.
    std::string_view name;
    /// What the value is called in the usage; empty for a switch.
    std::string_view value;
    std::string_view help;
    /// Answers false for a value that will not do.
    bool (*apply)(CommandLine& line, std::string_view value);
};

// The whole text must be the number: "12a", "" and " 12" give nothing, nor does a number too large
// for Integer. Both bounds are allowed.
template <class Integer> std::optional<Integer> ParseNumber(std::string_view text, Integer least, Integer most) {
    Integer number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool valid = error == std::errc() && end == text.data() + text.size() && number >= least && number <= most;
    return valid ? std::optional(number) : std::nullopt;
}

// Splits at the first 'x': "1280x720" gives 1280 and 720, while "1x2x3" leaves "2x3" for the
// height, which is refused.
std::optional<Vec2i> ParseSize(std::string_view text) {
    constexpr int kLongestSide = 16384;
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = ParseNumber(text.substr(0, cross), 1, kLongestSide);
    const std::optional<int> height = ParseNumber(text.substr(cross + 1), 1, kLongestSide);
    return width && height ? std::optional(Vec2i(*width, *height)) : std::nullopt;
}

// A value equal to T() counts as refused, which catches an empty path and a number that did not
// parse. For an optional field, T() is the empty optional, so `--seed 0` is still accepted.
template <class T> bool Set(T& field, T value) {
    field = std::move(value);
    return field != T();
}

using Path = std::filesystem::path;
using Text = std::string_view;

// The usage lists the options in this order. `-Test` only checks that it has a value and stores
// nothing; the template stays readable in `options.arguments`.
constexpr Option kOptions[] = {
    {"--data-dir", "DIR", "keep saves, settings and all else the game writes below DIR",
     [](CommandLine& line, Text value) { return Set(line.options.dataFolder, Path(value)); }},
    {"--size", "WxH", "the size of the window, such as 1280x720",
     [](CommandLine& line, Text value) { return Set(line.options.size, ParseSize(value)); }},
    {"--offscreen", "", "draw without a window",
     [](CommandLine& line, Text) { return Set(line.options.picture, PictureMode::Offscreen); }},
    {"--fixed-clock", "", "make every frame 1/30 s, and run as fast as possible",
     [](CommandLine& line, Text) { return Set(line.options.fixedClock, true); }},
    {"--seed", "N", "seed the random numbers",
     [](CommandLine& line, Text value) { return Set(line.options.seed, ParseNumber<uint32_t>(value, 0, UINT32_MAX)); }},
    {"--frames", "N", "quit after N frames",
     [](CommandLine& line, Text value) { return Set(line.frames, ParseNumber<int64_t>(value, 1, INT64_MAX)); }},
    {"--screenshot", "FILE", "save the last frame as a PNG or JPEG file",
     [](CommandLine& line, Text value) { return Set(line.options.screenshot, Path(value)); }},
    {"--draw-whole-frames", "", "draw and show every frame whole, to compare with drawing only what changed",
     [](CommandLine& line, Text) { return Set(line.options.drawWholeFrames, true); }},
    {"-Test", "TEMPLATE", "start the developer tests of TEMPLATE, when no Tests.json names any",
     [](CommandLine&, Text value) { return !value.empty(); }},
    {"--help", "", "show this text", [](CommandLine& line, Text) { return Set(line.help, true); }},
};

} // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    line.options.arguments = arguments;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const Option* option = std::ranges::find(kOptions, *argument, &Option::name);
        if (option == std::end(kOptions))
            throw std::invalid_argument(fmt::format("Unknown option {}. Try --help.", *argument));

        const bool takesValue = !option->value.empty();
        // Only an option with a value moves on to the next argument, and the end is tested before
        // `apply` reads it. That argument is taken whatever it looks like: `--data-dir --help`
        // names a folder "--help".
        const bool valueIsMissing = takesValue && ++argument == arguments.end();
        if (valueIsMissing || !option->apply(line, *argument)) {
            throw std::invalid_argument(fmt::format("Expected {} {}. Try --help.", option->name, option->value));
        }
    }
    return line;
}

std::string CommandLine::Usage(std::string_view program) {
    std::string usage = fmt::format("Usage: {} [options]\n\n", program);
    for (const Option& option : kOptions) {
        // Name and value are padded to 21 characters to line up the help: "--size WxH" has 10 and
        // gets 11 spaces. A longer pair would not be cut, but would push its help to the right.
        usage += fmt::format("  {:<21}{}\n", fmt::format("{} {}", option.name, option.value), option.help);
    }
    return usage;
}

} // namespace Engine
