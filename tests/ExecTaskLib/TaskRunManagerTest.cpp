/*
 * Checks how TaskRunManager takes a task through its two phases: PreExec runs inside the RunTask
 * call, Exec in a later frame, and the caller's callback then gets the response. CountingTask
 * counts its phases, so a test can see between Step calls how far a run has got. The demo task is
 * followed through ExecTaskExtension::Run until it reports completion.
 */
#include "ExecTaskLib/TaskRunManager.h"
#include "ExecTaskLib/ExecTaskDemo.h"
#include "ExecTaskLib/ExecTaskExtension.h"
#include "support/GameTest.h"

using namespace ExecTaskLib;
using ExecTaskLib::ExecTasks::Demo::ExecTaskDemo;
using ExecTaskLib::ExecTasks::Extensions::ExecTaskExtension;
using Response = std::shared_ptr<Responses::TaskResponseSimple>;

namespace {

/// Counts its phases and answers the frame in which its work ran.
class CountingTask : public ExecTasks::ExecTaskBase<std::shared_ptr<Responses::TaskResponseUn<int>>> {
public:
    int prepared = 0;
    int worked = 0;

    void PreExec(Engine::Callback<> done) override {
        ++prepared;
        // Nothing else here calls done, so ending this phase is left to the base class.
        ExecTaskBase::PreExec(std::move(done));
    }
    void Exec(Engine::Callback<std::shared_ptr<Responses::TaskResponseUn<int>>> done) override {
        ++worked;
        // The first run answers 41 + 1 = 42, a second one on the same object 43.
        done(std::make_shared<Responses::TaskResponseUn<int>>(41 + worked));
    }
};

class TaskRunManagerTest : public GameTest {
protected:
    void SetUp() override { Launch(); }
};

} // namespace

TEST_F(TaskRunManagerTest, NullTaskAnswersTheEmptyResponseAtOnce) {
    int calls = 0;
    TaskRunManager::RunTask<Response>(nullptr, [&](Response response) {
        ++calls;
        EXPECT_EQ(response, nullptr);
    });
    EXPECT_EQ(calls, 1);
    // Further frames would bring out a second, late answer.
    Step(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(TaskRunManagerTest, PhasesRunInOrderAfterTheCallReturns) {
    auto task = std::make_shared<CountingTask>();
    std::vector<int> results;
    TaskRunManager::RunTask<std::shared_ptr<Responses::TaskResponseUn<int>>>(
        task, [&](std::shared_ptr<Responses::TaskResponseUn<int>> response) { results.push_back(response->Result); });
    EXPECT_EQ(task->prepared, 1);
    EXPECT_EQ(task->worked, 0) << "the preparation gives up control once";
    Step(2);
    EXPECT_EQ(task->worked, 1);
    EXPECT_EQ(results, std::vector<int>{42});
    EXPECT_FALSE(task->IsComplete()) << "only the task itself says it is complete";

    // Without a callback both phases still run.
    TaskRunManager::RunTask<std::shared_ptr<Responses::TaskResponseUn<int>>>(task, {});
    // The same object runs again, so worked goes on from 1 to 2.
    Step(2);
    EXPECT_EQ(task->worked, 2);
}

TEST_F(TaskRunManagerTest, DemoTaskCompletesWithCode99) {
    int code = 0;
    auto task = ExecTaskExtension::Run(
        ExecTaskDemo::Create(), Engine::Callback<Response>([&](Response response) { code = response->ReturnCode(); }));
    EXPECT_FALSE(task->IsComplete());
    // A code of 0 stands for no answer yet, which works because the awaited code is not 0.
    StepUntil([&] { return code != 0; }, 1);
    EXPECT_EQ(code, 99);
    EXPECT_TRUE(task->IsComplete());
    EXPECT_EQ(task->Response()->ReturnCode(), 99);
    EXPECT_EQ(CountLogged("Start Demo Task"), 1);
}
