#pragma once

#include <string_view>

namespace Engine {

/// Libraries of the game's own, installed beside the program and opened on first use, so that what only some runs
/// need (media decoding, the network) costs nothing at start.
namespace SharedModule {

/// The address of `symbol` in the module `name` (its file is NAME.so beside the program), opening the module the
/// first time. Null, with the reason logged as an error, when it cannot be opened or lacks the symbol; callers keep
/// the answer, so that each module is tried and reported once.
void* Entry(std::string_view name, const char* symbol);

} // namespace SharedModule
} // namespace Engine
