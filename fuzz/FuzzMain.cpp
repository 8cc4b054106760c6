// The libFuzzer entry of one target, chosen when the fuzzer is built.
#include "FuzzTarget.h"
#include "ScratchFile.h"

#include "Engine/Core/Log.h"
#include "Engine/Runtime/Run.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#ifndef MOURNVALE_FUZZ_TARGET
#error "Build with MOURNVALE_FUZZ_TARGET set to a target's name"
#endif

namespace {

const Fuzz::Target* target = nullptr;

/// The baked content lies beside the build folders, as it does for the tests.
std::filesystem::path ShippedContent() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

/// Kept for the whole process, never ended: the fuzzer leaves by exit() at any moment.
void LaunchGame() {
    static const Fuzz::ScratchFile data("unused");
    Engine::RunOptions options;
    options.contentFolders = {ShippedContent()};
    options.dataFolder = data.Folder();
    options.picture = Engine::PictureMode::None;
    options.size = Engine::Vec2i(1280, 720);
    options.fixedClock = true;
    options.seed = 1;
    static Engine::Run* const game = new Engine::Run(std::move(options));
    Fuzz::SetFrameStep([] { game->Step(); });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    target = Fuzz::Find(MOURNVALE_FUZZ_TARGET);
    if (!target) {
        std::fprintf(stderr, "No fuzz target is named %s\n", MOURNVALE_FUZZ_TARGET);
        std::exit(2);
    }
    // Rejected input is logged; millions of lines would only slow the fuzzer down.
    Engine::Log::SetSink([](Engine::LogLevel, const std::string&) {});
    if (target->inGame) LaunchGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target->run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
