#include "Engine/Runtime/Run.h"

#include "Engine/Content/SceneLoading.h"
#include "Engine/Core/Jobs.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ObjectTable.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Systems.h"
#include "Engine/Core/Time.h"
#include "Engine/Scenes/ComponentLists.h"
#include "Engine/Services/Data/Device.h"
#include "Engine/Services/Files/Files.h"
#include "Engine/Services/Files/Folders.h"
#include "Engine/UI/Localization.h"

#include <fmt/format.h>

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

void DestroyObjects() {
    do {
        ObjectTable::DestroyAll();
        Routines::StopAll();
        Jobs::FinishAll();
        ObjectTable::FreeRetired();
    } while (ObjectTable::LiveCount() > 0);
}

/// Objects go first, while the modules and statics that they use still stand. Resetting a static may free objects
/// that it held, and their destructors may use statics again.
void TearDown() {
    DestroyObjects();
    Systems::RunStep(SystemStep::Stop);
    do {
        RunScoped::ResetAll();
        DestroyObjects();
    } while (ObjectTable::LiveCount() > 0);
    RunScoped::ResetAll();
}

/// The line for the player, in the system's language where the game has it.
std::string AlreadyRunningLine() {
    const std::string& term = App::Options().alreadyRunningTerm;
    std::optional<std::string> line = UI::Localization::Find(term, Device::SystemLanguage());
    if (!line) line = UI::Localization::Find(term);
    return line.value_or("The game is already running.");
}

/// Takes the data folder for this run, or refuses the run when another game holds it. Where no lock can be taken at
/// all (a read-only disk), the game plays on: it cannot write there either.
std::unique_ptr<Files::FolderLock> HoldDataFolder() {
    auto lock = std::make_unique<Files::FolderLock>(Folders::Data());
    switch (lock->GetOutcome()) {
    case Files::FolderLock::Outcome::Held: return lock;
    case Files::FolderLock::Outcome::Failed:
        Log::Warning(fmt::format("{}; another copy of the game could use it at the same time", lock->Message()));
        return nullptr;
    case Files::FolderLock::Outcome::HeldElsewhere: break;
    }
    const std::string line = fmt::format("{} (another game uses {})", AlreadyRunningLine(), Folders::Data().string());
    RunScoped::ResetAll(); // The texts were read for the line; the next run reads its own.
    throw std::runtime_error(line);
}

} // namespace

Run::Run(RunOptions options) {
    CheckContentFolders(options);
    Time::Start(options.fixedClock);
    if (options.startTime) Time::SetUtcNow(*options.startTime);
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    App::Start(std::move(options));
    dataFolder_ = HoldDataFolder();
    try {
        Systems::RunStep(SystemStep::Start);
    } catch (...) {
        // A module that failed to start may leave others started; each can stop without having started.
        TearDown();
        throw;
    }

    if (!App::Options().firstScene.empty()) Scenes::LoadNow(App::Options().firstScene);
}

Run::~Run() {
    App::BeginShutdown();
    ComponentLists::NotifyQuit();
    for (const Ref<SceneObject> top : Scenes::TopObjects()) DestroyNow(top);
    TearDown();
    dataFolder_.reset(); // Only now: the last writes happen while the modules stop.
}

void Run::Step() {
    Time::BeginFrame();
    Systems::RunStep(SystemStep::Input);

    Jobs::DeliverCompletions();
    Scenes::ProcessRequests();

    ComponentLists::RunFirstFrames();
    while (Time::NextFixedStep()) {
        ComponentLists::Run(FrameHook::FixedStep);
        Systems::RunStep(SystemStep::Physics);
    }
    ComponentLists::Run(FrameHook::Frame);
    Systems::RunStep(SystemStep::Motion);

    Routines::ResumeDue();
    ComponentLists::Run(FrameHook::LateFrame);
    ObjectTable::DestroyQueued();

    Systems::RunStep(SystemStep::Draw);
    ComponentLists::Run(FrameHook::Overlay);

    Routines::ResumeEndOfFrame();
    Systems::RunStep(SystemStep::Present);
    ObjectTable::DestroyQueued();
    ObjectTable::FreeRetired();
}

} // namespace Engine
