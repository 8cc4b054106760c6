/*
 * Pins down how a runner steps through its sequence: when events start, what ends them, and what
 * happens when the runner is destroyed midway. The events are Beats that write into a log and a
 * frame list owned by the fixture, so order and timing can be compared afterwards. Add creates a
 * Beat, ties it to those lists and appends it to a sequence, which must happen before the runner
 * reaches it, since Run writes through both pointers unchecked.
 */
#include "../Application/GameManagerFixture.h"

#include "AdvEngine/VXEngine/Sequences/Sequence.h"
#include "AdvEngine/VXEngine/Sequences/SequenceMB.h"

using namespace VX;
using testing::ElementsAre;

namespace {

/// Writes what happens to it into a shared log; ends at once, inside its run, or when told.
class Beat : public SequenceEventBase {
public:
    enum class Ending { AtOnce, InsideRun, WhenTold };

    bool Ready() override { return true; }
    bool Run(Ref<SequenceMB> runner) override {
        log->push_back("run " + Name());
        frames->push_back(Time::FrameCount());
        this->runner = runner;
        // Ends the event from within its own Run, which then returns false; the runner has to cope
        // with being told before the call is over.
        if (ending == Ending::InsideRun) runner->EventEnd(this);
        return ending == Ending::AtOnce;
    }
    // A sequence that runs to its end logs none of these; they appear when the runner is destroyed
    // first.
    void OnDestroyEvent() override { log->push_back("dropped " + Name()); }

    std::vector<std::string>* log = nullptr;
    std::vector<int64_t>* frames = nullptr;
    Ending ending = Ending::AtOnce;
    Ref<SequenceMB> runner;
};

class SequenceMBTest : public GameManagerFixture {
protected:
    void SetUp() override { Start(); }

    Ref<Beat> Add(Ref<Sequence> sequence, std::string name, Beat::Ending ending) {
        const Ref<Beat> made = CreateAsset<Beat>(std::move(name));
        made->log = &log;
        made->frames = &frames;
        made->ending = ending;
        sequence->AddSequenceEvent(made);
        return made;
    }

    std::vector<std::string> log;
    std::vector<int64_t> frames;
    int completed = 0;
};

TEST_F(SequenceMBTest, AnEmptySequenceCompletesInsideRunAndLetsGameplayGo) {
    const Ref<SequenceMB> runner = SequenceMB::Create(CreateAsset<Sequence>(), nullptr);
    ASSERT_TRUE(runner);
    EXPECT_EQ(runner->Owner().Parent(), ScenesLoader::Instance()->GetSingletonsRoot());
    // Added before Run, because an empty sequence completes within that call and a later handler
    // would miss it. The capture takes the address of the counter, so the handler does not hold
    // the fixture.
    runner->OnComplete.Add(Callback<Ref<SequenceMB>>([completed = &completed] { ++*completed; }));
    runner->Run();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(runner->IsStarted());
    EXPECT_FALSE(game->IsGameplayLocked());
}

TEST_F(SequenceMBTest, OneEventStartsPerFrameAndAWaitingOneHoldsTheRest) {
    const Ref<Sequence> sequence = CreateAsset<Sequence>();
    Add(sequence, "fade", Beat::Ending::AtOnce);
    Add(sequence, "load", Beat::Ending::InsideRun);
    const Ref<Beat> waiting = Add(sequence, "cutscene", Beat::Ending::WhenTold);
    Add(sequence, "level", Beat::Ending::AtOnce);
    // The same event is added a second time, behind "level". It does not run again: the final log
    // holds "run cutscene" once.
    sequence->AddSequenceEvent(waiting);
    const Ref<SequenceMB> runner = SequenceMB::Create(sequence, nullptr);
    runner->Run();
    EXPECT_TRUE(game->IsGameplayLocked());
    Step(5);
    // Five frames are enough for five starts, but the third event has not ended and holds the rest
    // back.
    EXPECT_EQ(log.size(), 3u);
    EXPECT_THAT(SequenceMB::ActiveSequences(), ElementsAre(runner));

    runner->EventEnd(waiting);
    const int64_t told = Time::FrameCount();
    Step(3);
    EXPECT_THAT(log, ElementsAre("run fade", "run load", "run cutscene", "run level"));
    EXPECT_EQ(frames[1], frames[0] + 1);
    EXPECT_EQ(frames[2], frames[1] + 1);
    // Being told does not start the next event on the spot; it starts in the following frame.
    EXPECT_EQ(frames[3], told + 1);
    EXPECT_FALSE(runner);
    EXPECT_FALSE(game->IsGameplayLocked());
    EXPECT_TRUE(SequenceMB::ActiveSequences().empty());
}

TEST_F(SequenceMBTest, ADestroyedRunnerLetsItsEventsGoAndItsLockLapses) {
    const Ref<Sequence> sequence = CreateAsset<Sequence>();
    Add(sequence, "cutscene", Beat::Ending::WhenTold);
    Add(sequence, "level", Beat::Ending::AtOnce);
    const Ref<SequenceMB> runner = SequenceMB::Create(sequence, nullptr);
    runner->Run();
    Step();
    Destroy(&runner->Owner());
    Step();
    // Both events are dropped, in sequence order: the one that was waiting and the one that never
    // ran.
    EXPECT_THAT(log, ElementsAre(testing::StartsWith("run cutscene"), "dropped cutscene", "dropped level"));
    EXPECT_FALSE(game->IsGameplayLocked());
}

} // namespace
