#pragma once

#include "Engine/Services/Files/Files.h"

#include <string>
#include <string_view>

/// Small named values that outlive the run, in one file of the data folder. Changes stay in memory until Flush, which
/// also runs when the run ends. A value read as another kind than it was set gives the fallback. Main thread only.
namespace Engine::Preferences {

bool Has(std::string_view key);
std::string GetText(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetText(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void Delete(std::string_view key);
void DeleteAll();

/// Writes the changes durably; does nothing when there are none. A failure is also logged, and the changes are kept
/// for the next try.
FileResult Flush();

} // namespace Engine::Preferences
