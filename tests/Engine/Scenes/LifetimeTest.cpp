/*
 * Checks what is left of components that are destroyed from inside their own callbacks, event
 * handlers and routines. Candle holds the destroying code and writes what happened to heard; the
 * tests read that log through pins from KeepAlive, because a Ref to a destroyed component reads as
 * false and throws when dereferenced. A pin has to be taken while the component still lives. dieAt
 * and OnBell are static, so what one test leaves in them reaches the next.
 */
#include "support/GameTest.h"

#include "Engine/Core/ObjectTable.h"

#include <unordered_set>

using namespace Engine;
using testing::ElementsAre;

namespace {

StaticEvent<int> OnBell;

/// Destroys itself, or another, at the moment a test picks.
class Candle : public Component {
public:
    enum class Moment { Never, Create, Enable, Frame, Disable, Destroy };

    static inline Moment dieAt = Moment::Never;
    std::string label = "candle";
    Ref<SceneObject> alsoDestroy;
    std::vector<std::string> heard;

    // Logs before and after destroying, so a pinned component ends with two entries if its fields
    // stayed readable. The other object goes first, while this one still lives.
    void Hear(int bell) {
        heard.push_back(fmt::format("{} {}", label, bell));
        if (alsoDestroy) DestroyNow(alsoDestroy);
        DestroyNow(&Owner());
        heard.push_back(label + " read after its own destruction");
    }

    /// Runs on any host, and reads this component's fields after it is gone.
    Routine Linger(Ref<SceneObject> watched) {
        co_await Until([watched] { return !watched; });
        label = "outlived";
        co_await NextFrame();
        // The size is taken before this entry is added: with one earlier entry it reads "outlived
        // by 1".
        heard.push_back(label + " by " + std::to_string(heard.size()));
    }

    Routine BurnOut() {
        heard.push_back("lit");
        co_await NextFrame();
        // Destroying the host does not unwind the coroutine: it runs on to its next co_await and
        // is not resumed from there, so the last entry stays unwritten.
        DestroyNow(&Owner());
        heard.push_back(label + " went on after destroying its object");
        co_await NextFrame();
        heard.push_back("never");
    }

private:
    void DieAt(Moment moment) {
        if (moment == dieAt) DestroyNow(&Owner());
    }
    void OnCreate() override { DieAt(Moment::Create); }
    void OnEnable() override { DieAt(Moment::Enable); }
    void OnFrame() override { DieAt(Moment::Frame); }
    void OnDisable() override { DieAt(Moment::Disable); }
    void OnDestroy() override { DieAt(Moment::Destroy); }
};

class Lifetime : public GameTest {
protected:
    void TearDown() override {
        // The callback test leaves this at Destroy, and without the reset the candles of later
        // tests would call DestroyNow again from OnDestroy.
        Candle::dieAt = Candle::Moment::Never;
        GameTest::TearDown();
    }
};

} // namespace

ENGINE_TYPE(Candle, Engine::Component);

TEST_F(Lifetime, AnObjectMayDestroyItselfFromAnyOfItsCallbacks) {
    using Moment = Candle::Moment;
    Launch();
    for (const Moment moment : {Moment::Create, Moment::Enable, Moment::Frame, Moment::Disable, Moment::Destroy}) {
        Candle::dieAt = moment;
        const Ref<SceneObject> object = SceneObject::Create("Wick");
        const Ref<SceneObject> child = SceneObject::Create("Child", object);
        const Ref<Candle> candle = object->AddComponent<Candle>();
        Step(2);
        // For the first three moments the object is already gone here. Disable fires from this
        // call, and Destroy from the destruction after it, where DestroyNow meets an object
        // already being destroyed.
        if (object) object->SetActive(false);
        Destroy(object);
        Step();
        EXPECT_FALSE(object) << static_cast<int>(moment);
        EXPECT_FALSE(child);
        EXPECT_FALSE(candle);
        // Identity outlives the object: a dead Ref is still a key.
        const std::unordered_set<Ref<Candle>> keys{candle};
        EXPECT_TRUE(keys.contains(candle));
        // IsSet tells a Ref that once had a target from an empty one, while the bool test asks
        // whether the target lives.
        EXPECT_TRUE(candle.IsSet());
        EXPECT_THROW(static_cast<void>(candle->label), MissingReference);
    }
    Step();
    EXPECT_EQ(ObjectTable::RetiredCount(), 0u);
}

TEST_F(Lifetime, AHandlerMayDestroyItselfAndOthersInsideARaise) {
    Launch();
    const auto light = [](std::string label) {
        const Ref<Candle> candle = SceneObject::Create(label)->AddComponent<Candle>();
        candle->label = std::move(label);
        OnBell.Add(candle, &Candle::Hear);
        return candle;
    };
    const Ref<Candle> first = light("first");
    const Ref<Candle> second = light("second");
    const Ref<Candle> third = light("third");
    first->alsoDestroy = &second->Owner();

    // The handler's memory stays until the end of the frame, so it reads its own fields after its destruction.
    const Pinned<Candle> keptFirst = KeepAlive(first.Get()), keptThird = KeepAlive(third.Get());
    // The first handler takes second out in mid-raise, yet third still hears the bell. Both
    // handlers then destroy their own object, which drops the listeners without a call to Remove.
    OnBell.Raise(1);
    EXPECT_THAT(keptFirst->heard, ElementsAre("first 1", "first read after its own destruction"));
    EXPECT_THAT(keptThird->heard, ElementsAre("third 1", "third read after its own destruction"));
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_FALSE(OnBell.HasListeners());
    Step();
}

TEST_F(Lifetime, ARoutineMayDestroyItsOwnObjectAndEndsThere) {
    Launch();
    const Ref<Candle> candle = SceneObject::Create("Wick")->AddComponent<Candle>();
    const Pinned<Candle> kept = KeepAlive(candle.Get());
    const Routine routine = candle->StartRoutine(candle->BurnOut());
    Step(3);
    EXPECT_FALSE(candle);
    EXPECT_TRUE(routine.IsDone());
    EXPECT_THAT(kept->heard, ElementsAre("lit", "candle went on after destroying its object"));
}

TEST_F(Lifetime, AMemberRoutineOnAnotherHostOutlivesItsComponent) {
    Launch();
    const Ref<Candle> host = SceneObject::Create("Host")->AddComponent<Candle>();
    const Ref<Candle> guest = SceneObject::Create("Guest")->AddComponent<Candle>();
    const Ref<SceneObject> watched = SceneObject::Create("Watched");
    // The code belongs to guest but host runs it, so destroying guest does not stop it, and the
    // pin below keeps its fields readable.
    const Routine routine = host->StartRoutine(guest->Linger(watched));

    guest->heard.push_back("before");
    std::optional<Pinned<Candle>> kept = KeepAlive(guest.Get());
    DestroyNow(&guest->Owner());
    Step(2);
    EXPECT_TRUE(routine.IsRunning());
    DestroyNow(watched);
    Step(3);
    EXPECT_TRUE(routine.IsDone());
    EXPECT_THAT((*kept)->heard, ElementsAre("before", "outlived by 1"));

    // Without a pin, the memory of a destroyed component goes at the end of the frame in which nothing holds it.
    const size_t retired = ObjectTable::RetiredCount();
    kept.reset();
    Step();
    EXPECT_LT(ObjectTable::RetiredCount(), retired);
}

TEST_F(Lifetime, ACallbackOfADestroyedOwnerDoesNothingUnlessItIsKeptAlive) {
    Launch();
    const Ref<Candle> candle = SceneObject::Create("Wick")->AddComponent<Candle>();
    int calls = 0;
    const Callback<> plain(candle, [&calls] { ++calls; });
    const Callback<> kept(KeepAlive(candle.Get()), [&calls] { calls += 10; });
    DestroyNow(&candle->Owner());
    EXPECT_FALSE(plain);
    plain();
    kept();
    // The two add different amounts, so the sum tells who ran: 10 is the pinned one alone, 11
    // would be both.
    EXPECT_EQ(calls, 10);
}
