/*
 * Checks in which order handlers run, what happens when the list changes during a raise, and how
 * errors and bool answers come out. Listeners are components that write to a vector owned by the
 * test, so the vector shows the exact sequence of calls.
 */
#include "support/GameTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class Listener : public Component {
public:
    // Has to be set before the first Hear, which writes through it unchecked.
    std::vector<std::string>* heard = nullptr;
    Event<int>* unsubscribeFrom = nullptr;

    void Hear(int value) {
        heard->push_back(fmt::format("{} {}", Name(), value));
        if (unsubscribeFrom) unsubscribeFrom->Remove(this, &Listener::Hear);
    }
    bool Agree() { return Name() == "yes"; }
    void Fail(int) { throw std::runtime_error("a handler failed"); }
};

using Events = GameTest;

} // namespace

ENGINE_TYPE(Listener, Engine::Component);

TEST_F(Events, HandlersRunInOrderOverTheListAsItWasWhenTheRaiseBegan) {
    Launch();
    std::vector<std::string> heard;
    Event<int> event;
    const auto listen = [&](std::string name) {
        const Ref<Listener> listener = SceneObject::Create(std::move(name))->AddComponent<Listener>();
        listener->heard = &heard;
        return listener;
    };
    const Ref<Listener> a = listen("a");
    const Ref<Listener> b = listen("b");
    const Ref<Listener> inactive = listen("inactive");
    // Being inactive does not silence a handler; being destroyed does, as the second raise shows.
    inactive->Owner().SetActive(false);

    event.Add(a, &Listener::Hear);
    event.Add(b, &Listener::Hear);
    event.Add(a, &Listener::Hear); // Duplicates run twice.
    event.Add(inactive, &Listener::Hear);
    a->unsubscribeFrom = &event; // Removes its latest subscription while the raise goes on.
    event.Add([&](int value) {
        heard.push_back(fmt::format("lambda {}", value));
        event.Add(b, &Listener::Hear); // Not called in this raise.
    });
    event.Raise(1);
    EXPECT_THAT(heard, ElementsAre("a 1", "b 1", "a 1", "inactive 1", "lambda 1"));

    heard.clear();
    a->unsubscribeFrom = nullptr;
    // During the raise, a removed both of its entries, one per call, and the lambda added b again,
    // leaving b, inactive, lambda, b. This takes the last b away, so the first is still found.
    event.Remove(b, &Listener::Hear);
    EXPECT_TRUE(event.Contains({b, &Listener::Hear}));
    DestroyNow(&inactive->Owner());
    event.Raise(2);
    EXPECT_THAT(heard, ElementsAre("b 2", "lambda 2"));
}

TEST_F(Events, AThrowingHandlerCostsOneErrorAndTheRestStillRun) {
    Launch();
    std::vector<std::string> heard;
    const Ref<Listener> listener = SceneObject::Create("after")->AddComponent<Listener>();
    listener->heard = &heard;
    Event<int> event;
    event.Add(listener, &Listener::Fail);
    event.Add(listener, &Listener::Hear);
    // The error is logged, not passed on to the caller of Raise.
    ExpectError("a handler failed");
    event.Raise(3);
    EXPECT_THAT(heard, ElementsAre("after 3"));
}

TEST_F(Events, ABoolEventGivesTheLastAnswerAndRaiseAnyTheirOr) {
    Launch();
    BoolEvent<> event;
    // Without handlers the answer is false.
    EXPECT_FALSE(event.Raise());
    const Ref<Listener> yes = SceneObject::Create("yes")->AddComponent<Listener>();
    const Ref<Listener> no = SceneObject::Create("no")->AddComponent<Listener>();
    event.Add(yes, &Listener::Agree);
    event.Add(no, &Listener::Agree);
    EXPECT_FALSE(event.Raise());
    EXPECT_TRUE(event.RaiseAny());
    // The destroyed handler no longer answers, so the last answer is now that of yes.
    DestroyNow(&no->Owner());
    EXPECT_TRUE(event.Raise());
    EXPECT_TRUE(event.HasListeners());
}
