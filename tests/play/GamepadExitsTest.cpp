#include "play/PlayTest.h"

#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneArrows.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButtonIcon.h"
#include "Engine/Input/InputInjection.h"

#include <algorithm>
#include <optional>

using namespace VX;

namespace {

/// The shipped rooms' ways out, taken with the pad's cross.
class GamepadExits : public PlayTest {
protected:
    void EnterWithThePad(const std::string& room) {
        Enter(room);
        pad.emplace();
        input.PressPad(*pad, "RightShoulder");
        ASSERT_TRUE(vxInputManager::Instance()->IsGamepadActive());
        ASSERT_TRUE(StepUntil([] { return Arrows() && Arrows()->ArrowsBackIcon(); }, 2));
    }

    static Ref<GamepadZoneArrows> Arrows() {
        const std::vector<Ref<GamepadZoneArrows>> found = FindComponents<GamepadZoneArrows>();
        return found.empty() ? nullptr : found.front();
    }
    static std::vector<std::string> Names(const std::vector<Ref<GamepadButtonIcon>>& icons) {
        std::vector<std::string> names;
        names.reserve(icons.size());
        for (const Ref<GamepadButtonIcon>& icon : icons) names.push_back(icon ? icon->Owner().Name() : "(gone)");
        std::ranges::sort(names);
        return names;
    }

    std::optional<VirtualGamepad> pad;
};

// At the chained gate the road back and the porter's lodge are open and the yard is locked: the cross shows two lit
// arms and a padlock on its plate, and the cross's down takes the road back.
TEST_F(GamepadExits, TheCrossShowsTheWaysOutAndTakesThem) {
    EnterWithThePad("Gate_Gate");
    EXPECT_THAT(Names(Arrows()->Icons()), testing::ElementsAre("DPadDown", "DPadLeft"));
    EXPECT_THAT(Names(Arrows()->LockIcons()), testing::ElementsAre("LockForward"));
    EXPECT_EQ(Arrows()->ClickableObjects().size(), 2u);

    input.PressPad(*pad, "DPadDown");
    Settle();
    EXPECT_EQ(CurrentRoom(), "Gate_Start");
    ASSERT_TRUE(StepUntil([] { return Arrows()->ClickableObjects().size() == 1; }, 2));
    EXPECT_THAT(Names(Arrows()->Icons()), testing::ElementsAre("DPadUp"));
    EXPECT_TRUE(Arrows()->LockIcons().empty());
    input.PressPad(*pad, "DPadUp");
    Settle();
    EXPECT_EQ(CurrentRoom(), "Gate_Gate");
}

// Without the pad nothing is bound, and the mouse player sees no cross.
TEST_F(GamepadExits, TheMousePlayerSeesNoCross) {
    Enter("Gate_Gate");
    Step(3);
    const std::vector<Ref<GamepadZoneArrows>> all = FindComponents<GamepadZoneArrows>(Inactive::Include);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_FALSE(all.front()->Owner().IsActiveInHierarchy());
    EXPECT_TRUE(all.front()->ClickableObjects().empty());
}

} // namespace
