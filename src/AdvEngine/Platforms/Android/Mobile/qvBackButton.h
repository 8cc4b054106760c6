#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

#include <string>

namespace VX {

class qvBackZoneDisabler;

/// The HUD's Back button on phones: takes the location's back zone, or closes the zoom being replayed.
class qvBackButton : public ButtonHandler {
public:
    std::string BackCursorName = "Back";

    static Ref<qvBackButton> GetInstance() { return *mInstance; }
    void OnButtonClick() override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    static inline RunStatic<Ref<qvBackButton>> mInstance;

    void HandleStateChange(bool on);
    bool CloseReplayedZoom();
    bool ClickFirstRecordedZone();

    Ref<qvBackZoneDisabler> mBackZone;
};

} // namespace VX
