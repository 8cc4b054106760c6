/*
 * Builds small book scenes from JSON text and checks how a PageChange turns, clamps, reports and
 * saves its page. The fixture launches the game and waits for the profile before a test opens a
 * book, since the current page is kept there. Tests turn pages by screen input or direct calls,
 * then read the result from the page objects, the counter text and the saved variable. The scene
 * name matters beyond lookup: joined to the changer's object name, it starts the key of the saved
 * page.
 */
#include "AdvEngine/VXEngine/Interface/Pages/PageChange.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/UI/Text.h"
#include "support/GameTest.h"
#include "support/InputDriver.h"

#include <fmt/format.h>

using namespace VX;

namespace {

// The buttons are anchored as offsets from the middle of a 1280 by 720 screen: 640 - 250 = 390 and
// 360 - 260 = 100 for Prev, 640 + 250 = 890 for Next. If the anchors in Book move, these must
// follow.
constexpr Vec2 kPrev{390, 100};
constexpr Vec2 kNext{890, 100};

/// A book of `pages` pages with its two buttons and counter; the changer's object is named `changer`.
std::string Book(int pages, std::string_view changer = "Pages") {
    std::string paths;
    std::string objects;
    for (int page = 0; page < pages; ++page) {
        // Paths take a comma from the second page on; the objects below always lead with one,
        // because they follow the `_` child in the scene text.
        paths += fmt::format(R"({}"Page{}")", page ? ", " : "", page);
        objects += fmt::format(R"(, "Page{}": {{}})", page);
    }
    return fmt::format(R"({{"RootObject": {{"sceneType": "Interface"}}, "Canvas": {{}}, "children": {{
        "Events": {{"EventSystem": {{}}, "PointerInputModule": {{}}}},
        "{0}": {{"PageChange": {{"ButtonPrev": "../Prev", "ButtonNext": "../Next", "PageCounter": "../Counter"}},
                 "PageVisual": {{"pageChanger": ".", "Pages": [{1}]}}, "children": {{"_": {{}} {2}}}}},
        "Prev": {{"RectTransform": {{"AnchoredPosition": [-250, -260], "SizeDelta": [80, 80]}}, "Image": {{}},
                  "Button": {{}}, "ButtonBase": {{}}, "PageChange_ButtonPrev": {{"PageChanger": "../{0}"}}}},
        "Next": {{"RectTransform": {{"AnchoredPosition": [250, -260], "SizeDelta": [80, 80]}}, "Image": {{}},
                  "Button": {{}}, "ButtonBase": {{}}, "PageChange_ButtonNext": {{"PageChanger": "../{0}"}}}},
        "Counter": {{"Text": {{}}}}}}}})",
                       changer, paths, objects);
}

class PagedPanels : public GameTest {
protected:
    void SetUp() override {
        Launch();
        bool ready = false;
        Profile::Init([&ready] { ready = true; });
        ASSERT_TRUE(StepUntil([&] { return ready; }, 5));
    }
    Ref<PageChange> Open(int pages, std::string_view name = "Diary") {
        LoadScene(Book(pages), name);
        Step(3);
        return Find<PageChange>(std::string(name) + "/Pages");
    }
    static std::string Counter(std::string_view scene = "Diary") {
        return Find<UI::Text>(std::string(scene) + "/Counter")->GetText();
    }
    static std::vector<bool> Shown(std::string_view scene = "Diary") {
        std::vector<bool> shown;
        const Ref<SceneObject> pages = Find(std::string(scene) + "/Pages");
        // Child 0 is `_`, which is no page, so page n is child n + 1.
        for (int index = 1; index < pages->ChildCount(); ++index) shown.push_back(pages->Child(index)->IsActiveSelf());
        return shown;
    }

    InputDriver input{[this] { Step(); }};
};

TEST_F(PagedPanels, ButtonsAndSwipesTurnThePagesAndShowOnlyWhereTheyLead) {
    const Ref<PageChange> pages = Open(3);
    EXPECT_THAT(Shown(), testing::ElementsAre(true, false, false));
    EXPECT_EQ(Counter(), "1/3");
    EXPECT_FALSE(Find("Diary/Prev")->IsActiveSelf());
    input.Click(kNext);
    EXPECT_THAT(Shown(), testing::ElementsAre(false, true, false));
    EXPECT_EQ(Counter(), "2/3");
    EXPECT_TRUE(Find("Diary/Prev")->IsActiveSelf());

    // A swipe to the left turns on, one to the right back; 200 pixels is not yet a swipe.
    input.Swipe({{900, 400}, {800, 400}, {700, 400}});
    EXPECT_EQ(pages->CurrentPage(), 1);
    // 900 to 699 is 201 pixels, one more than the distance just refused.
    input.Swipe({{900, 400}, {800, 400}, {699, 400}});
    EXPECT_EQ(pages->CurrentPage(), 2);
    EXPECT_FALSE(Find("Diary/Next")->IsActiveSelf());
    // At the last page a further turn keeps the page and still reports it.
    std::vector<std::pair<int, int>> changes;
    // The listener stays attached during the turns below, so the list is checked before they add
    // to it.
    pages->OnPageChange.Add([&](int from, int to) { changes.emplace_back(from, to); });
    pages->NextManual();
    EXPECT_THAT(changes, testing::ElementsAre(std::pair{2, 2}));
    input.Swipe({{300, 400}, {450, 400}, {600, 400}});
    EXPECT_EQ(Counter(), "2/3");
    input.Click(kPrev);
    EXPECT_EQ(Counter(), "1/3");
}

TEST_F(PagedPanels, PagesAreKeptWithinTheBook) {
    const Ref<PageChange> pages = Open(5);
    const struct {
        int asked, shown;
    } cases[] = {{7, 4}, {-3, 0}, {2, 2}};
    // With five pages the valid range is 0 to 4, so 7 becomes 4, -3 becomes 0 and 2 passes
    // through.
    for (const auto& [asked, shown] : cases) {
        pages->SetCurrentPage(asked);
        EXPECT_EQ(pages->CurrentPage(), shown) << asked;
    }
    // An empty book still has current page 0, not -1, and the counter, which shows the page plus
    // one, reads "1/0".
    pages->SetNumPages(0);
    pages->SetCurrentPage(3);
    EXPECT_EQ(pages->CurrentPage(), 0);
    EXPECT_EQ(Counter(), "1/0");
}

TEST_F(PagedPanels, ThePageIsSavedPerSceneAndChangerAndOutOfRangeIsClampedOnShow) {
    Open(3)->SetCurrentPage(2);
    EXPECT_EQ(Profile::LoadGlobalVar<int>("DiaryPages_PageChanger_CurrentPage", false), 2);
    // Another scene keeps its own page.
    Open(3, "Map");
    EXPECT_THAT(Shown("Map"), testing::ElementsAre(true, false, false));

    // A saved page past the end shows the last page and is saved so.
    Profile::SaveGlobalVar("AtlasPages_PageChanger_CurrentPage", 5, false);
    Open(3, "Atlas");
    EXPECT_THAT(Shown("Atlas"), testing::ElementsAre(false, false, true));
    EXPECT_EQ(Profile::LoadGlobalVar<int>("AtlasPages_PageChanger_CurrentPage", false), 2);

    // The new run needs its own profile start, as SetUp has served only the first one. The page
    // set at the top of the test must come back from the saved profile.
    Relaunch();
    bool ready = false;
    Profile::Init([&ready] { ready = true; });
    ASSERT_TRUE(StepUntil([&] { return ready; }, 5));
    Open(3);
    EXPECT_THAT(Shown(), testing::ElementsAre(false, false, true));
}

} // namespace
