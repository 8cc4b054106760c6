/*
 * Keeps the translated texts in one store that is filled on first use: Loaded reads the language
 * resources and picks the current language, and lookups and language changes go through it. Find
 * answers quietly, while Translate falls back to the term itself and logs the gap. Reload empties
 * the store but raises no event, so the reading waits for the next lookup.
 */
#include "Engine/UI/Localization.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Json.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace Engine::UI::Localization {

StaticEvent<> OnLocalize;

namespace {

constexpr std::string_view kFolder = "Localization";
constexpr std::string_view kFirstLanguage = "English";

struct Store {
    bool loaded = false;
    std::vector<std::string> languages;
    // Language, then term, then text. The transparent comparison lets a string_view be looked up
    // without building a string.
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> terms;
    std::string current;
    /// So that a missing term costs one error line, not one a frame.
    std::set<std::string, std::less<>> reported;
};

RunStatic<Store> store;

void ReadLanguage(Store& loaded, const std::string& resource) {
    // "Localization/English" gives "English". Without a slash, npos + 1 wraps to 0 and the whole
    // name is kept.
    const std::string language = resource.substr(resource.rfind('/') + 1);
    const std::optional<Json> json = Resources::LoadJson(resource);
    if (!json) return;
    if (!json->IsObject()) {
        Log::Error(fmt::format("{}: expected an object of terms", resource));
        return;
    }
    auto& terms = loaded.terms[language];
    for (const Json::Member& term : json->AsObject()) {
        if (term.value.IsString()) {
            terms[term.name] = term.value.AsString();
        } else {
            Log::Error(fmt::format("{}: the term \"{}\" is not a text", resource, term.name));
        }
    }
    // Reached only once an object was read, so a resource that failed to load is not offered as a
    // language.
    loaded.languages.push_back(language);
}

Store& Loaded() {
    Store& loaded = *store;
    if (loaded.loaded) return loaded;
    // Set before reading, so a folder with no usable languages is not listed again on the next
    // call.
    loaded.loaded = true;
    for (const std::string& resource : Resources::List(kFolder, ".json")) ReadLanguage(loaded, resource);
    std::ranges::stable_partition(loaded.languages, [](const std::string& name) { return name == kFirstLanguage; });
    // After Reload the earlier choice is still here and must not be replaced by the first
    // language.
    if (loaded.current.empty() && !loaded.languages.empty()) loaded.current = loaded.languages.front();
    return loaded;
}

} // namespace

std::vector<std::string> Languages() { return Loaded().languages; }

const std::string& CurrentLanguage() { return Loaded().current; }

bool SetCurrentLanguage(std::string_view language) {
    Store& loaded = Loaded();
    if (std::ranges::find(loaded.languages, language) == loaded.languages.end()) {
        Log::Error(fmt::format("There are no texts in the language \"{}\"", language));
        return false;
    }
    if (loaded.current == language) return true;
    loaded.current = std::string(language);
    OnLocalize.Raise();
    return true;
}

std::optional<std::string> Find(std::string_view term, std::string_view language) {
    Store& loaded = Loaded();
    const auto texts = loaded.terms.find(language.empty() ? std::string_view(loaded.current) : language);
    if (texts == loaded.terms.end()) return std::nullopt;
    const auto text = texts->second.find(term);
    if (text == texts->second.end()) return std::nullopt;
    return text->second;
}

std::string Translate(std::string_view term, std::string_view language) {
    if (std::optional<std::string> text = Find(term, language)) return std::move(*text);
    Store& loaded = Loaded();
    const std::string shownLanguage(language.empty() ? std::string_view(loaded.current) : language);
    // The line break keeps language and term apart in the key; insert answers true only for a new
    // key.
    if (loaded.reported.insert(shownLanguage + "\n" + std::string(term)).second)
        Log::Error(fmt::format("There is no term \"{}\" in {}", term,
                               shownLanguage.empty() ? std::string("any language") : shownLanguage));
    return std::string(term);
}

void LocalizeAll() { OnLocalize.Raise(); }

void Reload() {
    // Copied first, because the assignment below clears it along with the list of reported terms.
    const std::string current = store->current;
    *store = Store();
    store->current = current;
}

} // namespace Engine::UI::Localization
