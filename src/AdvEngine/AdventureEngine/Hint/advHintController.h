#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

class advAction;
class advActionMB;

/// Turns a hint press into a request to the scene's own scripts, then the live hidden-object stages, then the map, and
/// broadcasts the answer: the object to point at, the item to use on it (or none), and whether it leads elsewhere.
class advHintController {
public:
    using HintRequestHandler = BasicCallback<bool>;
    using OnHintHandler = Callback<Ref<SceneObject>, Ref<SceneObject>, bool>;
    using OnHintAnswer = BasicCallback<bool, Ref<SceneObject>, Ref<SceneObject>, bool>;
    using OnHintHandler2 = Callback<Ref<advActionMB>, Ref<advAction>>;
    using OnHintAnswer2 = BasicCallback<bool, Ref<advActionMB>, Ref<advAction>>;

    // The events with a result take that of the last handler that ran.

    /// True when the handler has answered the request itself.
    static inline StaticBoolEvent<> OnHintRequest;
    static inline StaticEvent<Ref<SceneObject>, Ref<SceneObject>, bool> OnHint;
    /// Interception of answers: true keeps an answer from OnHint.
    static inline StaticBoolEvent<Ref<SceneObject>, Ref<SceneObject>, bool> OnAnswer;
    static inline StaticEvent<Ref<advActionMB>, Ref<advAction>> OnHint2;
    static inline StaticBoolEvent<Ref<advActionMB>, Ref<advAction>> OnAnswer2;

    static void HintRequest();
    static void HintAnswer(Ref<SceneObject> target, Ref<SceneObject> item, bool bMove);
    static void HintAnswer(Ref<advActionMB> zone, Ref<advAction> action);
};

} // namespace Adv
