/*
 * Loads a room with an act title into a running game and steps it frame by frame, watching the
 * pause, the title card, the gameplay menu and the current act number. The first test follows a
 * title that has not played yet, from the pause to the menu. The second plays the title out,
 * relaunches and loads the same room, so it rests on what the first visit left behind outliving
 * the relaunch.
 */
#include "_AddressableAssets/Common/Scripts/qvActBegin.h"

#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "_AddressableAssets/Common/Scripts/Achievements/qvAchievementsChecker.h"

using namespace Engine;

namespace {

// The first room of an act with the act title; its title action is one of the room's.
constexpr std::string_view kRoom = R"({"RootObject": {"sceneType": "GameLevel"}, "children": {
    "ActTitle": {"template": "Adventure/ActTitle",
                 "with": {"Action": "Actions#Yard_ActTitle", "Act": 2, "Title": "Acts/Sisters"}}}})";

class ActOpening : public GameManagerFixture {
protected:
    void SetUp() override {
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
            {"$type": "Adv.advAction", "$name": "Yard_ActTitle", "_name": "Yard_ActTitle", "_sceneName": "Yard",
             "_bImportant": false}]})");
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList",
            "Singletons": ["VX.GameManager", "QV1.qvAchievementsChecker"]})");
        Start();
    }

    static bool MenuShown() {
        const Ref<SceneObject> menu = Adv::advGameplayMenuManager::Instance()->GetGameplayMenuRoot();
        return menu && menu->IsActiveSelf();
    }
    static int CurrentAct() { return QV1::qvAchievementsChecker::Instance()->CurrentAct(); }
    static bool TitleShows() {
        // A card that cannot be found counts as not showing, so the helper can be asked at any
        // moment.
        const Ref<SceneObject> card = Find("Yard/ActTitle/Card");
        return card && card->IsActiveInHierarchy();
    }
};

} // namespace

TEST_F(ActOpening, TheTitlePlaysByItselfWhileTheGameWaitsThenTheMenuComes) {
    LoadScene(kRoom, "Yard");
    Step(3);
    EXPECT_TRUE(VX::vxApplication::IsPaused());
    EXPECT_TRUE(TitleShows());
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(CurrentAct(), 2);

    StepSeconds(3);
    EXPECT_TRUE(VX::vxApplication::IsPaused()) << "the title still plays";
    EXPECT_FALSE(MenuShown());

    ASSERT_TRUE(StepUntil([] { return !VX::vxApplication::IsPaused(); }, 5));
    Step(2);
    EXPECT_TRUE(MenuShown());
    EXPECT_FALSE(TitleShows());
    // Only the component is gone: the next line still finds the action component on the same
    // object.
    EXPECT_FALSE(Find<QV1::qvActBegin>("Yard/ActTitle")) << "its work is done";
    EXPECT_TRUE(Find<Adv::advActionMB>("Yard/ActTitle")->Action()->IsExecuted());
}

TEST_F(ActOpening, AnActWhoseTitleHasPlayedOpensAtOnceAndStillRaisesTheAct) {
    LoadScene(kRoom, "Yard");
    ASSERT_TRUE(StepUntil([] { return !Find<QV1::qvActBegin>("Yard/ActTitle"); }, 8));
    Start(/*relaunch=*/true);
    // The first visit already raised the act to 2. Setting it back to 1 means the 2 expected below
    // can only come from loading the room again.
    QV1::qvAchievementsChecker::Instance()->SetCurrentAct(1);
    LoadScene(kRoom, "Yard");
    Step(3);
    EXPECT_FALSE(VX::vxApplication::IsPaused());
    EXPECT_FALSE(TitleShows());
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(CurrentAct(), 2);
}
