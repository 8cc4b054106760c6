#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <string>

namespace VX {

/// Gameplay video recording. This platform records nothing; stopping reports the (empty) clip converted at once, so
/// whoever waits for the conversion goes on.
class RecordingTool : public SingletonMB<RecordingTool> {
public:
    using OnVideoConverted = Callback<>;

    OnVideoConverted ConvertedDelegate;

    void StartRecording(const std::string& /*fileName*/, const std::string& /*folderName*/) {}
    void StopRecording(OnVideoConverted converted) {
        ConvertedDelegate = std::move(converted);
        ConvertedDelegate();
    }
};

} // namespace VX
