#pragma once

#include "AdvEngine/VXEngine/Profile/Old/OldProfileConverterBase.h"

#include <vector>

namespace VX {

class ProfileData;

/// Turns "common.dat" into the common file and every old ".prf" file into a profile file, renaming each old file
/// with ".converted" once what was read from it is safely written, so that a failed conversion is tried again.
class OldProfileConverterCommon : public OldProfileConverterBase {
public:
    using OldProfileConverterBase::OldProfileConverterBase;

    void Converted(IProfileSavers& saver, Callback<> callback) override;

private:
    enum class CommonRead { Missing, Read, WrongHeader, Unreadable };

    CommonRead LoadCommon(const std::filesystem::path& path);
    /// With `replace` false an existing common file is kept.
    void ConverterCommon(IProfileSavers& saver, bool replace);
    void ConverterUniquen(IProfileSavers& saver);
    void ConvertAllInDirectory(IProfileSavers& saver);
    /// Converts one old file; true when a profile was stored under the name.
    bool UniqParser(const std::string& name, const std::filesystem::path& file, IProfileSavers& saver);
    /// False, with a log line, when the profile file is damaged.
    bool ReadUniqueFile(const std::filesystem::path& file);
    bool StoreProfile(const std::string& name, const std::filesystem::path& file, IProfileSavers& saver);
    /// Appends ".converted", or the time and ".converted" when that name is taken.
    static void MarkConverted(const std::filesystem::path& file);

    /// A write failed during this conversion, so "common.dat" stays for the next start.
    bool writeFailed_ = false;
    /// Old profile files tried in this conversion, so that the sweep of the folder does not take them again.
    std::vector<std::filesystem::path> tried_;
};

} // namespace VX
