/*
 * Locks and unlocks interaction in the name of different holders and follows the counter, the
 * reports and the logged errors. Two things are kept: the count, which decides whether interaction
 * is enabled, and the known lockers, which decide whether a call is logged as misuse. Misuse makes
 * the two drift apart, and several tests follow what happens then. The last test clicks a real
 * button to see the lock reach the interface. Expected errors are announced before the call that
 * logs them.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/UI/Button.h"

using namespace VX;

namespace {

/// Counts the clicks of the button that content binds to it.
class LockerClicks : public Component {
public:
    int clicks = 0;

private:
    // Private, and still callable from the scene: the button binds it by name through the
    // registration below.
    void Count() { ++clicks; }
};

} // namespace

ENGINE_TYPE(LockerClicks, Engine::Component, Count);

namespace {

// The button covers x 590..690, y 335..385 of the screen.
constexpr std::string_view kPanel = R"({"Canvas": {}, "LockerClicks": {}, "children": {
    "Events": {"EventSystem": {}, "PointerInputModule": {}},
    "Ok": {"RectTransform": {"SizeDelta": [100, 50]}, "Image": {}, "Button": {"OnClick": "..->Count"}}}})";

constexpr Vec2 kOk{640, 360};

class InteractionLockerTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        InteractionLocker::OnInteractionEnable.Add([this](bool enabled) { reports.push_back(enabled); });
        first = SceneObject::Create("First");
        second = SceneObject::Create("Second");
    }

    void Lock(InteractionLocker::Locker locker, bool forced = false) {
        InteractionLocker::SetGlobalInteraction(false, locker, forced);
    }
    void Unlock(InteractionLocker::Locker locker) { InteractionLocker::SetGlobalInteraction(true, locker); }

    // Returns the running total, not the clicks of this call, so an unchanged number means the
    // click was blocked.
    int ClickOk() {
        InputInjection::MouseButton(kOk, 0, true);
        InputInjection::MouseButton(kOk, 0, false);
        Step();
        return Find<LockerClicks>("Test")->clicks;
    }

    std::vector<bool> reports;
    Ref<SceneObject> first;
    Ref<SceneObject> second;
};

TEST_F(InteractionLockerTest, EachLockerHoldsTheLockUntilItUnlocks) {
    Lock(first);
    Lock(second);
    Unlock(first);
    EXPECT_FALSE(InteractionLocker::Enabled());
    Unlock(second);
    EXPECT_TRUE(InteractionLocker::Enabled());
    // One report per call, giving the state after it: the count goes 1, 2, 1, 0, hence enabled
    // just at the end.
    EXPECT_THAT(reports, testing::ElementsAre(false, false, false, true));
}

/// A locker that is no engine object, as a level change is.
struct Loader {};

TEST_F(InteractionLockerTest, APlainObjectLocksByItsIdentity) {
    // The two are alike and empty, so nothing but their identity tells them apart.
    const auto loader = std::make_shared<Loader>();
    const auto other = std::make_shared<Loader>();
    Lock(loader, /*forced=*/true);
    Lock(first);
    ExpectError("Trying to unlock InteractionLocker with non registered locker");
    // A stranger's unlock is logged but still takes one off: 2 to 1 here, then 0 with loader's
    // own.
    Unlock(other);
    Unlock(loader);
    EXPECT_EQ(InteractionLocker::EnableCounter(), 0);
    Unlock(first);
    EXPECT_TRUE(InteractionLocker::Enabled());
}

TEST_F(InteractionLockerTest, AForcedLockDropsTheOtherLockers) {
    const Ref<SceneObject> third = SceneObject::Create("Third");
    Lock(first);
    Lock(second);
    Lock(third);
    // first already holds a lock. Forcing starts over with it alone, so the count goes from 3 to
    // 1, not to 4.
    Lock(first, /*forced=*/true);
    EXPECT_EQ(InteractionLocker::EnableCounter(), 1);
    // Those it dropped hold nothing now: their unlock is misuse, and still counts down.
    ExpectError("Trying to unlock InteractionLocker with non registered locker Second");
    Unlock(second);
    EXPECT_TRUE(InteractionLocker::Enabled());
    EXPECT_EQ(reports.back(), true);
    ExpectError("Trying to unlock InteractionLocker with non registered locker First");
    // The count is already 0 and stays there through both calls.
    Unlock(first);
    Unlock(first);
    EXPECT_EQ(InteractionLocker::EnableCounter(), 0);
}

TEST_F(InteractionLockerTest, MisuseIsLoggedAndStillCounted) {
    ExpectError("Trying to lock InteractionLocker twice with First");
    ExpectError("Trying to unlock InteractionLocker with non registered locker Second");
    Lock(first);
    Lock(first);
    EXPECT_EQ(InteractionLocker::EnableCounter(), 2);
    Unlock(second);
    EXPECT_EQ(InteractionLocker::EnableCounter(), 1);
    // The one listing of the first locker is gone with its first unlock; the count never goes below 0.
    Unlock(first);
    EXPECT_TRUE(InteractionLocker::Enabled());
    ExpectError("Trying to unlock InteractionLocker with non registered locker First");
    Unlock(first);
    EXPECT_EQ(InteractionLocker::EnableCounter(), 0);
}

TEST_F(InteractionLockerTest, TheAllowListAllowsAllWhileEmpty) {
    EXPECT_TRUE(InteractionLocker::IsObjectAllowed(second));
    InteractionLocker::AllowObject(first, true);
    // Allowed twice, yet the destruction of the one object empties the list, after which second is
    // allowed again.
    InteractionLocker::AllowObject(first, true);
    EXPECT_TRUE(InteractionLocker::IsObjectAllowed(first));
    EXPECT_FALSE(InteractionLocker::IsObjectAllowed(second));
    DestroyNow(first);
    EXPECT_TRUE(InteractionLocker::IsObjectAllowed(second));
}

TEST_F(InteractionLockerTest, TheInterfaceTakesNoInputWhileLocked) {
    LoadScene(kPanel);
    Step();
    EXPECT_EQ(ClickOk(), 1);
    Lock(first);
    // Clicks made under the lock are dropped, not kept for later: the four clicks of this test end
    // at a total of 2.
    EXPECT_EQ(ClickOk(), 1);
    Lock(second);
    Unlock(first);
    EXPECT_EQ(ClickOk(), 1);
    Unlock(second);
    EXPECT_EQ(ClickOk(), 2);
}

} // namespace
