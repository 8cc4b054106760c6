#include "support/GameTest.h"

#include "Engine/Core/Systems.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

/// What happened, in order. Filled only while a test of this file runs.
RunStatic<std::vector<std::string>> journal;
RunStatic<bool> recording;

void Note(std::string entry) {
    if (*recording) journal->push_back(std::move(entry));
}

// The engine's own modules take their turns between those of the components.
void NoteInput() { Note("input"); }
void NotePhysics() { Note("physics"); }
void NoteMotion() { Note("motion"); }
void NoteDraw() { Note("draw"); }
void NotePresent() { Note("present"); }

ENGINE_SYSTEM(SystemStep::Input, 9999, &NoteInput);
ENGINE_SYSTEM(SystemStep::Physics, 9999, &NotePhysics);
ENGINE_SYSTEM(SystemStep::Motion, 9999, &NoteMotion);
ENGINE_SYSTEM(SystemStep::Draw, 9999, &NoteDraw);
ENGINE_SYSTEM(SystemStep::Present, 9999, &NotePresent);

class Clockwork : public Component {
private:
    void OnCreate() override { Note(Name() + " create"); }
    void OnEnable() override { Note(Name() + " enable"); }
    void OnFirstFrame() override { Note(Name() + " first"); }
    void OnFixedStep() override { Note(Name() + " fixed"); }
    void OnFrame() override { Note(Name() + " frame"); }
    void OnLateFrame() override { Note(Name() + " late"); }
    void OnOverlay() override { Note(Name() + " overlay"); }
    void OnDisable() override { Note(Name() + " disable"); }
    void OnDestroy() override { Note(Name() + " destroy"); }
};

/// Starts its routines on its first frame, so that they begin to wait within the frame being watched.
class Sleeper : public Component {
public:
    Routine WaitFrame() {
        co_await NextFrame();
        Note("after a frame");
    }
    Routine WaitEnd() {
        co_await EndOfFrame();
        Note("end of frame");
        StartRoutine(WaitEndAgain());
        co_await EndOfFrame();
        Note("end of the next frame");
    }
    Routine WaitEndAgain() {
        co_await EndOfFrame();
        Note("end of frame, started there");
    }

private:
    void OnFirstFrame() override {
        StartRoutine(WaitFrame());
        StartRoutine(WaitEnd());
    }
};

class FrameOrder : public GameTest {
protected:
    void Record() {
        *recording = true;
        journal->clear();
    }
    std::vector<std::string> TakeAll() { return std::exchange(*journal, {}); }
    /// Without the fixed steps, whose number varies from frame to frame.
    std::vector<std::string> Take() {
        std::vector<std::string> entries = TakeAll();
        std::erase_if(entries, [](const std::string& entry) { return entry.ends_with("fixed") || entry == "physics"; });
        return entries;
    }
};

} // namespace

ENGINE_TYPE(Clockwork, Engine::Component);
ENGINE_TYPE(Sleeper, Engine::Component);

TEST_F(FrameOrder, CreationRunsInsideTheCallInTreeOrderAndTheFrameGoesInItsSteps) {
    Launch();
    Record();
    LoadScene(
        R"({"Clockwork": {}, "children": {"Inner": {"Clockwork": {}}, "Idle": {"active": false, "Clockwork": {}}}})",
        "Top");
    EXPECT_THAT(TakeAll(), ElementsAre("Top create", "Top enable", "Inner create", "Inner enable"));

    Step();
    const std::vector<std::string> frame = TakeAll();
    // On the fixed clock a frame of 1/30 s holds one or two fixed steps of 1/50 s.
    std::vector<std::string> expected = {"input", "Top first", "Inner first"};
    for (int i = 0; i < static_cast<int>(std::ranges::count(frame, "physics")); ++i) {
        expected.insert(expected.end(), {"Top fixed", "Inner fixed", "physics"});
    }
    expected.insert(expected.end(), {"Top frame", "Inner frame", "motion", "Top late", "Inner late", "draw",
                                     "Top overlay", "Inner overlay", "present"});
    EXPECT_EQ(frame, expected);
}

TEST_F(FrameOrder, RoutinesResumeAfterTheFrameAndEndOfFrameWaitsAfterTheDrawing) {
    Launch();
    SceneObject::Create("Sleeper")->AddComponent<Sleeper>();
    Record();
    // A routine that begins to wait for a frame does not resume in the same frame; one that waits for the end of the
    // frame does, and so does one started in that pass. One resumed there that waits again goes to the next frame.
    Step();
    EXPECT_THAT(Take(),
                ElementsAre("input", "motion", "draw", "end of frame", "end of frame, started there", "present"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("input", "motion", "after a frame", "draw", "end of the next frame", "present"));
}

TEST_F(FrameOrder, AnObjectNeverActiveGetsNoCallbackAndDeactivationStopsTheFrameCalls) {
    Launch();
    const Ref<SceneObject> top = LoadScene(R"({"active": false, "Clockwork": {}})", "Top");
    Record();
    Step();
    DestroyNow(top);
    EXPECT_THAT(Take(), ElementsAre("input", "motion", "draw", "present"));

    const Ref<SceneObject> shown = SceneObject::Create("Shown");
    shown->AddComponent<Clockwork>();
    Step();
    Take();
    shown->SetActive(false);
    Step();
    shown->SetActive(true);
    Destroy(shown);
    Step();
    EXPECT_THAT(Take(), ElementsAre("Shown disable", "input", "motion", "draw", "present", "Shown enable", "input",
                                    "Shown frame", "motion", "Shown late", "Shown disable", "Shown destroy", "draw",
                                    "present"));
}
