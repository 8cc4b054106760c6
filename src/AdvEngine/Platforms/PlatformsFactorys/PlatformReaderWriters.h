#pragma once

#include <cstdint>
#include <string>

namespace VX {

/// Reads and writes typed values in a platform's own storage. The targets that have one do nothing with it yet.
class IPlatformReaderWriter {
public:
    virtual ~IPlatformReaderWriter() = default;

    virtual void CreateReader(const std::string& fullCommonName) = 0;
    virtual void CreateWriter(const std::string& fullCommonName) = 0;
    template <class T> T Read() {
        T value{};
        ReadInto(value);
        return value;
    }
    virtual void DisposeReader() = 0;
    virtual void DisposeWriter() = 0;
    virtual void Write(const std::string& data) = 0;
    virtual void Write(int32_t data) = 0;
    virtual void Save() = 0;

protected:
    /// Leaves `value` as it is when there is nothing to read.
    virtual void ReadInto(std::string& value) = 0;
    virtual void ReadInto(int32_t& value) = 0;
    virtual void ReadInto(bool& value) = 0;
};

/// Does nothing; reads give the type's default.
class EmptyPlatformReaderWriter : public IPlatformReaderWriter {
public:
    void CreateReader(const std::string&) override {}
    void CreateWriter(const std::string&) override {}
    void DisposeReader() override {}
    void DisposeWriter() override {}
    void Write(const std::string&) override {}
    void Write(int32_t) override {}
    void Save() override {}

protected:
    void ReadInto(std::string&) override {}
    void ReadInto(int32_t&) override {}
    void ReadInto(bool&) override {}
};

class AndroidReaderWriter : public EmptyPlatformReaderWriter {};
class SwitchReaderWriter : public EmptyPlatformReaderWriter {};

} // namespace VX
