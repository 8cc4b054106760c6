/*
 * Fetches the sound module's function table once and remembers a failure as well.
 */
#include "Engine/Media/OpenAl.h"

#include "Engine/Services/Platform/SharedModule.h"

namespace Engine {

const OpenAl* OpenAl::Get() {
    static const OpenAl* const functions = SharedModule::Open<const OpenAl>("mournvale_sound", kEntry);
    return functions;
}

} // namespace Engine
