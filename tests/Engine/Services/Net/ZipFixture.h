/*
 * Builds a zip archive in memory from pairs of name and content. Each entry is appended
 * uncompressed to one string while its directory record gathers in another. The directory and the
 * closing record follow at the end, so that readers can find every entry by its offset.
 */
#pragma once

#include "Engine/Services/Bundles/ZipArchive.h"

#include <string>
#include <utility>
#include <vector>

/// The bytes of a zip archive whose entries are stored as they are, for tests that need a real archive.
inline std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string archive;
    std::string directory;
    // Writes the lowest byte first, as zip requires: 0x04034b50 becomes 50 4b 03 04.
    const auto put = [](std::string& to, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) to += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    for (const auto& [name, data] : entries) {
        const uint32_t crc = Engine::Crc32(data);
        const auto size = static_cast<uint32_t>(data.size());
        // Taken before the entry is appended, so that it points at the entry's local header.
        const auto offset = static_cast<uint32_t>(archive.size());
        // Version 2.0, no flags, stored, 1 January 1980.
        put(archive, 0x04034b50, 4);
        for (const uint32_t field : {20u, 0u, 0u, 0u, 0x21u}) put(archive, field, 2);
        put(archive, crc, 4);
        // Compressed and original size are equal because the data is stored.
        put(archive, size, 4);
        put(archive, size, 4);
        put(archive, static_cast<uint32_t>(name.size()), 2);
        put(archive, 0, 2);
        archive += name + data;

        put(directory, 0x02014b50, 4);
        for (const uint32_t field : {20u, 20u, 0u, 0u, 0u, 0x21u}) put(directory, field, 2);
        put(directory, crc, 4);
        put(directory, size, 4);
        put(directory, size, 4);
        put(directory, static_cast<uint32_t>(name.size()), 2);
        for (int field = 0; field < 4; ++field) put(directory, 0, 2);
        put(directory, 0, 4);
        put(directory, offset, 4);
        directory += name;
    }
    // Must be read before the directory is appended, while the archive's size is still where the
    // directory will begin.
    const auto directoryOffset = static_cast<uint32_t>(archive.size());
    archive += directory;
    put(archive, 0x06054b50, 4);
    put(archive, 0, 2);
    put(archive, 0, 2);
    put(archive, static_cast<uint32_t>(entries.size()), 2);
    put(archive, static_cast<uint32_t>(entries.size()), 2);
    put(archive, static_cast<uint32_t>(directory.size()), 4);
    put(archive, directoryOffset, 4);
    put(archive, 0, 2);
    return archive;
}
