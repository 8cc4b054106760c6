#pragma once

#include "Engine/Scenes/ComponentSearch.h"
#include "support/GameTest.h"
#include "support/InputDriver.h"

namespace Engine::UI {
class Graphic;
}

#include <string>
#include <string_view>

/// Whole-game tests: the shipped game with its menu, HUD, strip and panels, played through the pointer as a player
/// plays it.
class PlayTest : public GameTest {
protected:
    PlayTest();

    /// Starts the game in a room of the story, as continuing a saved game does, and waits until it takes taps.
    void Enter(const std::string& room);
    void ToMainMenu();
    /// A new machine asks for the terms first: agrees, as a player does.
    void AgreeToTerms();
    void StartRoom(const std::string& room);
    /// Starts again on the same data and goes back to the room that the map remembers.
    void RelaunchAndContinue();
    /// Steps until no level is loading, no lock is held and the game takes taps again.
    void Settle(double mostSeconds = 20);

    /// Where the player sees the object: through the camera that draws its layer, or on its canvas.
    static Engine::Vec2 ScreenOf(Engine::Ref<Engine::SceneObject> object);
    /// Where a picture of the interface lies on the screen, in pixels.
    static Engine::Rect ScreenRectOf(const Engine::UI::Graphic& graphic);
    void Tap(std::string_view path);
    void Tap(Engine::Ref<Engine::SceneObject> object);
    /// Taps the first live object with the component, such as a button of the gameplay menu.
    template <class T> void TapComponent() {
        const std::vector<Engine::Ref<T>> found = Engine::FindComponents<T>();
        ASSERT_FALSE(found.empty());
        Tap(&found.front()->Owner());
    }
    /// Drags the item's view from the strip onto the object.
    void DragItemTo(std::string_view item, Engine::Ref<Engine::SceneObject> target);

    static std::string CurrentRoom();
    static bool Executed(std::string_view scene, std::string_view action);
    static bool Holds(std::string_view item);

    /// Quit and relaunch after every tap and drag, continuing where the game resumes: proves nothing is lost.
    bool relaunchAfterEachAction = false;

    InputDriver input{[this] { Step(); }};

private:
    void AfterAction();
};
