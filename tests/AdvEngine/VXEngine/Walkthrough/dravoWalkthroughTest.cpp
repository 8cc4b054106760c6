/*
 * Drives the walkthrough screen in a running game, from the guide's XML to what the player sees
 * and clicks. Helpers build the guide and the scene as text; Open loads the scene, and the viewer
 * then reads the guide and the saved state while the game steps. The tests turn pages through
 * PageChange or click buttons, and check texts, pictures, visible objects and the variables saved
 * in the profile. Guide and saved values therefore have to be written before Open.
 */
#include "AdvEngine/VXEngine/Walkthrough/dravoWalkthrough.h"

#include "AdvEngine/VXEngine/Interface/Pages/PageChange.h"
#include "AdvEngine/VXEngine/Localizations/LocalizationsPlatform.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Walkthrough/dravoWalkthroughButtons.h"
#include "Engine/Content/Resources.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localization.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "support/GameTest.h"
#include "support/InputDriver.h"

#include <fmt/format.h>

using namespace VX;

namespace {

// The language part of the name is in capitals. Error messages name the same resource without its
// extension.
constexpr std::string_view kGuide = "Walkthrough/walkthrough_ENGLISH.xml";
// The profile location of the viewer's two saved values: "Pages", true while the pages rather than
// the contents are open, and "_CurrentPage_".
constexpr std::string_view kLocation = dravoWalkthrough::SavedLocation;

/// A guide of chapters, each a title and its pages' picture names; every page says which it is.
std::string Guide(const std::vector<std::pair<std::string, std::vector<std::string>>>& chapters) {
    std::string toc;
    std::string body;
    // Runs on across chapters, so "Step 4" belongs to the item with index 4 whatever chapter it is
    // in. Tests can read from the text which item a place shows.
    int page = 0;
    for (const auto& [title, pictures] : chapters) {
        toc += fmt::format("<li>{}</li>", title);
        body += fmt::format("<chapter><h2>{}</h2>", title);
        for (const std::string& picture : pictures)
            body += fmt::format("<page><img src=\"{}\" position=\"0\"/><ul><li>\t\t\t- Step {}\n</li></ul></page>",
                                picture, page++);
        body += "</chapter>";
    }
    return fmt::format("<xml><toc><h2>Walkthrough Menu</h2><ul>{}</ul></toc><guide>{}</guide></xml>", toc, body);
}

/// One place of a page: its picture, which opens the enlarged view, and its steps.
std::string Place(int index) {
    // Doubled braces are fmt's way to write a single one. The pictures sit at x = -400, 0 and 400
    // and are 200 wide, so they do not overlap and a click reaches one of them.
    return fmt::format(
        R"("Place{0}": {{"dravoWalkthroughItemPlace": {{"ImagePlace": "Shot", "DescriptionPlace": "Steps"}},
        "children": {{
          "Shot": {{"RectTransform": {{"AnchoredPosition": [{1}, 100], "SizeDelta": [200, 120]}}, "Image": {{}},
                    "Button": {{}}, "ButtonBase": {{}}, "dravoWalkthroughImageButton": {{"ZoomImage": "/Zoom"}}}},
          "Steps": {{"Text": {{}}}}}}}})",
        index, -400 + 400 * index);
}

/// The walkthrough screen with three places a page and chapter buttons for the chapters 0, 1 and 5.
std::string Screen(std::string_view changer = R"("PageChanger": ".:PageChange")") {
    // The argument fills the last member of the viewer's JSON, after a comma, so it must hold at
    // least one valid member. The button Second and the picture of place 1 share the position [0,
    // 100]: a click there depends on the contents and the pages not being open together. Zoom
    // starts inactive, as the enlarged view is closed at first.
    return fmt::format(R"({{"RootObject": {{"sceneType": "Interface"}}, "Canvas": {{}}, "children": {{
      "Events": {{"EventSystem": {{}}, "PointerInputModule": {{}}}},
      "Guide": {{"PageChange": {{"SaveCurrentPage": false}},
                 "dravoWalkthrough": {{"Content": "Contents", "Pages": "Pages", {0}}},
                 "children": {{
        "Contents": {{"children": {{
          "First": {{"RectTransform": {{"AnchoredPosition": [0, 200], "SizeDelta": [300, 60]}}, "Image": {{}},
                     "Button": {{}}, "ButtonBase": {{}},
                     "dravoWalkthroughChapterButton": {{"Chapter": 0, "Label": "Label"}},
                     "children": {{"Label": {{"Text": {{}}}}}}}},
          "Second": {{"RectTransform": {{"AnchoredPosition": [0, 100], "SizeDelta": [300, 60]}}, "Image": {{}},
                      "Button": {{}}, "ButtonBase": {{}},
                      "dravoWalkthroughChapterButton": {{"Chapter": 1, "Label": "Label"}},
                      "children": {{"Label": {{"Text": {{}}}}}}}},
          "Sixth": {{"RectTransform": {{"AnchoredPosition": [0, 0], "SizeDelta": [300, 60]}}, "Image": {{}},
                     "Button": {{}}, "ButtonBase": {{}},
                     "dravoWalkthroughChapterButton": {{"Chapter": 5, "Label": "Label"}},
                     "children": {{"Label": {{"Text": {{}}}}}}}}}}}},
        "Pages": {{"children": {{
          {1}, {2}, {3},
          "Back": {{"RectTransform": {{"AnchoredPosition": [0, -250], "SizeDelta": [200, 60]}}, "Image": {{}},
                    "Button": {{}}, "ButtonBase": {{}}, "dravoWalkthroughContentButton": {{}}}}}}}}}}}},
      "Zoom": {{"active": false, "children": {{"Big": {{"Image": {{}}, "dravoWalkthroughScreenBig": {{}}}}}}}}}}}})",
                       changer, Place(0), Place(1), Place(2));
}

class WalkthroughViewer : public GameTest {
protected:
    // The two templates use different sprites, so a picture in the wrong place is noticed.
    // Profile::Init reports through a callback, and the tests save and load variables, so SetUp
    // steps the game until the profile is ready.
    void SetUp() override {
        // Screenshot resources: templates that name the picture to show.
        WriteResource("Walkthrough/screens/hall.json",
                      R"({"ImageReference": {"sprite": "art/ui/Controls#ButtonNormal"}})");
        WriteResource("Walkthrough/screens/room.json",
                      R"({"ImageReference": {"sprite": "art/ui/Controls#ButtonHover"}})");
        Launch();
        bool ready = false;
        Profile::Init([&ready] { ready = true; });
        ASSERT_TRUE(StepUntil([&] { return ready; }, 5));
    }
    // Without an argument the standard screen is loaded. The steps after loading give the viewer
    // time to start, read its guide and fill the places before a test looks at them.
    Ref<dravoWalkthrough> Open(std::string_view screen = {}) {
        LoadScene(screen.empty() ? Screen() : std::string(screen), "Walkthrough");
        Step(3);
        return Find<dravoWalkthrough>("Walkthrough/Guide");
    }
    static std::string PlacePath(int place) { return fmt::format("Walkthrough/Guide/Pages/Place{}", place); }
    // IsActiveSelf reads the object's own flag, not that of its parents. A place can thus count as
    // shown while the whole Pages view is hidden behind the contents, which lets tests check the
    // places without opening the pages.
    static bool PictureShown(int place) { return Find(PlacePath(place) + "/Shot")->IsActiveSelf(); }
    static bool StepsShown(int place) { return Find(PlacePath(place) + "/Steps")->IsActiveSelf(); }
    static std::string Steps(int place) { return Find<UI::Text>(PlacePath(place) + "/Steps")->GetText(); }
    static Ref<Sprite> Picture(int place) { return Find<UI::Image>(PlacePath(place) + "/Shot")->SpriteImage; }
    // Gives the sprite a template refers to, for comparison with the one a place displays: "room"
    // stands for the guide's room.jpg.
    static Ref<Sprite> ScreenSprite(std::string_view name) {
        return Resources::Load<SceneObject>("Walkthrough/screens/" + std::string(name))
            ->GetComponent<ImageReference>()
            ->sprite;
    }
    static bool Shown(std::string_view path) { return Find(path)->IsActiveSelf(); }
    static int SavedPage() { return Profile::LoadLocalVar<int>("_CurrentPage_", kLocation); }
    // A rectangle's position need not be its middle, so the centre of the local rectangle is added
    // to get the point to click.
    static Vec2 Centre(std::string_view path) {
        const Ref<UI::RectTransform> rect = Find<UI::RectTransform>(path);
        return rect->Owner().Position2D() + rect->LocalRect().Center();
    }

    // The state shared by a missing and a malformed guide: no items, no pages, empty places and no
    // chapter button, even for chapter 0.
    void ExpectEmptyScreen(const Ref<dravoWalkthrough>& viewer) {
        EXPECT_TRUE(viewer->Items.empty());
        EXPECT_EQ(viewer->PageChanger->NumPages(), 0);
        for (int place = 0; place < 3; ++place) {
            EXPECT_FALSE(PictureShown(place));
            EXPECT_FALSE(StepsShown(place));
        }
        EXPECT_FALSE(Shown("Walkthrough/Guide/Contents/First"));
        // The game goes on.
        StepSeconds(0.5);
    }

    // The driver is given the fixture's Step, so that input can be followed by game frames.
    InputDriver input{[this] { Step(); }};
};

// Seven items on three places make pages of 3, 3 and 1. The last page, index 2, begins at item 2 *
// 3 = 6, which fills place 0 and leaves places 1 and 2 without an item.
TEST_F(WalkthroughViewer, SevenPagesOnThreePlacesTurnAsThreePagesAndTheLastLeavesTwoPlacesEmpty) {
    WriteResource(kGuide, Guide({{"Room", {"room.jpg", "hall.jpg", "room.jpg", "hall.jpg"}},
                                 {"Hall", {"hall.jpg", "room.jpg", "hall.jpg"}}}));
    const Ref<dravoWalkthrough> viewer = Open();
    ASSERT_EQ(viewer->Items.size(), 7u);
    const Ref<PageChange> pages = viewer->PageChanger;
    EXPECT_EQ(pages->NumPages(), 3);
    // The first page at start: three steps and their pictures.
    for (int place = 0; place < 3; ++place) {
        EXPECT_EQ(Steps(place), fmt::format("- Step {}\n", place));
        EXPECT_TRUE(PictureShown(place));
    }
    EXPECT_EQ(Picture(0), ScreenSprite("room"));
    EXPECT_EQ(Picture(1), ScreenSprite("hall"));

    pages->SetCurrentPage(2);
    EXPECT_EQ(Steps(0), "- Step 6\n");
    EXPECT_TRUE(PictureShown(0));
    for (int place = 1; place < 3; ++place) {
        EXPECT_FALSE(PictureShown(place));
        EXPECT_FALSE(StepsShown(place));
    }
    // PageChange has SaveCurrentPage off in this screen, yet the page number is found in the
    // walkthrough's own location.
    EXPECT_EQ(SavedPage(), 2);
}

TEST_F(WalkthroughViewer, ReopensOnTheSavedViewAndPageKeptWithinTheGuide) {
    WriteResource(kGuide, Guide({{"Room", {"room.jpg", "hall.jpg", "room.jpg", "hall.jpg"}}}));
    Profile::SaveLocalVar("Pages", true, kLocation);
    // Four items make two pages, so the saved 9 is brought down to the last index, 1. That page
    // starts at item 3 and has nothing for place 1.
    Profile::SaveLocalVar("_CurrentPage_", 9, kLocation);
    const Ref<dravoWalkthrough> viewer = Open();
    EXPECT_EQ(viewer->PageChanger->CurrentPage(), 1);
    EXPECT_EQ(Steps(0), "- Step 3\n");
    EXPECT_FALSE(StepsShown(1));
    EXPECT_TRUE(Shown("Walkthrough/Guide/Pages"));
    EXPECT_FALSE(Shown("Walkthrough/Guide/Contents"));
}

TEST_F(WalkthroughViewer, ChaptersOpenAtTheirFirstPageAndTheContentsButtonGoesBack) {
    // Five items: Room has 0 to 3 and Hall has 4. Item 4 lies on page 4 / 3 = 1, which holds items
    // 3 and 4, so place 2 stays empty.
    WriteResource(kGuide, Guide({{"Room", {"room.jpg", "hall.jpg", "room.jpg", "hall.jpg"}}, {"Hall", {"hall.jpg"}}}));
    Open();
    // The contents first; a button for each title, labelled with it, and none past the guide's chapters.
    EXPECT_TRUE(Shown("Walkthrough/Guide/Contents"));
    EXPECT_FALSE(Shown("Walkthrough/Guide/Pages"));
    EXPECT_EQ(Find<UI::Text>("Walkthrough/Guide/Contents/Second/Label")->GetText(), "Hall");
    EXPECT_FALSE(Shown("Walkthrough/Guide/Contents/Sixth"));

    input.Click(Centre("Walkthrough/Guide/Contents/Second"));
    Step(2);
    // "Hall" begins at the fifth page entry: the second page of three places.
    EXPECT_EQ(Steps(0), "- Step 3\n");
    EXPECT_FALSE(StepsShown(2));
    EXPECT_TRUE(Shown("Walkthrough/Guide/Pages"));
    EXPECT_FALSE(Shown("Walkthrough/Guide/Contents"));
    // The open view is saved with the click, not when the screen closes; the way back to the
    // contents below must save false in the same manner.
    EXPECT_TRUE(Profile::LoadLocalVar<bool>("Pages", kLocation));

    input.Click(Centre("Walkthrough/Guide/Pages/Back"));
    Step(2);
    EXPECT_TRUE(Shown("Walkthrough/Guide/Contents"));
    EXPECT_FALSE(Shown("Walkthrough/Guide/Pages"));
    EXPECT_FALSE(Profile::LoadLocalVar<bool>("Pages", kLocation));

    // Going back to chapter 0 proves that a chapter button sets the page itself, since the pages
    // were last open on page 1.
    input.Click(Centre("Walkthrough/Guide/Contents/First"));
    Step(2);
    EXPECT_EQ(Steps(0), "- Step 0\n");
}

TEST_F(WalkthroughViewer, AChapterTitleThatNoPageCarriesOpensTheFirstPage) {
    // Attic stands in the contents but heads no chapter. The four pages make two screens, so there
    // is a page other than the first to start from.
    WriteResource(kGuide, R"(<xml><toc><ul><li>Room</li><li>Attic</li></ul></toc><guide>
        <chapter><h2>Room</h2><page><img src="room.jpg"/></page><page/><page/><page/></chapter></guide></xml>)");
    AllowErrors("Walkthrough page without a picture name");
    const Ref<dravoWalkthrough> viewer = Open();
    // Leaves the first page beforehand; otherwise ending on page 0 could also mean that the click
    // did nothing.
    viewer->PageChanger->SetCurrentPage(1);
    EXPECT_EQ(viewer->GetChapterFirstPage("Attic"), 0);
    input.Click(Centre("Walkthrough/Guide/Contents/Second"));
    Step(2);
    EXPECT_EQ(viewer->PageChanger->CurrentPage(), 0);
}

TEST_F(WalkthroughViewer, APictureOpensLargeInTheEnlargedView) {
    WriteResource(kGuide, Guide({{"Room", {"room.jpg", "hall.jpg"}}}));
    Profile::SaveLocalVar("Pages", true, kLocation);
    Open();
    // Place 1 holds the guide's second picture, so the enlarged view must take the sprite from the
    // clicked place and not simply the first one.
    input.Click(Centre(PlacePath(1) + "/Shot"));
    Step(2);
    EXPECT_EQ(Find<UI::Image>("Walkthrough/Zoom/Big")->SpriteImage, ScreenSprite("hall"));
}

TEST_F(WalkthroughViewer, APictureButtonWithoutItsEnlargedViewOnlySaysSo) {
    WriteResource(kGuide, Guide({{"Room", {"room.jpg"}}}));
    Profile::SaveLocalVar("Pages", true, kLocation);
    Open();
    // Cleared after Open, when the scene's reference to Zoom has already been set. The click must
    // then report the error and leave the large image without a sprite.
    Find<dravoWalkthroughImageButton>(PlacePath(0) + "/Shot")->ZoomImage = nullptr;
    ExpectError("Shot: dravoWalkthroughImageButton: ZoomImage is not selected!");
    input.Click(Centre(PlacePath(0) + "/Shot"));
    Step(2);
    EXPECT_EQ(Find<UI::Image>("Walkthrough/Zoom/Big")->SpriteImage, nullptr);
}

TEST_F(WalkthroughViewer, AMissingGuideLeavesTheScreenEmptyAndTheGameGoesOn) {
    // The guide is read in the player's language, named in capitals; this one has texts but no guide.
    WriteResource("Localization/Welsh.json", R"({"Walkthrough/Title": "Arweiniad"})");
    // The Welsh texts are written after the launch in SetUp, so the localization is read again
    // before the language can be chosen.
    UI::Localization::Reload();
    Profile::SaveGlobalVar(LocalizationsPlatform::SELECTED_LANG_VAR, std::string("Welsh"), /*bCommon=*/true);
    ASSERT_TRUE(UI::Localization::SetCurrentLanguage("Welsh"));
    ExpectError("Error loading Walkthrough/walkthrough_WELSH");
    const Ref<dravoWalkthrough> viewer = Open();
    ExpectEmptyScreen(viewer);
}

TEST_F(WalkthroughViewer, AMalformedGuideCountsAsAMissingOne) {
    // The list closes while its entry is still open, so the text is no valid XML and must lead to
    // the same empty screen as no file at all.
    WriteResource(kGuide, "<xml><toc><ul><li>Room</ul>");
    ExpectError("Error loading Walkthrough/walkthrough_ENGLISH");
    ExpectEmptyScreen(Open());
}

TEST_F(WalkthroughViewer, APageWithABadPictureNameStillShowsItsStepsWithoutAPicture) {
    WriteResource(kGuide, R"(<xml><toc><ul><li>Room</li></ul></toc><guide><chapter><h2>Room</h2>
        <page><ul><li>no picture</li></ul></page>
        <page><img src="a.j"/><ul><li>short name</li></ul></page>
        <page><img src="cellar.jpg"/><ul><li>no such picture</li></ul></page></chapter></guide></xml>)");
    Profile::SaveLocalVar("Pages", true, kLocation);
    // Two of the three pages count as having no picture name: the one without an image and the one
    // called "a.j". The third has a usable name, but no resource answers to it, which is a
    // different message.
    ExpectError("Walkthrough page without a picture name", 2);
    ExpectError("Walkthrough picture missing: Walkthrough/screens/cellar");
    Open();
    const std::string lines[] = {"no picture", "short name", "no such picture"};
    // Three items fit the three places, so one screen shows all the cases. The steps must be
    // visible even where the picture is switched off.
    for (int place = 0; place < 3; ++place) {
        EXPECT_EQ(Steps(place), lines[place]);
        EXPECT_TRUE(StepsShown(place));
        EXPECT_FALSE(PictureShown(place));
    }
}

TEST_F(WalkthroughViewer, WithoutAPageChangerTheViewsStillFollowTheSavedOneButNoPageShows) {
    WriteResource(kGuide, Guide({{"Room", {"room.jpg"}}}));
    Profile::SaveLocalVar("Pages", true, kLocation);
    ExpectError("PageChanger == null!");
    // The changer is looked for on the viewer's own object: here it has none.
    std::string screen = Screen(R"("Placeholders": [])");
    // Cuts the PageChange component out of the Guide object. The 41 characters are the length of
    // the searched text with its comma, and the text must match Screen letter for letter: if it is
    // not found, replace throws std::out_of_range.
    screen.replace(screen.find(R"("PageChange": {"SaveCurrentPage": false},)"), 41, "");
    Open(screen);
    EXPECT_TRUE(Shown("Walkthrough/Guide/Pages"));
    EXPECT_FALSE(Shown("Walkthrough/Guide/Contents"));
    // The chapter buttons are set up without a page changer too. The button's own flag is on
    // although the Contents above it is hidden.
    EXPECT_TRUE(Shown("Walkthrough/Guide/Contents/First"));
    EXPECT_EQ(Steps(0), "");
}

} // namespace
