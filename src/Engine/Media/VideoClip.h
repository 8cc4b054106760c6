#pragma once

#include "Engine/Core/Asset.h"

#include <memory>

namespace Engine {

struct ContentFile;

/// A video from the content. Only its file is known until a player opens it.
class VideoClip : public Asset {
public:
    /// A ".webm", ".mkv", ".mp4" or ".ogv" resource; none when there is no such file.
    static Ref<VideoClip> LoadResource(const std::string& name);
    /// A clip made from a file, for callers that find their own.
    static Ref<VideoClip> FromFile(std::string name, ContentFile file);

    const ContentFile& File() const { return *file_; }

private:
    std::shared_ptr<const ContentFile> file_;
};

} // namespace Engine
