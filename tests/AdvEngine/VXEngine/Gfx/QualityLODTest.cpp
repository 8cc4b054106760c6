/*
 * Loads a room at different quality levels and checks which lamp version, object and component are
 * left switched on. The level must be set before the room is loaded, because the components choose
 * as they are made.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Gfx/QualityLOD.h"
#include "AdvEngine/VXEngine/Gfx/QualityLODGroup.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Quality.h"

using namespace Engine;

namespace {

class QualityLODTest : public GameTest {
protected:
    /// A room whose lamp comes in three versions, and whose dust is switched by level.
    void LoadRoom(std::string_view restriction = "{}") {
        // Doubled braces come out of the formatting as single ones; the lone pair after
        // RestrictForPlatforms takes the restriction.
        LoadScene(fmt::format(R"({{"QualityLODGroup": {{"Low": "Lamp/Low", "Medium": "Lamp/Medium", "High": "Lamp/High",
                                                        "RestrictForPlatforms": {}}},
                                   "QualityLOD": {{"Objects": [{{"Obj": "Dust", "Low": false}}],
                                                   "Components": [{{"Mb": "Dust:Camera", "High": false}}]}},
                                   "children": {{"Lamp": {{"children": {{"Low": {{}}, "Medium": {{}}, "High": {{}}}}}},
                                                 "Dust": {{"Camera": {{}}}}}}}})",
                              restriction),
                  "Room");
    }

    static std::vector<bool> Lamps() {
        return {Find("Room/Lamp/Low")->IsActiveSelf(), Find("Room/Lamp/Medium")->IsActiveSelf(),
                Find("Room/Lamp/High")->IsActiveSelf()};
    }
};

TEST_F(QualityLODTest, ObjectsChooseByTheLevelWhenTheyAreMade) {
    Launch();
    struct Case {
        int level;
        std::vector<bool> lamps;
        bool dust, dustCamera;
    };
    // A level that an entry does not mention counts as on. The dust is therefore off only at level
    // 0, and its camera only at level 2.
    for (const Case& c : std::vector<Case>{{0, {true, false, false}, false, true},
                                           {1, {false, true, false}, true, true},
                                           {2, {false, false, true}, true, false}}) {
        SCOPED_TRACE(c.level);
        Quality::SetLevel(c.level);
        LoadRoom();
        EXPECT_EQ(Lamps(), c.lamps);
        EXPECT_EQ(Find("Room/Dust")->IsActiveSelf(), c.dust);
        EXPECT_EQ(Find<Camera>("Room/Dust")->IsEnabled(), c.dustCamera);
        // The room is destroyed at once so that the next lookup by path cannot find the old one.
        DestroyNow(Find("Room"));
    }
}

TEST_F(QualityLODTest, AnotherPlatformLeavesTheSceneAsItIs) {
    Launch();
    Quality::SetLevel(0);
    // Inverting a list of all platforms excludes the current one too, so the group does nothing.
    // Had it acted, level 0 would have left only the low lamp on.
    LoadRoom(R"({"Platforms": "All", "Invert": true})");
    EXPECT_EQ(Lamps(), (std::vector<bool>{true, true, true}));
}

} // namespace
