/*
 * Registers the recording component; its methods are all defined inline in the header.
 */
#include "AdvEngine/VXEngine/Video/RecordingTool.h"

ENGINE_TYPE(VX::RecordingTool, Engine::Component);
