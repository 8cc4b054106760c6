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

/// A module's entry function, which answers the module's one interface.
template <class Interface> using EntryOf = Interface* (*)();

/// `symbol` of the module `name` as its entry function; null as for Entry.
template <class Interface> EntryOf<Interface> EntryFunction(std::string_view name, const char* symbol) {
    return reinterpret_cast<EntryOf<Interface>>(Entry(name, symbol));
}

/// The interface that the module's entry function answers; null when the module or its entry is missing.
template <class Interface> Interface* Open(std::string_view name, const char* symbol) {
    const EntryOf<Interface> entry = EntryFunction<Interface>(name, symbol);
    return entry ? entry() : nullptr;
}

} // namespace SharedModule
} // namespace Engine
