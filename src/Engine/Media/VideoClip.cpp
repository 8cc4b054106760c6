/*
 * Makes video clips from content files, found by resource name or handed in by the caller, and
 * keeps only the file without decoding anything.
 */
#include "Engine/Media/VideoClip.h"

#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/Declare.h"

ENGINE_TYPE(Engine::VideoClip, Engine::Asset);

namespace Engine {

Ref<VideoClip> VideoClip::LoadResource(const std::string& name) {
    std::optional<ContentFile> file = Resources::FindFile(name, {".webm", ".mkv", ".mp4", ".ogv"});
    return file ? FromFile(name, std::move(*file)) : nullptr;
}

Ref<VideoClip> VideoClip::FromFile(std::string name, ContentFile file) {
    Ref<VideoClip> clip = CreateAsset<VideoClip>(std::move(name));
    // File() dereferences this pointer, so it is set before the clip is handed out.
    clip->file_ = std::make_shared<const ContentFile>(std::move(file));
    return clip;
}

} // namespace Engine
