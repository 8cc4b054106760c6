#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <string>

namespace VX {

/// Gameplay video recording. This platform records nothing, and the converted callback is never called.
class RecordingTool : public SingletonMB<RecordingTool> {
public:
    using OnVideoConverted = Callback<>;

    OnVideoConverted ConvertedDelegate;

    void StartRecording(const std::string& /*fileName*/, const std::string& /*folderName*/) {}
    void StopRecording(OnVideoConverted converted) { ConvertedDelegate = std::move(converted); }
};

} // namespace VX
