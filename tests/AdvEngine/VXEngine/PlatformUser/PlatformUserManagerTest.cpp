#include "support/GameTest.h"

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
    EXPECT_EQ(CountLogged("[PlatformUserManager.Connected()]. Start."), 2);
    EXPECT_EQ(CountLogged(">>>>> #1 [PlatformUserManager.Connected()]"), 0);
    EXPECT_FALSE(manager->IsConnectedProcess);
}
