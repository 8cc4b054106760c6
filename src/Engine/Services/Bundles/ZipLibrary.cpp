/*
 * Asks for the module on the first call and keeps the answer, null included, for later calls.
 */
#include "Engine/Services/Bundles/ZipLibrary.h"

#include "Engine/Services/Platform/SharedModule.h"

namespace Engine {

const ZipLibrary* ZipLibrary::Get() {
    static const ZipLibrary* const library = SharedModule::Open<const ZipLibrary>("mournvale_zip", kEntry);
    return library;
}

} // namespace Engine
