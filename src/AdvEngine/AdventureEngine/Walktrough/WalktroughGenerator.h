#pragma once

#include "AdvEngine/AdventureEngine/Walktrough/WalktroughComposition.h"
#include "Engine/Services/Data/Xml.h"

#include <array>
#include <filesystem>
#include <optional>

namespace Adv {

/// A minigame whose page is a ready-made picture with its own lines, put in when its action comes up.
struct MinigameData {
    Ref<advAction> Action;
    std::string LocationName;
    std::string MinigameName;
};

/// The generator's authored settings, the resource "WalktroughSettings".
class WalktroughGeneratorSettings : public Asset {
public:
    /// The composition scene shows the page's instruction lines.
    bool BDebugText = true;
    /// Marked executed before a page is drawn when the page ran them, so that the pictures show their outcome.
    std::vector<Ref<advAction>> NeedToBeExecutedActions;
    std::vector<MinigameData> MinigameActions;
};

/// The guide being written: a table of contents with one chapter, and the chapter's pages.
class WalktroughGeneratorXML {
public:
    WalktroughGeneratorXML();

    Engine::XmlNode WalktroughXML{"xml"};
    Engine::XmlNode& ChaptersInHeader();
    Engine::XmlNode& GuideElement();
    Engine::XmlNode& CurrentChapter();

    void AddChapter(const std::string& title);
    void AddPage(const std::string& imageName, const std::vector<std::string>& lines);
    /// Replaces the file with the whole guide; false, logged, when it cannot.
    bool Save(const std::filesystem::path& file) const;
    /// A sample guide of one page, "Walktrough/Walktrough.xml" in the developer folder.
    static void TestXML();
};

/// Turns the logic play-through into an illustrated guide: one page per stay in a full-screen location, with a
/// picture of the location and its close-ups, the zones used marked by letters, and one line per action.
class WalktroughGenerator : public std::enable_shared_from_this<WalktroughGenerator> {
public:
    using LogicScene = advGamePlayTest::LogicScene;
    using StepPtr = std::shared_ptr<WalkthroughStep>;

    /// Makes a generator bound to the test's callbacks; the callbacks own it.
    static std::shared_ptr<WalktroughGenerator> Attach(advGamePlayTest& test);

    std::array<std::string, 26> letters;
    /// The world size of a full-screen location, by which its positions are normalised.
    Vec2 screenSize{1280, 720};
    /// Places the screenshots and draws the highlights; holds the page's locations and its steps by action.
    WalktroughComposition walktrough;
    std::vector<StepPtr> walktroughActions;
    std::vector<StepPtr> walktroughActionsAccumulator;
    WalktroughGeneratorXML xmlDoc;
    /// Full-screen locations passed through since the last page was written.
    std::vector<LogicScene*> walktroughMovesAccumulator;
    Ref<WalktroughGeneratorSettings> settings;
    OrderedMap<Ref<advAction>, MinigameData> MinigamesDictionary;
    std::optional<MinigameData> minigameScreen;
    /// Keeps the minigame page out during the event that registered it.
    bool minigameScreeSkipFirstTime = false;
    int screenIndex = 0;
    /// The steps of the page per location name.
    OrderedMap<std::string, std::vector<StepPtr>> scenes;
    /// The page written next: its picture's name and its lines; no name when none is pending.
    std::string previousScreenName;
    std::vector<std::string> previousTexts;

    /// "Walktrough" in the developer folder: everything the generator writes goes below it.
    static std::filesystem::path WalthroughPath();
    /// Takes a picture of each minigame when the automatic play-through is about to skip it.
    static void GenerateWalktroughMinigames();
    static Vec2 GetNormalizedZonePosition(Vec3 position, Vec2 min, Vec2 size);
    /// Hides every night-vision effect and blinking indicator, which must not show in pictures.
    static void HideNightVision();
    /// "Staging/Minigames/<text>.png" of the screen now.
    static void SaveMinigameScreenshot(std::string text);

    /// The line of moves through the locations: "\t\t\t- Go forward, left\n"; empty when the player made none.
    static std::string MoveLine(const std::vector<LogicScene*>& locations);
    /// The instruction line of one step, with the letter of its zone.
    std::string StepLine(const WalkthroughStep& step) const;
    /// The lines of a ready-made minigame page: the texts of the top element's children; none without the file.
    static std::vector<std::string> ReadMinigameLines(const std::filesystem::path& file);

    void OnActionExecuted(Ref<advAction> action, LogicScene* scene);
    void OnWalktroughScreenComplete(LogicScene* previous, LogicScene* next);
    /// The play-through has ended: the last location's page is drawn and every pending page written.
    void OnTestEnded(LogicScene* last);

private:
    WalktroughGenerator();
    void WritePendingPage();
    void InsertMinigamePage();
    Routine PageRoutine(LogicScene* location);
    Routine DrawPage(LogicScene* location, std::string moveLine, std::vector<StepPtr> steps);
    /// The steps up to the last one whose action the settings list are marked executed.
    void MarkNeededActionsExecuted(const std::vector<StepPtr>& steps) const;
    void PreparePageData(LogicScene* location);
    Routine TakeScreenshots(LogicScene* location);
    Routine CaptureCloseUp(LogicScene* closeUp, std::string file);
    void RecordZonePositions(LogicScene* location, Vec2 min, Vec2 size);
    std::vector<std::string> BuildLines(const std::string& moveLine) const;
    Routine FinishGuide(LogicScene* last);

    std::weak_ptr<advGamePlayTest> test_;
};

/// A marker that blinks in a location: shown `time1` s, hidden `time2` s, for ever. Never in a guide's pictures.
class Indicator_temp : public Component {
public:
    Ref<Component> indicator;
    float time1 = 0.5f;
    float time2 = 0.5f;

private:
    void OnCreate() override;
    Routine Blink();
};

} // namespace Adv
