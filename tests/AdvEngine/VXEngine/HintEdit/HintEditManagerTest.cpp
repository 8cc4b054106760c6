#include "AdvEngine/VXEngine/HintEdit/HintEditManager.h"
#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/HintEdit/HintEditManagerGUI.h"
#include "AdvEngine/VXEngine/HintEdit/UIHintKeyCreateWindow.h"
#include "Engine/Core/Json.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/UI/TextField.h"
#include "support/InputDriver.h"

#include <filesystem>
#include <fstream>

using namespace VX;

namespace {

namespace fs = std::filesystem;

/// A hall with two overlapping hint zones (the big one listed first) and a door to the cellar, and the editor's
/// upload script in the data folder, which leaves a mark each time it runs.
class HintEditTest : public GameManagerFixture {
protected:
    HintEditTest() {
        WriteResource("References.json", R"({"$type": "Adv.References", "AdvActionsManager": "Actions",
                                             "AdvCursorsManager": "Input/Cursors"})");
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
            {"$type": "Adv.advAction", "$name": "Big", "_name": "Big", "_sceneName": "Hall"},
            {"$type": "Adv.advAction", "$name": "Small", "_name": "Small", "_sceneName": "Hall"},
            {"$type": "Adv.advAction", "$name": "Door", "_name": "Door", "_sceneName": "Hall",
             "_moveToSceneName": "Cellar"},
            {"$type": "Adv.advAction", "$name": "Back", "_name": "Back", "_sceneName": "Hall",
             "_moveToSceneName": "Cellar", "_moveDirection": "Back"}]})");
        WriteResource("Localization/English.json",
                      R"({"Hints/ID_Small_0": "A little box", "Hints/ID_Big": "A chest"})");
        WriteScene("Hall", R"({"RootObject": {"sceneType": "GameLevel"}, "children": {
            "Camera": {"position": [640, 360, -10], "Camera": {}},
            "Big": {"template": "Adventure/Zone", "position": [640, 360], "with": {"Action": "Actions#Big", "Size": [400, 400]},
                    "advInteraction": {"Action": ".", "actions": [
                      {"$type": "Adv.advActionShowTutorialPanel", "textID": "Hints/ID_Big", "count": 0}]}},
            "Small": {"template": "Adventure/Zone", "position": [640, 360], "scale": [0.5, 0.5, 1],
                      "with": {"Action": "Actions#Small", "Size": [200, 200]},
                      "advInteraction": {"Action": ".", "actions": [
                        {"$type": "Adv.advActionShowTutorialPanel", "textID": "Hints/ID_Small", "count": 2}]}},
            "Door": {"template": "Adventure/Zone", "position": [1100, 150], "with": {"Action": "Actions#Door"}},
            "Back": {"template": "Adventure/Zone", "position": [100, 100], "with": {"Action": "Actions#Back"}}}})");
        WriteScene("Cellar", R"({"RootObject": {"sceneType": "GameLevel"}, "children": {
            "Camera": {"position": [640, 360, -10], "Camera": {}}}})");
        // The editor takes a screenshot with each entry.
        options.picture = PictureMode::Offscreen;
        options.size = Vec2i{1280, 720};
    }

    /// The script marks each run in a file beside itself.
    void InstallScript() const {
        const fs::path script = data.Path() / HintEditManager::UploadScriptName;
        std::ofstream(script) << "#!/bin/sh\necho run >> \"$(dirname \"$0\")/uploads.txt\"\n";
        fs::permissions(script, fs::perms::owner_all);
    }

    void StartInHall() {
        Start();
        CheatsManager::Instance();
        editor = HintEditManager::Instance();
        game->StartLevel("Hall", /*bFader=*/false, false, false, /*bUnloadAllPanels=*/true, false, false);
        StepUntil([&] { return game->GetCurrentLevelName() == "Hall"; });
        Step(3);
    }

    void SwitchOn() {
        hands.PressKey(Key::F7);
        StepSeconds(1.2);
    }

    void PressWithAlt(Key key) {
        InputInjection::KeyPress(Key::LeftAlt, true);
        Step();
        hands.PressKey(key);
        InputInjection::KeyPress(Key::LeftAlt, false);
        Step();
    }

    /// An overlay button, laid out from the screen's top left.
    void ClickButton(float rightEdgeOffset) { hands.Click({1280 - rightEdgeOffset + 50, 720 - 20}); }

    Ref<UIHintKeyCreateWindow> Window() { return editor->Gui().Window(); }

    /// The window lies on an overlay canvas: a world unit for a pixel.
    void ClickWindow(std::string_view button) { hands.Click(Vec2(Window()->Owner().FindChild(button)->Position())); }

    Ref<UI::TextField> Field(std::string_view path) {
        return Window()->Owner().FindChild(path)->GetComponent<UI::TextField>();
    }

    std::vector<fs::path> HintFiles() const {
        std::vector<fs::path> files;
        const fs::path folder = data.Path() / HintEditManager::CreatedHintsFolder;
        if (!fs::exists(folder)) return files;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".hint") files.push_back(entry.path());
        }
        return files;
    }

    int Uploads() const {
        const std::string marks = data.Read("uploads.txt");
        return static_cast<int>(std::ranges::count(marks, '\n'));
    }

    Ref<HintEditManager> editor;
    InputDriver hands{[this] { Step(); }};
};

// Without the upload script the editor stays inert: F7, its keys and the place of its buttons do nothing.
TEST_F(HintEditTest, WithoutTheScriptNothingOfTheEditorShowsOrRuns) {
    StartInHall();
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->IsInit);
    hands.PressKey(Key::F7);
    ClickButton(105);
    PressWithAlt(Key::A);
    EXPECT_FALSE(editor->IsEnable);
    EXPECT_EQ(editor->HintEditState(), EHintEditState::NONE);
    EXPECT_FALSE(game->IsGameplayLocked());
    EXPECT_FALSE(fs::exists(data.Path() / HintEditManager::CreatedHintsFolder));
}

// F7 locks the game and finds the zones a second later: hint zones with their numbered text ids, and the moves that do
// not lead back; F7 again lets the game go.
TEST_F(HintEditTest, TheViewFindsTheHintZonesAndTheMovesAndHoldsTheGame) {
    InstallScript();
    StartInHall();
    ASSERT_TRUE(editor->IsInit);
    hands.PressKey(Key::F7);
    EXPECT_TRUE(editor->IsEnable);
    EXPECT_TRUE(game->IsGameplayLocked());
    EXPECT_TRUE(editor->ScenesHints().empty()) << "the search waits a second";
    StepSeconds(1.2);

    ASSERT_EQ(editor->ScenesHints().size(), 2u);
    EXPECT_EQ(editor->ScenesHints()[0].HintId, "Hints/ID_Big");
    EXPECT_EQ(editor->ScenesHints()[0].TextIds(), (std::array<std::string, 3>{"Hints/ID_Big", "", ""}));
    EXPECT_EQ(editor->ScenesHints()[1].TextIds(),
              (std::array<std::string, 3>{"Hints/ID_Small_0", "Hints/ID_Small_1", ""}));
    EXPECT_FLOAT_EQ(editor->ScenesHints()[1].Volume, 0.25f);
    ASSERT_EQ(editor->ScenesMove().size(), 1u) << "the way back is left out";
    const std::vector<Vec2> door = editor->ScenesMove()[0].Outline();
    EXPECT_EQ(door, (std::vector<Vec2>{{1040, 210}, {1160, 210}, {1160, 90}, {1040, 90}, {1040, 210}}));

    hands.PressKey(Key::F7);
    EXPECT_FALSE(editor->IsEnable);
    EXPECT_FALSE(game->IsGameplayLocked());
}

// The numbered text ids of a zone: one id below two, else up to three numbered ones, padded with an empty one.
TEST_F(HintEditTest, TextIdsFollowTheHintCount) {
    StartInHall();
    const Ref<Collider2D> zone = Find<Collider2D>("Hall/Door");
    struct Case {
        int count;
        std::array<std::string, 3> ids;
    };
    for (const Case& test : {Case{0, {"X", "", ""}}, Case{1, {"X", "", ""}}, Case{2, {"X_0", "X_1", ""}},
                             Case{3, {"X_0", "X_1", "X_2"}}, Case{5, {"X_0", "X_1", "X_2"}}}) {
        EXPECT_EQ(MdlHintInfo("X", test.count, zone).TextIds(), test.ids) << test.count;
    }
    EXPECT_EQ(FindRealKey("Hints/ID_A/B"), "ID_A/B");
    EXPECT_EQ(FindRealKey("ID_A"), "ID_A");
}

// A polygon's outline is its points placed by the zone and closed; its size multiplies every other segment.
TEST_F(HintEditTest, APolygonZoneIsOutlinedAndMeasuredByItsPoints) {
    StartInHall();
    const Ref<SceneObject> object = SceneObject::Create("Shape");
    object->SetPosition({100, 50, 0});
    object->SetLocalScale({2, 2, 1});
    const Ref<PolygonCollider2D> polygon = object->AddComponent<PolygonCollider2D>();
    polygon->SetPoints({{0, 0}, {10, 0}, {10, 5}, {0, 5}, {0, 2}});
    const MdlHintInfo shape("X", 0, polygon);
    EXPECT_EQ(shape.Outline(), (std::vector<Vec2>{{100, 50}, {120, 50}, {120, 60}, {100, 60}, {100, 54}, {100, 50}}));
    EXPECT_FLOAT_EQ(shape.Volume, 20.0f * 20.0f) << "segments 0-1 and 2-3";
}

// Left Alt with E, then a click where two zones overlap, opens the smaller one with its texts filled in. Saving writes
// the entry's file and a screenshot, keeps the entry for this run, and runs the script two seconds later.
TEST_F(HintEditTest, EditingAZoneSavesItsFileAndRunsTheScript) {
    InstallScript();
    StartInHall();
    SwitchOn();
    PressWithAlt(Key::E);
    EXPECT_EQ(editor->HintEditState(), EHintEditState::EDIT_HINT);
    hands.Click({640, 360});
    ASSERT_EQ(editor->HintEditState(), EHintEditState::WINDOWS);
    ASSERT_TRUE(Window());
    EXPECT_EQ(Field("Key0/Key")->GetText(), "ID_Small_0");
    EXPECT_EQ(Field("Key0/Eng")->GetText(), "A little box");
    EXPECT_EQ(Field("Key0/Rus")->GetText(), "");
    EXPECT_EQ(Field("Key1/Key")->GetText(), "ID_Small_1");
    EXPECT_EQ(Field("Key2/Key")->GetText(), "");
    EXPECT_EQ(editor->CurrentEdited()->HintEditActionType, EHintEditActionType::HINT);

    Field("Descr")->SetText("The box on the shelf");
    Field("Key0/Rus")->SetText("Коробочка");
    ClickWindow("Save");
    EXPECT_FALSE(Window());
    EXPECT_EQ(editor->HintEditState(), EHintEditState::NONE);
    ASSERT_EQ(editor->CurrentAdded().size(), 1u);
    const HintEditAction saved = editor->CurrentAdded()[0];

    const std::vector<fs::path> files = HintFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), "hints_" + saved.UniqId + ".hint");
    const Json entry = Json::Parse(data.Read(fs::relative(files[0], data.Path()))).AsArray().at(0);
    EXPECT_EQ(entry["SceneName"].AsString(), "Hall");
    EXPECT_EQ(entry["HintEditActionType"].AsInt(), 0);
    EXPECT_EQ(entry["UploadActionType"].AsInt(), 0);
    EXPECT_EQ(entry["HintDescr"].AsString(), "The box on the shelf");
    EXPECT_EQ(entry["ActionLocales"].AsArray().at(0)["Rus"].AsString(), "Коробочка");
    EXPECT_EQ(entry["ColliderRect"].AsArray().size(), 5u);
    EXPECT_EQ(entry.AsObject().size(), 9u) << "the editing state is not written";
    EXPECT_NE(saved.ScreenshotName, saved.UniqId);
    Step(2);
    EXPECT_TRUE(fs::exists(data.Path() / HintEditManager::CreatedHintsFolder / (saved.ScreenshotName + ".png")));

    EXPECT_EQ(Uploads(), 0);
    StepSeconds(2.1);
    EXPECT_TRUE(WaitUntil([&] { return Uploads() == 1; }, 10));
    EXPECT_FALSE(editor->CurrentEdited());
}

// The buttons do what the keys do; a click in add mode places a square zone under the pointer, named for the scene.
TEST_F(HintEditTest, AddingPlacesASquareZoneAndClosingDropsIt) {
    InstallScript();
    StartInHall();
    ClickButton(105);
    ASSERT_TRUE(editor->IsEnable);
    ClickButton(205);
    EXPECT_EQ(editor->HintEditState(), EHintEditState::ADD_HINT);
    hands.Click({300, 500});
    ASSERT_TRUE(Window());
    const HintEditAction& added = *editor->CurrentEdited();
    EXPECT_EQ(added.HintEditActionType, EHintEditActionType::ACTION_ZONE);
    EXPECT_EQ(added.ActionLocales[0].Key, "ID_Hall_");
    EXPECT_EQ(added.Position, Vec3(300, 500, 0));
    const std::vector<Vec2> square{{200, 600}, {400, 600}, {400, 400}, {200, 400}, {200, 600}};
    ASSERT_EQ(added.ColliderRect.size(), square.size());
    for (size_t i = 0; i < square.size(); ++i) EXPECT_LT(glm::distance(added.ColliderRect[i], square[i]), 0.01f) << i;

    ClickWindow("Close");
    EXPECT_FALSE(Window());
    EXPECT_EQ(editor->HintEditState(), EHintEditState::NONE);
    EXPECT_FALSE(editor->CurrentEdited());
    EXPECT_TRUE(HintFiles().empty());
}

// A click near an entry saved in this run opens it again; deleting it drops it from the run's list, and the removal is
// still written and uploaded.
TEST_F(HintEditTest, DeletingASavedEntryWritesItsRemoval) {
    InstallScript();
    StartInHall();
    SwitchOn();
    PressWithAlt(Key::A);
    hands.Click({300, 500});
    Window()->OnSave();
    ASSERT_EQ(editor->CurrentAdded().size(), 1u);
    const std::string id = editor->CurrentAdded()[0].UniqId;

    PressWithAlt(Key::E);
    hands.Click({360, 440});
    ASSERT_TRUE(Window());
    EXPECT_EQ(Window()->Hint().UniqId, id);
    Window()->OnDelete();
    EXPECT_TRUE(editor->CurrentAdded().empty());
    ASSERT_EQ(HintFiles().size(), 1u) << "the same entry's file, now a removal";
    const Json entry = Json::Parse(data.Read(fs::relative(HintFiles()[0], data.Path()))).AsArray().at(0);
    EXPECT_EQ(entry["UploadActionType"].AsInt(), 1);
    StepSeconds(2.1);
    EXPECT_TRUE(WaitUntil([&] { return Uploads() == 2; }, 10));
}

// A file name that would leave the editor's folder is refused and nothing is written; a script gone by the time of
// the upload is not run.
TEST_F(HintEditTest, NamesThatLeaveTheFolderAreRefused) {
    InstallScript();
    StartInHall();
    ExpectError("Hint entry not saved", 2);
    for (const char* id : {"../escape", "a/b"}) {
        HintEditAction hint;
        hint.UniqId = id;
        editor->SaveHint(hint);
    }
    EXPECT_FALSE(fs::exists(data.Path() / HintEditManager::CreatedHintsFolder));
    EXPECT_FALSE(fs::exists(data.Path() / "escape.hint"));
    EXPECT_TRUE(editor->CurrentAdded().empty());

    editor->SaveHint(HintEditAction());
    fs::remove(data.Path() / HintEditManager::UploadScriptName);
    StepSeconds(2.5);
    EXPECT_EQ(Uploads(), 0);
}

// A scene load puts the editor back to no mode, and the zones are looked for again.
TEST_F(HintEditTest, ASceneLoadResetsTheMode) {
    InstallScript();
    StartInHall();
    SwitchOn();
    PressWithAlt(Key::E);
    game->StartLevel("Cellar", /*bFader=*/false, false, false, /*bUnloadAllPanels=*/true, false, false);
    StepUntil([&] { return editor->HintEditState() == EHintEditState::NONE; });
    StepSeconds(1.5);
    EXPECT_TRUE(editor->ScenesMove().empty());
}

} // namespace
