#include "AdvEngine/VXEngine/Interface/ModalWindow.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "support/GameTest.h"

#include <fmt/format.h>

using namespace VX;

namespace {

/// A panel with one button, and a spare one that comes later; modal or not.
std::string Panel(bool modal) {
    return fmt::format(R"({{"RootObject": {{"sceneType": "Interface"}}, {} "Canvas": {{}}, "children": {{
        "Ok": {{"Image": {{}}, "Button": {{}}, "ButtonBase": {{}}}},
        "Spare": {{"active": false, "Image": {{}}, "Button": {{}}, "ButtonBase": {{}}}}}}}})",
                       modal ? R"("ModalWindow": {},)" : "");
}

class ModalWindows : public GameTest {
protected:
    void SetUp() override {
        WriteScene("Menu", Panel(false));
        WriteScene("A", Panel(true));
        WriteScene("B", Panel(true));
        Launch();
        Open("Menu");
    }

    /// A new scene holds the interface lock for its first frames, when a window's own opening finds every button
    /// unusable; so, as the panels' controls do, the window is asked to open again once the lock is free.
    void Open(const std::string& name) {
        GameScenesManager::Instance()->LoadPanel(name);
        ASSERT_TRUE(StepUntil([&] { return ScenesLoader::IsSceneLoaded(name) && InteractionLocker::Enabled(); }, 5));
        Step();
        if (const Ref<ModalWindow> window = Find<ModalWindow>(name)) window->OnStart();
    }
    void Close(const std::string& name) {
        GameScenesManager::Instance()->UnloadByName(name, /*force=*/true);
        ASSERT_TRUE(StepUntil([&] { return !ScenesLoader::IsSceneLoaded(name); }, 5));
    }
    /// The panel's Ok button, or the button at that path.
    static bool Usable(const std::string& path) {
        return Find<ButtonBase>(path.find('/') == std::string::npos ? path + "/Ok" : path)->IsButtonEnabled();
    }
};

TEST_F(ModalWindows, OneWindowSwitchesOffEveryOtherButtonUntilItCloses) {
    EXPECT_FALSE(ModalWindow::ModalWindowExists());
    EXPECT_TRUE(Usable("Menu"));
    Open("A");
    EXPECT_TRUE(ModalWindow::ModalWindowExists());
    EXPECT_FALSE(Usable("Menu"));
    EXPECT_TRUE(Usable("A"));

    // A button that starts later outside every window is switched off at once.
    Find("Menu/Spare")->SetActive(true);
    Step(2);
    EXPECT_FALSE(Usable("Menu/Spare"));

    Close("A");
    EXPECT_FALSE(ModalWindow::ModalWindowExists());
    EXPECT_TRUE(Usable("Menu"));
    EXPECT_TRUE(Usable("Menu/Spare"));
}

TEST_F(ModalWindows, AButtonOffBeforeTheWindowStaysOffAfterIt) {
    Find<ButtonBase>("Menu/Ok")->SetButtonEnabled(false);
    Open("A");
    Close("A");
    EXPECT_FALSE(Usable("Menu"));
}

TEST_F(ModalWindows, StackedWindowsLockTheOneBelowAndGiveItBackOnClose) {
    Open("A");
    Open("B");
    EXPECT_FALSE(Usable("A"));
    EXPECT_TRUE(Usable("B"));
    EXPECT_TRUE(ModalWindow::Windows().front()->IsLocked());
    Close("B");
    EXPECT_TRUE(Usable("A"));
    EXPECT_FALSE(Usable("Menu"));
    Close("A");
    EXPECT_TRUE(Usable("Menu"));
}

TEST_F(ModalWindows, ClosingTheLowerWindowFirstRestoresNothingUntilTheLastCloses) {
    Open("A");
    Open("B");
    Close("A");
    EXPECT_FALSE(Usable("Menu"));
    EXPECT_TRUE(Usable("B"));
    Close("B");
    EXPECT_TRUE(Usable("Menu"));
}

TEST_F(ModalWindows, MovingALowerWindowOnTopSwapsWhichIsLocked) {
    Open("A");
    Open("B");
    const Ref<ModalWindow> a = Find<ModalWindow>("A");
    const Ref<ModalWindow> b = Find<ModalWindow>("B");
    b->MoveOnTop();
    EXPECT_TRUE(a->IsLocked());
    a->MoveOnTop();
    EXPECT_TRUE(Usable("A"));
    EXPECT_FALSE(Usable("B"));
    EXPECT_EQ(ModalWindow::Windows().back(), a);
}

TEST_F(ModalWindows, AWindowOpenedUnderTheLockSwitchesNothingOffUntilAskedAgain) {
    // Under the interface lock every button reports itself unusable, so the window leaves them alone.
    GameScenesManager::Instance()->LoadPanel("A");
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("A") && InteractionLocker::Enabled(); }, 5));
    EXPECT_TRUE(ModalWindow::ModalWindowExists());
    EXPECT_TRUE(Usable("Menu"));
    Find<ModalWindow>("A")->OnStart();
    EXPECT_FALSE(Usable("Menu"));
}

} // namespace
