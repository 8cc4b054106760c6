/*
 * Finds a shared library beside the running program, opens it and looks up one symbol, logging an
 * error and answering null when either step fails.
 */
#include "Engine/Services/Platform/SharedModule.h"

#include "Engine/Core/Log.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <filesystem>
#include <system_error>

namespace Engine::SharedModule {
namespace {

std::filesystem::path ProgramFolder() {
    // The link leads to the running program's file, so the folder does not depend on the working
    // directory. The error code keeps a failed read from throwing.
    std::error_code failed;
    return std::filesystem::read_symlink("/proc/self/exe", failed).parent_path();
}

} // namespace

void* Entry(std::string_view name, const char* symbol) {
    const std::filesystem::path file = ProgramFolder() / fmt::format("{}.so", name);
    // Never closed: what it hands out lives as long as the program.
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        Log::Error(fmt::format("The module {} could not be opened ({}); the game goes on without it", name, dlerror()));
        return nullptr;
    }
    void* entry = dlsym(module, symbol);
    if (!entry) Log::Error(fmt::format("The module {} has no {}; the game goes on without it", file.string(), symbol));
    return entry;
}

} // namespace Engine::SharedModule
