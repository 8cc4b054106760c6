/*
 * Starts the game through the shared fixture and checks that the event type catalogue, the
 * editor's logics modules and one sequence resource load. A second test replaces the References
 * resource with one that names no sequences manager and expects an error and an empty reference.
 * That replacement needs a relaunch, because the fixture has already started the game with the
 * earlier References.
 */
#include "../Application/GameManagerFixture.h"

#include "AdvEngine/ActionListCore/Logics/AdvLogicsModule.h"
#include "AdvEngine/ActionListCore/Logics/EditorLogicsModules.h"
#include "AdvEngine/VXEngine/Sequences/Sequence.h"
#include "AdvEngine/VXEngine/Sequences/SequencesManager.h"
#include "Engine/Content/Resources.h"

using namespace VX;

namespace {

class SequencesManagerTest : public GameManagerFixture {
protected:
    void SetUp() override { Start(); }
};

TEST_F(SequencesManagerTest, TheShippedCataloguesAndTheExampleSequenceLoad) {
    const Ref<SequencesManager> manager = SequencesManager::GetInstance();
    ASSERT_TRUE(manager);
    const std::vector<std::string> titles = manager->GetAllSequenceEventTypesTitles();
    ASSERT_GT(titles.size(), 2u);
    // A title and its index must lead to the same file name; the size check above keeps titles[1]
    // in range.
    EXPECT_EQ(manager->GetEventTypeFileName(titles[1]), "SequenceEvent_RunCutscene");
    EXPECT_EQ(manager->GetEventTypeFileName(1), "SequenceEvent_RunCutscene");
    // Index 0 is treated as no event type although titles has an entry there, so the usable
    // indices run from 1 to size - 1.
    for (const int32_t outside : {0, -1, static_cast<int32_t>(titles.size())}) {
        EXPECT_EQ(manager->GetEventTypeFileName(outside), "") << outside;
    }
    EXPECT_EQ(manager->GetEventTypeFileName("No such kind"), "");

    EXPECT_TRUE(Adv::EditorLogicsModules::Instance()->GetLogicsModule("Actions").Is<Adv::ActionsLogicModule>());
    EXPECT_FALSE(Adv::EditorLogicsModules::Instance()->GetLogicsModule("Nowhere"));
    EXPECT_EQ(Resources::Load<Sequence>("Sequences/CutsceneThenRoom")->GetAllSequenceEvents().size(), 4u);
}

TEST_F(SequencesManagerTest, ReferencesWithoutAManagerSaySo) {
    WriteResource("References.json", R"({"$type": "Adv.References", "AdvCursorsManager": "Input/Cursors"})");
    Relaunch();
    ExpectError("Не задан Sequences Manager");
    EXPECT_FALSE(SequencesManager::GetInstance());
}

} // namespace
