/*
 * Plays a user's input to the widgets and checks their state and what they report. Each test loads
 * a small canvas from JSON, then injects pointer, key and text events or calls the setters from
 * code. Injected input is handled when a frame is stepped, while the effects of setters are
 * checked without one. Handlers added by a test append to one shared list, so both the order and
 * the number of notifications can be compared. Points are screen pixels with y upwards, and a
 * widget with no offset is centred at (640, 360).
 */
#include "support/GameTest.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Scrollbar.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextField.h"
#include "Engine/UI/Toggle.h"

using namespace Engine;
using namespace Engine::UI;
using testing::ElementsAre;

namespace {

class WidgetsTest : public GameTest {
protected:
    /// A canvas in screen pixels with an event system, and `widgets` as its other children.
    Ref<SceneObject> LoadWidgets(std::string_view widgets) {
        // The doubled braces are fmt's escapes for single ones. The widgets go in as an argument,
        // so their JSON is written with plain braces. A comma stands before them, so at least one
        // must be given.
        return LoadScene(fmt::format(R"({{"Canvas": {{}}, "children": {{
            "Events": {{"EventSystem": {{}}, "PointerInputModule": {{}}}}, {}}}}})",
                                     widgets));
    }

    // Press and release are queued within one frame, so the widgets must notice a click that
    // begins and ends between two steps.
    void Click(Vec2 point) {
        InputInjection::MouseButton(point, 0, true);
        InputInjection::MouseButton(point, 0, false);
        Step();
    }

    // The press, the halfway point, the end and the release each get a frame of their own, so a
    // widget that follows the pointer sees three distinct positions.
    void Drag(Vec2 from, Vec2 to) {
        InputInjection::MouseButton(from, 0, true);
        Step();
        InputInjection::MouseMove(Lerp(from, to, 0.5f));
        Step();
        InputInjection::MouseMove(to);
        Step();
        InputInjection::MouseButton(to, 0, false);
        Step();
    }

    // What the handlers reported, in order. GoogleTest builds a new fixture for each test, so the
    // list starts empty; a test clears it between its own phases.
    std::vector<std::string> changes;
};

TEST_F(WidgetsTest, InAGroupTheOldToggleGoesOffBeforeTheNewReportsOn) {
    // References between widgets are paths from the object that holds them: `..` makes the parent
    // the group of both toggles.
    LoadWidgets(R"("Group": {"ToggleGroup": {}, "children": {
        "A": {"RectTransform": {"AnchoredPosition": [-100, 0]}, "Image": {}, "Toggle": {"Group": "..", "IsOn": true}},
        "B": {"RectTransform": {"AnchoredPosition": [100, 0]}, "Image": {}, "Toggle": {"Group": ".."}}}})");
    Step();
    const Ref<Toggle> a = Find<Toggle>("Test/Group/A");
    const Ref<Toggle> b = Find<Toggle>("Test/Group/B");
    for (const auto& [toggle, name] : {std::pair{a, "A"}, std::pair{b, "B"}})
        toggle->OnValueChanged.Add([this, name](bool on) { changes.push_back(fmt::format("{} {}", name, on)); });

    // B is centred 100 to the right of the middle: 640 + 100 = 740.
    Click({740, 360});
    EXPECT_THAT(changes, ElementsAre("A false", "B true"));
    EXPECT_TRUE(b->IsOn());

    // Code notifies too, but only on a change; the last one on cannot be switched off.
    changes.clear();
    // B is already on, so this reports nothing, and the next call is refused because B is the only
    // one on. Turning A on is what switches B off.
    b->SetIsOn(true);
    b->SetIsOn(false);
    a->SetIsOn(true);
    EXPECT_THAT(changes, ElementsAre("B false", "A true"));
    // Leaving out the notification does not get round the group's rule: A is the last one on and
    // stays on.
    a->SetIsOnWithoutNotify(false);
    EXPECT_TRUE(a->IsOn());

    // Not interactable, a click does nothing, but the change event still answers code.
    b->SetInteractable(false);
    changes.clear();
    Click({740, 360});
    EXPECT_TRUE(changes.empty());
    // Raise hands its value straight to the handlers without touching the toggle: B is still off
    // here, yet they record true.
    b->OnValueChanged.Raise(true);
    EXPECT_THAT(changes, ElementsAre("B true"));
}

TEST_F(WidgetsTest, ButtonsSwapTheirSpritesByState) {
    // The event system selects the button before the button is enabled.
    LoadScene(R"({"Canvas": {}, "children": {
        "Events": {"EventSystem": {"FirstSelected": "../Button"}, "PointerInputModule": {}},
        "Button": {"RectTransform": {"SizeDelta": [200, 60]},
          "Image": {"SpriteImage": "art/ui/Controls#ButtonNormal", "Type": "Sliced"},
          "Button": {"TransitionKind": "SpriteSwap", "Sprites": {"Highlighted": "art/ui/Controls#ButtonHover",
                     "Disabled": "art/ui/Controls#ButtonDisabled"}}}}})");
    const Ref<Image> image = Find<Image>("Test/Button");
    const Ref<Button> button = Find<Button>("Test/Button");
    const auto shown = [&] { return image->SpriteImage ? image->SpriteImage->Name() : std::string("none"); };
    EXPECT_EQ(button->State(), SelectionState::Selected);
    // The selected state has no sprite of its own in this setup, so the image keeps the one it was
    // loaded with.
    EXPECT_THAT(shown(), testing::EndsWith("ButtonNormal"));
    InputInjection::MouseMove({640, 360});
    Step();
    // The pointer over the button brings the highlighted sprite, although the button was selected
    // before.
    EXPECT_THAT(shown(), testing::EndsWith("ButtonHover"));
    EXPECT_TRUE(button->HasDisabledSprite());
    button->SetInteractable(false);
    // The sprite changes within the setter, with no frame in between.
    EXPECT_THAT(shown(), testing::EndsWith("ButtonDisabled"));
}

TEST_F(WidgetsTest, SliderFollowsTheDragInWholeNumbersAndNotifiesOnlyOnChange) {
    LoadWidgets(R"("Slider": {"RectTransform": {"SizeDelta": [400, 40]}, "Image": {},
        "Slider": {"MinValue": 0, "MaxValue": 10, "WholeNumbers": true, "FillRect": "Fill"},
        "children": {"Fill": {"RectTransform": {"AnchorMin": [0, 0], "AnchorMax": [0, 1], "SizeDelta": [0, 0]}}}})");
    Step();
    const Ref<Slider> slider = Find<Slider>("Test/Slider");
    slider->OnValueChanged.Add([this](float value) { changes.push_back(fmt::format("{}", value)); });

    // The slider spans x 440..840: 30% along is 3.
    Drag({560, 360}, {700, 360});
    EXPECT_EQ(slider->Value(), 7);
    // The halfway point 630 is (630 - 440) / 400 = 47.5% along, so 4.75 rounds to 5; the end at
    // 700 is 65%, so 6.5 rounds to 7. The release at the same point changes nothing and adds no
    // entry.
    EXPECT_THAT(changes, ElementsAre("3", "5", "7"));
    // The fill starts with no width and now covers 7 tenths of the 400: 280.
    EXPECT_EQ(Find<RectTransform>("Test/Slider/Fill")->Size().x, 280);

    changes.clear();
    // 7.2 rounds to the current 7 and stays silent; 12 is held to the maximum, which gives the
    // single report of 10.
    slider->SetValue(7.2f);
    slider->SetValue(12);
    EXPECT_EQ(slider->Value(), 10);
    EXPECT_THAT(changes, ElementsAre("10"));

    // The arrow keys step it once it is selected.
    slider->Select();
    InputInjection::KeyPress(Key::Left, true);
    Step();
    // One press moves a whole-number slider by 1, from 10 down to 9.
    EXPECT_EQ(slider->Value(), 9);
}

TEST_F(WidgetsTest, TextFieldTakesTypedTextAsItIsWithinItsLimit) {
    LoadWidgets(R"("Field": {"RectTransform": {"SizeDelta": [300, 50]}, "Image": {},
        "TextField": {"TextComponent": "Label", "Caret": "Caret", "CharacterLimit": 6},
        "children": {"Label": {"RectTransform": {"SizeDelta": [300, 50]}, "Text": {"Alignment": "MiddleLeft"}},
                     "Caret": {"RectTransform": {"SizeDelta": [2, 20]}, "Image": {"RaycastTarget": false}}}})");
    Step();
    const Ref<TextField> field = Find<TextField>("Test/Field");
    field->OnValueChanged.Add([this](const std::string& text) { changes.push_back(text); });

    // A programmatic set notifies before it returns.
    field->SetText("<b>");
    EXPECT_THAT(changes, ElementsAre("<b>"));
    const Ref<Text> label = Find<Text>("Test/Field/Label");
    EXPECT_EQ(label->GetText(), "<b>");
    // The field turns rich text off on its label, or a typed <b> would be read as a tag and not
    // shown.
    EXPECT_FALSE(label->RichText);

    Click({640, 360});
    EXPECT_TRUE(field->IsFocused());
    InputInjection::Text("ab😀cd");
    Step();
    // The limit counts UTF-16 units, and a character is never split.
    EXPECT_EQ(field->GetText(), "<b>ab");
    EXPECT_EQ(Utf16Length("ab😀"), 4);
    InputInjection::KeyPress(Key::Backspace, true);
    Step();
    EXPECT_EQ(field->GetText(), "<b>a");
    // Text that arrives in one piece is reported once, not once for each character.
    EXPECT_THAT(changes, ElementsAre("<b>", "<b>ab", "<b>a"));

    // The caret stands after the last character, inside the label, and moves with the keys.
    const Ref<SceneObject> caret = Find("Test/Field/Caret");
    EXPECT_TRUE(caret->GetComponent<Image>()->IsEnabled());
    const float end = caret->LocalPosition2D().x;
    // The label is 300 wide and centred, so its left edge is at -150; four characters end right of
    // that but short of the middle.
    EXPECT_GT(end, -150 + 10);
    EXPECT_LT(end, 0);
    EXPECT_NEAR(caret->LocalPosition2D().y, 0, 3);
    // A pressed key stays down until it is let go, so Backspace is released before Home is
    // pressed.
    InputInjection::KeyPress(Key::Backspace, false);
    InputInjection::KeyPress(Key::Home, true);
    Step();
    EXPECT_EQ(field->CaretPosition(), 0u);
    EXPECT_NEAR(caret->LocalPosition2D().x, -150, 1);

    // Losing the selection ends the editing and hides the caret at once, with no frame needed.
    EventSystem::Current()->SetSelected(nullptr);
    EXPECT_FALSE(caret->GetComponent<Image>()->IsEnabled());
}

TEST_F(WidgetsTest, DropdownShowsItsCaptionAndChoosesFromItsList) {
    LoadWidgets(R"("Drop": {"RectTransform": {"SizeDelta": [200, 40]}, "Image": {},
        "Dropdown": {"Caption": "Caption", "List": "List", "ItemTemplate": "List/Item"},
        "children": {"Caption": {"RectTransform": {"SizeDelta": [200, 40]}, "Text": {}},
          "List": {"RectTransform": {"AnchoredPosition": [0, -60], "SizeDelta": [200, 120]}, "children": {
            "Item": {"RectTransform": {"AnchorMin": [0.5, 1], "AnchorMax": [0.5, 1], "AnchoredPosition": [0, -20],
                                       "SizeDelta": [200, 40]}, "Image": {}, "Toggle": {},
                     "children": {"Label": {"RectTransform": {"SizeDelta": [200, 40]}, "Text": {}}}}}}}})");
    Step();
    const Ref<Dropdown> drop = Find<Dropdown>("Test/Drop");
    drop->OnValueChanged.Add([this](int index) { changes.push_back(std::to_string(index)); });
    drop->ClearOptions();
    // Filling the list shows the first option in the caption but reports nothing: the only entry
    // at the end is the user's choice.
    drop->AddOptions({"English", "Русский", "Deutsch"});
    EXPECT_EQ(Find<Text>("Test/Drop/Caption")->GetText(), "English");

    Click({640, 360});
    ASSERT_TRUE(drop->IsExpanded());
    // The list hangs below the caption from y 340; the second item is at 280..320.
    Click({640, 300});
    EXPECT_FALSE(drop->IsExpanded());
    EXPECT_EQ(drop->Value(), 1);
    EXPECT_EQ(Find<Text>("Test/Drop/Caption")->GetText(), "Русский");
    EXPECT_THAT(changes, ElementsAre("1"));
    // Once the list has closed, only one child is left in it, as in the loaded scene; the items
    // shown for the three options are gone.
    EXPECT_EQ(Find("Test/Drop/List")->ChildCount(), 1);
}

TEST_F(WidgetsTest, ScrollViewMovesItsContentWithinItsEndsAndItsBar) {
    LoadWidgets(R"("View": {"RectTransform": {"SizeDelta": [200, 200]}, "Image": {}, "RectMask": {},
        "ScrollView": {"Content": "Content", "Horizontal": false, "VerticalScrollbar": "../Bar"},
        "children": {"Content": {"RectTransform": {"AnchorMin": [0, 1], "AnchorMax": [1, 1], "Pivot": [0.5, 1],
                                                   "SizeDelta": [0, 600]}}}},
      "Bar": {"RectTransform": {"AnchoredPosition": [120, 0], "SizeDelta": [20, 200]}, "Image": {},
        "Scrollbar": {"Direction": "BottomToTop", "HandleRect": "Handle"},
        "children": {"Handle": {"RectTransform": {"SizeDelta": [0, 0]}, "Image": {}}}})");
    Step();
    const Ref<ScrollView> view = Find<ScrollView>("Test/View");
    const Ref<Scrollbar> bar = Find<Scrollbar>("Test/Bar");
    // The content hangs from the top of the window: the view shows its top end.
    EXPECT_EQ(view->VerticalNormalizedPosition(), 1);
    // The handle shows the visible share of the content: 200 of 600.
    EXPECT_NEAR(bar->HandleSize(), 1.0f / 3, 1e-6f);
    EXPECT_EQ(bar->Value(), 1);

    view->SetVerticalNormalizedPosition(0.25f);
    // The content can travel 600 - 200 = 400. Position 1 is the top and 0 the bottom, so 0.25
    // means (1 - 0.25) * 400 = 300 upwards.
    EXPECT_NEAR(Find<RectTransform>("Test/View/Content")->AnchoredPosition().y, 300, 1e-3f);
    EXPECT_NEAR(bar->Value(), 0.25f, 1e-6f);

    // Dragged up past its end, the content stops at the bottom end.
    Drag({640, 300}, {640, 700});
    // From 300, a drag of 400 upwards would lead to about 700, but the travel ends at 400, which
    // is position 0.
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 0, 1e-6f);
    // The link works both ways: above, the view moved the bar, and here the bar moves the view.
    bar->SetValue(0.5f);
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 0.5f, 1e-6f);
}

} // namespace
