#pragma once

#include "AdvEngine/VXEngine/Profile/Old/OldProfileConverterBase.h"

namespace VX {

class ProfileData;

/// Turns "common.dat" into the common file and every old ".prf" file into a profile file, renaming each old file
/// with ".converted" once what was read from it is safely written, so that a failed conversion is tried again.
class OldProfileConverterCommon : public OldProfileConverterBase {
public:
    void Converted(IProfileSavers& saver, Callback<> callback) override;

private:
    /// False when the file holds no old common data (a wrong header or a damaged start).
    bool LoadCommon(const std::filesystem::path& path);
    bool ConverterCommon(IProfileSavers& saver);
    void ConverterUniquen(IProfileSavers& saver);
    void ConvertAllInDirectory(IProfileSavers& saver);
    /// Converts one old profile; false when its write failed.
    void UniqParser(const std::string& name, const std::filesystem::path& file, IProfileSavers& saver);
    /// False, with a log line, when the profile file is damaged.
    bool ReadUniqueFile(const std::filesystem::path& file);
    static void MarkConverted(const std::filesystem::path& file);

    /// A write failed during this conversion, so "common.dat" stays for the next start.
    bool writeFailed_ = false;
};

} // namespace VX
