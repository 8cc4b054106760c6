/*
 * Drives the shipped game with input drawn from one seeded generator, then hands it to the
 * automatic play-through to finish the story. Play must come first: it sets chapter_, which later
 * steps dereference, seeds random_ and launches the game, then repeats Gesture until frames_
 * reaches the length asked for. Gestures advance the game through Tick, directly or through hand_,
 * so the time they take is counted. Finish then releases the input, closes open panels until the
 * locks clear, and switches the play-through on. Because all choices share random_, adding,
 * removing or reordering a single draw changes everything a seed does afterwards.
 */
#include "reliability/MonkeyGame.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/Minigames/Interface/MinigameInstructionPanel.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/Interface/Button_ClosePanel.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/RefObjects.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Test/advAutoPlay.h"
#include "Engine/Core/App.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scenes/Scenes.h"

#include <array>

using namespace Engine;

namespace {

// The order of the rows is part of what a seed means, since ChapterOf indexes them by remainder:
// seed 8 gives 8 % 6 = 2, the Gate row. Each name is also the prefix of its rooms' names, which
// ChapterOfRoom relies on.
const std::array<MonkeyChapter, 6> kChapters{{
    {"FrontEnd", "", "Intro_Table", "Continue"},
    {"Intro", "Intro_Room", "Intro_Table", "Continue"},
    {"Gate", "Gate_Start", "Gate_Courtyard", "House"},
    {"Sisters", "Sisters_Livingroom", "Sisters_Corridor_02", "Mothers"},
    {"Mothers", "Mothers_Hall", "Mothers_Table", "FinishMainGame"},
    {"Admissions", "Admissions_Entrance", "Admissions_Left_Corridor", "FinishBonusChapter"},
}};

// Letters of no cheat, so that the monkey never switches on a developer's tool by chance.
const std::array kKeys{Key::Left, Key::Right, Key::Up,        Key::Down,   Key::Return,   Key::Escape,
                       Key::Tab,  Key::Space, Key::Backspace, Key::Delete, Key::LeftCtrl, Key::LeftShift,
                       Key::F1,   Key::F5,    Key::A,         Key::B,      Key::E};
const std::array kPadButtons{"A",    "B",     "X",      "Y",        "LeftShoulder", "RightShoulder",
                             "Back", "Start", "DPadUp", "DPadDown", "DPadLeft",     "DPadRight"};
const std::array kShapes{Vec2i{1280, 720}, Vec2i{1024, 768}, Vec2i{2520, 1080}, Vec2i{800, 600}, Vec2i{1920, 1080}};

constexpr Vec2i kSize{1280, 720};
// Gestures use finger numbers below this, and LetGo lifts exactly those.
constexpr int kFingers = 2;
/// How long the game may keep the player's hands off once the panels are being closed.
constexpr int kMostSecondsLocked = 120;

bool Shown(const Component& component) { return component.Owner().IsActiveInHierarchy(); }

/// What keeps the player's hands off the game: a held gameplay or move lock, locked interaction or actions, a fade.
bool LocksClear() {
    // A manager that does not exist counts as a lock, so this is false rather than a crash while
    // the game has none.
    const Ref<VX::GameManager> game = VX::GameManager::Instance();
    const Ref<Adv::advActionsManager> actions = Adv::advActionsManager::GetInstance();
    return game && !game->IsGameplayLocked() && !game->LockMove() && VX::InteractionLocker::Enabled() && actions &&
           !actions->LockActionsExecute() && !VX::ScenesLoader::IsSceneLoaded("CameraFadeSimple");
}

bool AtTheMainMenu() { return VX::ScenesLoader::IsSceneLoaded("MainMenu"); }

} // namespace

const MonkeyChapter& MonkeyGame::ChapterOf(uint32_t seed) { return kChapters.at(seed % kChapters.size()); }

// Matches on the name plus an underscore, so "Sisters_Corridor_02" gives the Sisters row. The
// front end is left out because it has no rooms of its own. The fallback reads chapter_, so Play
// must have run.
const MonkeyChapter& MonkeyGame::ChapterOfRoom(const std::string& room) const {
    const auto found = std::ranges::find_if(kChapters, [&](const MonkeyChapter& chapter) {
        return !chapter.firstRoom.empty() && room.starts_with(chapter.name + "_");
    });
    return found == kChapters.end() ? *chapter_ : *found;
}

void MonkeyGame::Play(uint32_t seed, int frames) {
    chapter_ = &ChapterOf(seed);
    // The standard fixes the numbers of mt19937 but not those of the distributions, so a seed
    // repeats its run only with the same standard library.
    random_.seed(seed);
    options.seed = seed;
    Start();
    if (HasFatalFailure()) return;
    // The count starts after the launch and is tested only between gestures, so the last one may
    // run over: a wait of 45 frames begun at 599 of 600 ends at 644.
    for (frames_ = 0; frames_ < frames && !HasFatalFailure();) {
        Gesture();
        // A random tap or key can quit the game, and the remaining frames still need a running
        // one.
        if (App::IsQuitRequested()) RelaunchAsAPlayer();
    }
}

void MonkeyGame::Start() {
    Launch("Boot");
    ToMainMenu();
    // The front end stays at the main menu with the terms not yet agreed to, so the monkey meets
    // that state itself.
    if (chapter_->firstRoom.empty()) return;
    AgreeToTerms();
    StartRoom(chapter_->firstRoom);
}

void MonkeyGame::Gesture() {
    // One draw is compared with rising limits, so each share is the gap between two limits: 35%
    // taps, 12% drags, 10% keys, 15% gamepad, 3% wheel, 2% resizes, 2% focus losses. A relaunch
    // needs 79 and then one chance in five, about 0.2%; the other 79s fall through to the plain
    // wait.
    const int kind = Between(0, 99);
    if (kind < 35) return TapSomething();
    if (kind < 47) return DragSomething();
    if (kind < 57) return PressSomeKey();
    if (kind < 72) return UseThePad();
    if (kind < 75) {
        InputInjection::Wheel({0, static_cast<float>(Between(-3, 3))});
        return Tick();
    }
    if (kind < 77) return Resize();
    if (kind < 79) return LoseFocus();
    if (kind == 79 && Chance(0.2)) return RelaunchAsAPlayer();
    Tick(Between(1, 45));
}

void MonkeyGame::TapSomething() {
    const Vec2 at = Chance(0.8) ? SomeTarget() : SomePoint();
    if (Chance(0.5)) return hand_.Click(at, Chance(0.9) ? 0 : 1);
    // Reached half the time, so fingers tap in 40% of calls and the long press below gets the last
    // 10%.
    if (Chance(0.8)) return hand_.Tap(at, Between(0, kFingers - 1));
    // A long press, or two fingers at once.
    InputInjection::FingerDown(0, at);
    if (Chance(0.5)) InputInjection::FingerDown(1, SomePoint());
    Tick(Between(1, 40));
    // Sent whether or not the second finger went down, so neither outcome leaves it pressed.
    InputInjection::FingerUp(1, at);
    InputInjection::FingerUp(0, at);
    Tick();
}

void MonkeyGame::DragSomething() {
    Vec2 from = SomePoint();
    const std::vector<Ref<Adv::advInventoryItemVisual>> strip = FindComponents<Adv::advInventoryItemVisual>();
    // Starts on an inventory item when there is one, as carrying an item to a target is the drag
    // that matters most to the game.
    if (!strip.empty() && Chance(0.7)) from = ScreenOf(&strip[Between(0, int(strip.size()) - 1)]->Owner());
    const Vec2 to = Chance(0.8) ? SomeTarget() : SomePoint();
    const int steps = Between(1, 20);
    if (Chance(0.5)) return hand_.MouseDrag(from, to, steps);
    std::vector<Vec2> points;
    // Both ends are included, so 4 steps give 5 points at 0, 0.25, 0.5, 0.75 and 1 of the way. At
    // least one step is drawn, which keeps the division valid.
    for (int i = 0; i <= steps; ++i) points.push_back(from + (to - from) * (static_cast<float>(i) / steps));
    hand_.Swipe(points, Between(0, kFingers - 1));
}

void MonkeyGame::PressSomeKey() {
    const Key key = kKeys.at(Between(0, int(kKeys.size()) - 1));
    if (Chance(0.8)) return hand_.PressKey(key);
    // Held down for a while, as a key that repeats.
    InputInjection::KeyPress(key, true);
    Tick(Between(2, 30));
    InputInjection::KeyPress(key, false);
    Tick();
}

void MonkeyGame::UseThePad() {
    // The first use only connects a gamepad and gives the game two frames to notice it; buttons
    // and stick wait for a later call.
    if (!pad) {
        pad.emplace();
        return Tick(2);
    }
    const int kind = Between(0, 9);
    // Unplugs in 1% of calls; the other zeros go on to press a button.
    if (kind == 0 && Chance(0.1)) {
        pad.reset();
        return Tick(2);
    }
    if (kind < 6) return hand_.PressPad(*pad, kPadButtons.at(Between(0, int(kPadButtons.size()) - 1)));
    // The stick pushed one way for a while; now and then with A held, which drags.
    const bool dragging = kind == 9;
    if (dragging) pad->Press("A");
    // Whole tenths from -1 to 1: a draw of -7 pushes the stick to -0.7.
    pad->Set("LeftStickX", static_cast<float>(Between(-10, 10)) / 10);
    pad->Set("LeftStickY", static_cast<float>(Between(-10, 10)) / 10);
    Tick(Between(2, 40));
    // The stick is centred before A is let go, so the drag ends with the stick at rest and the
    // push does not run into the next gesture.
    pad->Set("LeftStickX", 0);
    pad->Set("LeftStickY", 0);
    if (dragging) pad->Release("A");
    Tick();
}

void MonkeyGame::Resize() {
    Screen::SetResolution(kShapes.at(Between(0, int(kShapes.size()) - 1)), /*fullScreen=*/false);
    Tick(Between(1, 10));
}

void MonkeyGame::LoseFocus() {
    InputInjection::Focus(false);
    Tick(Between(1, 90));
    InputInjection::Focus(true);
    Tick();
}

void MonkeyGame::RelaunchAsAPlayer() {
    // The new run starts without a gamepad until UseThePad connects one again.
    pad.reset();
    Relaunch();
    ToMainMenu();
    if (!chapter_->firstRoom.empty()) Continue();
}

void MonkeyGame::Continue() {
    AgreeToTerms();
    const std::string remembered = VX::Profile::LoadLocalVar<std::string>("CurrentMainLocation", "advMap");
    // The front end has no first room, so it falls back to the room where the story begins.
    const std::string first = chapter_->firstRoom.empty() ? std::string("Intro_Room") : chapter_->firstRoom;
    StartRoom(remembered.empty() ? first : remembered);
}

void MonkeyGame::Finish() {
    LetGo();
    // The frames stepped by LetGo can still carry out a quit asked for by the last gesture, so
    // this is tested after it.
    if (App::IsQuitRequested()) RelaunchAsAPlayer();
    CloseWhatIsOpen();
    // A fatal failure returns only from the function it happens in, so the caller has to look for
    // it.
    if (HasFatalFailure()) return;
    // CloseWhatIsOpen also stops at the main menu, whatever the locks say; a room has to be
    // entered before they are asserted clear.
    if (AtTheMainMenu()) Continue();
    Settle();
    ASSERT_TRUE(LocksClear()) << "the input stays locked " << Situation();

    const Ref<VX::advAutoPlay> autoPlay = VX::advAutoPlay::Instance();
    ASSERT_TRUE(autoPlay);
    const auto stopped = [this](std::string scene, std::string reason) { stops_.push_back(scene + ": " + reason); };
    // The listeners are added before the cheat is switched on, so that a stop right at the start
    // is recorded too.
    autoPlay->OnAutoPlayDeadEnd.Add(Callback<std::string, std::string>(stopped));
    autoPlay->OnAutoPlayTimeOut.Add(Callback<std::string, std::string>(stopped));
    // How the play-through learns that nothing is left to do, at the end of a part of the story.
    AllowErrors("advMap::GetHint(): Can't find next action");
    VX::CheatsManager::Instance()->SetCheatOn(VX::CheatsManager::AutoPlayCheat, true);
    // The player may have gone on to another part of the story, or started a new game: its end is the one to reach.
    const MonkeyChapter& chapter = ChapterOfRoom(CurrentRoom());
    const auto ended = [&] {
        // The end may unload its scene at once, as the credits follow: its log line tells.
        return Executed(chapter.endScene, chapter.endAction) ||
               CountLogged("ACTION EXECUTED: " + chapter.endAction) > 0;
    };
    EXPECT_TRUE(StepUntil([&] { return ended() || !stops_.empty(); }, 3600))
        << "the play-through did not reach " << chapter.endScene << ":" << chapter.endAction << " " << Situation()
        << "; stops: " << testing::PrintToString(stops_);
}

// Makes one attempt a second, up to kMostSecondsLocked. The list is rebuilt each time because a
// click may close a panel or uncover another. With three closers the clicks go to indexes 2, 1, 0
// and then 2 again, so a covered button cannot hold up the rest.
void MonkeyGame::CloseWhatIsOpen() {
    for (int second = 0; second < kMostSecondsLocked; ++second) {
        if (LocksClear() || AtTheMainMenu()) return;
        std::vector<Ref<SceneObject>> closers;
        for (const Ref<VX::Button_ClosePanel>& closer : FindComponents<VX::Button_ClosePanel>()) {
            if (Shown(*closer)) closers.emplace_back(&closer->Owner());
        }
        for (const Ref<Minigames::MinigameInstructionPanel>& rules :
             FindComponents<Minigames::MinigameInstructionPanel>()) {
            for (const Ref<VX::ButtonBase>& closer : rules->CloseButtons) {
                if (closer && Shown(*closer)) closers.emplace_back(&closer->Owner());
            }
        }
        // The newest panel's first; another's when a panel over it keeps the pointer off.
        if (!closers.empty()) hand_.Click(ScreenOf(closers[closers.size() - 1 - second % closers.size()]));
        StepSeconds(1);
    }
    FAIL() << "the input stays locked " << Situation();
}

// Nothing records what is held, so everything a gesture could hold is released. Keys come from
// kKeys; a key pressed from elsewhere would stay down.
void MonkeyGame::LetGo() {
    const Vec2 center{kSize.x / 2.0f, kSize.y / 2.0f};
    for (int button = 0; button < 3; ++button) InputInjection::MouseButton(center, button, false);
    for (int finger = 0; finger < kFingers; ++finger) InputInjection::FingerUp(finger, center);
    for (const Key key : kKeys) InputInjection::KeyPress(key, false);
    InputInjection::Focus(true);
    Screen::SetResolution(kSize, /*fullScreen=*/false);
    pad.reset();
    Tick(2);
}

std::string MonkeyGame::Situation() {
    std::string text = "in \"" + CurrentRoom() + "\"";
    if (const Ref<VX::GameManager> game = VX::GameManager::Instance()) {
        if (game->LockMove()) text += ", moves locked";
        // A holder may be gone while its entry remains, so empty ones are skipped.
        for (const auto& held : game->LockGameplayReferences().DEBUG_GetRefs()) {
            if (held.go) text += ", gameplay locked by " + held.go->Name();
        }
    }
    if (!VX::InteractionLocker::Enabled()) text += ", interaction locked";
    if (const Ref<Adv::advActionsManager> actions = Adv::advActionsManager::GetInstance();
        actions && actions->LockActionsExecute())
        text += ", actions locked";
    text += "; scenes:";
    for (const Ref<SceneObject>& top : Scenes::TopObjects()) {
        if (top->IsActiveSelf()) text += " " + top->Name();
    }
    return text;
}

// hand_ steps through here as well, so the frames of clicks, drags and swipes count towards the
// length of the run.
void MonkeyGame::Tick(int frames) {
    Step(frames);
    frames_ += frames;
}

// Zones and buttons share one list with equal odds, so a screen with many buttons draws more taps
// to them. Nothing checks whether a target is covered, so a tap may land on what lies over it.
Vec2 MonkeyGame::SomeTarget() {
    std::vector<Ref<SceneObject>> targets;
    for (const Ref<Adv::advActionMB>& zone : FindComponents<Adv::advActionMB>()) {
        if (Shown(*zone)) targets.emplace_back(&zone->Owner());
    }
    for (const Ref<VX::ButtonBase>& button : FindComponents<VX::ButtonBase>()) {
        if (Shown(*button)) targets.emplace_back(&button->Owner());
    }
    if (targets.empty()) return SomePoint();
    return ScreenOf(targets[Between(0, int(targets.size()) - 1)]);
}

Vec2 MonkeyGame::SomePoint() {
    // Read afresh because Resize changes it; at 800 wide, x runs from 0 to 799.
    const Vec2i size = Screen::Size();
    // Braces evaluate x before y. As arguments of an ordinary call the two draws would have no
    // fixed order, and a seed could give different points.
    return {static_cast<float>(Between(0, size.x - 1)), static_cast<float>(Between(0, size.y - 1))};
}
