#include "support/GameTest.h"

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/Platforms/UserReportSystem.h"
#include "AdvEngine/VXEngine/Cheats/MobileCheatActivator.h"
#include "AdvEngine/VXEngine/Input/ScreenGestures/ScreenGestureBase.h"
#include "AdvEngine/VXEngine/Input/ScreenGestures/ScreenGestureManager.h"
#include "AdvEngine/VXEngine/Input/ScreenGestures/Touch_SwipeTwoFingers.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Input/InputInjection.h"
#include "_AddressableAssets/Common/MainMenu.h"

using namespace VX;

namespace {

/// Steps a repeatable report path, a once-only cheat path and a two-finger swipe every frame, as their owners do.
class GestureHost : public Component {
public:
    UserReportScreenGesture report;
    MobileCheatActivator cheat;
    Touch_SwipeTwoFingers swipe{0.5f, 200};
    int reports = 0;
    int cheats = 0;
    std::vector<ESwipeSides> swipes;

private:
    void OnCreate() override {
        report.OnActivateEvent.Add(this, [this] { ++reports; });
        cheat.OnActivateEvent.Add(this, [this] { ++cheats; });
        swipe.OnSwipeHandler.Add(this, [this](ESwipeSides side) { swipes.push_back(side); });
    }
    void OnFrame() override {
        report.UpdateIt(Time::Delta());
        cheat.UpdateIt(Time::Delta());
        swipe.Update();
    }
};

} // namespace

ENGINE_TYPE(GestureHost, Engine::Component);

namespace {

class ScreenGestureBaseTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        host = SceneObject::Create("Host")->AddComponent<GestureHost>();
    }

    /// A point of a path, in percent from the top left, as a screen point from the bottom left.
    static Vec2 At(Vec2 percent) {
        const Vec2 screen(Screen::Size());
        return {screen.x * percent.x / 100, screen.y - screen.y * percent.y / 100};
    }

    /// One finger from box to box of a path, a frame at each and one between each two.
    void Trace(const std::vector<Vec2>& percents, int finger = 0, bool lift = true) {
        InputInjection::FingerDown(finger, At(percents.front()) + Vec2(2, 0));
        Step();
        Vec2 last = At(percents.front()) + Vec2(2, 0);
        for (const Vec2& percent : percents) {
            const Vec2 point = At(percent);
            InputInjection::FingerMove(finger, (last + point) / 2.0f);
            Step();
            InputInjection::FingerMove(finger, point);
            Step();
            last = point;
        }
        if (!lift) return;
        InputInjection::FingerUp(finger, last);
        Step();
    }

    Ref<GestureHost> host;
};

TEST_F(ScreenGestureBaseTest, APathDrawnInOrderFiresEachTimeAndAOnceOnlyPathOnce) {
    Trace(UserReportScreenGesture::PathPoints());
    EXPECT_EQ(host->reports, 1);
    Trace(UserReportScreenGesture::PathPoints());
    EXPECT_EQ(host->reports, 2);
    Trace(MobileCheatActivator::PathPoints());
    Trace(MobileCheatActivator::PathPoints());
    EXPECT_EQ(host->cheats, 1);
    EXPECT_TRUE(host->cheat.IsActivated());
}

TEST_F(ScreenGestureBaseTest, AWrongBoxOrALiftedFingerStartsThePathAgain) {
    const std::vector<Vec2>& path = UserReportScreenGesture::PathPoints();
    // The third box before the second, then on as if nothing had happened.
    Trace({path[0], path[2], path[1], path[2], path[3]});
    EXPECT_EQ(host->reports, 0);
    // Lifted half way, then the rest alone.
    Trace({path[0], path[1]});
    Trace({path[2], path[3]});
    EXPECT_EQ(host->reports, 0);
    // Staying in the box just reached changes nothing.
    Trace({path[0], path[0], path[1], path[1], path[2], path[3]});
    EXPECT_EQ(host->reports, 1);
}

TEST_F(ScreenGestureBaseTest, ASecondFingerDownSpoilsAOneFingerPath) {
    InputInjection::FingerDown(5, {640, 360});
    Step();
    Trace(UserReportScreenGesture::PathPoints(), 0, false);
    EXPECT_EQ(host->reports, 0);
    // Lifting the second finger starts a fresh attempt for the first, which goes round once more.
    InputInjection::FingerUp(5, {640, 360});
    Step(2);
    for (const Vec2& percent : UserReportScreenGesture::PathPoints()) {
        InputInjection::FingerMove(0, At({6, 50}));
        Step();
        InputInjection::FingerMove(0, At(percent));
        Step();
    }
    EXPECT_EQ(host->reports, 1);
}

TEST_F(ScreenGestureBaseTest, TwoFingersSwipingTogetherQuicklyGiveTheirSide) {
    const auto swipe = [this](Vec2 first, Vec2 second, Vec2 moveFirst, Vec2 moveSecond, int frames) {
        InputInjection::FingerDown(0, first);
        InputInjection::FingerDown(1, second);
        Step();
        for (int i = 1; i <= frames; ++i) {
            InputInjection::FingerMove(0, first + moveFirst * (static_cast<float>(i) / frames));
            InputInjection::FingerMove(1, second + moveSecond * (static_cast<float>(i) / frames));
            Step();
        }
        InputInjection::FingerUp(0, first + moveFirst);
        InputInjection::FingerUp(1, second + moveSecond);
        Step(2);
    };
    swipe({300, 300}, {300, 500}, {250, 0}, {250, 0}, 8);
    EXPECT_THAT(host->swipes, testing::ElementsAre(ESwipeSides::Right));
    swipe({300, 300}, {300, 500}, {250, 0}, {0, 250}, 8);
    swipe({800, 300}, {800, 500}, {-150, 0}, {-150, 0}, 8);
    swipe({300, 300}, {300, 500}, {250, 0}, {250, 0}, 20);
    EXPECT_EQ(host->swipes.size(), 1u);
    swipe({600, 600}, {800, 600}, {0, -260}, {0, -260}, 6);
    EXPECT_THAT(host->swipes, testing::ElementsAre(ESwipeSides::Right, ESwipeSides::Down));
    EXPECT_EQ(Touch_SwipeTwoFingers::GetSwipeDirection({0, 0}), ESwipeSides::Down);
}

// On a touch platform each main-menu start brings a fresh report path, and tracing it opens the report form.
TEST_F(ScreenGestureBaseTest, TheReportPathOpensTheReportFormOnTouchPlatforms) {
    EXPECT_FALSE(ScreenGestureManager::IsAvailable());
    PlatformsManager::UseFactory(PlatformsManager::Target::Android);
    ASSERT_TRUE(ScreenGestureManager::IsAvailable());
    const Ref<ScreenGestureManager> gestures = ScreenGestureManager::Instance();
    QV1::MainMenu::OnMainMenuStart.Raise();
    ASSERT_TRUE(gestures->userReportGesture);
    const std::shared_ptr<ScreenGestureBase> first = gestures->userReportGesture;
    QV1::MainMenu::OnMainMenuStart.Raise();
    EXPECT_NE(gestures->userReportGesture, first);
    // The form's panel belongs to the platform services; here it is missing.
    AllowErrors("UserReport");
    Trace(UserReportScreenGesture::PathPoints());
    EXPECT_TRUE(UserReportSystem::Instance()->IsKeyOrGestStart());
    EXPECT_FALSE(UserReportSystem::Instance()->IsKeyOrGestStart()) << "read once";
}

} // namespace
