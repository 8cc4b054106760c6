#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {

struct GameVersionInfo;

/// Reads the installed version from the package file "Version/VersionInfo.json".
class GameVersionReader {
public:
    static constexpr const char* VersionFile = "Version/VersionInfo.json";
    static constexpr const char* OneSignalFile = "Version/OneSignalID.json";

    /// Answers with the parsed record: on Android in a later frame, read from the application package; elsewhere at
    /// once.
    static void GetGameVersionModelGame(Callback<GameVersionInfo> done);
    /// Reads the file from the package folder at once; defaults when it is missing or unreadable.
    static GameVersionInfo GetGameVersionModelEditor();
    /// The push service's application id of "Version/OneSignalID.json", empty when unset.
    static void GetOneSignalID(Callback<std::string> done);
};

} // namespace VX
