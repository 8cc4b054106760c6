#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/Input/InputInjection.h"

#include <fstream>

using namespace VX;

namespace {

class vxApplicationSaveTest : public GameTest {
protected:
    /// The application object and a loaded profile whose first save of the run is behind it, so that the game's own
    /// save request only marks a save as wanted.
    void Start() {
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": []})");
        WriteResource("Application.json", R"({"vxApplicationParams": {"SaveCompanyName": "Vale Works",
            "SaveProductName": "Mourn Vale", "IsGlobalPausePanel": true, "GlobalPauseSceneName": "PausePanel"}})");
        WriteScene("PausePanel", R"({"RootObject": {"sceneType": "Interface"}})");
        Launch();
        ASSERT_TRUE(vxApplication::Instance());
        bool ready = false;
        Profile::Init([&ready] { ready = true; });
        ASSERT_TRUE(StepUntil([&] { return ready; }));
        Change("first");
        Step();
    }

    /// Stores a text and asks for the game's save, as gameplay does.
    static void Change(const std::string& text) {
        Profile::SaveGlobalVar<std::string>("Marker", text, false);
        Profile::Save();
    }

    /// Whether some file of the data folder holds the text.
    bool OnDisk(const std::string& text) const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path())) {
            if (!entry.is_regular_file()) continue;
            std::ifstream stream(entry.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
            if (bytes.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::string ReadBack() {
        Launch();
        bool ready = false;
        Profile::Init([&ready] { ready = true; });
        StepUntil([&] { return ready; });
        return Profile::LoadGlobalVar<std::string>("Marker", false);
    }
};

// Paused since an earlier frame, the game opens no pause panel, but still saves.
TEST_F(vxApplicationSaveTest, AChangeJustBeforeFocusLossIsWrittenAtOnce) {
    Start();
    vxApplication::SetIsAppLoaded(true);
    vxApplication::SetPause(SceneObject::Create("Menu"), true);
    Step();
    Change("before focus loss");
    EXPECT_FALSE(OnDisk("before focus loss")) << "the game's own request waits for the session's timed save";
    InputInjection::Focus(false);
    Step(2);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(WaitUntil([&] { return OnDisk("before focus loss"); }, 5));
    EXPECT_FALSE(Find("PausePanel"));
}

TEST_F(vxApplicationSaveTest, AChangeJustBeforeQuitIsOnDiskAfterARelaunch) {
    Start();
    Change("before quit");
    Quit();
    EXPECT_TRUE(OnDisk("before quit"));
    EXPECT_EQ(ReadBack(), "before quit");
}

TEST_F(vxApplicationSaveTest, QuitSavesAlsoWhenTheProfilesClosedFirst) {
    Start();
    Change("after close");
    Profile::Close();
    Quit();
    EXPECT_EQ(ReadBack(), "after close");
}

} // namespace
