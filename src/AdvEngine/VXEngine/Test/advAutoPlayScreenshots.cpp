// The play-through's pictures: one per location or after every action, and the pictures of the zones that collect
// diary facts.
#include "AdvEngine/ActionListCore/Steps/advActionSteps.h"
#include "AdvEngine/ActionListCore/advInteraction.h"
#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Actions/advSpriteState.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/AdventureEngine/Map/advLocation.h"
#include "AdvEngine/AdventureEngine/Map/advMap.h"
#include "AdvEngine/AdventureEngine/Walktrough/WalktroughGenerator.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Debug/FactsDrawer.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Test/advAutoPlay.h"
#include "Engine/Content/Layers.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Services/Files/Folders.h"

#include <fmt/format.h>
#include <fstream>

namespace VX {
namespace {

constexpr const char* kBadLocationName = "Неверное имя для локации. Должно состоять из минимум 2х частей: ";
constexpr const char* kUnknownZone = "unknown";
constexpr const char* kZoneLinePrefix = "newzone:";
constexpr float kFactLineSeconds = 0.2f;
constexpr Rgba kFactLineColour{0, 1, 1, 1};

// Cuts at each underscore and keeps empty parts, so "a__b" gives "a", "" and "b". A name without
// an underscore comes back whole as the single part, so parts[0] exists for any input, while
// parts[1] needs a size check first.
std::vector<std::string> SplitName(const std::string& name) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end = name.find('_'); end != std::string::npos; end = name.find('_', start)) {
        parts.push_back(name.substr(start, end - start));
        start = end + 1;
    }
    parts.push_back(name.substr(start));
    return parts;
}

/// Finds the name in the list, appending it when new; its position.
size_t IndexIn(std::vector<std::string>& names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    if (found != names.end()) return found - names.begin();
    names.push_back(name);
    return names.size() - 1;
}

/// "A" for the location itself, then a letter per zoom; past the table's last letter the alphabet goes on, and
/// past "Z" in two letters.
std::string ZoomLetter(size_t index) {
    if (index < advAutoPlay::letters.size()) return advAutoPlay::letters[index];
    std::string letter;
    // Counts in base 26 without a zero digit, which is why one is taken off before each remainder
    // and division. Index 25 starts with rest 26 and gives "Z"; index 26 starts with 27, gives
    // "A", goes on with rest 1 and ends as "AA".
    for (size_t rest = index + 1; rest > 0; rest = (rest - 1) / 26)
        letter.insert(letter.begin(), char('A' + (rest - 1) % 26));
    return letter;
}

Ref<SceneObject> GameObject() {
    const Ref<GameManager> game = GameManager::Instance();
    return game ? Ref<SceneObject>(&game->Owner()) : nullptr;
}

void SetMenuVisible(bool visible) {
    if (const Ref<Adv::advGameplayMenuManager> menu = Adv::advGameplayMenuManager::Instance())
        menu->SetMenuVisible(visible);
}

bool ShowsTutorialPanel(const Ref<Adv::advAction>& action) {
    // Disabled zones are searched too, so an action whose zone is switched off can still be
    // matched to its steps.
    const Ref<Adv::advActionMB> zone = Adv::advActionsManager::GetActionMB(action, /*bIncludeDisabled=*/true);
    if (!zone) return false;
    for (const Ref<Adv::advInteraction>& list : zone->Owner().GetComponents<Adv::advInteraction>())
        for (const Ref<Adv::Action>& step : list->Steps())
            if (step.As<Adv::advActionShowTutorialPanel>()) return true;
    return false;
}

bool InLevel(const Component& component, const std::string& levelName) {
    const Ref<RootObject> root = ScenesLoader::GetSceneRoot(&component.Owner());
    return root && root->Name() == levelName;
}

bool CreateFolderOf(const std::filesystem::path& file) {
    std::error_code error;
    // The error code decides the result, because create_directories also returns false when the
    // folder already exists.
    std::filesystem::create_directories(file.parent_path(), error);
    return !error;
}

/// A cyan line of a fact's outline, gone shortly after the picture.
void DrawFactLine(Vec3 from, Vec3 to) {
    const Ref<SceneObject> object = SceneObject::Create("FactScreenshotLine");
    // A negative index means the layer is not defined; the line then stays on the layer it was
    // created with.
    if (const int layer = Layers::Index("FX top"); layer >= 0) object->SetLayer(layer);
    const Ref<LineRenderer> line = object->AddComponent<LineRenderer>();
    line->WorldSpace = true;
    line->Points = {from, to};
    line->Width = FactsDrawer::LineWidth;
    line->SetColor(kFactLineColour);
    // The delay has to outlast the wait between drawing and capture, which in
    // CreateFactsScreenshots is one frame and the end of the next.
    Destroy(object, kFactLineSeconds);
}

// Draws a square around the centre with sides of twice HalfSize, in the plane of the centre's own
// z.
void OutlineFact(Vec3 centre) {
    constexpr float half = FactsDrawer::HalfSize;
    const Vec3 topLeft = centre + Vec3(-half, half, 0);
    const Vec3 topRight = centre + Vec3(half, half, 0);
    const Vec3 bottomRight = centre + Vec3(half, -half, 0);
    const Vec3 bottomLeft = centre + Vec3(-half, -half, 0);
    DrawFactLine(topLeft, topRight);
    DrawFactLine(topRight, bottomRight);
    DrawFactLine(bottomRight, bottomLeft);
    DrawFactLine(bottomLeft, topLeft);
}

} // namespace

// With one picture per location, only a level not yet marked in FirstScreenShotTaken is due.
// Otherwise an executed action also makes a picture due, unless its zone shows a tutorial panel,
// and so does a noted action whose state has changed since the last picture.
bool advAutoPlay::IsScreenshotDue() const {
    if (!bTakeScreenshots) return false;
    const std::string level = LevelName();
    if (level.empty()) return false;
    const bool afterEveryAction = !bTakeOneScreenshotForLocation;
    if (afterEveryAction && executedAction && !ShowsTutorialPanel(executedAction)) return true;
    if (!FirstScreenShotTaken.contains(level)) return true;
    if (!afterEveryAction) return false;
    const auto noted = LevelDependExternalActions.find(level);
    if (noted == LevelDependExternalActions.end()) return false;
    return std::ranges::any_of(noted->second.actions, [](const ActionState& state) {
        return state.action && state.action->GetExecuted() != state.isExecuted;
    });
}

// The first call for a level builds its list of actions with their executed flags; later calls
// only refresh the flags. IsScreenshotDue compares against these flags, so skipping the refresh
// after a picture would keep the same change due again and again.
void advAutoPlay::NoteLevelActions(const std::string& levelName) {
    if (const auto noted = LevelDependExternalActions.find(levelName); noted != LevelDependExternalActions.end()) {
        for (ActionState& state : noted->second.actions)
            if (state.action) state.isExecuted = state.action->GetExecuted();
        return;
    }
    ListOfActions& list = LevelDependExternalActions[levelName];
    // Walks a copy of the static list, so a zone that registers or leaves meanwhile cannot
    // invalidate the loop.
    for (const Ref<Adv::advActionMB>& zone : std::vector(Adv::advActionMB::mActionsMBList())) {
        if (!zone || !zone->ManualExecute || !InLevel(*zone, levelName) || !zone->Action()) continue;
        list.actions.push_back({zone->Action(), zone->Action()->GetExecuted()});
    }
    // Sprites add the actions their state depends on, since executing one can change the look of
    // the level. An action may be listed twice; that does no harm, as the check only asks whether
    // some state differs.
    for (const Ref<Adv::advSpriteState>& sprite : FindComponents<Adv::advSpriteState>()) {
        if (!InLevel(*sprite, levelName)) continue;
        for (const Adv::advAction::advActionDependency& dependency : sprite->ActionDependencies())
            if (dependency.Action) list.actions.push_back({dependency.Action, dependency.Action->GetExecuted()});
    }
}

Routine advAutoPlay::TakeLocationScreenshot() {
    Ref<RootObject> level = currentLevel;
    const Ref<GameManager> game = GameManager::Instance();
    if (!level && game) level = game->GetCurrentLevel();
    if (!level) co_return;
    const std::vector<std::string> parts = SplitName(level->Name());
    if (parts.size() < 2) {
        Log::Error(kBadLocationName + level->Name());
        co_return;
    }

    // Set only after the early exits, so a refused picture leaves neither this flag raised nor the
    // cursor hidden.
    bTakeScreenshotNow = true;
    const std::string levelName = LevelName();
    // The level is marked and its actions noted before the first wait, so a check made while this
    // routine is suspended no longer finds the level due for its first picture.
    FirstScreenShotTaken[levelName] = true;
    if (!levelName.empty()) NoteLevelActions(levelName);
    PlayerCursor::SetVisible(false, GameObject());
    co_await NextFrame();

    SetMenuVisible(false);
    // Counted by the first two name parts: "Act1_Hall_Night" and "Act1_Hall_Day" share the counter
    // "Act1_Hall".
    ++LocationsScreensotCounter[parts[0] + "_" + parts[1]];
    // Raised before the file name is built, because ScreenshotFileName prints the counter.
    ++ScreenshotCounter;
    const std::string zoom = currentZoom ? currentZoom->Name() : std::string();
    const std::filesystem::path file =
        Folders::Developer() / "ScreenShots" / (ScreenshotFileName(level->Name(), zoom) + ".png");
    CreateFolderOf(file);
    // The capture waits for the end of the frame so that it gets a finished picture, drawn after
    // the menu was hidden. The menu comes back only a frame later.
    co_await EndOfFrame();
    Screen::SaveCapture(file);
    co_await NextFrame();

    PlayerCursor::SetVisible(true, GameObject());
    SetMenuVisible(true);
    bTakeScreenshotNow = false;
    co_await NextFrame();
}

// Builds the path below "ScreenShots" without its extension, and registers new names on the way,
// so numbers follow the order of first use. For "Act1_Hall" at main index 0, location index 2,
// letter "A" and counter 7, one picture per location gives "Act1/000002A-Hall-0007", and a picture
// per action gives "Act1/0007-002A-Hall".
std::string advAutoPlay::ScreenshotFileName(const std::string& location, const std::string& zoom) {
    const std::vector<std::string> parts = SplitName(location);
    const std::string shortName = parts.size() > 1 ? parts[1] : location;
    const size_t locationIndex = IndexIn(locationsForScreenshots, location);
    // The zoom lists run parallel to the locations, and IndexIn may just have appended one, so
    // they must grow before locationIndex is used on them.
    if (zoomsForScreenshots.size() < locationsForScreenshots.size())
        zoomsForScreenshots.resize(locationsForScreenshots.size());
    const Adv::advMap::LocationPtr main = Adv::advMap::CurrentMainLocation();
    const size_t mainIndex = IndexIn(mainLocationsForScreenshots, main ? main->Name : std::string());
    // Zero is kept for the location itself, so the first zoom of a location gets index 1. Zooms
    // are numbered separately for each location.
    const size_t zoomIndex = zoom.empty() ? 0 : IndexIn(zoomsForScreenshots[locationIndex], zoom) + 1;
    const std::string letter = ZoomLetter(zoomIndex);

    std::string name;
    if (bTakeOneScreenshotForLocation) {
        name = fmt::format("{:03}{:03}{}-{}-{:04}", mainIndex, locationIndex, letter, shortName, ScreenshotCounter);
        // The slash turns the zone into a folder between the first name part and the picture.
        if (bSortScreenshotsByZones) name = ZoneOfLocation(location) + "/" + name;
    } else {
        name = fmt::format("{:04}-{:03}{}-{}", ScreenshotCounter, locationIndex, letter, shortName);
    }
    return parts[0] + "/" + name;
}

// Reads one location per line, grouped under headings: after "newzone:Docks" the lines belong to
// "Docks", and lines before the first heading to "unknown". The map is emptied first, so without
// the file ZoneOfLocation answers "unknown" for every location.
void advAutoPlay::LoadLocationsByZone() {
    LocationsByZone.clear();
    std::ifstream file(Folders::Working() / "ScreenShots" / "LocationsByZone.txt");
    if (!file) {
        Log::Error("ScreenShots\\LocationsByZone.txt is not exist! You need to create and fill file first!");
        return;
    }
    std::string zone = kUnknownZone;
    const size_t prefixLength = std::string_view(kZoneLinePrefix).size();
    for (std::string line; std::getline(file, line);) {
        // A carriage return left from Windows line ends would become part of the name and defeat
        // the exact comparison in ZoneOfLocation.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // A heading needs at least one character after the prefix; a bare "newzone:" falls through
        // and is stored like a location.
        if (line.size() > prefixLength && line.starts_with(kZoneLinePrefix)) {
            zone = line.substr(prefixLength);
            continue;
        }
        LocationsByZone[zone].push_back(line);
    }
}

std::string advAutoPlay::ZoneOfLocation(const std::string& location) const {
    for (const auto& [zone, locations] : LocationsByZone)
        if (std::ranges::find(locations, location) != locations.end()) return zone;
    return kUnknownZone;
}

// Takes one picture per call, with an outline around each zone whose fact is still to be
// collected. With no such zone it ends before touching the cursor or the counter.
Routine advAutoPlay::CreateFactsScreenshots() {
    std::vector<Ref<Adv::advActionMB>> facts;
    for (const Ref<Adv::advActionMB>& zone : std::vector(Adv::advActionMB::mActionsMBList())) {
        const Ref<Adv::advAction> action = zone ? zone->Action() : nullptr;
        if (!action || action->GetExecuted() || action->IsFact) continue;
        if (FactsDrawer::CollectsFact(*zone, *action)) facts.push_back(zone);
    }
    if (facts.empty()) co_return;
    const Ref<GameManager> game = GameManager::Instance();
    const Ref<RootObject> level = game ? game->GetCurrentLevel() : nullptr;
    if (!level) {
        Log::Info("CurrentLevel = null. return");
        co_return;
    }
    const std::string levelName = level->Name();
    if (SplitName(levelName).size() < 2) {
        Log::Error(kBadLocationName + levelName);
        co_return;
    }

    PlayerCursor::SetVisible(false, GameObject());
    Adv::WalktroughGenerator::HideNightVision();
    co_await NextFrame();

    const std::string name = fmt::format("{0}_{1}", fatcsScreenshotCounter++, levelName);
    Log::Info(fmt::format("Screenshot file name = {0}", name));
    const std::filesystem::path file = Folders::Developer() / "ScreenShotsFacts" / (name + ".png");
    CreateFolderOf(file);
    // The references are tested again because a zone can be destroyed during the frame waited
    // above. The outlines are drawn only now, as they live for a short time.
    for (const Ref<Adv::advActionMB>& zone : facts)
        if (zone) OutlineFact(zone->Owner().Position());
    co_await NextFrame();

    co_await EndOfFrame();
    Screen::SaveCapture(file);
    co_await NextFrame();
    PlayerCursor::SetVisible(true, GameObject());
}

} // namespace VX
