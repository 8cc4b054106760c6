/*
 * Keeps values as text lines in memory behind a byte-order mark and reads them back in the order
 * they were written. The writer fills its stream and Save hands over a copy; the reader copies a
 * whole input on Open, steps past the mark if there is one, and then takes a line per read. Values
 * carry no type or name, so reads must follow the order and types of the writes, and a text
 * holding a line break comes back as two values.
 */
#include "AdvEngine/Platforms/PlatformsFactorys/UniversalStreams.h"

#include "AdvEngine/Game.h"

#include <array>

namespace VX {
namespace {

constexpr size_t kCopyChunk = 16384;

std::unique_ptr<MemoryStream> NewStream() {
    auto stream = std::make_unique<MemoryStream>(std::ios::in | std::ios::out | std::ios::binary);
    *stream << UniversalStreamReader::ByteOrderMark;
    return stream;
}

} // namespace

void UniversalStreamWriter::Create() { _stream = NewStream(); }

void UniversalStreamWriter::WriteLine(const std::string& text) {
    if (!_stream) Create();
    *_stream << text << '\n';
}

// Dropping the stream makes the next write begin a new one with its own mark; with nothing
// started, the result is empty and has no mark.
std::unique_ptr<MemoryStream> UniversalStreamWriter::Save() {
    auto saved = std::make_unique<MemoryStream>(_stream ? _stream->str() : std::string(),
                                                std::ios::in | std::ios::out | std::ios::binary);
    _stream.reset();
    return saved;
}

void UniversalStreamReader::Open(std::istream& stream) {
    _stream = std::make_unique<MemoryStream>(std::ios::in | std::ios::out | std::ios::binary);
    CopyStream(stream, *_stream);
    _stream->seekg(0);
    std::string start(ByteOrderMark.size(), '\0');
    _stream->read(start.data(), static_cast<std::streamsize>(start.size()));
    // An input shorter than the mark leaves the stream failed, and seekg does nothing on a failed
    // stream, so clear must come first.
    if (!*_stream || start != ByteOrderMark) {
        _stream->clear();
        _stream->seekg(0);
    }
    _isOpen = true;
}

bool UniversalStreamReader::ReadLine(std::string& line) {
    if (!_isOpen || !std::getline(*_stream, line)) return false;
    // getline leaves the carriage return of a CRLF ending in the line.
    if (line.ends_with('\r')) line.pop_back();
    return true;
}

void UniversalStreamReader::Close() {
    _stream.reset();
    _isOpen = false;
}

void UniversalStreamReader::CopyStream(std::istream& input, std::ostream& output) {
    std::array<char, kCopyChunk> chunk;
    // The last, partial read fails but still delivers bytes, hence the gcount test: 20000 bytes
    // arrive as 16384, then 3616 from a failed read.
    while (input.read(chunk.data(), chunk.size()) || input.gcount() > 0) {
        output.write(chunk.data(), input.gcount());
    }
}

StreamContainer::StreamContainer() {
    UniversalStreamWriter writer;
    writer.Create();
    writer.Write("weqweqw");
    writer.Write(122);
    const std::unique_ptr<MemoryStream> saved = writer.Save();
    UniversalStreamReader reader;
    reader.Open(*saved);
    const std::string text = reader.Read<std::string>();
    const int32_t number = reader.Read<int32_t>();
    Log::Info(text);
    Log::Info(std::to_string(number));
    reader.Close();
}

void StreamContainer::StartWriter() { _stream = NewStream(); }

void StreamContainer::WriteLine(const std::string& text) {
    if (!_stream) StartWriter();
    *_stream << text << '\n';
}

// Rewinds the read position alone, so a later WriteLine still appends at the end.
void StreamContainer::CloseWriter() {
    if (_stream) _stream->seekg(0);
}

void StreamContainer::StartReader(std::istream& stream) { _reader.Open(stream); }

void StreamContainer::Read() { Log::Info(_reader.Read<std::string>()); }

void StreamContainer::CloseReader() { _reader.Close(); }

} // namespace VX
