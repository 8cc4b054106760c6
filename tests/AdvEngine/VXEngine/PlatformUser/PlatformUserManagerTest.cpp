/*
 * Checks when PlatformUserManager really starts a connection. The default user already counts as
 * connected, so nothing starts; a user put into User is asked to connect once the application is
 * marked as loaded. The tests launch first, since the manager singleton comes from the running
 * game, and read the outcome from log lines and from a counting user.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/PlatformUser/PlatformUserManager.h"

using namespace VX;

using PlatformUserManagerTest = GameTest;

TEST_F(PlatformUserManagerTest, TheEmptyUserCountsAsConnectedSoNoConnectionStarts) {
    Launch();
    const Ref<PlatformUserManager> manager = PlatformUserManager::Instance();
    ASSERT_TRUE(manager);
    EXPECT_TRUE(manager->IsUserConnected());
    manager->Connected();
    manager->ReConnected();
    StepSeconds(1);
    // One line comes from Connected and one from ReConnected, which passes through the same start.
    EXPECT_EQ(CountLogged("[PlatformUserManager.Connected()]. Start."), 2);
    EXPECT_EQ(CountLogged(">>>>> #1 [PlatformUserManager.Connected()]"), 0);
    EXPECT_FALSE(manager->IsConnectedProcess);
}

namespace {

/// An account that connects when asked, and counts the asking.
class CountingUser : public EmptyPlatformUserInterface {
public:
    bool IsConnect() const override { return connected; }
    void Connect(Callback<bool> done) override {
        ++connects;
        // Set before the callback, so whoever handles the result already sees a connected user.
        connected = true;
        done(true);
    }

    bool connected = false;
    int connects = 0;
};

} // namespace

TEST_F(PlatformUserManagerTest, AConnectionWaitsForTheLoadedApplicationAndRunsOnce) {
    Launch();
    const Ref<PlatformUserManager> manager = PlatformUserManager::Instance();
    const auto user = std::make_shared<CountingUser>();
    manager->User = user;
    EXPECT_FALSE(manager->IsUserConnected());

    manager->Connected();
    StepSeconds(1);
    EXPECT_EQ(user->connects, 0);
    vxApplication::SetIsAppLoaded(true);
    EXPECT_TRUE(StepUntil([user] { return user->connects == 1; }));
    EXPECT_TRUE(manager->IsUserConnected());
    EXPECT_EQ(CountLogged("Result connect True"), 1);

    // The user is connected by now, so this second request must not reach Connect again.
    manager->Connected();
    StepSeconds(1);
    EXPECT_EQ(user->connects, 1);
}
