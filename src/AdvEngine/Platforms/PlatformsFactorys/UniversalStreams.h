#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace VX {

// Typed values kept in memory as text, one per line, with a UTF-8 byte-order mark first.

/// An in-memory byte stream that can be read from its start.
using MemoryStream = std::stringstream;

class UniversalStreamWriter {
public:
    void Create();
    template <class T> void Write(const T& value) { WriteLine(TextOf(value)); }
    /// Ends the writing and answers a readable stream over what was written, at its start.
    std::unique_ptr<MemoryStream> Save();

    template <class T> static std::string TextOf(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            std::ostringstream text;
            text << value;
            return text.str();
        } else {
            return std::string(value);
        }
    }

private:
    void WriteLine(const std::string& text);

    std::unique_ptr<MemoryStream> _stream;
};

class UniversalStreamReader {
public:
    /// Copies the whole of `stream` and reads from the copy, past a byte-order mark.
    void Open(std::istream& stream);
    /// The next line as a T; T's default when the reader is not open, or there is no further line, or it does not
    /// convert.
    template <class T> T Read() {
        std::string line;
        if (!ReadLine(line)) return T{};
        return Convert<T>(line);
    }
    void Close();
    bool IsOpen() const { return _isOpen; }

    static void CopyStream(std::istream& input, std::ostream& output);
    /// The UTF-8 byte-order mark that the writers put first.
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

    template <class T> static T Convert(const std::string& line) {
        if constexpr (std::is_same_v<T, std::string>) {
            return line;
        } else if constexpr (std::is_same_v<T, bool>) {
            return line == "True" || line == "true";
        } else if constexpr (std::is_arithmetic_v<T>) {
            T value{};
            std::istringstream text(line);
            text >> value;
            return text.fail() ? T{} : value;
        } else {
            return T(line);
        }
    }

private:
    bool ReadLine(std::string& line);

    std::unique_ptr<MemoryStream> _stream;
    bool _isOpen = false;
};

/// A writer and a reader over one stream of its own; made, it writes two values and reads them back to the log.
class StreamContainer {
public:
    StreamContainer();

    void StartWriter();
    template <class T> void Write(const T& value) { WriteLine(UniversalStreamWriter::TextOf(value)); }
    /// Ends the writing; the stream is kept and can be read with StartReader.
    void CloseWriter();
    void StartReader(std::istream& stream);
    /// Writes the next line to the log.
    void Read();
    void CloseReader();
    MemoryStream* Stream() { return _stream.get(); }

private:
    void WriteLine(const std::string& text);

    std::unique_ptr<MemoryStream> _stream;
    UniversalStreamReader _reader;
};

} // namespace VX
