#pragma once

#include "Engine/Runtime/Run.h"

#include "../tests/support/TemporaryFolder.h"

/// A run on the fixed clock at 1280 x 720, with the shipped content under a folder of the benchmark's own.
struct BenchRun {
    explicit BenchRun(Engine::PictureMode picture = Engine::PictureMode::None, std::string firstScene = {})
        : run({.contentFolders = {content.Path(), ShippedContent()},
               .dataFolder = data.Path(),
               .firstScene = std::move(firstScene),
               .picture = picture,
               .size = Engine::Vec2i(1280, 720),
               .fixedClock = true,
               .seed = 1}) {}

    static std::filesystem::path ShippedContent() {
        return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    }

    const TemporaryFolder content;
    const TemporaryFolder data;
    Engine::Run run;
};
