/*
 * Tells the game about its machine and user: a lasting device id, fresh GUIDs, the language, and
 * system names. The id is read from the data folder or made and saved there, then held in memory.
 * Both language functions start from PreferredLocale, which returns only locales whose language is
 * in the table, so they can use the table entry without testing it again.
 */
#include "Engine/Services/Data/Device.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Services/Data/Text.h"
#include "Engine/Services/Files/Files.h"
#include "Engine/Services/Files/Folders.h"
#include "Engine/Services/Files/Settings.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <random>
#include <sys/utsname.h>

namespace Engine::Device {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kIdFile = "device-id";

std::array<uint8_t, 16> RandomBytes() {
    std::random_device source;
    std::array<uint8_t, 16> bytes{};
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(source());
    return bytes;
}

// Two digits a byte, zeros included, so 16 bytes give the 32 characters that IsId expects.
std::string Hex(const std::array<uint8_t, 16>& bytes) {
    std::string text;
    for (const uint8_t byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

// Accepts just the form that Hex writes; upper case or dashes in the file lead to a new id.
bool IsId(std::string_view text) {
    return text.size() == 32 &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string LoadOrMakeId() {
    const fs::path file = Folders::Data() / kIdFile;
    // Trimming takes off the line break written below. An unreadable file counts as empty text,
    // which is not an id.
    std::string kept(Text::Trim(Files::Read(file).value_or("")));
    if (IsId(kept)) return kept;

    std::string id = Hex(RandomBytes());
    // A failed save is only logged: the id still serves this run.
    if (const FileResult saved = Files::WriteDurably(file, id + "\n"); !saved) {
        Log::Warning(fmt::format("{}; the device id will change in the next run", saved.Message()));
    }
    return id;
}

// Empty until Id() first fills it.
RunStatic<std::string> deviceId;

struct Language {
    std::string_view code;
    std::string_view name;
};

// Codes must be lower case, because LanguageOfLocale lowers what it looks up. Several codes may
// share a name, as "nb", "nn" and "no" do. "zh" stands for the simplified form here, and
// SystemLanguage picks out the traditional one.
constexpr Language kLanguages[] = {
    {"af", "Afrikaans"},
    {"ar", "Arabic"},
    {"be", "Belarusian"},
    {"bg", "Bulgarian"},
    {"ca", "Catalan"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"de", "German"},
    {"el", "Greek"},
    {"en", "English"},
    {"es", "Spanish"},
    {"et", "Estonian"},
    {"eu", "Basque"},
    {"fi", "Finnish"},
    {"fo", "Faroese"},
    {"fr", "French"},
    {"he", "Hebrew"},
    {"hr", "SerboCroatian"},
    {"hu", "Hungarian"},
    {"id", "Indonesian"},
    {"is", "Icelandic"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"lt", "Lithuanian"},
    {"lv", "Latvian"},
    {"nb", "Norwegian"},
    {"nl", "Dutch"},
    {"nn", "Norwegian"},
    {"no", "Norwegian"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"sk", "Slovak"},
    {"sl", "Slovenian"},
    {"sr", "SerboCroatian"},
    {"sv", "Swedish"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
    {"zh", "ChineseSimplified"},
};

const Language* FindLanguage(std::string_view code) {
    const auto* found = std::ranges::find(kLanguages, code, &Language::code);
    return found == std::end(kLanguages) ? nullptr : found;
}

/// "ru_RU.UTF-8" and "pt-BR" to "ru" and "pt"; none for "C", "POSIX" and unknown languages.
const Language* LanguageOfLocale(std::string_view locale) {
    // Cuts at the first separator, or keeps the whole text when there is none: "sr@latin" gives
    // "sr", and "C.UTF-8" gives "c", which is not in the table.
    return FindLanguage(Text::ToLower(locale.substr(0, locale.find_first_of("_-.@"))));
}

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    // A string_view must not be built from a null pointer, so an unset variable becomes empty
    // text.
    return value ? value : "";
}

/// The first locale of a known language that the user asked for, by the precedence of the locale variables, then
/// the system's own list.
std::optional<std::string> PreferredLocale() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string_view value = Environment(name); // LANGUAGE is a list, separated by colons.
        while (!value.empty()) {
            const std::string_view locale = value.substr(0, value.find(':'));
            if (LanguageOfLocale(locale)) return std::string(locale);
            // Drops the locale and its colon. The last one has no colon, so the minimum keeps the
            // cut within the text. "xx:pt_BR:en" skips "xx" and yields "pt_BR".
            value.remove_prefix(std::min(value.size(), locale.size() + 1));
        }
    }
    std::optional<std::string> found;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // SDL ends its list with an entry without a language, and may return no list at all; both stop
    // the loop.
    for (const SDL_Locale* locale = locales; locale && locale->language && !found; ++locale) {
        if (LanguageOfLocale(locale->language))
            found = fmt::format("{}_{}", locale->language, locale->country ? locale->country : "");
    }
    // One call frees the list with its strings, so the chosen locale was copied out before it.
    SDL_free(locales);
    return found;
}

std::string Trimmed(std::optional<std::string> text) { return std::string(Text::Trim(text.value_or(""))); }

} // namespace

const std::string& Id() {
    // There is no lock around this test and assignment, which is why Id() belongs to the main
    // thread.
    if (deviceId->empty()) deviceId = LoadOrMakeId();
    return *deviceId;
}

std::string NewGuid() {
    std::array<uint8_t, 16> bytes = RandomBytes();
    // Byte 6 opens the third group of the text, so 0xAB becomes 0x4B and that group starts with
    // '4'. Byte 8 opens the fourth, which starts with '8', '9', 'a' or 'b'.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40); // Version 4: random.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80); // The standard variant.
    const std::string hex = Hex(bytes);
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20));
}

std::string SystemLanguage() {
    const std::optional<std::string> locale = PreferredLocale();
    if (!locale) return "English";
    const Language& language = *LanguageOfLocale(*locale);
    // The language code alone cannot tell the two scripts apart, so the region or script is looked
    // for in the whole locale: "zh_TW.UTF-8" and "zh-Hant" are traditional.
    const bool traditional =
        language.code == "zh" && (locale->find("TW") != std::string::npos || locale->find("HK") != std::string::npos ||
                                  locale->find("Hant") != std::string::npos);
    return std::string(traditional ? "ChineseTraditional" : language.name);
}

// Gives "zh" for both forms of Chinese, and keeps "nb" and "nn" apart although they share a name.
std::string SystemLanguageCode() {
    const std::optional<std::string> locale = PreferredLocale();
    return std::string(locale ? LanguageOfLocale(*locale)->code : "en");
}

std::string PlatformName() { return "Linux"; }

std::string SystemName() {
    utsname system{};
    if (::uname(&system) != 0) return "Linux";
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

std::string Model() {
    // Where the system offers no such file, the empty result falls back to "PC".
    const std::string model = Trimmed(Files::Read("/sys/devices/virtual/dmi/id/product_name"));
    return model.empty() ? "PC" : model;
}

std::string PackageId() {
    const std::string set = Settings::Text("packageId");
    return set.empty() ? "mournvale" : set;
}

} // namespace Engine::Device
