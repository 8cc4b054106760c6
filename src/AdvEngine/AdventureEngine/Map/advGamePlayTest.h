#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/VXEngine/Test/UseItemCountInfoTools.h"
#include "Engine/Core/OrderedMap.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Adv {

class advAction;
class advInventoryItem;

/// The game logic as a graph of scenes joined by move actions, with the search for the nearest runnable action; also
/// the play-through that advances saved progress along that graph without playing the scenes.
class advGamePlayTest : public std::enable_shared_from_this<advGamePlayTest> {
public:
    class LogicScene;

    /// One edge: the scene it leads to and its action (none for the way back out of a zoom window).
    struct SceneMove {
        LogicScene* MoveToScene = nullptr;
        Ref<advAction> Action;
    };

    /// The walkthrough guide's own data of a scene; the search never touches it.
    struct GuideData {
        virtual ~GuideData() = default;
    };

    /// One scene of the graph.
    class LogicScene {
    public:
        LogicScene(std::string name, std::vector<Ref<advAction>> actions);

        const std::string Name;
        /// The hint zone: an override, else the name up to its first "_".
        const std::string ZoneName;
        std::vector<SceneMove> Neighbours;
        const std::vector<Ref<advAction>> Actions;
        bool Zoom() const { return zoom_; }
        void SetZoom(bool zoom) { zoom_ = zoom; }
        int Vizited = 0;
        int VizitedDistance = 0;
        LogicScene* MoveFrom = nullptr;
        bool IsZoomFromCurrentScene = false;
        std::shared_ptr<GuideData> WData;

        /// The zone of the current search's start.
        static std::string& CurrentZone();
        static std::string ZoneOf(const std::string& sceneName);

        void InitializeNighbours(const OrderedMap<std::string, std::unique_ptr<LogicScene>>& scenes);
        /// The first action of this scene of that importance that can run with the items at hand, or none.
        Ref<advAction> GetActiveAction(bool bLowImportant, bool realItemsTest, const advGamePlayTest& gpTest) const;
        /// An active draggable object of that name lies under a top object named as this scene.
        bool IsItemInLocation(const std::string& itemName) const;
        /// Zooms opened from the start first, then the start's zone, each by distance, then by name.
        int CompareTo(const LogicScene& other) const;

    private:
        int SearchKey() const;
        bool zoom_ = false;
    };

    using OnActionExecutedHandler = Callback<Ref<advAction>, LogicScene*>;
    using OnWalktroughScreenCompleteHandler = Callback<LogicScene* /*previous*/, LogicScene* /*next*/>;
    using OnTestEndedHandler = Callback<LogicScene* /*last*/>;

    advGamePlayTest() = default;
    advGamePlayTest(const advGamePlayTest&) = delete;
    advGamePlayTest& operator=(const advGamePlayTest&) = delete;

    // The graph.
    bool RealItemsTest = false;
    OrderedMap<std::string, std::vector<Ref<advAction>>> actions;
    /// Scene name followed by action name; the first one wins.
    std::unordered_map<std::string, Ref<advAction>> actionsByName;
    std::vector<Ref<advInventoryItem>> allItems;
    OrderedMap<std::string, std::unique_ptr<LogicScene>> Scenes;
    /// Simulated inventory: parts held per item; -1 marks an item taken away.
    std::map<Ref<advInventoryItem>, int> inventoryItems;

    void Initialize();
    void InitializeScenes();
    LogicScene* FindScene(const std::string& name) const;
    /// Best-first search from `fromScene`; `visited` must be a stamp no earlier search on this graph used.
    bool FindNearestAction(LogicScene* fromScene, int visited, Ref<advAction>& action, LogicScene*& scene,
                           bool bLowImportant);
    /// After a search from `current` found `destination`: the runnable move that starts the path, or none.
    static Ref<advAction> FindMoveActionInCurrentScene(LogicScene* current, LogicScene* destination);

    // The play-through.
    OnActionExecutedHandler OnActionExecuted;
    OnWalktroughScreenCompleteHandler OnWalktroughScreenComplete;
    /// Called once the run has nothing more to do, before it waits for the walkthrough routine a last time.
    OnTestEndedHandler OnTestEnded;
    std::vector<std::string> stopOnActionName;
    std::vector<std::string> stopOnSceneName;
    std::string stopOnActionScene;
    bool stopOnAtion = false;
    bool bStopRewind = false;
    bool isWalktrough = false;
    /// When set, the run waits for it at its two waiting points.
    Routine WalktroughCoroutine;
    int recursionCounter = 0;

    LogicScene* CurrentScene() const { return currentScene; }
    /// The run has ended, and so has the walkthrough routine it waited for.
    bool IsFinished() const { return finished; }
    void SetCurrentScene(LogicScene* scene);

    static void StartTest(std::shared_ptr<advGamePlayTest> test);
    void RunTest();
    /// Makes a walkthrough-mode play-through and runs it; the guide generator attaches to its two callbacks.
    static std::shared_ptr<advGamePlayTest> GenerateWalktrough();
    void TerminateTest();
    /// Developer rewinds: replay the game logic from the start up to the action(s) or the scene. The first always
    /// starts from a fresh profile; the others only when no level was ever stored.
    static void Rewind(const std::string& sceneName, const std::string& actionName);
    static void Rewind(const std::string& sceneName, const std::vector<std::string>& actionNames);
    static void RewindToScene(const std::string& sceneName);
    /// Resets the current profile but keeps both difficulties, with every tutorial off.
    static void ResetProfile();
    static bool CheckAllActionsForErrors();
    static bool CheckActionForErrors(Ref<advAction> action);

    /// Item logging: after each logged action, the items held that a story action still needs (others leave the
    /// simulated inventory); at the end of a run that is not a walkthrough, when each item came and went, all written
    /// to "PerfTest/ItemsCountInfo.json" in the data folder.
    bool bLogItems = false;
    VX::UseItemCountInfoTools::MdlUseItemBaseInfo ItemsInfo;
    static constexpr const char* ItemsInfoFile = "PerfTest/ItemsCountInfo.json";

    /// Counts of the simulated parts gained during the run, per item.
    const std::map<Ref<advInventoryItem>, int>& GainedItems() const { return gainedItems; }

private:
    void PrepareStopLists();
    LogicScene* FindStartingScene(const std::string& lastLevel);
    LogicScene* ChooseStartingScene(LogicScene* start);
    Routine RunTestRoutine(LogicScene* start);
    bool CheckAutoActions(LogicScene* scene);
    void ExecuteAction(Ref<advAction> action, LogicScene* scene);
    void GiveItem(Ref<advInventoryItem> item);
    void TakeItem(Ref<advInventoryItem> item, const char* logText);
    void StartGameFromCurrentPoint(LogicScene* scene);
    void LogItems(const advAction& action, const LogicScene& scene);
    void WriteItemsInfo();

    LogicScene* currentScene = nullptr;
    LogicScene* lastFullScreenScene = nullptr;
    std::map<Ref<advInventoryItem>, int> gainedItems;
    int searchNumber = 0;
    int followUpDepth = 0;
    /// The running number of the last logged action, and when each item came and went by it.
    int loggedActions_ = 0;
    OrderedMap<Ref<advInventoryItem>, VX::UseItemCountInfoTools::MdlItemTimeInfo> itemTimes_;
    bool finished = false;
};

} // namespace Adv
