#pragma once

namespace Engine {

/// The steps of a run that the engine's own modules (picture, sound, input and the rest) take part in, beside those of
/// components and routines.
enum class SystemStep {
    /// The run's options, clocks and random numbers are set; no scene is loaded yet. Throwing std::runtime_error, with
    /// a line for the player, stops the run from starting.
    Start,
    /// First in the frame: events from the machine.
    Input,
    /// After the OnFixedStep of each fixed step.
    Physics,
    /// Tweens, animators, timelines and particles: after OnFrame, before routines resume.
    Motion,
    /// Cameras by depth, after OnLateFrame and before the overlay pass.
    Draw,
    /// After the routines that wait for the end of the frame: shows the picture.
    Present,
    /// Every object has been destroyed; the run's statics are not reset yet. In the reverse order of Start.
    Stop,
};

namespace Systems {

/// For a module's static initializer, through ENGINE_SYSTEM. Within a step, lower `order` runs first.
bool Add(SystemStep step, int order, void (*function)());
void RunStep(SystemStep step);

} // namespace Systems
} // namespace Engine

#define ENGINE_SYSTEM_NAME_2(line) engineSystem##line
#define ENGINE_SYSTEM_NAME(line) ENGINE_SYSTEM_NAME_2(line)
/// Takes part in a step of every run: `ENGINE_SYSTEM(Engine::SystemStep::Draw, 100, &DrawCameras);` in a .cpp file.
#define ENGINE_SYSTEM(step, order, function)                                                                           \
    [[maybe_unused]] static const bool ENGINE_SYSTEM_NAME(__LINE__) = ::Engine::Systems::Add(step, order, function)
