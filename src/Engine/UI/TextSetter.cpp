#include "Engine/UI/TextSetter.h"

#include "Engine/Services/Platform/SharedModule.h"

namespace Engine::UI {

const TextSetter* TextSetter::Get() {
    static const TextSetter* const setter = [] {
        using EntryFunction = const TextSetter* (*)();
        auto* entry = reinterpret_cast<EntryFunction>(SharedModule::Entry("mournvale_text", kEntry));
        return entry ? entry() : nullptr;
    }();
    return setter;
}

} // namespace Engine::UI
