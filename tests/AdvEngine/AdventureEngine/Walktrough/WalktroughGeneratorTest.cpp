/*
 * Plays a tiny story through the walkthrough generator and checks the guide it leaves on disk. The
 * fixture's constructor writes scenes, actions, items and pictures as resources, some of which a
 * test overwrites before the game starts. Generate then runs the playthrough, and the tests read
 * the staging folder back: the XML as lists of lines, the pictures as decoded pixels. The last two
 * tests skip the playthrough and call the functions that build and read lines directly. Action
 * dependencies and item use fix the order of play, so exact letters and page numbers can be
 * expected.
 */
#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/AdventureEngine/Map/advGamePlayTest.h"
#include "AdvEngine/AdventureEngine/Walktrough/WalktroughGenerator.h"
#include "Engine/Graphics/PictureCodec.h"
#include "Engine/Services/Data/Xml.h"
#include "support/TemporaryFolder.h"

#include <fstream>
#include <sstream>

using namespace Adv;
namespace fs = std::filesystem;

namespace {

constexpr Engine::Vec2i kScreen{640, 360};

// Binary mode keeps the bytes unchanged, which the PNG decoding and the file comparisons need. A
// file that cannot be opened reads as an empty string without an error, so a test that cares
// whether it exists has to check that separately.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A hall with a coin and a drawer (a close-up) that holds a key, a porch passed through, and a yard whose gate the
/// key opens; then, when asked, a lock in the yard played as a minigame.
class WalktroughGeneratorTest : public GameManagerFixture {
protected:
    WalktroughGeneratorTest() {
        // The tests decode the pages and measure them against kScreen, so the game has to draw
        // real pictures at a known size.
        options.picture = Engine::PictureMode::Offscreen;
        options.size = kScreen;
        // The names here lead to the files written below: "Actions" is Actions.json and
        // "Inventory" is Inventory.json. A reference such as "Actions#TakeCoin" then picks the
        // entry whose $name is TakeCoin, so renaming an entry means changing the scenes that point
        // at it.
        WriteResource("References.json", R"({"$type": "Adv.References", "AdvActionsManager": "Actions",
                                             "AdvInventoryManager": "Inventory",
                                             "AdvCursorsManager": "Input/Cursors"})");
        WriteResource("Inventory.json", R"({"$type": "Adv.advInventoryManager", "SerializedItems": [
            {"$type": "Adv.advInventoryItem", "$name": "Key", "Name": "Key", "DisplayNameID": "Items/Key"},
            {"$type": "Adv.advInventoryItem", "$name": "Coin", "Name": "Coin", "DisplayNameID": "Items/Coin"}]})");
        // The guide's lines show these texts, not the items' names: the item Key has the
        // DisplayNameID "Items/Key", which gives "Iron key" in "Take Iron key (B)".
        WriteResource("Localization/English.json", R"({"Items/Key": "Iron key", "Items/Coin": "Old coin"})");
        WriteResource("Application.json", R"({"vxApplicationParams": {},
            "advAdventureParams": {"InitialLocations": ["Hall"]}})");
        // The plain story. A test that wants another one calls WriteActions again before the game
        // is started, which replaces this file.
        WriteActions("");
        WritePicture("art/Hall", {0.6f, 0.4f, 0.2f, 1});
        WritePicture("art/Drawer", {0.2f, 0.5f, 0.3f, 1});
        WritePicture("art/Yard", {0.3f, 0.3f, 0.6f, 1});
        WriteScene("Hall", Room("art/Hall", R"(
            "TakeCoin": {"template": "Adventure/Zone", "position": [300, 200], "with": {"Action": "Actions#TakeCoin"}},
            "OpenDrawer": {"template": "Adventure/Zone", "position": [900, 300],
                           "with": {"Action": "Actions#OpenDrawer"}},
            "ToPorch": {"template": "Adventure/Zone", "position": [640, 620], "with": {"Action": "Actions#ToPorch"}})"));
        // The key's zone sits under Window, the part that gets pictured for a close-up. The test
        // of a failing page replaces this scene with one that has no window.
        WriteCloseUp(R"({"template": "Adventure/CloseUp",
            "with": {"Picture": "art/Drawer", "Back": "Actions#CloseDrawer"},
            "children": {"Window": {"children": {
              "TakeKey": {"template": "Adventure/Zone", "position": [100, -50],
                          "with": {"Action": "Actions#TakeKey"}}}}}})");
        // Nothing can be done on the porch except leave it, so it gets no page. Its one move,
        // Left, is joined to the hall's Forward as "Go forward, left".
        WriteScene("Porch", Room("art/Yard", R"(
            "ToYard": {"template": "Adventure/Zone", "position": [200, 360], "with": {"Action": "Actions#ToYard"}})"));
        // The gate and lock zones are 60 by 100 room units apart, about 117. With the 720-unit
        // room filling the 3.6-unit-high board, that is about 0.58 board units, just under the 0.6
        // at which circles merge. Moving the zones further apart would give the lock a letter of
        // its own and break kYardPage.
        WriteScene("Yard", Room("art/Yard", R"(
            "OpenGate": {"template": "Adventure/Zone", "position": [700, 400], "with": {"Action": "Actions#OpenGate"},
                         "DropZone": {}},
            "SolveLock": {"template": "Adventure/Zone", "position": [760, 300],
                          "with": {"Action": "Actions#SolveLock"}})"));
        // The composition board, its camera fitted to pictures of this screen's size.
        WriteScene("WalktroughScene", R"({"RootObject": {"sceneType": "GameLevel"},
            "WalktroughScene": {"Sprite": "Screenshot:SpriteRenderer", "Marker": "Marker",
                                "LineRenderer": "Lines:LineBatch", "Letter": "Letter:WorldText",
                                "DebugText": "DebugText:WorldText"},
            "children": {
              "Camera": {"position": [0, 0, -10], "Camera": {"Size": 1.8, "Background": "#000000"}},
              "Screenshot": {"SpriteRenderer": {}},
              "Marker": {"SpriteRenderer": {}},
              "Lines": {"LineBatch": {"SortingOrder": 100}},
              "Letter": {"scale": 0.01, "WorldText": {"FontSize": 44, "TextColor": "#ff2020", "BoxSize": [90, 60],
                                                      "SortingOrder": 101}},
              "DebugText": {"scale": 0.01, "WorldText": {"FontSize": 18, "BoxSize": [600, 80]}}}})");
    }

    /// The story's actions, with more of them in `extra`.
    void WriteActions(std::string_view extra) const {
        // The dependencies leave one order for the steps that matter: the coin, then the key that
        // waits for it, then the gate that uses the key, then the lock that waits for the gate.
        // `extra` lands inside TakeCoin alone, after its last field, so it has to begin with a
        // comma. Braces are doubled because the text passes through fmt::format.
        WriteResource("Actions.json", fmt::format(R"({{"$type": "Adv.advActionsManager", "SerializedActions": [
            {{"$type": "Adv.advAction", "$name": "TakeCoin", "_name": "TakeCoin", "_sceneName": "Hall",
             "_recieveItem": "Inventory#Coin"{0}}},
            {{"$type": "Adv.advAction", "$name": "OpenDrawer", "_name": "OpenDrawer", "_sceneName": "Hall",
             "_moveToSceneName": "Hall_Drawer", "_moveZoom": true, "_ZoomWindow": true, "_bImportant": false,
             "_bOnce": false, "_moveDirection": "Zoom"}},
            {{"$type": "Adv.advAction", "$name": "ToPorch", "_name": "ToPorch", "_sceneName": "Hall",
             "_moveToSceneName": "Porch", "_bImportant": false, "_bOnce": false, "_moveDirection": "Forward"}},
            {{"$type": "Adv.advAction", "$name": "TakeKey", "_name": "TakeKey", "_sceneName": "Hall_Drawer",
             "_recieveItem": "Inventory#Key", "_actionDependencies": [{{"Action": "#TakeCoin"}}]}},
            {{"$type": "Adv.advAction", "$name": "CloseDrawer", "_name": "CloseDrawer", "_sceneName": "Hall_Drawer",
             "_moveToSceneName": "Hall", "_bImportant": false, "_bOnce": false, "_moveDirection": "Back"}},
            {{"$type": "Adv.advAction", "$name": "ToYard", "_name": "ToYard", "_sceneName": "Porch",
             "_moveToSceneName": "Yard", "_bImportant": false, "_bOnce": false, "_moveDirection": "Left"}},
            {{"$type": "Adv.advAction", "$name": "OpenGate", "_name": "OpenGate", "_sceneName": "Yard",
             "_useItem": "Inventory#Key"}},
            {{"$type": "Adv.advAction", "$name": "SolveLock", "_name": "SolveLock", "_sceneName": "Yard",
             "_actionDependencies": [{{"Action": "#OpenGate"}}]}}]}})",
                                                  extra));
    }

    /// A room of the story's size with the gameplay menu, its picture stretched over it, with these zones.
    static std::string Room(std::string_view picture, std::string_view zones) {
        // The 64 by 36 picture at scale 20 covers 1280 by 720 units, centred on the camera at
        // (640, 360). `zones` is spliced in after a comma, so it must hold at least one named
        // child, without braces around the whole, for the JSON to stay well formed.
        return fmt::format(
            R"({{"RootObject": {{"sceneType": "GameLevel"}}, "advMenuSelector": {{"MenuName": "AdventureMenu"}},
            "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}},
            "Background": {{"position": [640, 360], "scale": 20, "SpriteRenderer": {{"Sprite": "{}"}}}},
            {}}}}})",
            picture, zones);
    }
    // The name has to match the scene that OpenDrawer moves to and that TakeKey and CloseDrawer
    // belong to.
    void WriteCloseUp(std::string_view json) const { WriteScene("Hall_Drawer", json); }

    void WritePicture(std::string_view name, Engine::Rgba colour) const {
        const Engine::Vec2i size{64, 36};
        std::vector<uint8_t> texels;
        // Four bytes per pixel in the order red, green, blue, alpha, 64 * 36 * 4 = 9216 in all.
        // The cast drops the fraction: 0.3 becomes 76, not 77, and 1 becomes 255. Parts are
        // expected between 0 and 1, since a larger one would not fit the byte.
        for (int i = 0; i < size.x * size.y; ++i)
            for (float part : {colour.r, colour.g, colour.b, colour.a}) texels.push_back(uint8_t(part * 255));
        WriteResource(fmt::format("{}.png", name),
                      Engine::PictureCodec::Encode(size, texels, Engine::PictureCodec::Format::Png));
    }

    /// Starts the game, then the generator over the whole story, and steps until it has written its guide.
    void Generate() {
        // A test that has already called Start keeps its running game, and so does a second
        // Generate in the same test. Resources that must be in place at the start have to be
        // written before whichever call comes first.
        if (!game) Start();
        const std::shared_ptr<advGamePlayTest> test = advGamePlayTest::GenerateWalktrough();
        // A failed ASSERT leaves this helper but not the test that called it, so after a timeout
        // the test still goes on to its own checks and reports those as well.
        ASSERT_TRUE(StepUntil([&] { return test->IsFinished(); }, 120));
    }

    static fs::path Staging() { return WalktroughGenerator::WalthroughPath() / "Staging"; }

    /// Each page as its picture's name followed by its lines.
    static std::vector<std::vector<std::string>> Pages() {
        // A guide that does not parse yields no pages, so the comparison in the test fails with a
        // readable list instead of an empty optional being dereferenced.
        const std::optional<Engine::XmlNode> guide = Engine::XmlNode::Parse(ReadFile(Staging() / "Walktrough.xml"));
        std::vector<std::vector<std::string>> pages;
        if (!guide) return pages;
        for (const Engine::XmlNode* page : guide->FindAll("page")) {
            std::vector<std::string> lines{page->Find("img")->Attribute("src")};
            // The text is kept raw, so the expected lines have to include the generator's leading
            // tabs and closing newline.
            for (const Engine::XmlNode* line : page->Find("ul")->ChildElements("li")) lines.push_back(line->Text());
            pages.push_back(lines);
        }
        return pages;
    }

    static bool Executed(const std::string& scene, const std::string& name) {
        // Asks the running game's manager, so the game must be started, and the action must exist
        // because the result is used unchecked.
        return advActionsManager::GetInstance()->GetAction(scene, name)->GetExecuted();
    }

    static Engine::PictureCodec::Picture Picture(const fs::path& file) {
        return Engine::PictureCodec::Decode(ReadFile(file));
    }

    /// The share of pixels of which a part differs by more than 8 steps of 255; 1 for pictures of different sizes.
    static double DifferingShare(const Engine::PictureCodec::Picture& a, const Engine::PictureCodec::Picture& b) {
        // Returning 1, the worst share, makes a comparison with a picture of another size or with
        // an empty one fail. It also keeps the division at the end away from zero.
        if (a.size != b.size || a.texels.empty()) return 1;
        size_t differing = 0;
        for (size_t pixel = 0; pixel < a.texels.size(); pixel += 4) {
            for (size_t part = pixel; part < pixel + 4; ++part) {
                // A difference of 8 still passes and 9 does not. The first part over the limit
                // counts the pixel and ends its loop, so a pixel that differs in all four parts is
                // counted once.
                if (std::abs(int(a.texels[part]) - int(b.texels[part])) <= 8) continue;
                ++differing;
                break;
            }
        }
        return double(differing) / double(a.texels.size() / 4);
    }
};

// Letters follow the order of the steps on the page, and the drawer's key continues the hall's
// sequence with B. The guide names its pictures .jpg, while the Ready folder holds .png files with
// the same numbers.
const std::vector<std::string> kHallPage{"walkthrough_001.jpg", "\t\t\t- Take Old coin (A)\n",
                                         "\t\t\t- Take Iron key (B)\n", "\t\t\t- Go forward, left\n"};
// The lock's zone is close to the gate's: one circle, one letter for both.
const std::vector<std::string> kYardPage{"walkthrough_002.jpg", "\t\t\t- Use Iron key on (A)\n", "\t\t\t- Press (A)\n"};

TEST_F(WalktroughGeneratorTest, AStoryBecomesOnePagePerStayInARoomAndASecondRunReproducesIt) {
    Generate();
    // The porch had nothing to do: the hall's page says how to pass it.
    EXPECT_THAT(Pages(), testing::ElementsAre(kHallPage, kYardPage)) << "the last page is written at the end";
    for (const char* file : {"Screenshots/Hall/Hall.png", "Screenshots/Hall/Hall_Drawer.png",
                             "Screenshots/Yard/Yard.png", "Ready/walkthrough_001.png", "Ready/walkthrough_002.png"})
        EXPECT_TRUE(fs::exists(Staging() / file)) << file;
    // The finished page has the size of the screen, whereas the raw close-up below is 640 by 440,
    // taller than the screen's 360.
    EXPECT_EQ(Picture(Staging() / "Ready/walkthrough_001.png").size, kScreen);
    EXPECT_EQ(Picture(Staging() / "Screenshots/Hall/Hall_Drawer.png").size, (Engine::Vec2i{640, 440}))
        << "a close-up is pictured in its frame alone";
    EXPECT_TRUE(Executed("Yard", "OpenGate")) << "the profile of after the pages is the one kept";

    // A second run from a fresh profile writes the same guide.
    const TemporaryFolder first;
    // The first guide has to be copied away before the staging folder is removed. Removing it
    // ensures that the files compared later come from the second run.
    fs::copy(Staging(), first.Path(), fs::copy_options::recursive);
    fs::remove_all(Staging());
    // The game keeps running between the two runs, so the actions carried out in the first one
    // have to be forgotten before the story can be played from its beginning again.
    VX::Profile::Reset();
    Generate();
    EXPECT_EQ(ReadFile(Staging() / "Walktrough.xml"), ReadFile(first.Path() / "Walktrough.xml"));
    // The hint's lamp glows on its own clock: pictures match but for a few pixels.
    for (const char* file : {"Ready/walkthrough_001.png", "Ready/walkthrough_002.png"})
        EXPECT_LT(DifferingShare(Picture(first.Path() / file), Picture(Staging() / file)), 0.01) << file;
}

TEST_F(WalktroughGeneratorTest, APageThatFailsIsLeftOutAndTheOthersAreStillWritten) {
    // A close-up scene with no window in it cannot be pictured.
    WriteCloseUp(R"({"RootObject": {"sceneType": "GameLevel"}, "children": {
        "TakeKey": {"template": "Adventure/Zone", "position": [100, 100], "with": {"Action": "Actions#TakeKey"}}}})");
    // The error is announced before the run that raises it. The hall and its drawer share one
    // page, so the drawer's failure costs the hall its page too, yet the number 001 stays used and
    // the yard is still 002.
    ExpectError("Exception generating Walktroug Screen: no zoom window in Hall_Drawer");
    Generate();
    // With no page before it, the yard's page starts with the way there.
    EXPECT_THAT(Pages(),
                testing::ElementsAre(std::vector<std::string>{"walkthrough_002.jpg", "\t\t\t- Go forward, left\n",
                                                              "\t\t\t- Use Iron key on (A)\n", "\t\t\t- Press (A)\n"}));
    EXPECT_TRUE(Executed("Hall_Drawer", "TakeKey")) << "the failed page's progress is kept";
    EXPECT_TRUE(Executed("Yard", "OpenGate"));
}

TEST_F(WalktroughGeneratorTest, AForcedPageEndSplitsARoomIntoTwoPages) {
    // The flag goes on TakeCoin, so the page ends right after the coin although the player stays
    // in the hall. Letters start afresh on the new page, which turns the key's B into A, and the
    // yard moves on to page 003.
    WriteActions(R"(, "_bNewWalktroughScreen": true)");
    Generate();
    EXPECT_THAT(Pages(),
                testing::ElementsAre(std::vector<std::string>{"walkthrough_001.jpg", "\t\t\t- Take Old coin (A)\n"},
                                     std::vector<std::string>{"walkthrough_002.jpg", "\t\t\t- Take Iron key (A)\n",
                                                              "\t\t\t- Go forward, left\n"},
                                     std::vector<std::string>{"walkthrough_003.jpg", "\t\t\t- Use Iron key on (A)\n",
                                                              "\t\t\t- Press (A)\n"}));
}

class WalktroughMinigamePage : public WalktroughGeneratorTest {
protected:
    WalktroughMinigamePage() {
        // Links SolveLock to a page prepared by hand. Location and minigame name joined by an
        // underscore give the file name Yard_Lock that Prepared builds.
        WriteResource("WalktroughSettings.json", R"({"$type": "Adv.WalktroughGeneratorSettings", "MinigameActions": [
            {"Action": "Actions#SolveLock", "LocationName": "Yard", "MinigameName": "Lock"}]})");
    }

    // An empty extension gives the bare path, the form in which the generator's error names the
    // missing page.
    static fs::path Prepared(const char* extension) {
        return WalktroughGenerator::WalthroughPath() / "Minigames_Finished" / (std::string("Yard_Lock") + extension);
    }
};

TEST_F(WalktroughMinigamePage, AMinigamesReadyMadePageFollowsThePageOfTheActionsBeforeIt) {
    Start();
    // An ofstream does not create folders, so without this the two files below would silently not
    // be written.
    fs::create_directories(Prepared(".png").parent_path());
    const std::vector<uint8_t> texels(64 * 36 * 4, 200);
    // The stream is a temporary that closes at the end of the statement, so the whole picture is
    // on disk before the generator looks for it.
    std::ofstream(Prepared(".png"), std::ios::binary)
        << Engine::PictureCodec::Encode({64, 36}, texels, Engine::PictureCodec::Format::Png);
    std::ofstream(Prepared(".xml")) << R"(<?xml version="1.0" encoding="utf-8"?>
<lines><li>Turn the dials to the mill's year</li><li>Lift the shackle</li></lines>)";
    Generate();
    // SolveLock adds no "Press (A)" line here, because the prepared page stands in for it. That
    // page's lines come through word for word, without tabs or a letter.
    const std::vector<std::string> yard{"walkthrough_002.jpg", "\t\t\t- Use Iron key on (A)\n"};
    EXPECT_THAT(Pages(), testing::ElementsAre(kHallPage, yard,
                                              std::vector<std::string>{"walkthrough_003.jpg",
                                                                       "Turn the dials to the mill's year",
                                                                       "Lift the shackle"}));
    // Equal bytes show that the prepared picture is taken over as it is, with no circles or
    // letters drawn on it.
    EXPECT_EQ(ReadFile(Staging() / "Ready/walkthrough_003.png"), ReadFile(Prepared(".png")));
}

TEST_F(WalktroughMinigamePage, AMissingReadyMadePageIsReportedAndNoPageIsWrittenTwice) {
    Start();
    // Neither prepared file is created in this test. The run must still finish, with the two
    // ordinary pages once each and no third.
    ExpectError("Minigame screenshot doesn't exist: " + Prepared("").string());
    Generate();
    const std::vector<std::string> yard{"walkthrough_002.jpg", "\t\t\t- Use Iron key on (A)\n"};
    EXPECT_THAT(Pages(), testing::ElementsAre(kHallPage, yard));
}

TEST_F(WalktroughGeneratorTest, LinesNameTheItemsAndTheZonesLetter) {
    Start();
    // Declared before the generator that is attached to it, so it is destroyed after this
    // function's handle to the generator is released.
    advGamePlayTest test;
    test.Initialize();
    const std::shared_ptr<WalktroughGenerator> generator = WalktroughGenerator::Attach(test);
    const auto action = [](const char* scene, const char* name) {
        return advActionsManager::GetInstance()->GetAction(scene, name);
    };
    // An action that uses an item and gives one, and one that does neither.
    action("Yard", "OpenGate")->SetRecieveItem(advInventoryManager::GetInstance()->GetItem("Coin", false));
    // The number in each step is the zero-based index of its letter: 0 is A, 2 is C, 25 is Z and
    // 26 runs on to AA. The gate's lines end in "to get Old coin" because the action was given
    // that item just above, a change made to the shared action itself.
    const std::vector<std::pair<WalkthroughStep, std::string>> cases{
        {{action("Yard", "SolveLock"), nullptr, 0}, "\t\t\t- Press (A)\n"},
        {{action("Hall", "TakeCoin"), nullptr, 2}, "\t\t\t- Take Old coin (C)\n"},
        {{action("Yard", "OpenGate"), nullptr, 25}, "\t\t\t- Use Iron key on (Z) to get Old coin\n"},
        {{action("Yard", "OpenGate"), nullptr, 26}, "\t\t\t- Use Iron key on (AA) to get Old coin\n"}};
    for (const auto& [step, line] : cases) EXPECT_EQ(generator->StepLine(step), line);

    const auto scene = [&](const char* name) { return test.FindScene(name); };
    EXPECT_EQ(WalktroughGenerator::MoveLine({scene("Hall"), scene("Hall_Drawer")}), "\t\t\t- Go zoom on\n");
    // Each neighbouring pair of scenes is looked up as a move: Hall to Porch is Forward, Porch to
    // Yard is Left. A pair without a move adds nothing, and a path with no moves at all gives an
    // empty line.
    EXPECT_EQ(WalktroughGenerator::MoveLine({scene("Hall"), scene("Porch"), scene("Yard")}),
              "\t\t\t- Go forward, left\n");
    EXPECT_EQ(WalktroughGenerator::MoveLine({scene("Hall"), scene("Yard")}), "") << "no such move";
    // A last pair without a move leaves no comma hanging.
    EXPECT_EQ(WalktroughGenerator::MoveLine({scene("Hall"), scene("Porch"), scene("Hall")}), "\t\t\t- Go forward\n");
}

TEST_F(WalktroughGeneratorTest, AMinigamesLinesAreTheTopElementsChildrenWithOrWithoutADeclaration) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "lines.xml";
    // The newline between the two elements must not become a line, and the nested tag must vanish
    // while its text stays, giving "Two bold".
    std::ofstream(file) << "<?xml version=\"1.0\"?>\n<lines><li>One</li>\n<li>Two <b>bold</b></li></lines>";
    EXPECT_THAT(WalktroughGenerator::ReadMinigameLines(file), testing::ElementsAre("One", "Two bold"));
    // A missing file gives an empty list and does not throw.
    EXPECT_THAT(WalktroughGenerator::ReadMinigameLines(folder.Path() / "missing.xml"), testing::IsEmpty());
}

} // namespace
