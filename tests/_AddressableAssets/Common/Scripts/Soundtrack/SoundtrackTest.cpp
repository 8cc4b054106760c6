#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"

#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Services/Files/Files.h"
#include "Engine/Services/Files/Folders.h"
#include "Engine/Services/Platform/Process.h"
#include "Engine/UI/RectTransform.h"
#include "support/InputDriver.h"

#include "../../../../AdvEngine/VXEngine/Sound/SoundTest.h"

using namespace VX;
namespace fs = std::filesystem;

namespace {

/// The shipped soundtrack and wallpaper pages; the desktop's opener is a recorder of the folder it was given.
class SoundtrackTest : public GameManagerFixture {
protected:
    void SetUp() override {
        Start();
        Engine::Desktop::SetOpener({"/bin/sh", "-c",
                                    "printf '%s' \"$0\" > '" + opened.string() + ".part' && mv '" + opened.string() +
                                        ".part' '" + opened.string() + "'"});
    }

    void Open(const char* scene) {
        ASSERT_NO_FATAL_FAILURE(OpenPanel(scene));
        Step(3);
    }
    void Press(std::string_view path) {
        const Ref<Engine::SceneObject> object = Find(path);
        ASSERT_TRUE(object && object->IsActiveInHierarchy()) << path;
        const Ref<UI::RectTransform> rect = object->GetComponent<UI::RectTransform>();
        input.Click(rect->Owner().Position2D() + rect->LocalRect().Center());
        Step(2);
    }
    static std::string Row(std::string_view track) { return "Music/Canvas/Frame/Paper/Rows/" + std::string(track); }
    static bool Shown(std::string_view path) { return Find(path)->IsActiveInHierarchy(); }

    /// The folder the opener was handed, once it has run; empty when nothing was opened.
    // The opener is a process of its own: on a busy machine it may take many frames of the fixed clock to end.
    std::string OpenedFolder() {
        StepUntil([] { return Engine::Process::RunningCount() == 0; }, 120);
        return Engine::Files::Read(opened).value_or("");
    }
    static bool FailureShown() { return ScenesLoader::IsSceneLoaded("FileSavingFailed"); }

    const fs::path opened = data.Path() / "opened.txt";
    InputDriver input{[this] { Step(); }};
};

} // namespace

// One tune plays at a time: starting another row takes the stop plate away from the first.
TEST_F(SoundtrackTest, OnlyThePlayingRowOffersStop) {
    Open("Music");
    for (const char* track : {"Intro", "Gate", "Sisters", "Mothers", "Admissions"}) {
        EXPECT_TRUE(Shown(Row(track) + "/Play")) << track;
        EXPECT_FALSE(Shown(Row(track) + "/Stop")) << track;
    }
    Press(Row("Gate") + "/Play");
    EXPECT_TRUE(Shown(Row("Gate") + "/Stop"));
    Press(Row("Mothers") + "/Play");
    EXPECT_FALSE(Shown(Row("Gate") + "/Stop"));
    EXPECT_TRUE(Shown(Row("Gate") + "/Play"));
    EXPECT_TRUE(Shown(Row("Mothers") + "/Stop"));
    Press(Row("Mothers") + "/Stop");
    EXPECT_TRUE(Shown(Row("Mothers") + "/Play"));
    EXPECT_FALSE(Shown(Row("Mothers") + "/Stop"));
}

// Every tune is kept in the music folder as the file the game plays, and the folder is shown; a second keep copies
// nothing over the player's file but still shows the folder.
TEST_F(SoundtrackTest, KeepingATuneCopiesItIntoTheMusicFolderAndShowsIt) {
    Open("Music");
    const fs::path music = Engine::Folders::Music();
    for (const char* track : {"Intro", "Gate", "Sisters", "Mothers", "Admissions"}) {
        Press(Row(track) + "/Save");
        const fs::path kept = music / (std::string(track) + ".ogg");
        ASSERT_TRUE(StepUntil([&] { return Engine::Files::Exists(kept); }, 5)) << track;
        EXPECT_EQ(Engine::Files::Read(kept),
                  Engine::ContentFiles::Find("resources/music/" + std::string(track) + ".ogg")->Read());
        EXPECT_EQ(fs::path(OpenedFolder()), music) << track;
        fs::remove(opened);
    }
    ASSERT_TRUE(Engine::Files::WriteDurably(music / "Gate.ogg", "the player's own"));
    Press(Row("Gate") + "/Save");
    EXPECT_EQ(fs::path(OpenedFolder()), music);
    EXPECT_EQ(Engine::Files::Read(music / "Gate.ogg"), "the player's own");
    EXPECT_FALSE(FailureShown());
}

// A music folder that cannot be written (here a file stands in its place) tells the player and opens nothing.
TEST_F(SoundtrackTest, AFailedKeepSaysSoAndOpensNothing) {
    ASSERT_TRUE(Engine::Files::WriteDurably(Engine::Folders::Music(), "not a folder"));
    Open("Music");
    ExpectError("cannot be saved");
    Press(Row("Sisters") + "/Save");
    EXPECT_TRUE(StepUntil(&FailureShown, 5));
    EXPECT_EQ(OpenedFolder(), "");
}

// A thumbnail opens its room's picture full screen; keeping it copies that picture into the pictures folder.
TEST_F(SoundtrackTest, AWallpaperOpensFullScreenAndIsKeptInThePicturesFolder) {
    Open("BonusMaterials_Wallpapers");
    Press("BonusMaterials_Wallpapers/Canvas/Frame/Paper/Pictures/Mothers_Hall");
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("BM_Wallpapers_Mothers_Hall"); }, 5));
    Step(3);
    Press("BM_Wallpapers_Mothers_Hall/Canvas/Save");
    const fs::path kept = Engine::Folders::Pictures() / "Mothers_Hall.png";
    ASSERT_TRUE(StepUntil([&] { return Engine::Files::Exists(kept); }, 5));
    EXPECT_EQ(Engine::Files::Read(kept),
              Engine::ContentFiles::Find("resources/art/backgrounds/Mothers_Hall.png")->Read());
    EXPECT_EQ(fs::path(OpenedFolder()), Engine::Folders::Pictures());
    Press("BM_Wallpapers_Mothers_Hall/Canvas/Back");
    EXPECT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("BM_Wallpapers_Mothers_Hall"); }, 5));
}

// A view whose picture is missing, or a pictures folder that cannot be written: the player is told, nothing opens.
TEST_F(SoundtrackTest, AWallpaperThatCannotBeKeptSaysSo) {
    WriteScene("BM_Wallpapers_Nowhere", R"({"template": "Interface/FrontEnd/WallpaperView",
                                           "with": {"Picture": "art/backgrounds/Gate_Start"}})");
    Open("BM_Wallpapers_Nowhere");
    ExpectError("file null: resources/art/backgrounds/Nowhere");
    Press("BM_Wallpapers_Nowhere/Canvas/Save");
    EXPECT_TRUE(StepUntil(&FailureShown, 5));
    EXPECT_EQ(OpenedFolder(), "");
    ClosePanel("FileSavingFailed");
    ClosePanel("BM_Wallpapers_Nowhere");

    ASSERT_TRUE(Engine::Files::WriteDurably(Engine::Folders::Pictures(), "not a folder"));
    Open("BM_Wallpapers_Gate_Start");
    ExpectError("cannot be saved");
    Press("BM_Wallpapers_Gate_Start/Canvas/Save");
    EXPECT_TRUE(StepUntil(&FailureShown, 5));
    EXPECT_EQ(OpenedFolder(), "");
}

namespace {

/// The bonus menu with its playlist, and the shipped soundtrack page over it.
class SoundtrackMusicTest : public SoundTest {
protected:
    SoundtrackMusicTest() {
        WriteResource("Sound/Lists/Bonus.json", R"({"$type": "VX.MusicPlayList", "Songs": [{"Sound": "Sounds/Hum"}]})");
        WriteScene("Bonus", R"({"RootObject": {"sceneType": "Interface"},
            "MusicPlayer": {"PlayList": "Sound/Lists/Bonus"}, "BonusMaterials": {"musicPlayer": "."}})");
    }

    std::string Playing() const {
        const std::vector<SoundInfo>& musics = manager->Musics();
        if (musics.empty() || !musics.back().audio_source || !musics.back().audio_source->Clip()) return "(none)";
        return musics.back().audio_source->Clip()->Name();
    }
    void Load(const char* scene) {
        GameScenesManager::Instance()->LoadPanel(scene);
        ASSERT_TRUE(StepUntil([scene] { return ScenesLoader::IsSceneLoaded(scene); }, 5)) << scene;
        StepSeconds(0.5);
    }
    void Press(std::string_view path) {
        const Ref<UI::RectTransform> rect = Find<UI::RectTransform>(path);
        input.Click(rect->Owner().Position2D() + rect->LocalRect().Center());
        StepSeconds(0.5);
    }

    InputDriver input{[this] { Step(); }};
};

} // namespace

// The menu's playlist falls silent while the soundtrack page is open, so that a tune plays alone; closing the page
// with a tune playing stops it and gives the menu its playlist back.
TEST_F(SoundtrackMusicTest, TheSoundtrackPagePlaysItsTunesAloneAndHandsTheMusicBack) {
    Start();
    Load("Bonus");
    EXPECT_EQ(Playing(), "Sounds/Hum");
    Load("Music");
    EXPECT_EQ(Playing(), "(none)");
    Press("Music/Canvas/Frame/Paper/Rows/Sisters/Play");
    EXPECT_EQ(Playing(), "music/Sisters");
    Press("Music/Canvas/Frame/Paper/Rows/Gate/Play");
    EXPECT_EQ(Playing(), "music/Gate");
    EXPECT_EQ(manager->Musics().size(), 1u);
    GameScenesManager::Instance()->UnloadByName("Music", false);
    ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("Music"); }, 5));
    StepSeconds(0.5);
    EXPECT_EQ(Playing(), "Sounds/Hum");
    EXPECT_EQ(manager->Musics().size(), 1u);
}
