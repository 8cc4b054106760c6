/*
 * Drives the paged view of a collection through real clicks and reads the result back from the
 * scene's texts, images and buttons. SetUp() writes two collections, their captions and a detail
 * panel as resources. A test first sets up the state of the collections, then calls Open() to
 * build a scene of three places, two tabs and two page buttons, and finally compares Captions().
 * The order matters, since the view picks its collection, page and list from that state while it
 * opens. Captions are the same strings as item names, so a caption tells which item a place shows.
 */
#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/Collections/CollectionItemPlace.h"
#include "AdvEngine/VXEngine/Collections/CollectionVisual.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "Engine/Content/Resources.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "support/InputDriver.h"

#include <fmt/format.h>

using namespace VX;

namespace {

// Screen points of the buttons built in Open(), with the origin at the bottom left and the canvas
// centre at (640, 360). Prev is anchored at (-250, -260), which gives (390, 100); the Drawer tab
// at (-240, 290) gives (400, 650). Moving a button there means changing its point here.
constexpr Vec2 kPrev{390, 100};
constexpr Vec2 kNext{890, 100};
constexpr Vec2 kShelfTab{200, 650};
constexpr Vec2 kDrawerTab{400, 650};

// Builds a collection whose items are numbered from 1, so Items("Drawer", 2) holds Drawer1 and
// Drawer2. A comma precedes each item except the first, which keeps the JSON list valid for any
// count, including none.
std::string Items(std::string_view collection, int count) {
    std::string items;
    for (int index = 1; index <= count; ++index) {
        items += fmt::format(R"({0}{{"$type": "VX.CollectionItem", "$name": "{1}{2}", "_name": "{1}{2}",
            "_collection": "{1}", "_captionID": "{1}{2}", "_itemPrefab": "@Thing"}})",
                             index > 1 ? "," : "", collection, index);
    }
    return fmt::format(R"({{"$type": "VX.Collection", "_name": "{}", "Items": [{}]}})", collection, items);
}

// Builds one place with a caption and a button that opens the detail panel. The places stand 300
// apart around the centre: index 1, 2 and 3 give x = -300, 0 and 300. The doubled braces are
// format escapes and come out single.
std::string Place(int index) {
    return fmt::format(R"("Place{0}": {{"RectTransform": {{"AnchoredPosition": [{1}, 100], "SizeDelta": [200, 200]}},
        "Image": {{}}, "CollectionItemPlace": {{"ItemCaption": "Caption"}},
        "children": {{"Caption": {{"Text": {{}}}},
                      "Open": {{"RectTransform": {{"SizeDelta": [120, 120]}}, "Image": {{}}, "Button": {{}},
                               "ButtonBase": {{}}, "CollectionItemButton": {{"SceneName": "Detail"}}}}}}}})",
                       index, (index - 1) * 300 - 300);
}

/// A paged view of "Shelf" (seven things) with three places, a tab for it and one for "Drawer" (two things).
class CollectionViews : public GameManagerFixture {
protected:
    void SetUp() override {
        WriteResource("Thing.json", R"({"RectTransform": {"SizeDelta": [80, 80]}, "Image": {"RaycastTarget": false}})");
        WriteResource("Shelf.json", Items("Shelf", 7));
        WriteResource("Drawer.json", Items("Drawer", 2));
        // Left without its closing brace, so that the loop can append terms that each start with a
        // comma; the brace is added when the file is written.
        std::string terms = R"({"Drawer1": "Drawer1", "Drawer2": "Drawer2")";
        for (int index = 1; index <= 7; ++index) terms += fmt::format(R"(, "Shelf{0}": "Shelf{0}")", index);
        WriteResource("Localization/English.json", terms + "}");
        // "Shown" names a collection but no item, so what it displays comes from the collection's
        // selected item, and it fills the separate "Big" place beside it.
        WriteScene("Detail", R"({"RootObject": {"sceneType": "Interface"}, "Canvas": {}, "children": {
            "Big": {"CollectionItemPlace": {"ItemCaption": "Caption", "ItemDescription": "Words"},
                    "children": {"Caption": {"Text": {}}, "Words": {"Text": {}}}},
            "Shown": {"CollectionItemVisual": {"collection": "Shelf", "placeholder": "../Big"}}}})");
        Start();
    }

    static Ref<Collection> Shelf() { return Resources::Load<Collection>("Shelf"); }
    static Ref<Collection> Drawer() { return Resources::Load<Collection>("Drawer"); }

    // `options` is pasted in after the last property of the view, so a non-empty value must begin
    // with a comma. `scene` names the loaded scene and the path searched for the view; a second
    // name lets a test open another view.
    Ref<CollectionVisual> Open(std::string_view options = "", std::string_view scene = "Shelves") {
        const std::string tabs = R"(
            "ShelfTab": {"RectTransform": {"AnchoredPosition": [-440, 290], "SizeDelta": [120, 60]}, "Image": {},
                         "Button": {}, "ButtonBase": {}, "CollectionMode": {"collection": "Shelf"}},
            "DrawerTab": {"RectTransform": {"AnchoredPosition": [-240, 290], "SizeDelta": [120, 60]}, "Image": {},
                          "Button": {}, "ButtonBase": {}, "CollectionMode": {"collection": "Drawer"}})";
        const std::string pages = R"(
            "Pages": {"PageChange": {"ButtonPrev": "../Prev", "ButtonNext": "../Next", "SaveCurrentPage": false}},
            "Prev": {"RectTransform": {"AnchoredPosition": [-250, -260], "SizeDelta": [80, 80]}, "Image": {},
                     "Button": {}, "ButtonBase": {}, "PageChange_ButtonPrev": {"PageChanger": "../Pages"}},
            "Next": {"RectTransform": {"AnchoredPosition": [250, -260], "SizeDelta": [80, 80]}, "Image": {},
                     "Button": {}, "ButtonBase": {}, "PageChange_ButtonNext": {"PageChanger": "../Pages"}})";
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "Interface"}}, "Canvas": {{}}, "children": {{
            "Events": {{"EventSystem": {{}}, "PointerInputModule": {{}}}},
            "View": {{"RectTransform": {{"AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [0, 0]}},
                     "CollectionVisual": {{"collection": "Shelf", "pageChanger": "../Pages" {0}}},
                     "children": {{{1}, {2}, {3}, {4}}}}}, {5}}}}})",
                              options, Place(1), Place(2), Place(3), tabs, pages),
                  scene);
        // Gives the components a few frames to fill the places before the caller looks at them.
        Step(3);
        return Find<CollectionVisual>(std::string(scene) + "/View");
    }

    // Reads the three places of the scene "Shelves", whichever scene was opened last. Text is
    // returned for hidden captions too, so places that a short page leaves unused still report
    // their former names.
    static std::vector<std::string> Captions() {
        std::vector<std::string> captions;
        for (int index = 1; index <= 3; ++index) {
            captions.push_back(Find<UI::Text>(fmt::format("Shelves/View/Place{}/Caption", index))->GetText());
        }
        return captions;
    }

    // Clicks need frames to take effect, so the driver is handed this test's own Step().
    InputDriver input{[this] { Step(); }};
};

TEST_F(CollectionViews, PagesTurnByTheButtonsAndMarkWhatTheyShowRead) {
    Shelf()->SetItemCollected("Shelf2", true, true);
    // Collecting Shelf2 marked it as new, and a view opens on the page of the new thing. Clearing
    // the marker keeps that rule out of this test.
    Shelf()->SetNewItemInCollection(nullptr, false, false);
    const Ref<CollectionVisual> view = Open();
    EXPECT_THAT(Captions(), testing::ElementsAre("Shelf1", "Shelf2", "Shelf3"));
    // Shown things are read, found or not; the last page shows one and leaves the other places as they were.
    EXPECT_TRUE(Shelf()->GetItem("Shelf1")->Read());
    EXPECT_FALSE(Shelf()->GetItem("Shelf4")->Read());
    // What is not found yet is faded and cannot be opened.
    EXPECT_FLOAT_EQ(Find<UI::Image>("Shelves/View/Place1/Open")->Color().a, 0.5f);
    EXPECT_FALSE(Find<ButtonBase>("Shelves/View/Place1/Open")->IsButtonEnabled());
    EXPECT_TRUE(Find<ButtonBase>("Shelves/View/Place2/Open")->IsButtonEnabled());
    input.Click(kNext);
    // Seven things in three places make the pages 1-3, 4-6 and 7. The second click therefore
    // reaches the last page, where only the first place is refilled and the captions of the others
    // are hidden.
    input.Click(kNext);
    EXPECT_THAT(Captions(), testing::ElementsAre("Shelf7", "Shelf5", "Shelf6"));
    EXPECT_FALSE(Find("Shelves/View/Place2/Caption")->IsActiveSelf());
    EXPECT_EQ(view->shownItems.size(), 1u);
    EXPECT_EQ(Find("Shelves/View/Place1/Thing")->Parent(), Find("Shelves/View/Place1"));
    input.Click(kPrev);
    EXPECT_THAT(Captions(), testing::ElementsAre("Shelf4", "Shelf5", "Shelf6"));
}

TEST_F(CollectionViews, AViewOpensOnThePageOfTheNewThingAndThenForgetsIt) {
    Shelf()->SetItemCollected("Shelf5", true, true);
    Open();
    // Shelf5 is the second thing on the second page, so the view opens there rather than at
    // Shelf1.
    EXPECT_THAT(Captions(), testing::ElementsAre("Shelf4", "Shelf5", "Shelf6"));
    EXPECT_FALSE(Shelf()->GetNewItemInCollection(false));
}

TEST_F(CollectionViews, OnlyFoundThingsAreListedInTheOrderTheyWereFound) {
    // Found out of shelf order on purpose: sorting by position in the collection would give
    // Shelf2, Shelf4, Shelf6.
    for (const char* name : {"Shelf6", "Shelf2", "Shelf4"}) Shelf()->SetItemCollected(name, true, true);
    Open(R"(, "ShowOnlyCollectedItems": true)");
    EXPECT_THAT(Captions(), testing::ElementsAre("Shelf6", "Shelf2", "Shelf4"));
}

TEST_F(CollectionViews, AThingsButtonOpensItLargeInTheDetailPanel) {
    Shelf()->SetItemCollected("Shelf2", true, true);
    Open();
    // The middle place is anchored at (0, 100), which is (640, 460) on screen, and its button is
    // centred in it. It shows Shelf2, the one thing that is found and so can be opened.
    input.Click({640, 460});
    EXPECT_EQ(Shelf()->GetSelectedItemInCollection(), Shelf()->GetItem("Shelf2"));
    ASSERT_TRUE(StepUntil([] { return bool(Find("Detail/Shown")); }, 5));
    Step(2);
    // Checked again once the panel is up, since the panel finds its thing through the selection
    // and must not change it.
    EXPECT_EQ(Shelf()->GetSelectedItemInCollection(), Shelf()->GetItem("Shelf2"));
    EXPECT_EQ(Find<UI::Text>("Detail/Big/Caption")->GetText(), "Shelf2");
    EXPECT_TRUE(Find("Detail/Big/Thing"));
}

TEST_F(CollectionViews, ATabSwitchesTheCollectionAndTheNextOpeningStartsOnIt) {
    Open();
    input.Click(kDrawerTab);
    // Drawer has only two things, so the third place keeps the text of the shelf.
    EXPECT_THAT(Captions(), testing::ElementsAre("Drawer1", "Drawer2", "Shelf3"));
    EXPECT_GT(Drawer()->GetUseOrder(), Shelf()->GetUseOrder());
    // The scene still asks for "Shelf", but the collection with the higher use stamp wins when a
    // view opens.
    EXPECT_EQ(Open("", "Again")->collection, Drawer());
    input.Click(kShelfTab);
    EXPECT_THAT(Captions(), testing::ElementsAre("Shelf1", "Shelf2", "Shelf3"));
}

TEST_F(CollectionViews, TheCatchUpCollectsThingsWhoseActionRanAndMarksTheFirstNew) {
    WriteResource("Found.json", R"({"$type": "Adv.advAction", "_name": "Found", "_sceneName": "Yard"})");
    // Replaces the file from SetUp() before this test asks for the collection. Two of the three
    // things now refer to the action, and Shelf1, which has none, serves as the counter-example.
    WriteResource("Shelf.json", R"({"$type": "VX.Collection", "_name": "Shelf", "Items": [
        {"$type": "VX.CollectionItem", "$name": "Shelf1", "_name": "Shelf1", "_collection": "Shelf"},
        {"$type": "VX.CollectionItem", "$name": "Shelf2", "_name": "Shelf2", "_collection": "Shelf", "_action": "Found"},
        {"$type": "VX.CollectionItem", "$name": "Shelf3", "_name": "Shelf3", "_collection": "Shelf", "_action": "Found"}]})");
    // The key is the action's name with "_executed", kept under its scene name. It stands for an
    // action that ran earlier without its things being collected.
    Profile::SaveLocalVar("Found_executed", true, "Yard");
    int notified = 0;
    Collection::OnItemNotificationBroadcast.Add(
        Callback<Ref<CollectionItem>>([&](Ref<CollectionItem>) { ++notified; }));
    LoadScene(R"({"children": {"View": {"CollectionVisual": {"collection": "Shelf"}}}})", "Quiet");
    EXPECT_TRUE(Shelf()->GetItem("Shelf2")->Collected());
    EXPECT_TRUE(Shelf()->GetItem("Shelf3")->Collected());
    EXPECT_FALSE(Shelf()->GetItem("Shelf1")->Collected());
    EXPECT_EQ(notified, 0);
    // Both things are collected in the same pass, but the marker goes to the first in collection
    // order and is not moved on to Shelf3.
    EXPECT_EQ(Shelf()->GetNewItemInCollection(false), Shelf()->GetItem("Shelf2"));
}

} // namespace
