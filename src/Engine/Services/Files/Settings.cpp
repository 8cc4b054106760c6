/*
 * Loads the settings file into a list of members at first use and answers lookups from that list.
 * Text is the one reader: SecretText and Folder build on it, so a missing, null or wrongly typed
 * setting reaches them as an empty text. Set alters the list and writes all of it back, so later
 * lookups see the change without reading the file again.
 */
#include "Engine/Services/Files/Settings.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Services/Files/Folders.h"

#include <fmt/format.h>

namespace Engine::Settings {
namespace {

namespace fs = std::filesystem;

/// Read once per run. Nothing here logs a value: any of them may be a key.
struct Loaded {
    Loaded() {
        const FileContents contents = Files::Load(FilePath());
        if (contents.IsDamaged()) {
            Log::Error(fmt::format("{}; no setting is used", contents.Message()));
            return;
        }
        if (!contents) return;
        try {
            Json parsed = Json::Parse(contents.Bytes());
            if (parsed.IsObject()) {
                members = parsed.AsObject();
                // Leaves before the error below, which a failed parse and a non-object such as [1,
                // 2] both fall through to.
                return;
            }
        } catch (const JsonError&) {
            // The parser's message quotes the text it stopped at, so it is not passed on.
        }
        Log::Error(fmt::format("The settings file {} is not a JSON object; no setting is used", FilePath().string()));
    }

    Json::Members members;
};

RunStatic<Loaded> loaded;

const Json* Find(std::string_view name) {
    // Walks from the back, so the last member wins when a name stands twice.
    for (auto member = loaded->members.rbegin(); member != loaded->members.rend(); ++member) {
        if (member->name == name) return &member->value;
    }
    return nullptr;
}

} // namespace

std::string Text(std::string_view name) {
    const Json* value = Find(name);
    if (!value || value->IsNull()) return {};
    if (value->IsString()) return value->AsString();
    Log::Warning(fmt::format("The setting \"{}\" in {} should be a text", name, FilePath().string()));
    return {};
}

Secret SecretText(std::string_view name) { return Secret(Text(name)); }

fs::path Folder(std::string_view name, std::string_view fallback) {
    const std::string text = Text(name);
    const fs::path folder = text.empty() ? fs::path(fallback) : fs::path(text);
    // With Data() at /d, "shots" gives /d/shots, while "/mnt/shots" is kept as it is.
    return folder.is_absolute() ? folder : Folders::Data() / folder;
}

FileResult Set(std::string_view name, std::string value) {
    // Removes duplicates as well, since taking out just the last would let an older one show
    // through in Find.
    std::erase_if(loaded->members, [name](const Json::Member& member) { return member.name == name; });
    if (!value.empty()) loaded->members.push_back({std::string(name), Json(std::move(value))});
    return Files::WriteDurably(FilePath(), Json(loaded->members).Write(2) + "\n");
}

fs::path FilePath() { return Folders::Config() / "settings.json"; }

} // namespace Engine::Settings
