/*
 * Holds the process-wide list of targets, filled by static Registration objects before main, and
 * the one frame step that game targets share. The host must set that step before a game target
 * runs, or StepFrame throws.
 */
#include "FuzzTarget.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Fuzz {
namespace {

// Built on first use, so registrations in other source files work in whatever order their statics
// are initialised.
std::vector<Target>& Registry() {
    static std::vector<Target> targets;
    return targets;
}

std::function<void()>& FrameStep() {
    static std::function<void()> step;
    return step;
}

} // namespace

const std::vector<Target>& Targets() { return Registry(); }

// The pointer leads into the registry's vector, so a later registration may invalidate it.
const Target* Find(std::string_view name) {
    const auto found = std::ranges::find(Registry(), name, &Target::name);
    return found == Registry().end() ? nullptr : &*found;
}

void SetFrameStep(std::function<void()> step) { FrameStep() = std::move(step); }

void StepFrame() {
    if (!FrameStep()) throw std::logic_error("A game target ran with no game to step");
    FrameStep()();
}

Registration::Registration(std::string_view name, TargetFunction run, bool inGame) {
    Registry().push_back({name, run, inGame});
}

void Expect(bool condition, std::string_view what) {
    if (!condition) throw std::logic_error(std::string(what));
}

} // namespace Fuzz
