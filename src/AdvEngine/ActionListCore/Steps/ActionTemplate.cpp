/*
 * Run flips isRunning, so RunAction calls it twice: once to begin the pause, once to finish.
 */
#include "AdvEngine/ActionListCore/Steps/ActionTemplate.h"

ENGINE_TYPE(Adv::ActionTemplate, Adv::Action);

namespace Adv {

ActionTemplate::ActionTemplate() {
    title = "Action: Template";
    numSockets = 0;
}

float ActionTemplate::Run(ActionParams /*param*/) {
    isRunning = !isRunning;
    return isRunning ? defaultPauseTime : 0;
}

} // namespace Adv
