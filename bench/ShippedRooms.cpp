/*
 * Drives the shipped game from outside: it boots the game with a temporary data folder, asks
 * GameManager for rooms and close-ups, and steps frames until the change is over. The moves all
 * follow one pattern, a request, a wait for its visible result through StepUntil, then Settle.
 * Enter must succeed before the other moves, because it waits for the main menu and they use the
 * GameManager instance without checking it.
 */
#include "ShippedRooms.h"

#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

#include <chrono>

using namespace Engine;

namespace {

// Empty while there is no GameManager, so a wait for a named room simply goes on.
std::string CurrentRoom() {
    const Ref<VX::GameManager> game = VX::GameManager::Instance();
    return game ? game->GetCurrentLevelName() : std::string();
}

// Goes up two levels from the running binary on Linux: /out/bin/bench gives /out/content. The
// working directory plays no part, and read_symlink throws if the link cannot be read.
std::filesystem::path ShippedContent() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

} // namespace

namespace {

std::vector<std::filesystem::path> ContentFolders(const std::filesystem::path& own) {
    if (own.empty()) return {ShippedContent()};
    return {own, ShippedContent()};
}

} // namespace

// The data folder must be declared before run_ in the class, because members are initialised in
// declaration order and run_ takes its path.
ShippedRooms::ShippedRooms(PictureMode picture, bool fixedClock, const std::filesystem::path& ownContent)
    : run_({.contentFolders = ContentFolders(ownContent),
            .dataFolder = data_.Path(),
            .firstScene = "Boot",
            .picture = picture,
            .size = Vec2i(1280, 720),
            .fixedClock = fixedClock,
            .seed = 1}) {}

void ShippedRooms::Step() {
    const auto start = std::chrono::steady_clock::now();
    run_.Step();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    // The time is in milliseconds and is taken before the callback runs, so the callback's own
    // work is not included.
    if (onFrame) onFrame(took.count());
}

// The condition is tested before the first step, so one that already holds costs no frame. The
// limit is in real seconds even with a fixed clock, and is checked between frames, so a long frame
// can overrun it.
bool ShippedRooms::StepUntil(const std::function<bool()>& condition, double mostSeconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(mostSeconds);
    while (!condition()) {
        // A quit asked from outside (Ctrl+C) ends the wait too.
        if (std::chrono::steady_clock::now() > until || App::IsQuitRequested()) return false;
        Step();
    }
    return true;
}

bool ShippedRooms::Settle() {
    const bool settled = StepUntil([] {
        const Ref<VX::GameManager> game = VX::GameManager::Instance();
        const Ref<Adv::advActionsManager> actions = Adv::advActionsManager::GetInstance();
        // All of these must hold in the same frame; a manager that does not exist yet counts as
        // not settled.
        return game && !game->IsGameplayLocked() && !game->LockMove() && VX::InteractionLocker::Enabled() && actions &&
               !actions->LockActionsExecute() && !VX::ScenesLoader::IsSceneLoaded("CameraFadeSimple");
    });
    // Two more frames run even after a timeout, and the result still tells whether the wait
    // succeeded.
    Step();
    Step();
    return settled;
}

bool ShippedRooms::Enter(const std::string& room) {
    const bool atMenu = StepUntil([] {
        return VX::ScenesLoader::IsSceneLoaded("MainMenu") && !VX::ScenesLoader::IsSceneLoaded("LoadingPanel") &&
               VX::InteractionLocker::Enabled();
    });
    return atMenu && MoveTo(room);
}

bool ShippedRooms::MoveTo(const std::string& room) {
    VX::GameManager::Instance()->StartLevel(room, /*bFader=*/true, /*bWindowZoom=*/false, /*bZoom=*/false,
                                            /*bUnloadAllPanels=*/true, /*bStartSingleLevel=*/false,
                                            /*bAfterCutscene=*/false);
    // If the room is already current, the first wait passes at once and only Settle steps frames.
    return StepUntil([&] { return CurrentRoom() == room; }) && Settle();
}

bool ShippedRooms::OpenCloseUp(const std::string& closeUp) {
    VX::GameManager::Instance()->StartLevel(closeUp, /*bFader=*/false, /*bWindowZoom=*/true, /*bZoom=*/true,
                                            /*bUnloadAllPanels=*/false, /*bStartSingleLevel=*/false,
                                            /*bAfterCutscene=*/false);
    // An open close-up is reported as the current level, so the wait is the same as for a room.
    return StepUntil([&] { return CurrentRoom() == closeUp; }) && Settle();
}

bool ShippedRooms::CloseCloseUp(const std::string& closeUp) {
    VX::GameManager::Instance()->CloseZoom(closeUp, /*instant=*/false);
    // Waits for the close-up's scene to be unloaded, so the caller need not name the room beneath.
    return StepUntil([&] { return !VX::ScenesLoader::IsSceneLoaded(closeUp); }) && Settle();
}
