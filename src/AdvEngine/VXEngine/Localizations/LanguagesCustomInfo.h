#pragma once

#include <optional>
#include <string>

namespace VX {

/// Which language editions a build was made with, from the package file "LanguagesInBuild.json".
struct LanguagesCustomInfo {
    bool OnlyKorean = false;
    bool WithoutKorean = false;

    /// Phones have the one edition or the other.
    void MobileInit() { WithoutKorean = !OnlyKorean; }
};

/// Reads the build's language editions once per run.
class LanguagesCustomInfoReader {
public:
    static constexpr const char* _PATH_TO_FILE = "LanguagesInBuild.json";

    /// The kept record, else the file's; an unreadable file logs an error and gives both flags off, not kept.
    static LanguagesCustomInfo GetLanguageModelEditor();
    static void SetUsedLanguages(LanguagesCustomInfo info);
};

} // namespace VX
