/*
 * Runs a corridor scene holding two actions and checks that executing the one named by
 * MapFoundAction sets a global profile variable, while executing the other leaves it unset. The
 * variable must then outlast a save and a relaunch.
 */
#include "_AddressableAssets/Part2/Sisters/SistersCorridor02.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "support/GameTest.h"

using namespace VX;

namespace {

class SistersCorridor02Test : public GameTest {
protected:
    SistersCorridor02Test() {
        WriteScene("Boot", R"({"RootObject": {"sceneType": "Interface"}})");
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
          {"$type": "Adv.advAction", "$name": "Map", "_name": "Map", "_sceneName": "Test"},
          {"$type": "Adv.advAction", "$name": "Press", "_name": "Press", "_sceneName": "Test"}]})");
    }

    // Existence is asked first, so a variable that was never written counts as not found, just
    // like one stored as false.
    static bool MapFound() {
        return Profile::IsGlobalVarExist(QV1::SistersCorridor02::MapFoundVar, false) &&
               Profile::LoadGlobalVar<bool>(QV1::SistersCorridor02::MapFoundVar, false);
    }
};

TEST_F(SistersCorridor02Test, OnlyTakingThePlanFindsTheMapAndItStaysFoundAfterARelaunch) {
    Launch("Boot");
    LoadScene(R"({"SistersCorridor02": {"MapFoundAction": "Map:advActionMB"},
      "children": {"Map": {"advActionMB": {"Action": "Actions#Map"}, "ClickableObject": {}, "BoxCollider2D": {}},
                   "Press": {"advActionMB": {"Action": "Actions#Press"}, "ClickableObject": {}, "BoxCollider2D": {}}}})");
    Step();

    Find<Adv::advActionMB>("Test/Press")->Execute();
    Step(2);
    EXPECT_FALSE(MapFound()) << "another action of the corridor finds nothing";

    Find<Adv::advActionMB>("Test/Map")->Execute();
    Step(2);
    EXPECT_TRUE(MapFound());

    // No LoadScene follows the relaunch, so the last check rests on the saved profile and not on
    // the corridor setting the variable again.
    Profile::Save();
    Relaunch();
    EXPECT_TRUE(MapFound());
}

} // namespace
