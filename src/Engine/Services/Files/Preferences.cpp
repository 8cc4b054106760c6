/*
 * Keeps small named values in memory and writes them to a JSON file when flushed. The first access
 * to the store reads the file; getters and setters then work on that copy alone. Whatever alters
 * the copy also raises a flag, and Flush writes the whole set while the flag is up. Flush is also
 * registered for the stop step, so late changes still reach the disk.
 */
#include "Engine/Services/Files/Preferences.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Core/Systems.h"
#include "Engine/Services/Files/Folders.h"

#include <fmt/format.h>

namespace Engine::Preferences {
namespace {

namespace fs = std::filesystem;

fs::path StoreFile() { return Folders::Data() / "preferences.json"; }

struct Store {
    Store() { Load(); }

    void Load() {
        const FileContents contents = Files::Load(StoreFile());
        // A damaged file has to be caught before the plain test below, which returns without a log
        // line and leaves the store empty.
        if (contents.IsDamaged()) return SetAside(contents.Message());
        if (!contents) return;
        try {
            const Json parsed = Json::Parse(contents.Bytes());
            for (const Json::Member& member : parsed.AsObject()) values[member.name] = member.value;
        } catch (const JsonError& error) {
            SetAside(error.what());
        }
    }

    /// Keeps a damaged file for whoever wants to look at it, rather than overwriting it at the next flush.
    void SetAside(std::string_view reason) {
        // Drops whatever was taken over before the error. `changed` stays false, so a run that
        // sets nothing writes no new file.
        values.clear();
        // Swaps the extension: preferences.json becomes preferences.damaged.json in the same
        // folder.
        const fs::path aside = fs::path(StoreFile()).replace_extension(".damaged.json");
        const FileResult moved = Files::Rename(StoreFile(), aside);
        Log::Error(fmt::format("The preferences in {} are damaged ({}); {}", StoreFile().string(), reason,
                               moved ? "starting afresh, and the file is kept as " + aside.filename().string()
                                     : moved.Message()));
    }

    OrderedMap<std::string, Json> values;
    bool changed = false;
};

RunStatic<Store> store;

const Json* Find(std::string_view key) { return store->values.Find(key); }

void Set(std::string_view key, Json value) {
    Json& slot = store->values[key];
    // An equal value leaves the flag down, so setting the same thing again causes no write.
    if (slot == value) return;
    slot = std::move(value);
    store->changed = true;
}

void FlushAtStop() {
    // Going through IfCreated avoids loading the file just to stop. Flush has logged any failure,
    // so its result is dropped.
    if (store.IfCreated()) (void)Flush();
}

ENGINE_SYSTEM(SystemStep::Stop, 700, &FlushAtStop);

} // namespace

bool Has(std::string_view key) { return Find(key) != nullptr; }

std::string GetText(std::string_view key, std::string_view fallback) {
    const Json* value = Find(key);
    return value && value->IsString() ? value->AsString() : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
    const Json* value = Find(key);
    // The range test comes before the narrowing: a stored 3000000000 is an integer but does not
    // fit a 32-bit int, so the fallback is given.
    return value && value->IsInteger() && std::in_range<int>(value->AsInt64()) ? value->AsInt() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json* value = Find(key);
    // A value stored by SetInt(key, 5) is a number too, but gives the fallback here.
    return value && value->IsNumber() && !value->IsInteger() ? value->AsFloat() : fallback;
}

void SetText(std::string_view key, std::string value) { Set(key, Json(std::move(value))); }
void SetInt(std::string_view key, int value) { Set(key, Json(value)); }
void SetFloat(std::string_view key, float value) { Set(key, Json(value)); }

void Delete(std::string_view key) {
    if (store->values.Remove(key)) store->changed = true;
}

void DeleteAll() {
    if (store->values.empty()) return;
    store->values.clear();
    store->changed = true;
}

FileResult Flush() {
    if (!store->changed) return FileResult::Success();
    Json::Members members;
    members.reserve(store->values.size());
    for (const auto& [key, value] : store->values) members.push_back({key, value});
    FileResult result = Files::WriteDurably(StoreFile(), Json(std::move(members)).Write(2));
    if (result) {
        store->changed = false;
    } else {
        Log::Error(result.Message());
    }
    return result;
}

} // namespace Engine::Preferences
