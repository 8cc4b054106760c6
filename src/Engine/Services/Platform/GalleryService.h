#pragma once

#include "Engine/Core/Callback.h"

#include <memory>
#include <string>

namespace Engine {

enum class GalleryPermission { Granted, Denied, NotAsked };

/// The device's picture gallery. Answers come in a later frame on the main thread.
class GalleryService {
public:
    virtual ~GalleryService() = default;

    virtual GalleryPermission Permission() const = 0;
    virtual void RequestPermission(Callback<bool> done) = 0;
    /// Saves a picture file (PNG or JPEG bytes) in an album. Album and file name follow the rules of saved-game names.
    virtual void SaveImage(std::string album, std::string fileName, std::string data, Callback<bool> done) = 0;
    /// Lets the player choose a picture: its bytes, or false when nothing was chosen.
    virtual void PickImage(Callback<bool, std::string> done) = 0;
};

namespace Services {

/// By default one whose albums are folders under the data folder's "Gallery"; a pick takes the newest picture there.
GalleryService& Gallery();
void SetGallery(std::unique_ptr<GalleryService> service);

/// The advertising id, a lower-case GUID that stays the same for the installation, or empty while the player limits
/// ad tracking (so by default). It comes in a later frame on the main thread.
void AdvertisingId(Callback<std::string, bool> done);

} // namespace Services
} // namespace Engine
