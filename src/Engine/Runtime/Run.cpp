#include "Engine/Runtime/Run.h"

#include "Engine/Content/SceneLoading.h"
#include "Engine/Core/Jobs.h"
#include "Engine/Core/ObjectTable.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Scenes/ComponentLists.h"

#include <random>

namespace Engine {
namespace {

void CheckContentFolders(const RunOptions& options) {
    for (const std::filesystem::path& folder : options.contentFolders) {
        std::error_code error;
        if (!is_directory(folder, error))
            throw std::runtime_error("The content folder " + folder.string() + " is missing.");
    }
}

/// Objects go first, while the statics that they use still stand. A destructor may make more of either.
void TearDown() {
    do {
        ObjectTable::DestroyAll();
        Routines::StopAll();
        Jobs::FinishAll();
        ObjectTable::FreeRetired();
        RunScoped::ResetAll();
        ObjectTable::FreeRetired();
    } while (ObjectTable::LiveCount() > 0);
    RunScoped::ResetAll();
}

} // namespace

Run::Run(RunOptions options) {
    CheckContentFolders(options);
    Time::Start(options.fixedClock);
    if (options.startTime) Time::SetUtcNow(*options.startTime);
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    App::Start(std::move(options));

    if (!App::Options().firstScene.empty()) Scenes::LoadNow(App::Options().firstScene);
}

Run::~Run() {
    App::BeginShutdown();
    ComponentLists::NotifyQuit();
    for (const Ref<SceneObject> top : Scenes::TopObjects()) DestroyNow(top);
    TearDown();
}

void Run::Step() {
    Time::BeginFrame();

    Jobs::DeliverCompletions();
    Scenes::ProcessRequests();

    ComponentLists::RunFirstFrames();
    while (Time::NextFixedStep()) {
        ComponentLists::Run(FrameHook::FixedStep);
    }
    ComponentLists::Run(FrameHook::Frame);

    Routines::ResumeDue();
    ComponentLists::Run(FrameHook::LateFrame);
    ObjectTable::DestroyQueued();

    ComponentLists::Run(FrameHook::Overlay);

    Routines::ResumeEndOfFrame();
    ObjectTable::DestroyQueued();
    ObjectTable::FreeRetired();
}

} // namespace Engine
