/*
 * Opens the picture module once and keeps the outcome, so a failed opening isn't retried.
 */
#include "Engine/Graphics/PictureFiles.h"

#include "Engine/Services/Platform/SharedModule.h"

namespace Engine {

const PictureFiles* PictureFiles::Get() {
    static const PictureFiles* const files = SharedModule::Open<const PictureFiles>("mournvale_pictures", kEntry);
    return files;
}

} // namespace Engine
