/*
 * Queues notifications and steps the game frame by frame to watch their panel scenes come, stand
 * and go. Each test calls NotificationManager, waits until ScenesLoader reports the panel's scene
 * loaded or gone, and compares the words in the scene and the manager's queue and current entry
 * with what was queued. The fixture writes the "Note" panel and a plain start scene; the
 * achievement tests add a "Medal" panel of their own.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Achievements/Achievement.h"
#include "AdvEngine/VXEngine/Achievements/AchievementNotification.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/SystemNotification/NotificationManager.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/UI/Text.h"

using namespace VX;

namespace {

class Notifications : public GameTest {
protected:
    void SetUp() override {
        // TextControl points at the child "Words" and its vxText component, which is why the tests
        // read their text from "Note/Canvas/Panel/Words". The stand time of 6 seconds is what the
        // self-closing test measures against.
        WriteScene("Note", R"({"RootObject": {"sceneType": "Interface"}, "children": {"Canvas": {"Canvas": {},
            "children": {"Panel": {"SystemNotification": {"TextControl": "Words:vxText", "StandTime": 6},
                                   "children": {"Words": {"Text": {}, "vxText": {}}}}}}}})");
        WriteScene("Start", R"({"RootObject": {"sceneType": "Interface"}})");
        Launch("Start");
        // Taps reach the queue through the touch bridge, which the start-up scene makes in the game.
        TouchManager::Instance();
    }
    // Press and release each get a step of their own, so the game sees the button down in one
    // frame and up in a later one.
    void Tap() {
        InputInjection::MouseButton({640, 360}, 0, true);
        Step();
        InputInjection::MouseButton({640, 360}, 0, false);
        Step();
    }
    static bool NoteShown() { return ScenesLoader::IsSceneLoaded("Note"); }
};

TEST_F(Notifications, ShowOneAtATimeAndCloseOnATapOnceTheyHaveStood) {
    const Ref<NotificationManager> manager = NotificationManager::Instance();
    manager->ShowNotification("Note", "The doll is in the diary.", /*automaticClose=*/false);
    manager->ShowNotification("Note", "The second one waits.", /*automaticClose=*/false);
    // Showing only queues: nothing is current until the game has been stepped.
    EXPECT_FALSE(manager->Current());
    ASSERT_TRUE(StepUntil(NoteShown, 5));
    EXPECT_EQ(Find<UI::Text>("Note/Canvas/Panel/Words")->GetText(), "The doll is in the diary.");
    // The shown notification has left the queue, so of the two only the waiting one is counted.
    EXPECT_EQ(manager->Queue().size(), 1u);

    // A tap in the first three seconds is ignored.
    Tap();
    Step(3);
    EXPECT_TRUE(NoteShown());
    // Takes the panel past the three seconds in which taps are ignored, so that the next tap
    // counts.
    StepSeconds(3);
    // Both notifications use the scene "Note", so its name cannot tell them apart. This reference
    // follows the first scene's own object and turns empty when that object is destroyed.
    const Ref<SceneObject> first = Find("Note");
    Tap();
    // The first fades out while the second comes in.
    ASSERT_TRUE(StepUntil([&] { return !first; }, 5));
    ASSERT_TRUE(StepUntil(NoteShown, 5));
    EXPECT_EQ(Find<UI::Text>("Note/Canvas/Panel/Words")->GetText(), "The second one waits.");
    EXPECT_TRUE(manager->Queue().empty());
    EXPECT_EQ(manager->Current()->text, "The second one waits.");
}

TEST_F(Notifications, APanelThatMayCloseItselfGoesAfterItsStandTime) {
    NotificationManager::Instance()->ShowNotification("Note", "Gone soon.", /*automaticClose=*/true);
    ASSERT_TRUE(StepUntil(NoteShown, 5));
    StepSeconds(5);
    // Five of the six seconds have passed, so the panel must still stand. The three seconds
    // allowed next cover the last one and the fade.
    EXPECT_TRUE(NoteShown());
    // Waits for the scene's object to go and for the loader to finish with the unload, as either
    // alone could come first.
    EXPECT_TRUE(StepUntil([] { return !Find("Note") && !ScenesLoader::Instance()->IsSceneToUnload("Note"); }, 3));
    EXPECT_FALSE(NotificationManager::Instance()->Current());
}

TEST_F(Notifications, TheDownloadNoteShowsItsTranslatedWords) {
    NotificationManager::Instance()->ShowLocalizedNotification("PopUpDownload", "Panels/ID_PopUp_AllContet",
                                                               /*automaticClose=*/false);
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("PopUpDownload"); }, 5));
    Step();
    EXPECT_EQ(Find<UI::Text>("PopUpDownload/Canvas/Slip/Words")->GetText(),
              "Every chapter is here now, to the last page of the register.");
    // Four seconds without a tap; with automaticClose off, the panel must not leave by itself.
    StepSeconds(4);
    EXPECT_TRUE(ScenesLoader::IsSceneLoaded("PopUpDownload")) << "it waits for a tap";
}

TEST_F(Notifications, AnAchievementPanelClosesItselfAndLetsTheNextOneIn) {
    WriteScene("Medal",
               R"({"RootObject": {"sceneType": "Interface"}, "AchievementNotification": {"StandTimeAndroid": 2}})");
    WriteResource("Achievements/Lamp.json", R"({"$type": "VX.Achievement"})");
    const Ref<Achievement> lamp = Resources::Load<Achievement>("Achievements/Lamp");
    const Ref<NotificationManager> manager = NotificationManager::Instance();
    manager->ShowNotification("Medal", lamp, /*automaticClose=*/true);
    manager->ShowNotification("Note", "After the medal.", /*automaticClose=*/false);
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Medal"); }, 5));
    // The panel's achievement is held in a static, and must be the same object that was queued,
    // not just an equal one.
    EXPECT_EQ(AchievementNotification::SelectedAchievement(), lamp);
    EXPECT_LE(manager->LockedSeconds(), 0) << "an achievement sets no tap lock";
    EXPECT_FALSE(NoteShown());
    // No tap is sent: the medal's own stand time of 2 seconds has to end for the note to come
    // within five.
    ASSERT_TRUE(StepUntil(NoteShown, 5));
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("Medal"));
}

TEST_F(Notifications, AnAchievementGoesAtTheFirstTap) {
    WriteScene("Medal", R"({"RootObject": {"sceneType": "Interface"}, "AchievementNotification": {}})");
    WriteResource("Achievements/Lamp.json", R"({"$type": "VX.Achievement"})");
    NotificationManager::Instance()->ShowNotification("Medal", Resources::Load<Achievement>("Achievements/Lamp"),
                                                      /*automaticClose=*/false);
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Medal"); }, 5));
    // Tapped as soon as the scene is loaded, where a text note would still ignore it. As
    // automaticClose is off, only this tap can close the panel.
    Tap();
    EXPECT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("Medal"); }, 5));
    EXPECT_FALSE(NotificationManager::Instance()->Current());
}

} // namespace
