/*
 * Finds resources by name below one folder and hands them out as objects, text or JSON. Load, List
 * and FindFile put the name through CheckName before they look for anything, and a refused name
 * gives none or an empty list. LoadJson rests on LoadText, and that on FindFile, so they share
 * this check.
 */
#include "Engine/Content/Resources.h"

#include "Engine/Content/ContentLoader.h"
#include "Engine/Core/Log.h"

#include <fmt/format.h>

#include <set>

namespace Engine::Resources {
namespace {

constexpr std::string_view kFolder = "resources/";

bool CheckName(std::string_view name) {
    if (ContentFiles::StaysInside(name)) return true;
    Log::Error(fmt::format("The resource name \"{}\" leaves the content folder", name));
    return false;
}

} // namespace

Ref<Object> Load(std::string_view name, const TypeInfo& type) {
    return CheckName(name) ? ContentLoader::LoadResource(name, type) : nullptr;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    if (!CheckName(folder)) return {};
    // The set sorts the names and merges files that differ only in extension: "resources/ui/a.png"
    // and "resources/ui/a.json" both become "ui/a".
    std::set<std::string> names;
    for (const std::string& path : ContentFiles::List(fmt::format("{}{}", kFolder, folder))) {
        if (!path.ends_with(extension)) continue;
        names.insert(std::filesystem::path(path.substr(kFolder.size())).replace_extension().generic_string());
    }
    return {names.begin(), names.end()};
}

std::optional<std::string> LoadText(std::string_view name) {
    // The order decides: where both a .txt and a .json file bear the name, the .txt is read, for
    // LoadJson as well.
    const std::optional<ContentFile> file = FindFile(name, {".txt", ".json", ".xml"});
    return file ? file->Read() : std::nullopt;
}

std::vector<std::string> LoadTexts(std::string_view folder) {
    std::vector<std::string> texts;
    for (const std::string& name : List(folder)) {
        // List is asked for files of any extension here, so names without a readable text file are
        // passed over.
        if (std::optional<std::string> text = LoadText(name)) texts.push_back(std::move(*text));
    }
    return texts;
}

std::optional<Json> LoadJson(std::string_view name) {
    const std::optional<std::string> text = LoadText(name);
    if (!text) return std::nullopt;
    try {
        return Json::Parse(*text);
    } catch (const JsonError& error) {
        Log::Error(fmt::format("{}{}: {}", kFolder, name, error.what()));
        return std::nullopt;
    }
}

std::optional<ContentFile> FindFile(std::string_view name, std::initializer_list<std::string_view> extensions) {
    if (!CheckName(name)) return std::nullopt;
    for (const std::string_view extension : extensions) {
        if (auto file = ContentFiles::Find(fmt::format("{}{}{}", kFolder, name, extension))) return file;
    }
    return std::nullopt;
}

} // namespace Engine::Resources
