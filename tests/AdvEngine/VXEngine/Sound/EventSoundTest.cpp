/*
 * Checks how an EventSound on a panel's root spreads to the buttons below it, and which clicks and
 * pointer moves then make a sound. Panels are built from JSON, the event handlers are called
 * directly without real input, and plays are counted through the manager's tracked sounds. The
 * last test covers a forced sound that waits for its button to be disabled.
 */
#include "SoundTest.h"

#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/Sound/EventSound.h"

using namespace Engine;
using namespace VX;

namespace {

/// A panel whose root plays a sound for its buttons, one of them nested in another.
class EventSoundTest : public SoundTest {
protected:
    void LoadPanel(std::string_view trigger) {
        // Doubled braces are fmt escapes for single ones; the trigger is the one value filled in.
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "Interface"}},
                                  "EventSound": {{"sound": "Sounds/Beep", "trigger": "{}"}},
                                  "children": {{"Outer": {{"Button": {{}}, "children": {{"Inner": {{"Button": {{}}}}}}}},
                                                "Plain": {{}}}}}})",
                              trigger),
                  "Panel");
        // The root gets a frame before the tests look for the copies on its buttons.
        Step();
    }

    static Ref<EventSound> SoundOn(std::string_view path) { return Find<EventSound>(path); }
};

TEST_F(EventSoundTest, ButtonsBelowGetOneCopyEachAndPlayOncePerClick) {
    Start();
    LoadPanel("OnMouseClick");
    for (const char* button : {"Panel/Outer", "Panel/Outer/Inner"}) {
        // Inner lies below both the root's sound and the copy on Outer, so it could easily be
        // given two. It must have one, with the root as its parent and not Outer.
        EXPECT_EQ(Find(button)->GetComponents<EventSound>().size(), 1u) << button;
        EXPECT_EQ(SoundOn(button)->Parent(), SoundOn("Panel"));
    }
    EXPECT_FALSE(SoundOn("Panel/Plain"));
    EXPECT_EQ(SoundOn("Panel")->LinkedEvents().size(), 2u);

    SoundOn("Panel/Outer/Inner")->GetClickAction();
    EXPECT_EQ(manager->Sounds().size(), 1u);
    EXPECT_GT(HearSettled(), 0.05f);
}

TEST_F(EventSoundTest, AHoverSoundPlaysOnceAsThePointerEntersTheGroup) {
    Start();
    LoadPanel("OnMouseOver");
    UI::PointerEventData event;
    const auto enter = [&](std::string_view path) { SoundOn(path)->OnPointerEnter(event); };
    // The event is shared by all calls. Each exit replaces hovered with what the pointer is still
    // over, and enter passes on whatever was set last.
    const auto exit = [&](std::string_view path, std::vector<Ref<SceneObject>> hovered) {
        event.hovered = std::move(hovered);
        SoundOn(path)->OnPointerExit(event);
    };

    enter("Panel");
    enter("Panel/Outer");
    // The panel is still hovered, so this is a move within the group, and entering Inner next must
    // stay silent.
    exit("Panel/Outer", {Find("Panel")});
    enter("Panel/Outer/Inner");
    // No frame passes after the panel is loaded, so no sound can finish and drop out: the counts
    // add up, 1 here and 2 after the group is entered again.
    EXPECT_EQ(manager->Sounds().size(), 1u);

    // Leaving the whole group, then coming back, plays again.
    exit("Panel", {});
    enter("Panel/Outer");
    EXPECT_EQ(manager->Sounds().size(), 2u);
}

TEST_F(EventSoundTest, AForcedSoundPlaysOnlyOnceTheButtonWasDisabled) {
    Start();
    LoadScene(R"({"Button": {}, "ButtonBase": {},
                  "EventSound": {"sound": "Sounds/Beep", "ForceAudioPlay": true, "LinkSoundToChild": false}})",
              "Gate");
    Step();
    const Ref<EventSound> sound = SoundOn("Gate");
    sound->Click();
    EXPECT_TRUE(manager->Sounds().empty());
    // Disabling the button is what allows the forced sound. The two clicks that follow give one
    // play between them.
    Find<ButtonBase>("Gate")->SetButtonEnabled(false);
    sound->Click();
    sound->Click();
    EXPECT_EQ(manager->Sounds().size(), 1u);
}

} // namespace
