/*
 * Drives an error panel that is fed through a static queue: each error brings a code, a line and a
 * text, and adding one opens the panel's scene. The fixture writes a small scene of that panel
 * before it launches the game, since the labels are looked up by their path in it. Continue drops
 * the error on show and closes the scene after the last one, while Close empties the whole queue
 * at once.
 */
#include "support/GameTest.h"

#include "AdvEngine/Platforms/CSwitchWinError.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/UI/Text.h"

using namespace VX;

namespace {

class CSwitchWinErrorTest : public GameTest {
protected:
    void SetUp() override {
        WriteScene("SwitchError", R"({"RootObject": {"sceneType": "Interface"}, "children": {"Canvas": {"Canvas": {},
            "CSwitchWinError": {"textCaption": "Caption", "textErrorCode": "Code", "textErrorLine": "Line",
                                "textErrorText": "Message"},
            "children": {"Caption": {"Text": {}}, "Code": {"Text": {}}, "Line": {"Text": {}}, "Message": {"Text": {}}}}}})");
        Launch();
    }

    static std::string Shown(std::string_view label) {
        return Find<Engine::UI::Text>(fmt::format("SwitchError/Canvas/{}", label))->GetText();
    }
    bool Open() {
        return StepUntil([] { return ScenesLoader::IsSceneLoaded(CSwitchWinError::SceneName); }, 5);
    }
    bool Closed() {
        return StepUntil([] { return !ScenesLoader::IsSceneLoaded(CSwitchWinError::SceneName); }, 5);
    }
};

} // namespace

TEST_F(CSwitchWinErrorTest, ErrorsQueuedBeforeThePanelShowOneByOne) {
    CSwitchWinError::AddAndShowError("0x8001", 12, "The save cannot be read");
    CSwitchWinError::AddAndShowError("0x8002", 40, "The account is gone");
    ASSERT_TRUE(Open());
    Step();
    // The caption counts what is left in the queue, not a position in it: two queued errors give
    // "1 of - 2", and after Continue the second one reads "1 of - 1".
    EXPECT_EQ(Shown("Caption"), "Error(1 of - 2)");
    EXPECT_EQ(Shown("Code"), "Error code: 0x8001");
    EXPECT_EQ(Shown("Line"), "Error line: 12");
    EXPECT_EQ(Shown("Message"), "Error text: The save cannot be read");

    const Ref<CSwitchWinError> panel = CSwitchWinError::Find();
    panel->OnPressContinue();
    EXPECT_EQ(Shown("Caption"), "Error(1 of - 1)");
    EXPECT_EQ(Shown("Code"), "Error code: 0x8002");
    panel->OnPressContinue();
    EXPECT_TRUE(Closed());
}

TEST_F(CSwitchWinErrorTest, CloseDropsEveryQueuedError) {
    for (int line = 1; line <= 3; ++line) CSwitchWinError::AddAndShowError("E", line, "lost");
    ASSERT_TRUE(Open());
    CSwitchWinError::Find()->OnPressClose();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(CSwitchWinError::QueuedCount(), 0u);
}
