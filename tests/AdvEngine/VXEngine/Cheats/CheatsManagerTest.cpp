/*
 * Checks the cheat registry and the three ways to switch a cheat: by name, by typing its key
 * sequence and through a toggle in the interface. SetUp launches the game and records each OnCheat
 * event, so the tests can tell a real change from a call that changed nothing. Typed keys and
 * clicks go through the input driver, which steps the game as it works. The last test covers the
 * rewind mode, which turns the next click into a choice of where to rewind.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Cheats/CheatWatcher.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "Engine/UI/Toggle.h"
#include "support/InputDriver.h"

using namespace VX;

namespace {

class CheatsManagerTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        cheats = CheatsManager::Instance();
        // The listener keeps a pointer to the list instead of a copy, so events raised during the
        // test land in the fixture's member.
        CheatsManager::OnCheat.Add(Callback<std::string, bool>(
            [raised = &raised_](std::string name, bool on) { raised->emplace_back(name, on); }));
    }

    void Type(std::string_view letters) {
        // The key is looked up by a one-letter name and the result is dereferenced unchecked, so
        // only letters that name a key may be passed.
        for (const char letter : letters) input.PressKey(*Keyboard::KeyNamed(std::string_view(&letter, 1)));
    }

    Ref<CheatsManager> cheats;
    std::vector<std::pair<std::string, bool>> raised_;
    InputDriver input{[this] { Step(); }};
};

TEST_F(CheatsManagerTest, EveryRoleIsRegisteredOffInItsOrderWithItsKeys) {
    struct Role {
        const char* name;
        const char* keys;
    };
    // The order matters: the list is compared with the registry position by position, so a cheat
    // inserted in the middle has to be inserted here at the same place.
    const std::vector<Role> roles{{CheatsManager::ItemGrantingCheat, "qxk"},
                                  {CheatsManager::AutoPlayCheat, "vqzx"},
                                  {CheatsManager::OldAutoPlayCheat, "qjvz"},
                                  {CheatsManager::ScreenshotsPerLocationCheat, "zxqvjk"},
                                  {CheatsManager::ScreenshotsByZoneCheat, "xzqvjkw"},
                                  {CheatsManager::ScreenshotsPerActionCheat, "vqxzjwk"},
                                  {CheatsManager::LocationCheat, "qlx"},
                                  {CheatsManager::DebugCheat, "zvj"},
                                  {CheatsManager::MapCheat, "qmz"},
                                  {CheatsManager::BonusCheat, "zqvxj"},
                                  {CheatsManager::FactCollectionsCheat, "xqzvk"},
                                  {CheatsManager::ClueCollectionsCheat, "jvxqz"},
                                  {CheatsManager::HOTestCheat, "qvzxjw"},
                                  {CheatsManager::SoundCheckCheat, "kzqxv"},
                                  {CheatsManager::DependenciesCheat, "xqd"},
                                  {CheatsManager::SpeedCheat, "zsq"},
                                  {CheatsManager::InterfaceOffCheat, "qxjzv"},
                                  {CheatsManager::FactDrawingCheat, "wvqzx"}};
    // The sizes must agree before the loop, which uses the same index for both lists; hence a
    // check that ends the test.
    ASSERT_EQ(cheats->Cheats().size(), roles.size());
    for (size_t index = 0; index < roles.size(); ++index) {
        const CheatWatcher& watcher = *cheats->Cheats()[index];
        EXPECT_EQ(watcher.Name(), roles[index].name);
        EXPECT_EQ(watcher.Cheat(), roles[index].keys) << watcher.Name();
        EXPECT_FALSE(watcher.CheatOn()) << watcher.Name();
        EXPECT_TRUE(watcher.CheatReset()) << watcher.Name();
    }
    // Every role but three is typed as it is named; the developer's short sequences are three letters.
    for (const Role& role : roles) {
        const std::string name = role.name;
        if (name != "items" && name != "debug" && name != "facts") EXPECT_EQ(name, role.keys);
    }
    for (const char* role : {CheatsManager::ItemGrantingCheat, CheatsManager::LocationCheat, CheatsManager::DebugCheat,
                             CheatsManager::MapCheat, CheatsManager::DependenciesCheat, CheatsManager::SpeedCheat}) {
        EXPECT_EQ(cheats->GetCheatClass(role)->Cheat().size(), 3u) << role;
    }
}

TEST_F(CheatsManagerTest, SwitchesRegisteredCheatsByNameInAnyCaseAndTellsOnlyOfChanges) {
    EXPECT_TRUE(cheats->SetCheatOn("ITEMS", true));
    // The result tells whether the name is registered, not whether anything changed. This repeat
    // returns true but raises no event and logs nothing, so the four calls give three events: on,
    // off, on.
    EXPECT_TRUE(cheats->SetCheatOn("items", true));
    EXPECT_TRUE(cheats->GetCheatOn("Items"));
    EXPECT_TRUE(cheats->SetCheatOn("Items", false));
    EXPECT_TRUE(cheats->SetCheatOn("items", true));

    // An unknown name is refused quietly: false from both calls, a null watcher, and no event in
    // the list below.
    EXPECT_FALSE(cheats->SetCheatOn("nosuchcheat", true));
    EXPECT_FALSE(cheats->GetCheatOn("nosuchcheat"));
    EXPECT_EQ(cheats->GetCheatClass("nosuchcheat"), nullptr);
    const std::vector<std::pair<std::string, bool>> expected{{"items", true}, {"items", false}, {"items", true}};
    EXPECT_EQ(raised_, expected);
    EXPECT_EQ(CountLogged("Cheat items enabled!"), 2);
    EXPECT_EQ(CountLogged("Cheat items disabled!"), 1);
}

TEST_F(CheatsManagerTest, TheFirstRegistrationOfANameWinsAndAWatcherIsListedOnce) {
    cheats->AddCheat("Lantern", "lnt", true, false);
    // Names are compared without regard to case, so this counts as the same cheat and none of its
    // values are taken over. The stored name is in lower case.
    cheats->AddCheat("LANTERN", "abc", false, true);
    const std::shared_ptr<CheatWatcher> lantern = cheats->GetCheatClass("lantern");
    ASSERT_TRUE(lantern);
    EXPECT_EQ(lantern->Name(), "lantern");
    EXPECT_EQ(lantern->Cheat(), "lnt");
    EXPECT_TRUE(lantern->CheatOn());
    EXPECT_FALSE(lantern->CheatReset());

    const auto bell = std::make_shared<CheatWatcher>("bell", "bel", false, true);
    cheats->AddCheat(bell);
    cheats->AddCheat(bell);
    // The 18 built-in roles, lantern and bell make 20; the repeated registrations add nothing.
    EXPECT_EQ(cheats->Cheats().size(), 20u);
    // The state accessor is silent.
    bell->SetCheatOn(true);
    EXPECT_TRUE(cheats->GetCheatOn("Bell"));
    // Registering a cheat that is already on raises no event either. Code that relies on OnCheat
    // has to ask for the state of such a cheat itself.
    EXPECT_TRUE(raised_.empty());
}

TEST_F(CheatsManagerTest, TypingACheatsKeysSwitchesIt) {
    Type("zvj");
    EXPECT_TRUE(cheats->GetCheatOn(CheatsManager::DebugCheat));
    // A wrong key starts the sequence over, even the sequence's own first key typed twice.
    Type("zvxj");
    EXPECT_TRUE(cheats->GetCheatOn(CheatsManager::DebugCheat));
    // The first z counts, the second is wrong where v is expected and sets progress back to none.
    // The v and j then find no started sequence. Had the second z counted as a new start, the
    // cheat would have gone off.
    Type("zzvj");
    EXPECT_TRUE(cheats->GetCheatOn(CheatsManager::DebugCheat)) << "the second z is not taken as a new start";
    // A cheat registered with reset is flipped by its keys, so the second complete entry turns it
    // off.
    Type("zvj");
    EXPECT_FALSE(cheats->GetCheatOn(CheatsManager::DebugCheat));
    // Without reset, typing it again keeps it on.
    cheats->AddCheat("Lamp", "lmp", false, false);
    // The sequence is completed twice, but the second time the cheat is already on, so there is
    // one event and one log line.
    Type("lmplmp");
    EXPECT_TRUE(cheats->GetCheatOn("lamp"));
    const std::vector<std::pair<std::string, bool>> expected{{"debug", true}, {"debug", false}, {"lamp", true}};
    EXPECT_EQ(raised_, expected);
    EXPECT_EQ(CountLogged("Cheat lamp enabled!"), 1);
}

TEST_F(CheatsManagerTest, ACheatButtonShowsItsCheatAndSwitchesIt) {
    // The cheat is turned on before the scene is loaded, so the test can see the toggle take up
    // the existing state.
    cheats->SetCheatOn(CheatsManager::MapCheat, true);
    LoadScene(R"({"Canvas": {}, "children": {
        "Events": {"EventSystem": {}, "PointerInputModule": {}},
        "Map": {"RectTransform": {"AnchoredPosition": [-100, 0]}, "Image": {}, "Toggle": {"OnValueChanged": [{"call": "->Click"}]},
                "CheatButton": {"cheat": "QMZ"}},
        "Blank": {"RectTransform": {"AnchoredPosition": [100, 0]}, "Image": {}, "Toggle": {"OnValueChanged": [{"call": "->Click"}]},
                  "CheatButton": {}}}})");
    Step();
    // Clicks are only sent once interaction is unlocked, or after a second at most; a click during
    // the lock would be lost.
    StepUntil([] { return InteractionLocker::Enabled(); }, 1);
    EXPECT_TRUE(Find<UI::Toggle>("Test/Map")->IsOn());

    // The toggles sit 100 to either side of the centre at 640, 360, which gives 540 for the first
    // and 740 for the second.
    input.Click({540, 360});
    EXPECT_FALSE(cheats->GetCheatOn(CheatsManager::MapCheat));
    input.Click({740, 360});
    EXPECT_TRUE(Find<UI::Toggle>("Test/Blank")->IsOn());
    // The first event comes from the direct call at the top. Showing that state on the toggle
    // raised none, and the cheat name written as QMZ still found its cheat.
    const std::vector<std::pair<std::string, bool>> expected{{"qmz", true}, {"qmz", false}};
    EXPECT_EQ(raised_, expected) << "a button without a cheat switches nothing";
}

TEST_F(CheatsManagerTest, RewindModeFlipsWhereNoMinigameIsOpenAndAClickOnNothingRewindsNothing) {
    cheats->RewindButtonPressed();
    EXPECT_TRUE(cheats->bRewindToActionMode);
    cheats->RewindButtonPressed();
    EXPECT_FALSE(cheats->bRewindToActionMode);

    cheats->RewindButtonPressed();
    // The message is Russian for "no suitable actions". It has to be announced before the click
    // that causes it.
    ExpectError("Нет подходящих экшинов");
    input.Click({640, 360});
    EXPECT_FALSE(cheats->bRewindToActionMode) << "the click leaves the mode";
    EXPECT_EQ(CountLogged("Нет подходящих экшинов"), 1);
}

} // namespace
