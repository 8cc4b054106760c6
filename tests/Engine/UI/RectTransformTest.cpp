#include "support/GameTest.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

class RectTransformTest : public GameTest {
protected:
    /// A 400 x 200 panel centred on a 1280 x 720 canvas, with one child.
    void SetUp() override {
        LoadScene(R"({"Canvas": {}, "children": {"Panel": {
            "RectTransform": {"SizeDelta": [400, 200]},
            "children": {"Child": {"RectTransform": {}}}}}})");
        panel = Find<RectTransform>("Test/Panel");
        child = Find<RectTransform>("Test/Panel/Child");
    }

    Ref<RectTransform> panel;
    Ref<RectTransform> child;
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vec2 size, lowerLeftInPanel;
    };
    const Case cases[] = {
        // Centred, of its own size.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {100, 50}, {-50, -25}},
        // Pinned to the lower left corner by its own lower left corner.
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {30, 40}, {-190, -80}},
        // Stretched over the panel less a margin of 10 on each side.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {380, 180}, {-190, -90}},
        // Stretched along the top, hanging from it.
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 30}, {400, 30}, {-200, 65}},
    };
    for (const Case& c : cases) {
        child->SetAnchorMin(c.anchorMin);
        child->SetAnchorMax(c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchored);
        EXPECT_EQ(child->Size(), c.size) << c.anchored.x;
        EXPECT_EQ(child->AnchoredPosition(), c.anchored);
        const Vec3 lowerLeft = panel->Owner().InverseTransformPoint(child->WorldCorners()[0]);
        EXPECT_TRUE(NearlyEqual(Vec2(lowerLeft), c.lowerLeftInPanel)) << lowerLeft.x << ", " << lowerLeft.y;
    }
}

TEST_F(RectTransformTest, OffsetsAndSizeAlongAnAxisKeepTheOtherEdges) {
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    EXPECT_EQ(child->Size(), Vec2(360, 140));
    EXPECT_EQ(child->OffsetMin(), Vec2(10, 20));
    EXPECT_EQ(child->OffsetMax(), Vec2(-30, -40));

    child->SetAnchorMax({0, 0});
    child->SetSizeWithCurrentAnchors(Axis::Horizontal, 50);
    EXPECT_EQ(child->Size().x, 50);
}

TEST_F(RectTransformTest, ResizingAParentKeepsTheChildrensAnchoredPositions) {
    child->SetAnchorMin({1, 1});
    child->SetAnchorMax({1, 1});
    child->SetAnchoredPosition({-10, -10});
    panel->SetSizeDelta({600, 300});
    EXPECT_EQ(child->AnchoredPosition(), Vec2(-10, -10));
    // Still 10 in from the panel's upper right corner, which moved.
    EXPECT_TRUE(NearlyEqual(child->Owner().LocalPosition2D(), Vec2(290, 140)));

    // Moving the object itself, as a tween does, is what the anchored position reads.
    child->Owner().SetLocalPosition2D({0, 0});
    EXPECT_EQ(child->AnchoredPosition(), Vec2(-300, -150));
}

TEST_F(RectTransformTest, BoundsOfASubtreeInAnotherSpace) {
    child->SetSizeDelta({100, 100});
    child->SetAnchoredPosition({250, 0});
    const Rect bounds = RectTransform::BoundsInSpace(*panel, panel->Owner());
    EXPECT_EQ(bounds, Rect::FromCorners({-200, -100}, {300, 100}));

    panel->Owner().SetLocalScale({2, 2, 1});
    const Ref<SceneObject> canvas = Find("Test");
    EXPECT_EQ(RectTransform::BoundsInSpace(*child, *canvas), Rect::FromCorners({400, -100}, {600, 100}));
}

} // namespace
