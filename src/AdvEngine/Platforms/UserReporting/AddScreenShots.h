#pragma once

#include "Engine/Core/Event.h"

#include <memory>
#include <string>
#include <vector>

// Screenshots the player adds to a problem report from the device's pictures.

namespace VX {

struct AddScreenShotEventArgs {
    /// PNG pictures, each in Base64.
    std::vector<std::string> DataBase64;
};

/// Where the pictures the player adds come from; answers through the event.
class IAddScreenShots {
public:
    virtual ~IAddScreenShots() = default;
    Engine::Event<AddScreenShotEventArgs> addImagesPath;
    /// Asks for at most `maximum` pictures; none when it is 0 or less.
    virtual void GetScreenShots(int32_t maximum) = 0;
};

/// Lets the player pick one picture from the gallery, after asking for permission to read it.
class CAddScreenShot_Android : public IAddScreenShots, public std::enable_shared_from_this<CAddScreenShot_Android> {
public:
    void GetScreenShots(int32_t maximum) override;

private:
    void OnPermission(bool granted);
    void PickImage();
    void OnPicked(bool picked, std::string data);
};

/// Desktops take no pictures from outside the game.
class CAddScreenShot_Windows : public IAddScreenShots {
public:
    void GetScreenShots(int32_t /*maximum*/) override {}
};

class CAddScreenShot_Empty : public IAddScreenShots {
public:
    void GetScreenShots(int32_t /*maximum*/) override {}
};

struct AddScreenshotsModuleFactory {
    /// The one module of the run, made on the first call.
    static std::shared_ptr<IAddScreenShots> Build();
};

std::string EncodeBase64(const std::string& bytes);
/// Empty when the text is not Base64.
std::string DecodeBase64(const std::string& text);

} // namespace VX
