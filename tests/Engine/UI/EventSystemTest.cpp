/*
 * Feeds injected mouse, finger and key input to a small canvas with two buttons on a panel, and
 * checks which objects receive which events and in what order. Injected input takes effect when
 * Step runs a frame. PointerLog components in the scene append to one shared list, while a
 * ClickCounter on the root shows whether the Ok button's bound method ran. Further tests ask the
 * event system directly what lies under a point and which event system is current.
 */
#include "support/GameTest.h"

#include "Engine/Input/Gestures.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputModule.h"
#include "Engine/UI/Selectable.h"

using namespace Engine;
using namespace Engine::UI;
using testing::ElementsAre;

namespace {

// Shared by the whole file because the loggers are created by the scene loader and have no link to
// the test. It outlives each test, so SetUp has to empty it. An entry reads like "Ok:Enter".
std::vector<std::string> seen;

/// Writes down every pointer and selection event that reaches its object.
class PointerLog : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerClickHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnSelect(EventData&) override { Note("Select"); }
    void OnDeselect(EventData&) override { Note("Deselect"); }

private:
    void Note(const char* what) { seen.push_back(Owner().Name() + ":" + what); }
};

/// Refuses rays on the right half of its object.
class LeftHalfFilter : public Component, public RaycastFilter {
public:
    // Compares against a fixed screen x, the middle of the panel's 440..840, and not against its
    // own rectangle. It therefore lets kOk at 540 through and refuses kCancel at 740 only while
    // the panel stays where the scene puts it.
    bool IsRaycastLocationValid(Vec2 screenPoint) const override { return screenPoint.x < 640; }
};

/// Counts the clicks that content binds to it by name.
class ClickCounter : public Component {
public:
    int clicks = 0;

private:
    // Reached by name from the scene: the Ok button's "../..->Count" climbs over the panel to the
    // root, which holds this component.
    void Count() { ++clicks; }
};

} // namespace

ENGINE_TYPE(PointerLog, Engine::Component);
ENGINE_TYPE(LeftHalfFilter, Engine::Component);
// Count is listed here so that content can bind to it; renaming the method means changing this
// line and the scene text too.
ENGINE_TYPE(ClickCounter, Engine::Component, Count);

namespace {

// The canvas has no camera, so its units are the screen's pixels: the panel covers x 440..840, y 260..460.
constexpr std::string_view kScene = R"({"Canvas": {}, "ClickCounter": {}, "children": {
    "Events": {"EventSystem": {"FirstSelected": "../Panel/Ok"}, "PointerInputModule": {}},
    "Panel": {"RectTransform": {"SizeDelta": [400, 200]}, "Image": {}, "PointerLog": {}, "children": {
        "Ok": {"RectTransform": {"AnchoredPosition": [-100, 0], "SizeDelta": [100, 50]}, "Image": {}, "PointerLog": {},
               "Button": {"OnClick": "../..->Count"}},
        "Cancel": {"RectTransform": {"AnchoredPosition": [100, 0], "SizeDelta": [100, 50]}, "Image": {},
                   "PointerLog": {}, "Button": {}}}}}})";

// The panel's centre is 640, 360, so Ok covers x 490..590 and Cancel x 690..790, both at y
// 335..385. The first two points are the buttons' centres.
constexpr Vec2 kOk{540, 360};
constexpr Vec2 kCancel{740, 360};
// At y 440 it lies above the buttons but still below the panel's edge at 460.
constexpr Vec2 kPanelOnly{640, 440};
constexpr Vec2 kNowhere{50, 50};

class EventSystemTest : public GameTest {
protected:
    void SetUp() override {
        seen.clear();
        LoadScene(kScene);
        Step();
        // Cleared a second time because the first frame selects Ok through FirstSelected, and
        // whatever that logs is not part of a test.
        seen.clear();
    }

    void MoveTo(Vec2 point) {
        InputInjection::MouseMove(point);
        Step();
    }
    // Presses and releases before a single Step, so both fall into one frame; a click that short
    // must still be noticed.
    void Click(Vec2 point) {
        InputInjection::MouseButton(point, 0, true);
        InputInjection::MouseButton(point, 0, false);
        Step();
    }
    static Ref<PointerInputModule> Module() { return Find<PointerInputModule>("Test/Events"); }
};

TEST_F(EventSystemTest, EnterAndExitGoToAncestorsWithTheHoveredList) {
    MoveTo(kOk);
    // Events go from the innermost object outwards. The root has no PointerLog and so logs
    // nothing, yet it does appear in the hovered list.
    EXPECT_THAT(seen, ElementsAre("Ok:Enter", "Panel:Enter"));
    EXPECT_THAT(Module()->Pointer().hovered, ElementsAre(Find("Test/Panel/Ok"), Find("Test/Panel"), Find("Test")));

    seen.clear();
    MoveTo(kCancel);
    // The panel holds both, so it is neither left nor entered.
    EXPECT_THAT(seen, ElementsAre("Ok:Exit", "Cancel:Enter"));

    seen.clear();
    MoveTo(kNowhere);
    EXPECT_THAT(seen, ElementsAre("Cancel:Exit", "Panel:Exit"));
    EXPECT_TRUE(Module()->Pointer().hovered.empty());
}

TEST_F(EventSystemTest, AClickBetweenFramesPressesSelectsAndCallsTheBoundMethod) {
    EXPECT_EQ(EventSystem::Current()->CurrentSelected(), Find("Test/Panel/Ok"));
    Click(kCancel);
    // The pointer jumps here in the same frame, so entering comes first. The old selection is
    // dropped before the press is delivered and the new one made after it; the release precedes
    // the click.
    EXPECT_THAT(seen, ElementsAre("Cancel:Enter", "Panel:Enter", "Ok:Deselect", "Cancel:Down", "Cancel:Select",
                                  "Cancel:Up", "Cancel:Click"));
    EXPECT_EQ(EventSystem::Current()->CurrentSelected(), Find("Test/Panel/Cancel"));
    Click(kOk);
    // Cancel's click raised nothing, as only Ok has a bound method.
    EXPECT_EQ(Find<ClickCounter>("Test")->clicks, 1);

    // A press on something that cannot be selected drops the selection.
    seen.clear();
    Click(kPanelOnly);
    // The pointer still stood on Ok from the last click, hence the exit. The panel was hovered all
    // along and is not entered again.
    EXPECT_THAT(seen, ElementsAre("Ok:Exit", "Ok:Deselect", "Panel:Down", "Panel:Up", "Panel:Click"));
    EXPECT_FALSE(EventSystem::Current()->CurrentSelected());

    // Released elsewhere, a press is not a click.
    seen.clear();
    // Press and release get a frame each, so the pointer has really moved away when the button
    // comes up.
    InputInjection::MouseButton(kOk, 0, true);
    Step();
    InputInjection::MouseButton(kNowhere, 0, false);
    Step();
    EXPECT_EQ(std::ranges::count(seen, "Ok:Click"), 0);
    EXPECT_EQ(Find<ClickCounter>("Test")->clicks, 1);
}

TEST_F(EventSystemTest, AFingerClicksAndTheSceneStillSeesItsTap) {
    int taps = 0;
    Gestures::OnTap.Add([&taps](const Gesture&) { ++taps; });
    // The same finger number must be used for down and up, as it ties the two together.
    InputInjection::FingerDown(3, kOk);
    Step();
    InputInjection::FingerUp(3, kOk);
    Step();
    EXPECT_EQ(Find<ClickCounter>("Test")->clicks, 1);
    // The button's handling of the touch does not use it up: the gesture listener hears of the
    // same tap.
    EXPECT_EQ(taps, 1);
}

TEST_F(EventSystemTest, NotInteractableButtonsIgnoreThePlayerButNotCode) {
    const Ref<Button> ok = Find<Button>("Test/Panel/Ok");
    ok->SetInteractable(false);
    Click(kOk);
    EXPECT_EQ(Find<ClickCounter>("Test")->clicks, 0);
    EXPECT_EQ(ok->State(), SelectionState::Disabled);
    // Raising the event directly bypasses the button's state, so the bound method runs although
    // the button is disabled.
    ok->OnClick.Raise();
    EXPECT_EQ(Find<ClickCounter>("Test")->clicks, 1);

    // A canvas group that is not interactable does the same to everything below it.
    ok->SetInteractable(true);
    Find("Test/Panel")->AddComponent<CanvasGroup>()->Interactable = false;
    Click(kOk);
    // Ok itself is interactable again, so it is the panel's group alone that holds the count at 1.
    EXPECT_EQ(Find<ClickCounter>("Test")->clicks, 1);
    Find<CanvasGroup>("Test/Panel")->Interactable = true;
    // A click made by code goes where the pointer's would.
    EXPECT_TRUE(EventSystem::Click(Find("Test/Panel/Ok")));
    EXPECT_EQ(Find<ClickCounter>("Test")->clicks, 2);
    EXPECT_THAT(seen, testing::Contains("Ok:Click"));
}

TEST_F(EventSystemTest, BlockedInputReachesNoWidgetUntilItIsFreed) {
    MoveTo(kOk);
    InputInjection::MouseButton(kOk, 0, true);
    Step();
    seen.clear();
    // Blocked while the button is held down on Ok, the case in which a press could otherwise be
    // left hanging.
    EventSystem::SetInputBlocked(true);
    // The press made before is let go without a click, and the hover ends.
    InputInjection::MouseButton(kOk, 0, false);
    Step();
    EXPECT_THAT(seen, ElementsAre("Ok:Exit", "Panel:Exit", "Ok:Up"));
    Click(kCancel);
    // Ok is still selected, so without the block this key would submit it, as the navigation test
    // shows.
    InputInjection::KeyPress(Key::Return, true);
    Step();
    EXPECT_EQ(Find<ClickCounter>("Test")->clicks, 0);
    EXPECT_THAT(seen, ElementsAre("Ok:Exit", "Panel:Exit", "Ok:Up"));
    EXPECT_EQ(EventSystem::Current()->CurrentSelected(), Find("Test/Panel/Ok"));

    EventSystem::SetInputBlocked(false);
    Click(kOk);
    // Exactly one: neither the click made during the block nor the Return key, which is still
    // down, is made up for later.
    EXPECT_EQ(Find<ClickCounter>("Test")->clicks, 1);
}

TEST_F(EventSystemTest, RaysPassMasksFiltersAndGroupsThatAllowThem) {
    const Ref<EventSystem> events = EventSystem::Current();
    const auto hitNames = [&](Vec2 point) {
        std::vector<std::string> names;
        for (const RaycastResult& hit : events->RaycastAll(point)) names.push_back(hit.object->Name());
        return names;
    };
    // Topmost first: a child lies over its parent. The canvas itself has nothing to hit, so the
    // root is not listed.
    EXPECT_THAT(hitNames(kOk), ElementsAre("Ok", "Panel"));
    EXPECT_TRUE(hitNames(kNowhere).empty());

    // Folded flat, the panel and its buttons cover nothing, not even the line they fold onto.
    Find("Test/Panel")->SetLocalScale({0, 1, 1});
    EXPECT_TRUE(hitNames({640, 360}).empty());
    EXPECT_TRUE(hitNames(kOk).empty());
    Find("Test/Panel")->SetLocalScale({1, 1, 1});

    Find("Test/Panel")->AddComponent<LeftHalfFilter>();
    EXPECT_THAT(hitNames(kOk), ElementsAre("Ok", "Panel"));
    // Cancel has no filter of its own; the one on its parent is enough to refuse the ray.
    EXPECT_TRUE(hitNames(kCancel).empty());

    // Off the panel's clip mask, Ok stays in the tree but takes no rays.
    Find("Test/Panel/Ok")->SetLocalPosition2D({-240, 0});
    Find("Test/Panel")->AddComponent<RectMask>();
    // Ok's centre is now at 640 - 240 = 400 and it covers x 350..450, while the panel begins at
    // 440. The point is on Ok but outside the mask, and the filter lets it through, so the mask is
    // what refuses it.
    EXPECT_TRUE(hitNames({400, 360}).empty());

    // With Ok moved away, only the panel is left under kOk, and its group now takes that out as
    // well.
    Find("Test/Panel")->AddComponent<CanvasGroup>()->BlocksRaycasts = false;
    EXPECT_TRUE(hitNames(kOk).empty());
}

// Widgets that tie on every sort key stack as found: siblings in tree order, top canvases of one sort order oldest
// first. The lists behind the test are kept from call to call, so a widget shown or hidden must count at once.
TEST_F(EventSystemTest, TiedWidgetsStackAsFoundAndChangesCountAtOnce) {
    // Loaded beside the first scene under its own name. All four widgets are centred at 640 - 500
    // = 140 and 360 + 300 = 660, far from the first scene's panel, so only they are hit there.
    LoadScene(R"({"children": {
        "Older": {"Canvas": {}, "children": {
            "A": {"RectTransform": {"AnchoredPosition": [-500, 300], "SizeDelta": [100, 100]}, "Image": {}},
            "B": {"RectTransform": {"AnchoredPosition": [-500, 300], "SizeDelta": [100, 100]}, "Image": {}}}},
        "Younger": {"Canvas": {}, "children": {
            "C": {"RectTransform": {"AnchoredPosition": [-500, 300], "SizeDelta": [100, 100]}, "Image": {}}}},
        "Back": {"Canvas": {"SortOrder": -1}, "children": {
            "D": {"RectTransform": {"AnchoredPosition": [-500, 300], "SizeDelta": [100, 100]}, "Image": {}}}}}})",
              "Ties");
    Step();
    const Ref<EventSystem> events = EventSystem::Current();
    const auto hitNames = [&] {
        std::vector<std::string> names;
        for (const RaycastResult& hit : events->RaycastAll({140, 660})) names.push_back(hit.object->Name());
        return names;
    };
    // C leads because its canvas is the younger of two with equal order, B covers its earlier
    // sibling A, and D lies behind with order -1.
    EXPECT_THAT(hitNames(), ElementsAre("C", "B", "A", "D"));
    // No Step runs between a change and the next query, so a list that is refreshed only once a
    // frame would fail here.
    Find("Ties/Older/B")->SetActive(false);
    EXPECT_THAT(hitNames(), ElementsAre("C", "A", "D"));
    Find("Ties/Younger")->GetComponent<Canvas>()->SortOrder = -2;
    Find("Ties/Older/B")->SetActive(true);
    // Order -2 puts Younger even behind Back, which moves C from first to last.
    EXPECT_THAT(hitNames(), ElementsAre("B", "A", "D", "C"));
}

TEST_F(EventSystemTest, TheVirtualPointerHoversWithoutTheSystemPointer) {
    // Nothing lies under this point, so the log stays empty and what follows comes from the
    // virtual pointer alone.
    MoveTo(kNowhere);
    const Ref<PointerInputModule> module = Module();
    module->SetPointer(kCancel, false);
    Step();
    EXPECT_THAT(seen, ElementsAre("Cancel:Enter", "Panel:Enter"));
    // The system pointer, standing still, does not take it back.
    Step();
    EXPECT_EQ(module->Pointer().pointerEnter, Find("Test/Panel/Cancel"));
}

TEST_F(EventSystemTest, KeysNavigateToTheNearestSelectableAndSubmit) {
    const Ref<EventSystem> events = EventSystem::Current();
    EXPECT_EQ(events->CurrentSelected(), Find("Test/Panel/Ok"));
    const Ref<Button> ok = Find<Button>("Test/Panel/Ok");
    // Cancel is 200 pixels to the right of Ok at the same height and is the only other selectable,
    // so the other directions find nothing.
    EXPECT_EQ(ok->FindSelectableOnRight(), Find<Selectable>("Test/Panel/Cancel"));
    EXPECT_FALSE(ok->FindSelectableOnLeft());
    EXPECT_FALSE(ok->FindSelectableOnUp());

    InputInjection::KeyPress(Key::Right, true);
    Step();
    EXPECT_EQ(events->CurrentSelected(), Find("Test/Panel/Cancel"));
    InputInjection::KeyPress(Key::Right, false);
    InputInjection::KeyPress(Key::Left, true);
    Step();
    // The selection went back to Ok in the frame before, so Return submits Ok and not Cancel. The
    // bound method runs without any pointer.
    InputInjection::KeyPress(Key::Left, false);
    InputInjection::KeyPress(Key::Return, true);
    Step();
    EXPECT_EQ(events->CurrentSelected(), Find("Test/Panel/Ok"));
    EXPECT_EQ(Find<ClickCounter>("Test")->clicks, 1);

    // With navigation off, a selectable is not found.
    Find<Selectable>("Test/Panel/Cancel")->Navigation = NavigationMode::None;
    EXPECT_FALSE(ok->FindSelectableOnRight());
}

TEST_F(EventSystemTest, OneEventSystemIsCurrentAndAnotherTakesOver) {
    const Ref<EventSystem> first = EventSystem::Current();
    const Ref<SceneObject> spare = SceneObject::Create("Spare");
    const Ref<EventSystem> second = spare->AddComponent<EventSystem>();
    // A second event system does not displace the one already current; it takes over only when the
    // first is disabled.
    EXPECT_EQ(EventSystem::Current(), first);
    first->SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), second);
    EventSystem::SetCurrent(first);
    // Making a disabled system current leaves none in charge: the enabled second one does not step
    // in. Enabling the first again is enough to bring it back.
    EXPECT_FALSE(EventSystem::Current());
    first->SetEnabled(true);
    EXPECT_EQ(EventSystem::Current(), first);
}

} // namespace
