#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace Adv {
class advAction;
class advCutscene;
class advHOObserver;
class advInventoryItem;
class advInventoryItemVisual;
} // namespace Adv
namespace Minigames {
class MinigameObserver;
}

namespace VX {

class Collection;
class CollectionItem;
class RootObject;

/// Measures the game's content while the automatic play-through walks it: every place, puzzle, hidden-object scene,
/// action, item, collection item and cutscene, sorted into a record per act, and the moves between scenes, whose
/// summary goes to "Builds/Moves.txt" beside the data folder when the play-through completes.
class advGameStatistic : public Component {
public:
    struct CutsceneInfo {
        std::string name;
        /// Seconds of game time.
        float len = 0;
    };

    /// What one act holds. Names are lower-cased but for the keys of hidden-object scenes.
    struct GameInfo {
        int act = 0;
        std::vector<std::string> locations;
        std::vector<std::string> zooms;
        std::vector<std::string> puzzles;
        std::vector<std::string> ahos;
        std::vector<Ref<Adv::advAction>> actions;
        std::vector<Ref<Adv::advAction>> importantActions;
        std::vector<Ref<Adv::advAction>> ahoActions;
        std::vector<Ref<Adv::advAction>> importantAHOActions;
        std::vector<Ref<Adv::advAction>> mgActions;
        std::vector<Ref<Adv::advAction>> importantMGActions;
        std::vector<Ref<Adv::advInventoryItem>> items;
        std::vector<Ref<Adv::advInventoryItem>> ahoItems;
        std::vector<Ref<Adv::advInventoryItem>> mgItems;
        std::vector<std::string> ahosPP;
        std::vector<std::string> ahosZooms;
        std::vector<std::string> ahosPuzzles;
        std::vector<Ref<CollectionItem>> figurines;
        std::vector<Ref<CollectionItem>> achievements;
        std::vector<Ref<CollectionItem>> wallpapers;
        std::vector<CutsceneInfo> cutscenes;
    };

    /// Below the working folder, written by the level list tool.
    static constexpr const char* LocationsFile = "Builds/AllLocations.txt";
    static constexpr const char* MovesFile = "Moves";

    std::string FigurineCollectionName;
    std::string AchievementsCollectionName;
    std::string WallpapersCollectionName;
    /// Full-screen parts of adventure hidden-object scenes.
    std::vector<std::string> AHOFullscreenPartScenes;
    std::vector<GameInfo> actsGameInfo;
    double CutsceneStartTime = 0;
    std::vector<std::string> allLocations;
    int MovesMainLocation = 0;
    int MovesZoomFullscreen = 0;
    int MovesZoomWindow = 0;
    std::vector<std::string> MainLocations;
    std::vector<std::string> FullscreenZooms;
    std::vector<std::string> WindowZooms;
    bool isWin = false;
    bool bLogged = false;

    /// The name is among the places, hidden-object scenes or puzzles of some act.
    bool IsLocationProcessed(const std::string& name) const;
    /// Appends a line to "Builds/<fileName>.txt" beside the data folder.
    static void Log(const std::string& text, const std::string& fileName);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ReadLocations();
    GameInfo& CurrentActInfo();
    bool IsAHOPlace(const Ref<RootObject>& level) const;
    static bool IsMinigamePlace(const Ref<RootObject>& level);
    void CountMove(const Adv::advAction& action);
    void AddAction(GameInfo& info, Ref<Adv::advAction> action, bool minigamePlace, bool ahoPlace);
    void WriteSummary();

    void HandleActionExecute(Ref<Adv::advAction> action);
    void HandleItemCreated(Ref<Adv::advInventoryItemVisual> visual);
    void HandleMinigameWin(Ref<Minigames::MinigameObserver> observer);
    void HandleHOFinish(Ref<Adv::advHOObserver> observer);
    void HandleCutsceneStart(Ref<Adv::advCutscene> cutscene);
    void HandleCutsceneEnd(Ref<Adv::advCutscene> cutscene, bool skipped);
    void HandleItemCollected(Ref<Collection> collection, Ref<CollectionItem> item);
    void HandleAutoPlayCompleted();
};

} // namespace VX
