#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
struct ActionEvent;
}

namespace VX {

class CheatWatcher;

/// The registry of developer cheats, switched by name; other code asks for them and listens to their changes. Nothing
/// is saved: every cheat starts off in each run.
class CheatsManager : public SingletonMB<CheatsManager> {
public:
    using OnCheatHandler = Callback<std::string, bool>;

    /// Names of the cheats by role, in the order of registration. Each is typed as it is named, but for the three
    /// whose keys are given beside them. No name that is typed is a word, so that nobody types one by chance.
    static constexpr const char* ItemGrantingCheat = "items"; // typed "qxk"
    static constexpr const char* AutoPlayCheat = "vqzx";
    static constexpr const char* OldAutoPlayCheat = "qjvz";
    static constexpr const char* ScreenshotsPerLocationCheat = "zxqvjk";
    static constexpr const char* ScreenshotsByZoneCheat = "xzqvjkw";
    static constexpr const char* ScreenshotsPerActionCheat = "vqxzjwk";
    static constexpr const char* LocationCheat = "qlx";
    static constexpr const char* DebugCheat = "debug"; // typed "zvj"
    static constexpr const char* MapCheat = "qmz";
    static constexpr const char* BonusCheat = "zqvxj";
    static constexpr const char* FactCollectionsCheat = "xqzvk";
    static constexpr const char* ClueCollectionsCheat = "jvxqz";
    /// Hidden-object stages list every one of their items.
    static constexpr const char* HOTestCheat = "qvzxjw";
    /// No hint effects; the play-through films actions whose zone lacks a sound.
    static constexpr const char* SoundCheckCheat = "kzqxv";
    static constexpr const char* DependenciesCheat = "xqd";
    static constexpr const char* SpeedCheat = "zsq";
    static constexpr const char* InterfaceOffCheat = "qxjzv";
    static constexpr const char* FactDrawingCheat = "facts"; // typed "wvqzx"

    /// A cheat's name, lower-cased, and its new state.
    static inline StaticEvent<std::string, bool> OnCheat;

    /// Rewind-to-action mode: the next click rewinds the game logic to an action under the pointer.
    bool bRewindToActionMode = false;
    /// The click of rewind-to-action mode runs the action under the pointer at once instead of rewinding.
    bool bForceAction = false;

    /// Registers a cheat under its lower-cased name that typing `cheat` switches; with `bReset` typing it again
    /// switches it off, without it typing only ever switches it on. The first registration of a name wins.
    void AddCheat(const std::string& name, const std::string& cheat, bool bOn, bool bReset);
    /// Appends the watcher unless that very one is listed.
    void AddCheat(std::shared_ptr<CheatWatcher> watcher);
    /// The cheat of that name in any letter case, or none.
    std::shared_ptr<CheatWatcher> GetCheatClass(const std::string& name) const;
    /// True when a cheat of that name (in any case) is registered and on.
    bool GetCheatOn(const std::string& name) const;
    /// Switches a registered cheat, logging and raising OnCheat when its state changes; false for an unknown name.
    bool SetCheatOn(const std::string& name, bool bOn);
    /// Every cheat, in registration order.
    const std::vector<std::shared_ptr<CheatWatcher>>& Cheats() const { return cheats; }
    /// The typed keys of a cheat; empty when none has that name.
    std::string KeysOf(const std::string& name) const;

    /// The debug overlay's rewind button: flips rewind-to-action mode, then rewinds to an unfinished minigame when
    /// the scene has one.
    void RewindButtonPressed();
    void CheckRewindToMinigame();
    /// The click of rewind-to-action mode: rewinds to the actions of the zones under the pointer that cannot run yet.
    void RewindToAction();
    /// Opens the "Debug" panel unless it is loaded.
    void GamepadOpenPanel(const Engine::ActionEvent& data);

private:
    void OnCreate() override;
    void OnFrame() override;
    /// One matching step of every typed sequence, in a frame in which some key went down.
    void CheckTyped();

    std::vector<std::shared_ptr<CheatWatcher>> cheats;
    int64_t rewindModeFrame = -1;
};

} // namespace VX
