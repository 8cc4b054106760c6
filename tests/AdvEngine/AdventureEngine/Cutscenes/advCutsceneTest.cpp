#include "support/GameTest.h"

#include "AdvEngine/AdventureEngine/Cutscenes/advCutscene.h"

using namespace Adv;

namespace {

class advCutsceneTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        advCutscene::OnCutsceneEndBroadcast.Add(Callback<Ref<advCutscene>, bool>(
            [ends = &ends_](Ref<advCutscene> cutscene, bool skipped) { ends->emplace_back(cutscene, skipped); }));
    }

    std::vector<std::pair<Ref<advCutscene>, bool>> ends_;
};

TEST_F(advCutsceneTest, AFixedDurationCutsceneEndsOnceWhenItsTimeIsUp) {
    const Ref<advCutscene> cutscene =
        LoadScene(R"({"Adv.advCutscene": {"FixedDuration": true, "Duration": 1}})", "Intro")
            ->GetComponent<advCutscene>();
    Step();
    EXPECT_EQ(advCutscene::CurrentCutscene(), cutscene);
    StepSeconds(0.8);
    EXPECT_TRUE(ends_.empty());
    StepSeconds(0.4);
    const std::vector<std::pair<Ref<advCutscene>, bool>> ended{{cutscene, false}};
    EXPECT_EQ(ends_, ended);
    cutscene->CutsceneSkip();
    EXPECT_EQ(ends_, ended);
}

TEST_F(advCutsceneTest, ASkipEndsTheCutsceneAsSkipped) {
    const Ref<advCutscene> cutscene = LoadScene(R"({"Adv.advCutscene": {}})", "Intro")->GetComponent<advCutscene>();
    Step();
    cutscene->CutsceneSkip();
    EXPECT_TRUE(cutscene->IsSkip());
    const std::vector<std::pair<Ref<advCutscene>, bool>> ended{{cutscene, true}};
    EXPECT_EQ(ends_, ended);
}

} // namespace
