/*
 * Turns JSON text into a Json by listening to the nlohmann parser. An opening bracket pushes a
 * container on open_, values go through Put into the innermost one, and the outermost value ends
 * up in result_. A container joins its parent only when it closes. Malformed text leaves as a
 * JsonError thrown from inside the parser, so Parse takes the result without checking the parser's
 * answer.
 */
#include "Engine/Core/Json.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace Engine {
namespace {

/// Values are freed and written recursively, so hostile nesting must not get in.
constexpr size_t kDeepestNesting = 128;

/// Builds a Json from the parser's events.
class JsonReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json TakeResult() { return std::move(result_); }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool number_unsigned(uint64_t value) override {
        // From 9223372036854775808 on, a number no longer fits int64_t; it is kept as a double and
        // may lose its last digits.
        return std::in_range<int64_t>(value) ? Put(static_cast<int64_t>(value)) : Put(static_cast<double>(value));
    }

    bool number_float(double value, const std::string& text) override {
        // Rounded from the text itself, but for a number past a float's range either way: an infinity, or zero.
        float narrow = 0;
        const bool inRange = std::from_chars(text.data(), text.data() + text.size(), narrow).ec == std::errc();
        // writeNarrow stays false, so a number read from text is written back from `wide`.
        return Put(Json::Real{value, inRange ? narrow : NarrowToFloat(value)});
    }

    bool start_object(size_t) override { return Open(Json::Members()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // Kept per container, because a nested object reads keys of its own before this name is
        // used.
        open_.back().nextName = std::move(name);
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2))); // Drops the library's error code.
    }

private:
    struct Container {
        Json value;
        std::string nextName;
    };

    bool Put(Json value) {
        if (open_.empty()) {
            result_ = std::move(value);
        } else if (Container& parent = open_.back(); parent.value.IsObject()) {
            parent.value.Add(std::move(parent.nextName), std::move(value));
        } else {
            parent.value.Add(std::move(value));
        }
        return true;
    }

    bool Open(Json container) {
        // Checked before the push: 128 containers may be open at once, and one more throws.
        if (open_.size() == kDeepestNesting) throw JsonError("nested too deeply");
        open_.push_back({std::move(container), {}});
        return true;
    }

    bool Close() {
        // Moved out before pop_back destroys the slot. Put then finds the parent on top, or an
        // empty stack when this was the outermost container.
        Json container = std::move(open_.back().value);
        open_.pop_back();
        return Put(std::move(container));
    }

    std::vector<Container> open_;
    Json result_;
};

} // namespace

Json Json::Parse(std::string_view text) {
    JsonReader reader;
    nlohmann::json::sax_parse(text, &reader, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    return reader.TakeResult();
}

} // namespace Engine
