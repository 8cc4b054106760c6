/*
 * Feeds keyboard events in through InputInjection and checks what Keyboard then reports. An
 * injected event shows up at the next Step, so Press and Release each inject one event and advance
 * a frame. Keys can be asked for by Key value or by name, and the tests mix both forms to show
 * that they agree. WentDown and WentUp hold for a single frame, while IsHeld lasts until the
 * release or the loss of focus.
 */
#include "support/GameTest.h"

#include "Engine/Input/InputInjection.h"
#include "Engine/Input/Keyboard.h"

using namespace Engine;

namespace {

class KeyboardTest : public GameTest {
protected:
    void SetUp() override { Launch(); }

    void Press(Key key) {
        InputInjection::KeyPress(key, true);
        Step();
    }
    void Release(Key key) {
        InputInjection::KeyPress(key, false);
        Step();
    }
};

TEST_F(KeyboardTest, KeysAreFoundByTheirNames) {
    const std::pair<std::string_view, Key> cases[] = {
        {"Left", Key::Left},     {"RightArrow", Key::Right},
        {"Up", Key::Up},         {"Down", Key::Down},
        {"Return", Key::Return}, {"Enter", Key::Return},
        {"escape", Key::Escape}, {"Tab", Key::Tab},
        {"F5", Key::F5},         {"F7", Key::F7},
        {"Ctrl", Key::Ctrl},     {"LeftControl", Key::LeftCtrl},
        {"Alt", Key::Alt},       {"q", Key::Q},
        {"7", Key::Digit7},      {"Alpha0", Key::Digit0},
    };
    // Each key is released before the next case, because two names may share a key: Return and
    // Enter both press Key::Return, which has to start out up.
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(Keyboard::KeyNamed(name), key) << name;
        Press(key);
        EXPECT_TRUE(Keyboard::IsHeld(name)) << name;
        Release(key);
    }
    for (const std::string_view unknown : {"", "F13", "AltGr", "Alpha"}) EXPECT_FALSE(Keyboard::KeyNamed(unknown));
    EXPECT_FALSE(Keyboard::IsHeld("F13"));
    // Every key's shown name leads back to it.
    for (int key = 0; key <= static_cast<int>(Key::Digit9); ++key)
        EXPECT_EQ(Keyboard::KeyNamed(Keyboard::NameOf(Key(key))), Key(key)) << Keyboard::NameOf(Key(key));
}

TEST_F(KeyboardTest, WentDownAndUpLastOneFrame) {
    Press(Key::F5);
    EXPECT_TRUE(Keyboard::WentDown("F5"));
    EXPECT_TRUE(Keyboard::IsHeld(Key::F5));
    InputInjection::KeyPress(Key::F5, true); // The system's repeat of a held key.
    Step();
    // The repeat arrives for a key that is already down, so it is no new press.
    EXPECT_FALSE(Keyboard::WentDown(Key::F5));
    EXPECT_TRUE(Keyboard::IsHeld(Key::F5));
    Release(Key::F5);
    EXPECT_TRUE(Keyboard::WentUp(Key::F5));
    EXPECT_FALSE(Keyboard::IsHeld(Key::F5));
    Step();
    EXPECT_FALSE(Keyboard::WentUp(Key::F5));
}

TEST_F(KeyboardTest, CtrlIsEitherSideAndChangesOnceForBoth) {
    Press(Key::LeftCtrl);
    EXPECT_TRUE(Keyboard::WentDown(Key::Ctrl));
    Press(Key::RightCtrl);
    // The left key already holds Ctrl down, so the right one adds no second press. In the same way
    // only the last of the two releases counts as Ctrl going up.
    EXPECT_FALSE(Keyboard::WentDown(Key::Ctrl));
    Release(Key::LeftCtrl);
    EXPECT_TRUE(Keyboard::IsHeld(Key::Ctrl));
    EXPECT_FALSE(Keyboard::WentUp(Key::Ctrl));
    Release(Key::RightCtrl);
    EXPECT_TRUE(Keyboard::WentUp(Key::Ctrl));
    EXPECT_FALSE(Keyboard::IsHeld("Ctrl"));
}

TEST_F(KeyboardTest, LosingFocusLetsGoOfHeldKeys) {
    // Alt held to switch windows would otherwise stay held for good.
    Press(Key::LeftAlt);
    InputInjection::Focus(false);
    Step();
    EXPECT_FALSE(Keyboard::IsHeld(Key::Alt));
    // No release was injected: losing focus has to produce the WentUp by itself, for the side key
    // and for the either-side one.
    EXPECT_TRUE(Keyboard::WentUp(Key::LeftAlt));
    EXPECT_TRUE(Keyboard::WentUp("Alt"));
}

TEST_F(KeyboardTest, TextArrivesOnlyWhileEntryIsOnAndWhole) {
    std::string typed;
    int pieces = 0;
    Keyboard::OnText.Add([&](const std::string& text) {
        typed += text;
        ++pieces;
    });
    InputInjection::Text("lost");
    Step();
    EXPECT_EQ(typed, "");

    Keyboard::StartTextEntry();
    EXPECT_TRUE(Keyboard::IsTextEntryActive());
    // Longer than one system event holds, with letters of two bytes across the cut.
    const std::string text = "Приветствую вас, странник!";
    InputInjection::Text(text);
    Step();
    // Equality also shows that "lost" was dropped rather than kept until entry began.
    EXPECT_EQ(typed, text);
    // More than one call proves that the text really was split, so the comparison above does test
    // the joining.
    EXPECT_GT(pieces, 1);

    Keyboard::StopTextEntry();
    InputInjection::Text("after");
    Step();
    EXPECT_EQ(typed, text);
}

} // namespace
