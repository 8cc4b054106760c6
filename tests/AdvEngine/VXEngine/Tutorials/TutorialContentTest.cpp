/*
 * Launches the game with its shipped content, instead of small made-up tutorials, and checks that
 * the tutorials, the hint panel and the question scene hold the parts they are expected to have.
 */
#include "support/GameTest.h"

#include "AdvEngine/AdventureEngine/Tutorials/advTutorialPanel.h"
#include "AdvEngine/VXEngine/Tutorials/Tutorial.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialObject.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialStage.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"
#include "Engine/UI/Button.h"

using namespace VX;

namespace {

class TutorialContentTest : public GameTest {};

TEST_F(TutorialContentTest, TheShippedTutorialsQuestionAndHintPanelLoad) {
    Launch();
    const Ref<TutorialsManager> manager = TutorialsManager::GetInstance();
    ASSERT_TRUE(manager);
    for (const Ref<Tutorial>& tutorial : manager->Tutorials) {
        ASSERT_TRUE(tutorial);
        for (const Ref<TutorialStage>& stage : tutorial->TutorialStages) {
            // The check stops the test before the stage is used, and names the tutorial at fault.
            ASSERT_TRUE(stage && stage->StageTemplate()) << tutorial->TutorialName();
            EXPECT_FALSE(stage->StageName().empty());
        }
    }
    const Ref<SceneObject> hint = Resources::Load<SceneObject>("UIRoot_HINTNative");
    ASSERT_TRUE(hint);
    const Ref<Adv::advTutorialPanel> panel = hint->GetComponent<Adv::advTutorialPanel>();
    // These parts must be there before the next line reaches through the panel to its button.
    ASSERT_TRUE(panel && panel->textObject && panel->tweenObject);
    EXPECT_TRUE(panel->tweenObject->GetComponent<UI::Button>());

    Scenes::LoadNow("Question");
    // LoadNow() has the scene ready on return, so no frame is stepped first.
    const Ref<SceneObject> question = Scenes::FindObject("Question");
    ASSERT_TRUE(question);
    EXPECT_TRUE(question->FindDescendant("Yes") && question->FindDescendant("No"));
}

} // namespace
