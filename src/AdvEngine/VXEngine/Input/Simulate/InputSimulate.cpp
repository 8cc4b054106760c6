/*
 * Turns requests for touches and pointer moves into timed operations, queues them on a controller
 * and sends their effects out as static events. StartSimulate has to come first, since requests
 * made without a running simulation are dropped. When a touch falls due, its run event leads back
 * to RunTouch, which raises the matching touch event. A pointer move is only announced here; the
 * controller animates and finishes it.
 */
#include "AdvEngine/VXEngine/Input/Simulate/InputSimulate.h"

#include "AdvEngine/VXEngine/Input/Simulate/InputSimulateController.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Toggle.h"

#include <glm/common.hpp>

ENGINE_TYPE(InputSimulate, Engine::Component, bSimulateCursorMovingSpeed, bSimulateCursorMoving);

using namespace Engine;

namespace {

// Kept outside the component, so that the static queries can answer without an instance.
struct SimulationState {
    bool running = false;
    Ref<InputSimulateController> controller;
};

RunStatic<SimulationState> state;

Vec3 PointerPosition() {
    const Ref<VX::vxInputManager> input = VX::vxInputManager::Instance();
    return input ? input->GetMousePosition() : Vec3(0);
}

void PlacePointer(Vec3 position) {
    if (const Ref<VX::vxInputManager> input = VX::vxInputManager::Instance()) {
        input->SetMousePosition(Vec3(Vec2(position), 0));
    }
}

/// While simulating, the touch bridge hears the simulator instead of the screen.
void SwitchBridge(bool simulate) {
    const Ref<VX::TouchManager> bridge = VX::TouchManager::Instance();
    if (!bridge) return;
    if (simulate) {
        bridge->UnsubscribeGestureSource();
        bridge->SubscribeSimulateInput();
    } else {
        bridge->UnsubscribeSimulateInput();
        bridge->SubscribeGestureSource();
    }
}

} // namespace

bool InputSimulate::IsRunning() { return state->running; }

Ref<InputSimulateController> InputSimulate::Controller() { return state->controller; }

float InputSimulate::GetSimulationTime() { return state->controller ? state->controller->fTimer : 0; }

void InputSimulate::StartSimulate(bool simulateCursorMoving) {
    if (bSimulateStarted) return;
    mListOfTouchBegin.clear();
    // StopSimulate destroys the controller, so a new run gets a new one, with nothing left in its
    // queue.
    if (!state->controller) state->controller = Owner().AddComponent<InputSimulateController>();
    bSimulateCursorMoving = simulateCursorMoving;
    bSimulateStarted = true;
    state->running = true;
    SwitchBridge(true);
    OnStateChanged.Raise(false);
}

void InputSimulate::StopSimulate() {
    if (!bSimulateStarted) return;
    // Both flags drop before any other call, so that a nested StopSimulate returns at once.
    bSimulateStarted = false;
    state->running = false;
    if (!App::IsShuttingDown()) SwitchBridge(false);
    // The shared reference is emptied before the controller is destroyed, so that Controller()
    // does not hand out one that is going away.
    if (const Ref<InputSimulateController> controller = std::exchange(state->controller, nullptr)) {
        DestroyNow(controller);
    }
    mListOfTouchBegin.clear();
    OnStateChanged.Raise(true);
}

// Destroying the simulator in the middle of a run ends that run as well, which gives the bridge
// its gesture source back.
void InputSimulate::InnerDestroy() { StopSimulate(); }

// Clamps x and y and leaves z alone: (1300, -5) becomes (1280, 0).
Vec3 InputSimulate::CutPositions(Vec3 position) {
    return {glm::clamp(position.x, 0.0f, vOriginalScreenSize.x), glm::clamp(position.y, 0.0f, vOriginalScreenSize.y),
            position.z};
}

// Scales each axis by itself and does not clamp, so callers cut first. On a 1920 x 1080 screen
// (640, 360) becomes (960, 540).
Vec3 InputSimulate::RecalPosition(Vec3 position) {
    const Vec2 screen(Screen::Size());
    return {position.x * screen.x / vOriginalScreenSize.x, position.y * screen.y / vOriginalScreenSize.y, position.z};
}

Vec3 InputSimulate::InvertRecalPosition(Vec3 position) {
    const Vec2 screen(Screen::Size());
    // A screen without area would mean dividing by zero, so the position comes back unconverted.
    if (screen.x <= 0 || screen.y <= 0) return position;
    return {position.x * vOriginalScreenSize.x / screen.x, position.y * vOriginalScreenSize.y / screen.y, position.z};
}

void InputSimulate::SimulateSimpleTouch(Vec3 position, OperationHandler onRun, OperationHandler onFinish,
                                        float duration) {
    CreateSimulation(OperationType::SimpleTouch, position, onRun, onFinish, duration, 0);
}

void InputSimulate::SimulateTouchBegin(Vec3 position, OperationHandler onRun, OperationHandler onFinish,
                                       float duration) {
    CreateSimulation(OperationType::TouchBegin, position, onRun, onFinish, duration, 0);
}

void InputSimulate::SimulateTouchMove(Vec3 position, OperationHandler onRun, OperationHandler onFinish,
                                      float duration) {
    CreateSimulation(OperationType::TouchMove, position, onRun, onFinish, duration, 0);
}

void InputSimulate::SimulateTouchEnd(Vec3 position, OperationHandler onRun, OperationHandler onFinish, float duration) {
    CreateSimulation(OperationType::TouchEnd, position, onRun, onFinish, duration, 0);
}

void InputSimulate::SimulateSimpleTouch(Vec3 start, Vec3 position, OperationHandler onRun, OperationHandler onFinish,
                                        float duration) {
    CreateSimulation(OperationType::SimpleTouch, start, position, onRun, onFinish, duration, 0);
}

void InputSimulate::SimulateTouchBegin(Vec3 start, Vec3 position, OperationHandler onRun, OperationHandler onFinish,
                                       float duration) {
    CreateSimulation(OperationType::TouchBegin, start, position, onRun, onFinish, duration, 0);
}

void InputSimulate::SimulateTouchMove(Vec3 start, Vec3 position, OperationHandler onRun, OperationHandler onFinish,
                                      float duration) {
    CreateSimulation(OperationType::TouchMove, start, position, onRun, onFinish, duration, 0);
}

void InputSimulate::SimulateTouchEnd(Vec3 start, Vec3 position, OperationHandler onRun, OperationHandler onFinish,
                                     float duration) {
    CreateSimulation(OperationType::TouchEnd, start, position, onRun, onFinish, duration, 0);
}

void InputSimulate::SimulateCursorSetPos(Vec3 position, float duration, OperationHandler onFinish) {
    CreateSimulationCursorSetPos(position, duration, onFinish);
}

void InputSimulate::CreateSimulation(OperationType type, Vec3 start, Vec3 position, OperationHandler onRun,
                                     OperationHandler onFinish, float duration, int touchId) {
    CreateSimulationCursorMove(position, duration);
    // Only the start is converted here, because CreateSimulationTouch converts the position
    // itself. Doing it twice would scale twice: on a screen 1920 wide, x 640 would become 960 and
    // then 1440.
    CreateSimulationTouch(type, RecalPosition(CutPositions(start)), position, onRun, onFinish, duration, touchId);
}

void InputSimulate::CreateSimulation(OperationType type, Vec3 position, OperationHandler onRun,
                                     OperationHandler onFinish, float duration, int touchId) {
    // The position serves as the start too; for a move or an end, CreateSimulationTouch replaces
    // that start with the place of the open touch begin, if there is one.
    CreateSimulation(type, position, position, onRun, onFinish, duration, touchId);
}

bool InputSimulate::CanQueue() const {
    if (bSimulateStarted && state->controller) return true;
    Log::Error("Simulation not started");
    return false;
}

// Call only after CanQueue has returned true: the controller is not checked again here.
void InputSimulate::Queue(std::shared_ptr<InputSimulateBase> operation) {
    state->controller->AddOperation(std::move(operation));
}

void InputSimulate::CreateSimulationCursorMove(Vec3 position, float duration) {
    // The switch is tested first, so that with pointer moves off a request outside a simulation
    // logs its error once, from the touch, and not twice.
    if (!bSimulateCursorMoving || !CanQueue()) return;
    const Vec3 from = PointerPosition();
    const Vec3 to = RecalPosition(CutPositions(position));
    // A duration of 0 or more is taken as it is. A negative one is worked out from the distance
    // and the speed: 600 pixels at 300 per second take 2 seconds. The lower bound on the speed
    // keeps a zero setting from dividing by zero.
    const float length =
        duration >= 0 ? duration : glm::distance(Vec2(from), Vec2(to)) / std::max(bSimulateCursorMovingSpeed, 1e-3f);
    auto move = std::make_shared<InputSimulateBase>(OperationType::CursorMove, from, to, length);
    // Running the move only announces it; the controller picks it up from this event and finishes
    // it when the pointer has arrived.
    move->OnRunEvent.Add([](std::shared_ptr<VX::SceneOperationBase> running) {
        OnCursorMove.Raise(std::static_pointer_cast<InputSimulateBase>(running));
    });
    Queue(std::move(move));
}

void InputSimulate::CreateSimulationTouch(OperationType type, Vec3 start, Vec3 position, OperationHandler onRun,
                                          OperationHandler onFinish, float duration, int touchId) {
    if (!CanQueue()) return;
    // With pointer moves on, the duration has already gone into the move queued before this touch.
    // Counting it here too would make a 2 second request take 4. With them off, the touch itself
    // waits that long.
    const float length = bSimulateCursorMoving ? 0 : std::max(duration, 0.0f);
    auto touch = std::make_shared<InputSimulateBase>(type, start, RecalPosition(CutPositions(position)), length, 0);
    // Nothing animates a touch, so it must finish as it runs; otherwise it would hold up the queue
    // behind it.
    touch->SetAutoFinish(true);
    // Noted when queued, not when run, so that a move or an end queued right after it already
    // finds its start.
    if (type == OperationType::TouchBegin) mListOfTouchBegin.push_back(touch);
    if (type == OperationType::TouchMove || type == OperationType::TouchEnd) {
        // Searched from the back, so that the latest open begin is the one taken.
        const auto begin = std::find_if(mListOfTouchBegin.rbegin(), mListOfTouchBegin.rend(),
                                        [&](const auto& open) { return open->GetTouchId() == touchId; });
        if (begin != mListOfTouchBegin.rend()) {
            // A move leaves the begin open, so several moves in a row all report the same start.
            // After a begin at x 100, moves to 200 and 300 both start from 100.
            touch->vStartPos = (*begin)->vEndPos;
            // The base of a reverse iterator lies one element past the one it refers to, so it is
            // advanced once first. If the last of three begins matched, this erases index 2.
            if (type == OperationType::TouchEnd) mListOfTouchBegin.erase(std::next(begin).base());
        }
    }
    // The touch goes out before the caller's handler is called, so the handler already sees its
    // effect.
    touch->OnRunEvent.Add(this, [this, onRun](std::shared_ptr<VX::SceneOperationBase> running) {
        const auto simulated = std::static_pointer_cast<InputSimulateBase>(running);
        RunTouch(simulated);
        if (onRun) onRun(simulated);
    });
    touch->FinishHandler = onFinish;
    Queue(std::move(touch));
}

void InputSimulate::CreateSimulationCursorSetPos(Vec3 position, float duration, OperationHandler onFinish) {
    if (!CanQueue()) return;
    const Vec3 at = RecalPosition(CutPositions(position));
    // Only a pointer move starts at its base time, so the duration here is a wait: with 1 the
    // pointer stays where it is for a second and then jumps.
    auto placement = std::make_shared<InputSimulateBase>(OperationType::CursorSetPos, at, at, duration);
    placement->SetAutoFinish(true);
    placement->OnRunEvent.Add([](std::shared_ptr<VX::SceneOperationBase> running) {
        PlacePointer(std::static_pointer_cast<InputSimulateBase>(running)->vEndPos);
    });
    placement->FinishHandler = onFinish;
    Queue(std::move(placement));
}

void InputSimulate::RunTouch(std::shared_ptr<InputSimulateBase> operation) {
    // With pointer moves on, the move queued before this touch has already brought the pointer
    // here.
    if (!bSimulateCursorMoving) PlacePointer(operation->vEndPos);
    const Vec2 start(operation->vStartPos);
    const Vec2 end(operation->vEndPos);
    const int finger = operation->GetTouchId();
    switch (operation->Type()) {
    case OperationType::SimpleTouch:
        // Interface elements are clicked before the tap event goes out. The event carries the end
        // position twice, so a separate start given by the caller is not reported.
        InvokeButtonClickAndSelectByPos(operation->vEndPos);
        OnSimpleTouch.Raise(end, end, finger);
        break;
    case OperationType::TouchBegin: OnTouchBegin.Raise(start, end, finger); break;
    case OperationType::TouchMove: OnTouchMove.Raise(start, end, finger); break;
    case OperationType::TouchEnd: OnTouchEnd.Raise(start, end, finger); break;
    default: break;
    }
}

// A toggle is told it was switched without changing its own state, as the original click handler sees it.
void InputSimulate::InvokeButtonClickAndSelectByPos(Vec3 position) {
    const Ref<UI::EventSystem> events = UI::EventSystem::Current();
    if (!events) return;
    for (const UI::RaycastResult& hit : events->RaycastAll(Vec2(position))) {
        if (!hit.object) continue;
        const std::vector<Ref<UI::Button>> buttons = hit.object->GetComponents<UI::Button>();
        const std::vector<Ref<UI::Toggle>> toggles = hit.object->GetComponents<UI::Toggle>();
        // Hits that hold neither a button nor a toggle are passed over, so a plain image in front
        // does not stop the search.
        if (buttons.empty() && toggles.empty()) continue;
        // Selection passes through none, so an element that is already selected is selected anew.
        events->SetSelected(nullptr);
        events->SetSelected(hit.object);
        for (const Ref<UI::Button>& button : buttons) button->OnClick.Raise();
        for (const Ref<UI::Toggle>& toggle : toggles) toggle->OnValueChanged.Raise(!toggle->IsOn());
        // Only the first element that fits is clicked, not those after it in the hit list.
        return;
    }
}
