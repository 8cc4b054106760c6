#pragma once

#include "Engine/Services/Files/Files.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// A key or password from the settings. It cannot be formatted or streamed, so it cannot reach the log by mistake;
/// hand its text only to whatever needs it.
class Secret {
public:
    Secret() = default;
    explicit Secret(std::string text) : text_(std::move(text)) {}

    bool IsSet() const { return !text_.empty(); }
    const std::string& Reveal() const { return text_; }

private:
    std::string text_;
};

/// The machine's own configuration, in one JSON file of the config folder ("settings.json"): server addresses, keys
/// and folders, as flat names such as "analyticsServer". Out of the box the file is missing, no address is set, and so
/// the game sends nothing anywhere. Read once per run; main thread only.
namespace Settings {

/// Empty when unset.
std::string Text(std::string_view name);
Secret SecretText(std::string_view name);
/// A folder named in the settings, relative to the data folder unless absolute; `fallback` below the data folder when
/// unset.
std::filesystem::path Folder(std::string_view name, std::string_view fallback);

/// Changes the file at once, for tools and tests; an empty value removes the name.
FileResult Set(std::string_view name, std::string value);
std::filesystem::path FilePath();

} // namespace Settings
} // namespace Engine
