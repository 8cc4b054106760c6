#pragma once

#include "Engine/Services/Files/Settings.h"

#include <string>

/// The makers' two servers as this machine's settings name them. Out of the box none is set, and then nothing is sent.
namespace ServerSettings {

/// "analyticsServer": the analytics server's address, without a final "/".
std::string AnalyticsServer();
/// "analyticsClientKey": the 8 letters that identify this game to the analytics server.
Engine::Secret AnalyticsClientKey();
/// "profileBackupServer": the profile backup server's address.
std::string ProfileBackupServer();
/// "profileBackupSecret": the 4 digits shared with the profile backup server.
Engine::Secret ProfileBackupSecret();

} // namespace ServerSettings
