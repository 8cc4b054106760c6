#include "support/GameTest.h"

#include "AdvEngine/VXEngine/PushNotification/CPushNotification.h"
#include "_AddressableAssets/Common/MainMenu.h"

using namespace VX;
using Kind = CPushNotification::ePNType;

namespace {

class PushMessages : public GameTest {
protected:
    void SetUp() override {
        Launch();
        CPushNotification::Initialize();
        ASSERT_TRUE(StepUntil([] { return CPushNotification::IsSetUp(); }, 5));
    }
};

TEST_F(PushMessages, AMessageWaitsForTheMainMenu) {
    CPushNotification::OnMessageReceived(
        {{"pnType", "ShowPopup"}, {"popupLable", "Push/Caption"}, {"popapInfo", "Push/Body"}});
    EXPECT_EQ(CPushNotification::PendingType(), Kind::ShowPopup);
    EXPECT_EQ(CPushNotification::locKeyCaption(), "");

    QV1::MainMenu::OnMainMenuStart.Raise();
    EXPECT_EQ(CPushNotification::PendingType(), Kind::None);
    EXPECT_EQ(CPushNotification::locKeyCaption(), "Push/Caption");
    EXPECT_EQ(CPushNotification::locKeyBody(), "Push/Body");

    // From then on a message is acted on as it comes; a kind may be given by its number.
    CPushNotification::OnMessageReceived({{"pnType", "4"}});
    EXPECT_EQ(CPushNotification::locKeyCaption(), "");
}

TEST_F(PushMessages, AMessageOfNoKnownKindIsDropped) {
    CPushNotification::OnMessageReceived({{"pnType", "Lantern"}});
    CPushNotification::OnMessageReceived({{"pnLink", "https://example.org"}});
    EXPECT_EQ(CPushNotification::PendingType(), Kind::None);
}

} // namespace
