#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"

using namespace VX;

namespace {

class CheatsManagerTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        CheatsManager::OnCheat.Add(Callback<std::string, bool>(
            [raised = &raised_](std::string name, bool on) { raised->emplace_back(name, on); }));
    }

    std::vector<std::pair<std::string, bool>> raised_;
};

TEST_F(CheatsManagerTest, SwitchesRegisteredCheatsByNameInAnyCaseAndTellsOnlyOfChanges) {
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    EXPECT_FALSE(cheats->GetCheatOn(CheatsManager::ItemGrantingCheat));

    EXPECT_TRUE(cheats->SetCheatOn("ITEMS", true));
    EXPECT_TRUE(cheats->SetCheatOn("items", true));
    EXPECT_TRUE(cheats->GetCheatOn("Items"));
    EXPECT_TRUE(cheats->SetCheatOn("items", false));

    EXPECT_FALSE(cheats->SetCheatOn("nosuchcheat", true));
    EXPECT_FALSE(cheats->GetCheatOn("nosuchcheat"));
    const std::vector<std::pair<std::string, bool>> expected{{"items", true}, {"items", false}};
    EXPECT_EQ(raised_, expected);
}

TEST_F(CheatsManagerTest, TheFirstRegistrationOfANameWins) {
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    cheats->RegisterCheat("Lantern", true);
    cheats->RegisterCheat("lantern", false);
    EXPECT_TRUE(cheats->GetCheatOn("LANTERN"));
    EXPECT_EQ(cheats->Cheats().size(), 19u);
}

} // namespace
