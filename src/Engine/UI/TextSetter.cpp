/*
 * Opens the text module on the first call and keeps the answer, null included, for later calls.
 */
#include "Engine/UI/TextSetter.h"

#include "Engine/Services/Platform/SharedModule.h"

namespace Engine::UI {

const TextSetter* TextSetter::Get() {
    static const TextSetter* const setter = SharedModule::Open<const TextSetter>("mournvale_text", kEntry);
    return setter;
}

} // namespace Engine::UI
