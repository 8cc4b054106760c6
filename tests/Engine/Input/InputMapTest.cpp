/*
 * Loads a small input map, presses buttons and moves sticks on virtual gamepads, and checks which
 * actions the players report. A pad's state goes through the map chosen for it to the player who
 * holds the pad, and comes out both as events and as state that can be asked for. The fixture logs
 * player 0's events as text, and tests take the log after stepping the game. The map and its
 * players are shared through InputMap, and some tests replace them while the game runs.
 */
#include "support/GameTest.h"
#include "support/InputDriver.h"

#include "Engine/Input/InputInjection.h"
#include "Engine/Input/InputMap.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// "A" drives two actions at once. The stick is split in halves, and the left one is inverted, so
// that -0.8 reaches CursorMoveLeft as 0.8. The two DPad directions share one signed action
// instead, with left as -1. The map that names "Arcade Stick" serves pads of that name in place of
// the general one. Actions with no category are in category 0.
constexpr std::string_view kMap = R"({
    "players": [{"id": 0, "name": "Player0"}, {"id": 1, "name": "Player1"}],
    "actions": [{"id": 20, "name": "CursorMoveLeft"}, {"id": 21, "name": "CursorMoveRight"},
                {"id": 24, "name": "CursorClick"}, {"id": 26, "name": "DropItem"},
                {"id": 40, "name": "UIHorizontal", "category": 1}],
    "maps": [
        {"category": 0, "elements": [
            {"element": "A", "action": "CursorClick"},
            {"element": "A", "action": "DropItem"},
            {"element": "LeftStickX", "action": "CursorMoveLeft", "range": "Negative", "invert": true},
            {"element": "LeftStickX", "action": "CursorMoveRight", "range": "Positive"}]},
        {"category": 0, "joystick": "Arcade Stick", "elements": [
            {"element": "B", "action": "CursorClick"}]},
        {"category": 1, "elements": [{"element": "DPadLeft", "action": "UIHorizontal", "invert": true},
                                     {"element": "DPadRight", "action": "UIHorizontal"}]}]
})";

/// A game with the map above and a log of every action event of player 0.
class InputMapTest : public GameTest {
protected:
    // The map has to be written before it is loaded, and loaded before the player is looked up, as
    // the map names the players. If loading fails, the assertion ends SetUp and the test body is
    // not run, so `player` is not used while null.
    void SetUp() override {
        WriteResource("Input/Map.json", kMap);
        Launch();
        ASSERT_TRUE(InputMap::Load("Input/Map"));
        player = InputMap::Player(0);
        player->OnPressed.Add([this](const ActionEvent& event) { Write("pressed", event); });
        player->OnReleased.Add([this](const ActionEvent& event) { Write("released", event); });
        player->OnAxisActive.Add([this](const ActionEvent& event) { Write("axis", event); });
    }

    // An entry reads like "pressed CursorClick 1": kind, action and value.
    void Write(std::string_view kind, const ActionEvent& event) {
        seen.push_back(fmt::format("{} {} {}", kind, event.action, event.axis));
        lastJoystick = event.joystick;
    }

    // Empties the log as it hands it over, so each check sees just what came since the last one.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }

    std::shared_ptr<InputPlayer> player;
    std::vector<std::string> seen;
    int lastJoystick = -1;
};

TEST_F(InputMapTest, ButtonDrivesEveryActionBoundToIt) {
    VirtualGamepad pad;
    // A new pad is noticed in the next frame, so it is stepped once before its buttons count.
    Step();
    ASSERT_THAT(InputMap::Joysticks(), testing::SizeIs(1));
    EXPECT_EQ(InputMap::JoystickAt(0)->name, "Virtual Gamepad");
    EXPECT_TRUE(player->HasJoystick(pad.Id()));
    EXPECT_FALSE(player->AnyHeld());

    pad.Press("A");
    Step();
    // Actions come in the order of the map's elements, each with its press before its axis event.
    // While the button is held the axis event repeats every frame; the release brings none.
    EXPECT_THAT(Take(),
                ElementsAre("pressed CursorClick 1", "axis CursorClick 1", "pressed DropItem 1", "axis DropItem 1"));
    EXPECT_EQ(lastJoystick, pad.Id());
    EXPECT_TRUE(player->IsHeld("CursorClick"));
    EXPECT_TRUE(player->AnyHeld());
    EXPECT_EQ(player->LastActiveJoystick(), pad.Id());
    Step();
    EXPECT_THAT(Take(), ElementsAre("axis CursorClick 1", "axis DropItem 1"));

    pad.Release("A");
    Step();
    EXPECT_THAT(Take(), ElementsAre("released CursorClick 0", "released DropItem 0"));
    EXPECT_FALSE(player->IsHeld("CursorClick"));

    // A whole press through the driver leaves the same log as the press and release made by hand
    // above.
    InputDriver([this] { Step(); }).PressPad(pad, "A");
    EXPECT_THAT(Take(), ElementsAre("pressed CursorClick 1", "axis CursorClick 1", "pressed DropItem 1",
                                    "axis DropItem 1", "released CursorClick 0", "released DropItem 0"));
}

TEST_F(InputMapTest, StickHalvesDriveTwoActionsAndCountAsActivity) {
    VirtualGamepad pad;
    Step();
    pad.Set("LeftStickX", -0.8f);
    // Three frames give one press and three axis events, the first of them in the same frame as
    // the press.
    Step(3);
    EXPECT_THAT(Take(), ElementsAre(testing::StartsWith("pressed CursorMoveLeft 0.8"), testing::StartsWith("axis"),
                                    testing::StartsWith("axis"), testing::StartsWith("axis")));
    EXPECT_TRUE(player->IsHeldPositive("CursorMoveLeft"));
    EXPECT_FALSE(player->IsHeld("CursorMoveRight"));
    EXPECT_TRUE(player->AnyHeld()) << "a stick off centre counts as a button";
    // The stick itself is at -0.8 although its action reads as positive, so this looks at the
    // element's value before the map inverts it.
    EXPECT_TRUE(player->AnyHeldNegative());

    // Within the dead zone is at rest.
    pad.Set("LeftStickX", 0.1f);
    Step();
    EXPECT_THAT(Take(), ElementsAre("released CursorMoveLeft 0"));
    EXPECT_FALSE(player->AnyHeld());

    // Inverted by the map, a pressed button gives -1, so the action is held on its negative side.
    pad.Set("DPadLeft", 1);
    Step();
    EXPECT_TRUE(player->IsHeldNegative("UIHorizontal"));
    EXPECT_FALSE(player->IsHeldPositive("UIHorizontal"));
}

// The pad is held by pointer so that it can be destroyed, and with that unplugged, in the middle
// of the test.
TEST_F(InputMapTest, PadPulledOutMidPressReleasesItsActionsOnce) {
    auto pad = std::make_unique<VirtualGamepad>();
    std::vector<std::string> plugged;
    InputMap::OnJoystickConnected.Add([&](const Joystick& joystick) { plugged.push_back("in " + joystick.name); });
    InputMap::OnJoystickDisconnected.Add([&](const Joystick& joystick) { plugged.push_back("out " + joystick.name); });
    Step();
    // Kept because the pad is gone by the time the releases are checked, and they must still carry
    // its id.
    const int id = pad->Id();
    pad->Press("A");
    Step();
    Take();

    pad.reset();
    // More than one frame, so that a release repeated in a later frame would show in the log.
    Step(3);
    EXPECT_THAT(Take(), ElementsAre("released CursorClick 0", "released DropItem 0"));
    EXPECT_EQ(lastJoystick, id);
    EXPECT_THAT(InputMap::Joysticks(), IsEmpty());
    EXPECT_THAT(player->Joysticks(), IsEmpty());
    EXPECT_FALSE(player->AnyHeld());
    // Checked before the second pad is plugged in, which would add a line of its own.
    EXPECT_THAT(plugged, ElementsAre("in Virtual Gamepad", "out Virtual Gamepad"));

    // Plugged in again, it comes back under a new id and works.
    VirtualGamepad again;
    Step();
    EXPECT_NE(again.Id(), id);
    again.Press("A");
    Step();
    EXPECT_TRUE(player->IsHeld("DropItem"));
}

TEST_F(InputMapTest, HandlerMayReplaceTheMapMidFrame) {
    VirtualGamepad pad;
    Step();
    // This handler is added after the fixture's, so the press is logged first and the map replaced
    // next. DropItem comes later in the same frame and is still reported: the frame is finished
    // with the map it began with.
    player->OnPressed.Add([](const ActionEvent& event) {
        if (event.action == "CursorClick") InputMap::Configure(R"({"actions": [{"name": "Other"}]})");
    });
    pad.Press("A");
    Step();
    EXPECT_THAT(Take(),
                ElementsAre("pressed CursorClick 1", "axis CursorClick 1", "pressed DropItem 1", "axis DropItem 1"));
    // "A" is still held, but its actions are gone with the old map, and not even a release is
    // reported for them.
    Step();
    EXPECT_THAT(Take(), IsEmpty()) << "nothing is bound any more";
    EXPECT_TRUE(player->HasJoystick(pad.Id()));

    // Pads plugged in before a map names its players go to the first of them.
    ASSERT_TRUE(InputMap::Configure(R"({"players": [{"id": 5, "name": "Guest"}]})"));
    // The new map has no player 0, so the lookup gives null. The fixture's `player` still points
    // to the old one, as it shares ownership.
    EXPECT_FALSE(InputMap::Player(0));
    EXPECT_THAT(InputMap::Player("Guest")->Joysticks(), ElementsAre(pad.Id()));
}

TEST_F(InputMapTest, JoysticksMoveBetweenPlayersAndPickTheirMapByName) {
    VirtualGamepad pad;
    VirtualGamepad arcade("Arcade Stick");
    Step();
    EXPECT_THAT(player->Joysticks(), ElementsAre(pad.Id(), arcade.Id()));

    const std::shared_ptr<InputPlayer> second = InputMap::Player("Player1");
    // A pad has one player at a time: giving it to the second takes it from the first.
    second->AddJoystick(pad.Id());
    EXPECT_THAT(player->Joysticks(), ElementsAre(arcade.Id()));
    EXPECT_TRUE(InputMap::IsAssigned(pad.Id()));
    pad.Press("A");
    Step();
    EXPECT_THAT(Take(), IsEmpty()) << "another player's pad";
    EXPECT_TRUE(second->IsHeld("CursorClick"));

    // The arcade stick has a map of its own, whose element names pick the icons.
    const ControllerMap* map = player->MapFor(0, arcade.Id());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->elements.at(0).element, "B");
    EXPECT_EQ(map->elements.at(0).actionId, InputMap::Action("CursorClick")->id);
    // Addresses are compared, so the map found must be the very entry in the list and not an equal
    // copy. This pad's name has no map of its own, so it gets the general one.
    EXPECT_EQ(player->MapFor(0, pad.Id()), &InputMap::Maps().front());
    // "A" does nothing here: the stick's own map replaces the general one and is not added to it.
    // Otherwise DropItem would be in the log too.
    arcade.Press("A");
    arcade.Press("B");
    Step();
    EXPECT_THAT(Take(), ElementsAre("pressed CursorClick 1", "axis CursorClick 1"));
    EXPECT_EQ(player->LastActiveJoystick(), arcade.Id());
}

TEST_F(InputMapTest, ActionsAreFoundByNameAndIdWithinTheirCategory) {
    EXPECT_EQ(InputMap::Action("DropItem")->id, 26);
    EXPECT_EQ(InputMap::Action(40)->name, "UIHorizontal");
    EXPECT_FALSE(InputMap::Action("Jump"));
    EXPECT_THAT(InputMap::Actions(1), testing::SizeIs(1));
    // None of these four gives a category in the map, so leaving it out means 0.
    EXPECT_THAT(InputMap::Actions(0), testing::SizeIs(4));
    // Asking for an action that does not exist is no error; it is just not held.
    EXPECT_FALSE(player->IsHeld("Jump"));
}

TEST_F(InputMapTest, BadConfigurationKeepsTheLastOne) {
    // Each case pairs a configuration with a part of the error it must give. Some are sound JSON
    // that names an unknown element, action or range, or uses an id twice; others are cut short or
    // hold a value of the wrong kind.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"actions": [{"name": "A"}], "maps": [{"elements": [{"element": "Z", "action": "A"}]}]})", "no element"},
        {R"({"actions": [{"name": "A"}], "maps": [{"elements": [{"element": "B", "action": "C"}]}]})", "no action"},
        {R"({"actions": [{"name": "A", "id": 1}, {"name": "B", "id": 1}]})", "comes twice"},
        {R"({"actions": [{"name": "A"}], "maps": [{"elements": [{"element": "B", "action": "A",
             "range": "Half"}]}]})",
         "Half"},
        {R"({"actions": [)", "cannot be read"},
        {R"({"actions": [{"name": "A"}], "players": [{"id": 1, "name": ["Guest"]}]})", "expected a text"},
        {R"({"actions": [{"name": "A"}], "players": [{"id": "one"}]})", "cannot be read"},
    };
    for (const auto& [json, error] : cases) {
        // The error has to be announced before the call that causes it.
        ExpectError(std::string(error));
        EXPECT_FALSE(InputMap::Configure(json));
    }
    ExpectError("Input/Missing is missing");
    EXPECT_FALSE(InputMap::Load("Input/Missing"));
    // Still 26 after every refusal, although most cases begin with valid actions of their own: a
    // configuration is taken whole or not at all.
    EXPECT_EQ(InputMap::Action("DropItem")->id, 26);
    EXPECT_EQ(InputMap::Player(0), player) << "players and their subscriptions stay";
}

} // namespace
