#include "support/GameTest.h"
#include "support/InputDriver.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/DropZoneSlot.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Mobile/ZoomParentNew.h"
#include "Engine/Input/InputInjection.h"

using namespace VX;

namespace {

using GestureGalleryTest = GameTest;

// The shipped room for trying the hands works as its comment says.
TEST_F(GestureGalleryTest, TheKeyGoesInTheCasketAndTheLampLights) {
    Launch("GestureGallery");
    GestureManager::Instance();
    vxInputManager::Instance();
    TouchManager::Instance();
    Step(2);
    const Ref<SceneObject> key = Find("GestureGallery/Key");
    ASSERT_TRUE(key);

    // The key keeps its offset from where the pointer was when the drag began, just past the swipe distance.
    const Vec2 nudge(25, 0);
    const Vec2 from(key->Position());
    const Vec2 casket(Find("GestureGallery/Casket")->Position());
    InputInjection::MouseButton(from, 0, true);
    Step();
    InputInjection::MouseMove(from + nudge);
    Step();
    InputInjection::MouseMove(casket + nudge);
    Step();
    InputInjection::MouseButton(casket + nudge, 0, false);
    Step();
    EXPECT_TRUE(Find<DropZoneSlot>("GestureGallery/Casket")->IsFilled());
    EXPECT_TRUE(Find("GestureGallery/Casket/Open")->IsActiveSelf());
    EXPECT_FALSE(key->IsActiveSelf()) << "the key is in the lock now";

    InputDriver([this] { Step(); }).Click(Vec2(Find("GestureGallery/Lamp")->Position()));
    EXPECT_TRUE(Find("GestureGallery/Lamp/Flame")->IsActiveSelf());

    // Two fingers spreading apart zoom the room in; drawn together again they zoom it out to the whole picture.
    const Ref<ZoomParentNew> view = GameManager::Instance()->GetPinchZoom();
    ASSERT_TRUE(view);
    const auto pinch = [this](float fromGap, float toGap) {
        const Vec2 centre(640, 360);
        InputInjection::FingerDown(0, centre - Vec2(fromGap, 0));
        InputInjection::FingerDown(1, centre + Vec2(fromGap, 0));
        Step();
        for (int i = 1; i <= 8; ++i) {
            const float gap = fromGap + (toGap - fromGap) * static_cast<float>(i) / 8;
            InputInjection::FingerMove(0, centre - Vec2(gap, 0));
            InputInjection::FingerMove(1, centre + Vec2(gap, 0));
            Step();
        }
        InputInjection::FingerUp(0, centre - Vec2(toGap, 0));
        InputInjection::FingerUp(1, centre + Vec2(toGap, 0));
        Step(2);
    };
    pinch(60, 300);
    EXPECT_GT(view->Owner().LocalScale().x, 1.2f);
    pinch(300, 40);
    EXPECT_FLOAT_EQ(view->Owner().LocalScale().x, 1);
}

} // namespace
