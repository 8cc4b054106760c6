#pragma once

#include "AdvEngine/VXEngine/Input/Simulate/InputSimulateBase.h"
#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <vector>

class InputSimulateController;

/// Simulated input: while a simulation runs, the touch bridge takes its touches from here instead of the screen.
/// Operations are given in reference units (a 1280 x 720 screen) and queued on the simulation's controller.
class InputSimulate : public VX::SingletonMB<InputSimulate> {
public:
    using Vec3 = Engine::Vec3;
    using OperationHandler = Engine::Callback<std::shared_ptr<InputSimulateBase>>;
    using OperationType = InputSimulateBase::OperationType;

    static constexpr Engine::Vec2 vOriginalScreenSize{1280, 720};

    /// Start position, position (screen pixels, as the touch hub takes them), finger. The touch bridge forwards them
    /// as the hub's tap, move start, move and move end.
    static inline Engine::StaticEvent<Engine::Vec2, Engine::Vec2, int> OnSimpleTouch;
    static inline Engine::StaticEvent<Engine::Vec2, Engine::Vec2, int> OnTouchBegin;
    static inline Engine::StaticEvent<Engine::Vec2, Engine::Vec2, int> OnTouchEnd;
    static inline Engine::StaticEvent<Engine::Vec2, Engine::Vec2, int> OnTouchMove;
    /// A pointer move started.
    static inline Engine::StaticEvent<std::shared_ptr<InputSimulateBase>> OnCursorMove;
    /// Started (false) or stopped (true).
    static inline Engine::StaticEvent<bool> OnStateChanged;

    /// Screen pixels per second of a pointer move without a given duration.
    float bSimulateCursorMovingSpeed = 300;
    /// A visible pointer move goes before each touch (the touch itself then takes no time).
    bool bSimulateCursorMoving = false;

    void StartSimulate(bool simulateCursorMoving);
    void StopSimulate();
    bool SimulationStarted() const { return bSimulateStarted; }
    /// A simulation runs; asks without making the simulator.
    static bool IsRunning();
    /// The running simulation's controller, or none.
    static Engine::Ref<InputSimulateController> Controller();
    /// The simulation clock; 0 without a controller.
    static float GetSimulationTime();

    /// Into the reference screen.
    static Vec3 CutPositions(Vec3 position);
    /// Reference units to screen pixels.
    static Vec3 RecalPosition(Vec3 position);
    /// Screen pixels to reference units.
    static Vec3 InvertRecalPosition(Vec3 position);

    // A pointer move to the position, then a touch whose start and end are both there.
    void SimulateSimpleTouch(Vec3 position, OperationHandler onRun = {}, OperationHandler onFinish = {},
                             float duration = 0);
    void SimulateTouchBegin(Vec3 position, OperationHandler onRun = {}, OperationHandler onFinish = {},
                            float duration = 0);
    void SimulateTouchMove(Vec3 position, OperationHandler onRun = {}, OperationHandler onFinish = {},
                           float duration = 0);
    void SimulateTouchEnd(Vec3 position, OperationHandler onRun = {}, OperationHandler onFinish = {},
                          float duration = 0);
    // With a start of their own, finger 0.
    void SimulateSimpleTouch(Vec3 start, Vec3 position, OperationHandler onRun, OperationHandler onFinish,
                             float duration);
    void SimulateTouchBegin(Vec3 start, Vec3 position, OperationHandler onRun, OperationHandler onFinish,
                            float duration);
    void SimulateTouchMove(Vec3 start, Vec3 position, OperationHandler onRun, OperationHandler onFinish,
                           float duration);
    void SimulateTouchEnd(Vec3 start, Vec3 position, OperationHandler onRun, OperationHandler onFinish, float duration);
    void SimulateCursorSetPos(Vec3 position, float duration, OperationHandler onFinish = {});

    /// A pointer move to the position, then the touch with its start clamped and converted.
    void CreateSimulation(OperationType type, Vec3 start, Vec3 position, OperationHandler onRun,
                          OperationHandler onFinish, float duration, int touchId);
    void CreateSimulation(OperationType type, Vec3 position, OperationHandler onRun, OperationHandler onFinish,
                          float duration, int touchId);
    void CreateSimulationCursorMove(Vec3 position, float duration);
    /// `start` in screen pixels, `position` in reference units.
    void CreateSimulationTouch(OperationType type, Vec3 start, Vec3 position, OperationHandler onRun,
                               OperationHandler onFinish, float duration, int touchId);
    void CreateSimulationCursorSetPos(Vec3 position, float duration, OperationHandler onFinish);

    /// Clicks the interface element at a screen position, as a tap there would.
    static void InvokeButtonClickAndSelectByPos(Vec3 position);

private:
    void InnerDestroy() override;
    /// False, with the error, when no simulation runs.
    bool CanQueue() const;
    void Queue(std::shared_ptr<InputSimulateBase> operation);
    void RunTouch(std::shared_ptr<InputSimulateBase> operation);

    bool bSimulateStarted = false;
    /// Touch begins not yet ended.
    std::vector<std::shared_ptr<InputSimulateBase>> mListOfTouchBegin;
};
