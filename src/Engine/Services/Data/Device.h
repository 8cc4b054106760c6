#pragma once

#include <string>

/// What the game may know about this machine and its user.
namespace Engine::Device {

/// Random on first use, then kept in the data folder, so it stays the same from run to run: 32 lower-case hex digits.
/// Two data folders are two devices. Main thread only; the others are safe on any thread.
const std::string& Id();
/// A new random GUID, lower case with dashes: "3f2b8c1e-....".
std::string NewGuid();

/// The user's language as an English name ("English", "Russian", "German"), from LANGUAGE, LC_ALL, LC_MESSAGES,
/// LANG, then the system's preferred locales; "English" when none is known.
std::string SystemLanguage();
/// The same as a two-letter code, such as "ru"; "en" when none is known.
std::string SystemLanguageCode();

/// "Linux".
std::string PlatformName();
/// The system and its version, such as "Linux 6.1.0-13-amd64 x86_64".
std::string SystemName();
/// The machine's model, when the system tells it; "PC" otherwise.
std::string Model();
/// The game's identifier as stores and servers know it: "mournvale", unless the setting "packageId" names the
/// edition this build is published as.
std::string PackageId();

} // namespace Engine::Device
