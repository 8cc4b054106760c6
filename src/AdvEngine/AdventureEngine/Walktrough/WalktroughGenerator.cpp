/*
 * Builds an illustrated guide out of the callbacks of a running play-through. Executed actions
 * gather as steps; when a location is completed, a routine goes back to the profile saved before
 * those steps, pictures the locations, composes one page picture and then returns to the profile
 * of after them. A finished page is not written at once: its name and lines stay pending until the
 * next page starts or the play-through ends, so that the moves made in between can close it. The
 * XML file is rewritten whole with each page.
 */
#include "AdvEngine/AdventureEngine/Walktrough/WalktroughGenerator.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Walktrough/WalktroughLayout.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Effects/NightVision/vxNightVisionEffect.h"
#include "AdvEngine/VXEngine/Gfx/Gfx.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Test/advAutoPlay.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialSupport.h"
#include "AdvEngine/VXEngine/qvZoomBase.h"
#include "Engine/Content/Resources.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Services/Files/Folders.h"
#include "Engine/UI/Localization.h"
#include "Engine/UI/WorldText.h"

#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

ENGINE_RECORD(Adv::MinigameData, Action, LocationName, MinigameName);
ENGINE_TYPE(Adv::WalktroughGeneratorSettings, Engine::Asset, BDebugText, NeedToBeExecutedActions, MinigameActions);
ENGINE_TYPE(Adv::Indicator_temp, Engine::Component, indicator, time1, time2);

namespace Adv {
namespace {

using Engine::XmlNode;
using LogicScene = advGamePlayTest::LogicScene;

constexpr const char* kSettingsResource = "WalktroughSettings";
constexpr const char* kPageError = "Exception generating Walktroug Screen: ";
// Time given to a started level or close-up before its zone positions are read and its picture is
// taken.
constexpr float kSettleSeconds = 0.5f;
/// The longest a close-up's window may take to open.
constexpr double kOpenSeconds = 5;

std::filesystem::path Staging() { return WalktroughGenerator::WalthroughPath() / "Staging"; }
// Saved at the first action of a page, loaded for its pictures.
std::filesystem::path BeforeProfile() { return Staging() / "profiles" / "before.prf"; }
// Saved just before the pictures are made, loaded again after them, also when the page fails.
std::filesystem::path AfterProfile() { return Staging() / "profiles" / "after.prf"; }
std::filesystem::path GuideFile() { return Staging() / "Walktrough.xml"; }

// The number is padded to three digits: 7 with ".png" gives "walkthrough_007.png".
std::string PageName(int index, const char* extension) { return fmt::format("walkthrough_{:03}{}", index, extension); }
std::filesystem::path ReadyPicture(int index) { return Staging() / "Ready" / PageName(index, ".png"); }

// The error is dropped here: a folder that could not be made shows up when the file itself is
// written.
void CreateFolderOf(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
}

XmlNode Element(std::string name, std::string text) {
    XmlNode node(std::move(name));
    node.AddText(std::move(text));
    return node;
}

const char* DirectionName(MoveDirectionEnum direction) {
    switch (direction) {
    case MoveDirectionEnum::Forward: return "forward";
    case MoveDirectionEnum::Back: return "back";
    case MoveDirectionEnum::Left: return "left";
    case MoveDirectionEnum::Right: return "right";
    case MoveDirectionEnum::Zoom: return "zoom on";
    case MoveDirectionEnum::None: break;
    }
    return "none";
}

std::string DisplayName(const Ref<advInventoryItem>& item) { return UI::Localization::Translate(item->DisplayNameID); }

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, as it would match at every position.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

Ref<GameManager> Game() { return GameManager::Instance(); }

Ref<SceneObject> GameObject() {
    const Ref<GameManager> game = Game();
    return game ? Ref<SceneObject>(&game->Owner()) : nullptr;
}

void StartLevel(const std::string& name) {
    if (const Ref<GameManager> game = Game())
        game->StartLevel(name, /*bFader=*/false, /*bWindowZoom=*/false, /*bZoom=*/false, /*bUnloadAllPanels=*/true,
                         /*bStartSingleLevel=*/false, /*bAfterCutscene=*/false);
}

/// Every zone of the loaded scenes by its action; a later zone of the same action wins.
std::map<Ref<advAction>, Ref<advActionMB>> ZonesByAction() {
    std::map<Ref<advAction>, Ref<advActionMB>> zones;
    for (const Ref<advActionMB>& zone : advActionMB::mActionsMBList())
        if (zone && zone->Action()) zones[zone->Action()] = zone;
    return zones;
}

// Null, logged, for an action without a zone; RecordZonePositions then puts the origin in its
// place.
Ref<advActionMB> ZoneOf(const std::map<Ref<advAction>, Ref<advActionMB>>& zones, const Ref<advAction>& action) {
    const auto found = zones.find(action);
    if (found != zones.end() && found->second) return found->second;
    Log::Error("Не получается найти ActionMB для экшина: " + action->ActionName());
    return nullptr;
}

bool Contains(const std::vector<LogicScene*>& locations, const LogicScene* location) {
    return std::ranges::find(locations, location) != locations.end();
}

// The path is taken by value, because the routine goes on after its caller has returned.
Routine CaptureAtEndOfFrame(std::filesystem::path file) {
    co_await Engine::EndOfFrame();
    Screen::SaveCapture(file);
}

} // namespace

// --- The guide's XML ---

WalktroughGeneratorXML::WalktroughGeneratorXML() {
    // The accessors below find their elements by position: "toc" has to stay the first child with
    // its "ul" last, and "guide" the last child of the root.
    XmlNode toc("toc");
    toc.Add(Element("h2", "Walkthrough Menu"));
    toc.Add(XmlNode("ul"));
    WalktroughXML.Add(std::move(toc));
    WalktroughXML.Add(XmlNode("guide"));
    // Pages go into the last chapter, so one must exist before the first AddPage.
    AddChapter("Chapter 1");
}

XmlNode& WalktroughGeneratorXML::ChaptersInHeader() { return WalktroughXML.Children().front().Children().back(); }
XmlNode& WalktroughGeneratorXML::GuideElement() { return WalktroughXML.Children().back(); }
// The chapter added last. The guide element has no other kind of child, so its last child is
// always a chapter.
XmlNode& WalktroughGeneratorXML::CurrentChapter() { return GuideElement().Children().back(); }

// Adds the title in two places, as an entry of the contents and as the heading of a new chapter,
// which takes the pages added from then on.
void WalktroughGeneratorXML::AddChapter(const std::string& title) {
    ChaptersInHeader().Add(Element("li", title));
    XmlNode chapter("chapter");
    chapter.Add(Element("h2", title));
    GuideElement().Add(std::move(chapter));
}

void WalktroughGeneratorXML::AddPage(const std::string& imageName, const std::vector<std::string>& lines) {
    XmlNode page("page");
    XmlNode image("img");
    image.SetAttribute("src", imageName);
    image.SetAttribute("position", "0");
    page.Add(std::move(image));
    XmlNode list("ul");
    for (const std::string& line : lines) list.Add(Element("li", line));
    page.Add(std::move(list));
    CurrentChapter().Add(std::move(page));
}

bool WalktroughGeneratorXML::Save(const std::filesystem::path& file) const {
    CreateFolderOf(file);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << WalktroughXML.Write();
    // A stream that failed to open stays failed through the write, so this one test covers both a
    // file that cannot be opened and a write that breaks off.
    if (out.flush()) return true;
    Log::Error("Couldn't write " + file.string());
    return false;
}

void WalktroughGeneratorXML::TestXML() {
    WalktroughGeneratorXML guide;
    guide.AddPage("TestImage.jpg", {"\t\t\t- Lorem ipsum dolor sit amet\n", "\t\t\t- Consectetur adipiscing elit\n",
                                    "\t\t\t- Sed do eiusmod tempor\n"});
    // Goes straight into the "Walktrough" folder, not into "Staging", so the sample does not
    // replace a generated guide.
    guide.Save(WalktroughGenerator::WalthroughPath() / "Walktrough.xml");
}

// --- The generator ---

WalktroughGenerator::WalktroughGenerator() {
    for (size_t index = 0; index < letters.size(); ++index) letters[index] = LetterLabel(int(index));
}

std::shared_ptr<WalktroughGenerator> WalktroughGenerator::Attach(advGamePlayTest& test) {
    std::shared_ptr<WalktroughGenerator> generator(new WalktroughGenerator());
    // Weak, because the test's callbacks own the generator: a strong pointer back would keep both
    // alive for ever.
    generator->test_ = test.weak_from_this();
    generator->settings = Engine::Resources::Load<WalktroughGeneratorSettings>(kSettingsResource);
    if (!generator->settings) Log::Error(fmt::format("Couldn't load \"{}\" from resources", kSettingsResource));
    // Without the settings the generator still works, with no minigame pages and no actions marked
    // beforehand. Entries without an action are passed over, and of two entries for the same
    // action the later one counts.
    if (generator->settings)
        for (const MinigameData& minigame : generator->settings->MinigameActions)
            if (minigame.Action) generator->MinigamesDictionary[minigame.Action] = minigame;
    test.OnActionExecuted = {generator, &WalktroughGenerator::OnActionExecuted};
    test.OnWalktroughScreenComplete = {generator, &WalktroughGenerator::OnWalktroughScreenComplete};
    test.OnTestEnded = {generator, &WalktroughGenerator::OnTestEnded};
    return generator;
}

std::filesystem::path WalktroughGenerator::WalthroughPath() { return Engine::Folders::Developer() / "Walktrough"; }

// Maps a world point to its share of the frame: with min (0, 0) and size 1280 by 720 the point
// (640, 360) gives (0.5, 0.5). Points outside the frame fall outside 0 to 1, and neither side of
// `size` may be zero.
Vec2 WalktroughGenerator::GetNormalizedZonePosition(Vec3 position, Vec2 min, Vec2 size) {
    return {(position.x - min.x) / size.x, (position.y - min.y) / size.y};
}

void WalktroughGenerator::HideNightVision() {
    for (const Ref<::vxNightVisionEffect>& effect : FindComponents<::vxNightVisionEffect>())
        effect->Owner().SetActive(false);
    for (const Ref<Indicator_temp>& indicator : FindComponents<Indicator_temp>()) indicator->Owner().SetActive(false);
}

void WalktroughGenerator::SaveMinigameScreenshot(std::string text) {
    const std::filesystem::path file = Staging() / "Minigames" / (text + ".png");
    std::error_code error;
    if (!std::filesystem::exists(file.parent_path(), error)) {
        CreateFolderOf(file);
    } else {
        // An old picture of the same name goes first, so that a capture that fails leaves no
        // outdated one behind.
        std::filesystem::remove(file, error);
    }
    if (const Ref<GameManager> game = Game()) game->StartRoutine(CaptureAtEndOfFrame(file));
}

void WalktroughGenerator::GenerateWalktroughMinigames() {
    const Ref<VX::advAutoPlay> autoPlay = VX::advAutoPlay::Instance();
    const Ref<VX::CheatsManager> cheats = VX::CheatsManager::Instance();
    // Both managers are needed; without either one nothing is changed and no pictures are taken.
    if (!autoPlay || !cheats) return;
    autoPlay->SimulateInput = false;
    autoPlay->SetTimeScaleManual(2);
    cheats->SetCheatOn(VX::CheatsManager::AutoPlayCheat, true);
    autoPlay->OnMinigameSkipAvailable.Add(Callback<Ref<Minigames::MinigameObserver>, std::string>(
        [](Ref<Minigames::MinigameObserver>, std::string text) { SaveMinigameScreenshot(std::move(text)); }));
}

std::string WalktroughGenerator::MoveLine(const std::vector<LogicScene*>& locations) {
    // A pair with no move between them (passed through by a story event) is left out, with its comma.
    std::vector<std::string> parts;
    // Written as `pair + 1 < size` because the size is unsigned: an empty list or a single
    // location gives no pair, where `size - 1` would wrap round for an empty list.
    for (size_t pair = 0; pair + 1 < locations.size(); ++pair) {
        const auto& moves = locations[pair]->Neighbours;
        const auto move = std::ranges::find_if(moves, [&](const advGamePlayTest::SceneMove& candidate) {
            return candidate.MoveToScene == locations[pair + 1] && candidate.Action;
        });
        if (move != moves.end()) parts.push_back(DirectionName(move->Action->MoveDirection()));
    }
    // Rooms passed with no move of the player's (a story event took them on) give no line: a bare "Go" says nothing.
    if (parts.empty()) return {};
    std::string line = "\t\t\t- Go ";
    // With A to B forward, B to C without a move and C to D left, the parts are "forward" and
    // "left", and the line reads "Go forward, left".
    for (size_t part = 0; part < parts.size(); ++part) line += (part ? ", " : "") + parts[part];
    return line + "\n";
}

// Indices 0 to 25 come from the prepared table; others, negative ones included, are handed to
// LetterLabel.
std::string WalktroughGenerator::StepLine(const WalkthroughStep& step) const {
    const std::string letter = step.LetterIndex >= 0 && step.LetterIndex < int(letters.size())
                                   ? letters[step.LetterIndex]
                                   : LetterLabel(step.LetterIndex);
    const Ref<advInventoryItem> used = step.Action->UseItem();
    const Ref<advInventoryItem> received = step.Action->RecieveItem();
    std::string text;
    // The four conditions exclude each other, so exactly one sets the text. A step that uses a
    // key, receives nothing and has the letter B reads "Use Key on (B)".
    if (!used && !received) text = "Press (" + letter + ")";
    if (!used && received) text = "Take " + DisplayName(received) + " (" + letter + ")";
    if (used && received) text = "Use " + DisplayName(used) + " on (" + letter + ") to get " + DisplayName(received);
    if (used && !received) text = "Use " + DisplayName(used) + " on (" + letter + ")";
    return "\t\t\t- " + text + "\n";
}

std::vector<std::string> WalktroughGenerator::ReadMinigameLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A missing file is not an error: the page then has its picture alone. A file that is there
    // but cannot be parsed is logged.
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    const std::optional<XmlNode> root = XmlNode::Parse(text.str());
    if (!root) {
        Log::Error("Couldn't read the lines of " + file.string());
        return {};
    }
    std::vector<std::string> lines;
    // Only elements count as lines; bare text between them is passed over.
    for (const XmlNode& child : root->Children())
        if (!child.IsText()) lines.push_back(child.Text());
    return lines;
}

void WalktroughGenerator::OnActionExecuted(Ref<advAction> action, LogicScene* scene) {
    // The reader plays from the guide, not the game's notes: the question of guided help is answered no before the
    // first picture, so that no page shows it or a tutorial's note over the room.
    if (!VX::TutorialSupport::HasInteractiveHelpAnswer()) VX::TutorialSupport::AnswerInteractiveHelp(false);
    // An empty accumulator means that this action opens a new page. Later actions of the page must
    // leave the saved profile alone, as PageRoutine goes back to it for the pictures.
    if (walktroughActionsAccumulator.empty()) VX::Profile::WinSaveAs(BeforeProfile());
    // A minigame action does not become a step. It closes the page gathered so far and registers
    // its own ready-made page, which a later event puts in.
    if (const MinigameData* minigame = MinigamesDictionary.Find(action)) {
        // The steps gathered before the minigame have to get their page first. Without the flag,
        // the call below would put the minigame's page in ahead of them.
        minigameScreeSkipFirstTime = true;
        minigameScreen = *minigame;
        OnWalktroughScreenComplete(scene, scene);
        minigameScreeSkipFirstTime = false;
        return;
    }
    walktroughActionsAccumulator.push_back(std::make_shared<WalkthroughStep>(WalkthroughStep{action, scene}));
    // An action may ask for a new page in the middle of a stay. Passing the same location twice
    // closes the page without recording a move.
    if (action->NewWalktroughScreen()) OnWalktroughScreenComplete(scene, scene);
}

void WalktroughGenerator::OnWalktroughScreenComplete(LogicScene* previous, LogicScene* next) {
    // A registered minigame came before the steps gathered since, so its page has to be put in
    // before theirs is started.
    InsertMinigamePage();
    if (!walktroughActionsAccumulator.empty()) {
        // The moves recorded so far lead away from the pending page, so they are written as its
        // last line before the new page is started.
        WritePendingPage();
        const Ref<GameManager> game = Game();
        const std::shared_ptr<advGamePlayTest> test = test_.lock();
        // The handle is left with the test, where FinishGuide finds it and waits for it.
        if (game && test) test->WalktroughCoroutine = game->StartRoutine(PageRoutine(previous));
    }
    if (previous == next) return;
    // The first move brings its starting location along and later ones add just the destination,
    // so going from A to B to C gives [A, B, C], the form MoveLine reads in pairs.
    if (walktroughMovesAccumulator.empty()) walktroughMovesAccumulator.push_back(previous);
    walktroughMovesAccumulator.push_back(next);
}

void WalktroughGenerator::OnTestEnded(LogicScene* last) {
    const Ref<GameManager> game = Game();
    // With no game manager no routine can run, so all that can be done is to write the page
    // already drawn.
    if (!game) return WritePendingPage();
    // FinishGuide keeps the last page's routine in the test's field and waits on it. The field
    // then goes to the finishing routine, which ends after the last page is written.
    const Routine finish = game->StartRoutine(FinishGuide(last));
    if (const std::shared_ptr<advGamePlayTest> test = test_.lock()) test->WalktroughCoroutine = finish;
}

Routine WalktroughGenerator::FinishGuide(LogicScene* last) {
    // Equal locations record no move; the call just puts in a registered minigame and starts the
    // page of the remaining steps.
    OnWalktroughScreenComplete(last, last);
    if (const std::shared_ptr<advGamePlayTest> test = test_.lock(); test && !test->WalktroughCoroutine.IsDone())
        co_await test->WalktroughCoroutine;
    // DrawPage makes its page pending only at its very end, so this has to follow the wait. It
    // also writes a minigame page put in by the call above.
    WritePendingPage();
}

void WalktroughGenerator::WritePendingPage() {
    // With nothing pending the moves are kept, and PageRoutine puts them at the top of the page it
    // draws, as can happen on the first page.
    if (previousScreenName.empty()) return;
    if (!walktroughMovesAccumulator.empty()) {
        if (std::string line = MoveLine(walktroughMovesAccumulator); !line.empty())
            previousTexts.push_back(std::move(line));
        walktroughMovesAccumulator.clear();
    }
    xmlDoc.AddPage(previousScreenName, previousTexts);
    // Saving after each page leaves the pages so far on disk if the play-through breaks off.
    xmlDoc.Save(GuideFile());
    // Written once: a later event must not write it again.
    previousScreenName.clear();
    previousTexts.clear();
}

void WalktroughGenerator::InsertMinigamePage() {
    if (!minigameScreen || minigameScreeSkipFirstTime) return;
    // There is room for one pending page, so the one before has to be written before the minigame
    // takes its place.
    WritePendingPage();
    const std::filesystem::path base =
        WalthroughPath() / "Minigames_Finished" / (minigameScreen->LocationName + "_" + minigameScreen->MinigameName);
    std::filesystem::path picture = base;
    // Appended rather than set with replace_extension, which would cut off whatever follows a dot
    // in the names: "Attic_No.5" would become "Attic_No.png".
    picture += ".png";
    std::error_code error;
    if (!std::filesystem::exists(picture, error)) {
        Log::Error("Minigame screenshot doesn't exist: " + base.string());
        return;
    }
    ++screenIndex;
    CreateFolderOf(ReadyPicture(screenIndex));
    std::filesystem::copy_file(picture, ReadyPicture(screenIndex), std::filesystem::copy_options::overwrite_existing,
                               error);
    // A failed copy is logged and the page still goes into the guide with its lines.
    if (error) Log::Error("Couldn't copy " + picture.string() + ": " + error.message());
    previousScreenName = PageName(screenIndex, ".jpg");
    std::filesystem::path lines = base;
    lines += ".xml";
    previousTexts = ReadMinigameLines(lines);
    minigameScreen.reset();
}

Routine WalktroughGenerator::PageRoutine(LogicScene* location) {
    if (walktroughActionsAccumulator.empty()) co_return;
    std::string moveLine;
    if (!walktroughMovesAccumulator.empty()) {
        moveLine = MoveLine(walktroughMovesAccumulator);
        walktroughMovesAccumulator.clear();
    }
    // The play-through goes on to its waiting point in this frame, on the profile of after the page, and may pass
    // more rooms on the way: the page's steps are taken now, so that those rooms start no page of their own.
    std::vector<StepPtr> steps = std::move(walktroughActionsAccumulator);
    // A moved-from vector need not be empty, and OnActionExecuted takes an empty one as the sign
    // of a new page.
    walktroughActionsAccumulator.clear();
    co_await NextFrame();

    // The order matters: the present state is saved first, because loading the earlier profile
    // replaces it. Waiting a frame beforehand lets the save include what the play-through still
    // did in that frame.
    VX::Profile::WinSaveAs(AfterProfile());
    VX::Profile::WinLoadFrom(BeforeProfile());
    // Has to follow the load, which would otherwise put back the state of before the page.
    MarkNeededActionsExecuted(steps);
    ++screenIndex;

    std::string failure;
    try {
        co_await DrawPage(location, moveLine, std::move(steps));
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // A failed page is dropped and the play-through goes on. The steps are cleared so that the
    // next DrawPage does not report a double start, and the cursor is shown again because the
    // failure may have come while it was hidden. The page's number stays used.
    if (!failure.empty()) {
        Log::Error(kPageError + failure);
        walktroughActions.clear();
        VX::PlayerCursor::SetVisible(true, GameObject());
    }
    VX::Profile::WinLoadFrom(AfterProfile());
}

Routine WalktroughGenerator::DrawPage(LogicScene* location, std::string moveLine, std::vector<StepPtr> steps) {
    // Steps are left here only while a page is being drawn, since both the end of DrawPage and the
    // failure path clear them. The message reports that the generator was started twice; the new
    // page then replaces the old steps.
    if (!walktroughActions.empty()) Log::Error("Двойной запуск генератора Walktrough!");
    walktroughActions = std::move(steps);
    PreparePageData(location);

    co_await TakeScreenshots(location);
    co_await walktrough.PlaceScreensAndObjects();

    walktrough.DrawHighlights();
    const std::vector<std::string> lines = BuildLines(moveLine);
    if (walktrough.walktrough && walktrough.walktrough->DebugText) {
        std::string shown;
        // The guide's indentation is shortened for the screen: three tabs become one space, while
        // the line break at the end stays.
        for (const std::string& line : lines) shown += ReplaceAll(line, "\t\t\t", " ");
        walktrough.walktrough->DebugText->SetText(settings && settings->BDebugText ? shown : std::string());
    }

    // Gives the composed page a frame with its highlights and text before it is pictured.
    co_await NextFrame();
    const std::filesystem::path picture = ReadyPicture(screenIndex);
    CreateFolderOf(picture);
    co_await Engine::EndOfFrame();
    if (!Screen::SaveCapture(picture)) throw std::runtime_error("the page picture was not saved");
    // Set only once the picture is saved, so that a page that fails on the way never becomes
    // pending.
    previousScreenName = PageName(screenIndex, ".jpg");
    previousTexts = lines;
    walktroughActions.clear();
}

void WalktroughGenerator::MarkNeededActionsExecuted(const std::vector<StepPtr>& steps) const {
    if (!settings) return;
    const std::vector<Ref<advAction>>& needed = settings->NeedToBeExecutedActions;
    // Counts the steps up to and including the last listed one. With steps A, B, C, D and B listed
    // it becomes 2, so A and B are marked and C and D are not; with none listed it stays 0 and
    // nothing is marked.
    size_t through = 0;
    for (size_t index = 0; index < steps.size(); ++index)
        if (std::ranges::find(needed, steps[index]->Action) != needed.end()) through = index + 1;
    for (size_t index = 0; index < through; ++index) steps[index]->Action->SetExecuted(true);
}

void WalktroughGenerator::PreparePageData(LogicScene* location) {
    // The completed location comes first even when none of the steps happened in it, because
    // close-ups are opened over the location pictured before them. The others follow in order of
    // first use, each once.
    walktrough.scenesList = {location};
    scenes.clear();
    walktrough.stepsByAction.clear();
    for (const StepPtr& step : walktroughActions) {
        if (!Contains(walktrough.scenesList, step->Scene)) walktrough.scenesList.push_back(step->Scene);
        scenes[step->Scene->Name].push_back(step);
        // An action that ran twice on the page keeps its later step here, while `scenes` holds
        // both.
        walktrough.stepsByAction[step->Action] = step;
    }
}

std::vector<std::string> WalktroughGenerator::BuildLines(const std::string& moveLine) const {
    std::vector<std::string> lines;
    if (!moveLine.empty()) lines.push_back(moveLine);
    for (const StepPtr& step : walktroughActions) lines.push_back(StepLine(*step));
    return lines;
}

Routine WalktroughGenerator::TakeScreenshots(LogicScene* location) {
    const std::filesystem::path folder = Staging() / "Screenshots" / location->Name;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // All locations get fresh data before the first is visited: RecordZonePositions also writes
    // into the data of the locations a room leads to, and a reset inside the loop below would wipe
    // that out.
    for (LogicScene* scene : walktrough.scenesList) scene->WData = std::make_shared<WalktroughSceneData>();

    // Goes through a copy, since the loop is suspended many times and a change to the list
    // meanwhile would invalidate its iterators.
    for (LogicScene* scene : std::vector(walktrough.scenesList)) {
        WalktroughSceneData& data = GuideDataOf(*scene);
        const std::filesystem::path file = folder / (scene->Name + ".png");
        if (!scene->Zoom()) {
            StartLevel(scene->Name);
            // Zones are looked up among the loaded scenes, so the positions are recorded after the
            // level has had time to start.
            co_await Seconds(kSettleSeconds);
            data.ScreenshotPath = file.string();
            RecordZonePositions(scene, {0, 0}, screenSize);
        } else {
            data.ScreenshotPath = file.string();
        }
        HideNightVision();
        VX::PlayerCursor::SetVisible(false, GameObject());
        co_await NextFrame();
        if (!scene->Zoom()) {
            co_await Engine::EndOfFrame();
            Screen::SaveCapture(file);
        } else {
            co_await CaptureCloseUp(scene, file.string());
        }
        VX::PlayerCursor::SetVisible(true, GameObject());
    }
}

Routine WalktroughGenerator::CaptureCloseUp(LogicScene* closeUp, std::string file) {
    // Loaded as a level of its own, a close-up gives way to its room at once: it opens as the player sees it, as a
    // window over the room pictured before it.
    if (const Ref<GameManager> game = Game())
        game->StartLevel(closeUp->Name, /*bFader=*/false, /*bWindowZoom=*/true, /*bZoom=*/true,
                         /*bUnloadAllPanels=*/false, /*bStartSingleLevel=*/false, /*bAfterCutscene=*/false);
    co_await NextFrame();
    const std::vector<Ref<VX::qvZoomBase>> zooms = FindComponents<VX::qvZoomBase>();
    const Ref<VX::qvZoomBase> zoom = zooms.empty() ? nullptr : zooms.front();
    if (!zoom || !zoom->ZoomRect || !zoom->ZoomCamera) throw std::runtime_error("no zoom window in " + closeUp->Name);
    co_await Seconds(kSettleSeconds);
    // The window is pictured once it has flown open; gameplay is locked while it flies.
    const double openBy = Engine::Time::UnscaledNow() + kOpenSeconds;
    // Ends when gameplay is unlocked, when the game manager is gone or when the time is up; in the
    // last case the window is pictured as it stands. Unscaled time keeps the limit the same at any
    // time scale.
    co_await Until([openBy] {
        const Ref<GameManager> game = Game();
        return !game || !game->IsGameplayLocked() || Engine::Time::UnscaledNow() > openBy;
    });
    // Tested again because the window may have been closed during the waits.
    if (!zoom || !zoom->ZoomRect || !zoom->ZoomCamera)
        throw std::runtime_error("the zoom window of " + closeUp->Name + " went");

    const Bounds frame = zoom->ZoomRect->WorldBounds();
    const Ref<Camera> zoomCamera = zoom->ZoomCamera;
    const Ref<SceneObject> object = SceneObject::Create("TempCamera");
    const Ref<Camera> camera = object->AddComponent<Camera>();
    camera->SetViewport({0, 0, 1, 1});
    // Half the window's height, so a window 800 by 600 gets the size 300 and a picture of 800 by
    // 600 pixels, one for each world unit.
    camera->SetSize(frame.Size().y / 2);
    object->SetPosition({frame.Center().x, frame.Center().y, frame.Center().z + zoomCamera->Owner().Position().z});
    camera->SetCullingMask(zoomCamera->CullingMask());
    camera->SetDepth(zoomCamera->Depth() + 1);

    // The positions are relative to the window's lower corner. With the centre (640, 360) and the
    // size 800 by 600 the corner is (240, 60), and a zone at (440, 210) is stored as (0.25, 0.25).
    // It has to happen while the window is open, as its zones are looked up among the loaded ones.
    RecordZonePositions(closeUp, Vec2(frame.Center() - frame.Size() / 2.0f), Vec2(frame.Size()));
    VX::Gfx::TakeScreenshotFromCamera(camera, int(std::lrint(frame.Size().x)), int(std::lrint(frame.Size().y)), file,
                                      VX::Gfx::Format::PNG);
    // The composition reads the picture next.
    VX::Gfx::JoinWriters();
    Destroy(object);
    if (const Ref<GameManager> game = Game()) game->CloseZoom(closeUp->Name, /*instant=*/true);
}

void WalktroughGenerator::RecordZonePositions(LogicScene* location, Vec2 min, Vec2 size) {
    // Looked up afresh for each location, because the loaded zones change with the level or
    // window.
    const std::map<Ref<advAction>, Ref<advActionMB>> zones = ZonesByAction();
    WalktroughSceneData& data = GuideDataOf(*location);
    if (const std::vector<StepPtr>* steps = scenes.Find(location->Name)) {
        for (const StepPtr& step : *steps) {
            const Ref<advActionMB> zone = ZoneOf(zones, step->Action);
            // A step whose zone is not found still gets an entry, worked out from the origin.
            const Vec3 point = zone ? VX::ClickableObject::GetHintPosition(&zone->Owner()) : Vec3(0);
            data.ActionsPos[step->Action] = GetNormalizedZonePosition(point, min, size);
        }
    }
    if (location->Zoom()) return;
    for (const advGamePlayTest::SceneMove& move : location->Neighbours) {
        // Only ways to locations on this page are recorded.
        if (!move.Action || !Contains(walktrough.scenesList, move.MoveToScene)) continue;
        const Ref<advActionMB> zone = ZoneOf(zones, move.Action);
        const Vec3 point = zone ? zone->Owner().Position() : Vec3(0);
        // Divided by the screen size alone, as only full-screen locations come this far and their
        // frame starts at (0, 0): the point (320, 540) gives (0.25, 0.75).
        const Vec2 position(point.x / screenSize.x, point.y / screenSize.y);
        // Stored on both sides: the target knows where it is entered from, and this location knows
        // the point by the target's name. If several ways lead to one target, the last one counts.
        GuideDataOf(*move.MoveToScene).MovePos = position;
        data.MovesPos[move.MoveToScene->Name] = position;
    }
}

// --- The blinking marker ---

void Indicator_temp::OnCreate() { StartRoutine(Blink()); }

Routine Indicator_temp::Blink() {
    for (;;) {
        co_await Seconds(time1);
        // Tested at each turn, since the indicator may be unset or may have gone during the wait;
        // the loop then simply goes on.
        if (indicator) indicator->Owner().SetActive(false);
        co_await Seconds(time2);
        if (indicator) indicator->Owner().SetActive(true);
    }
}

} // namespace Adv
