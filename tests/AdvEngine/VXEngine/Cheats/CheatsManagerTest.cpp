#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "support/InputDriver.h"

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

namespace {

TEST_F(CheatsManagerTest, TypingACheatsKeysSwitchesIt) {
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    InputDriver keys([this] { Step(); });
    const auto type = [&](std::initializer_list<Key> letters) {
        for (const Key key : letters) keys.PressKey(key);
    };
    EXPECT_EQ(cheats->KeysOf("Debug"), "zvj");
    type({Key::Z, Key::V, Key::J});
    EXPECT_TRUE(cheats->GetCheatOn("debug"));
    // A wrong key starts the sequence over.
    type({Key::Z, Key::V, Key::X, Key::J});
    EXPECT_TRUE(cheats->GetCheatOn("debug"));
    type({Key::Z, Key::V, Key::J});
    EXPECT_FALSE(cheats->GetCheatOn("debug"));
    // Without reset, typing it again keeps it on.
    cheats->AddCheat("Lamp", "lmp", false, false);
    type({Key::L, Key::M, Key::P, Key::L, Key::M, Key::P});
    EXPECT_TRUE(cheats->GetCheatOn("lamp"));
    const std::vector<std::pair<std::string, bool>> expected{{"debug", true}, {"debug", false}, {"lamp", true}};
    EXPECT_EQ(raised_, expected);
}

} // namespace
