/*
 * Appends a Json tree to a string as JSON text. Write picks the WriteValue overload for the kind
 * held, and the overloads for arrays and objects call Write again for their contents, so the
 * recursion goes as deep as the value is nested. WriteList lays out both kinds of container, with
 * depth_ tracking the indentation.
 */
#include "Engine/Core/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

class JsonWriter {
public:
    JsonWriter(std::string& out, int indent) : out_(out), indent_(indent) {}

    void Write(const Json& json) {
        std::visit([this](const auto& value) { WriteValue(value); }, json.value_);
    }

private:
    void WriteValue(std::monostate) { out_ += "null"; }
    void WriteValue(bool value) { out_ += value ? "true" : "false"; }
    void WriteValue(int64_t value) { out_ += fmt::format_int(value).c_str(); }

    void WriteValue(const Json::Real& real) {
        if (!std::isfinite(real.wide)) {
            out_ += std::isnan(real.wide) ? R"("NaN")" : real.wide > 0 ? R"("Infinity")" : R"("-Infinity")";
            return;
        }
        // The shortest digits that give the same value at that width: 0.1f is written as 0.1,
        // though widened to a double it would be 0.10000000149011612.
        const std::string text = real.writeNarrow ? fmt::format("{}", real.narrow) : fmt::format("{}", real.wide);
        out_ += text;
        if (text.find_first_of(".e") == std::string::npos) out_ += ".0"; // Or it would come back as an integer.
    }

    void WriteValue(const std::string& text) {
        // Unsigned, so that bytes from 0x80 on fail the test and go to the library, as do quotes,
        // backslashes and control characters.
        const auto isPlain = [](unsigned char c) { return c >= ' ' && c < 0x7f && c != '"' && c != '\\'; };
        if (std::ranges::all_of(text, isPlain)) {
            out_.append(1, '"').append(text).append(1, '"');
        } else {
            out_ +=
                nlohmann::json(text).dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
        }
    }

    void WriteValue(const Json::Array& items) {
        WriteList('[', items, ']', [this](const Json& item) { Write(item); });
    }

    void WriteValue(const Json::Members& members) {
        WriteList('{', members, '}', [this](const Json::Member& member) {
            WriteValue(member.name);
            out_ += indent_ > 0 ? ": " : ":";
            Write(member.value);
        });
    }

    template <class List, class WriteItem>
    void WriteList(char open, const List& list, char close, WriteItem writeItem) {
        out_ += open;
        ++depth_;
        for (const auto& item : list) {
            if (&item != &list.front()) out_ += ',';
            NewLine();
            writeItem(item);
        }
        // Lowered before the last line break, so that the closing bracket is indented one step
        // less than the items. An empty list gets no break and stays [] or {}.
        --depth_;
        if (!list.empty()) NewLine();
        out_ += close;
    }

    void NewLine() {
        if (indent_ > 0) out_.append(1, '\n').append(depth_ * indent_, ' ');
    }

    std::string& out_;
    size_t indent_;
    size_t depth_ = 0;
};

std::string Json::Write(int indent) const {
    std::string text;
    // A negative indent would turn into a huge size_t.
    JsonWriter(text, std::max(indent, 0)).Write(*this);
    return text;
}

} // namespace Engine
