#pragma once

#include "AdvEngine/Game.h"

namespace Engine::UI {
class Scrollbar;
}

// The volume scrollbars of the options panel: each shows the sound manager's volume and sets it, saved, on a change.

namespace VX {

class VolumeSelector : public Component {
public:
    Ref<UI::Scrollbar> scroll;

    /// Bound to the scrollbar's value change.
    void OnSliderValueChange(float value);

protected:
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) const = 0;

private:
    void OnCreate() override;
};

class MusicVolumeSelector : public VolumeSelector {
protected:
    float Volume() const override;
    void SetVolume(float volume) const override;
};

class SoundVolumeSelector : public VolumeSelector {
protected:
    float Volume() const override;
    void SetVolume(float volume) const override;
};

} // namespace VX
