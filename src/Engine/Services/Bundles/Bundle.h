#pragma once

#include "Engine/Content/Resources.h"
#include "Engine/Content/SceneLoading.h"
#include "Engine/Core/AsyncOperation.h"
#include "Engine/Services/Bundles/ZipArchive.h"

namespace Engine {

class Bundle;

/// A bundle being opened in the background. Its bundle is set when it succeeds.
class BundleRequest : public AsyncOperation {
public:
    std::shared_ptr<Bundle> bundle;
};

/// A content archive with the same top folders as the content ("scenes", "resources", "package"), mounted into the
/// run's content while it is loaded: its scenes and resources then load by name like shipped ones. A shipped file of
/// the same name comes first. Main thread only.
class Bundle {
public:
    /// Opens and mounts the archive inside the call. None when it cannot be opened; the error is logged once.
    static std::shared_ptr<Bundle> Load(const std::filesystem::path& file, ArchivePlace place = {});
    /// The same, reading the archive's index (and checking its CRC) on a worker thread. Completes in a later frame.
    static std::shared_ptr<BundleRequest> LoadAsync(const std::filesystem::path& file, ArchivePlace place = {});

    /// Unloads.
    ~Bundle();
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    const ZipArchive& Archive() const { return *archive_; }
    bool IsLoaded() const { return loaded_; }

    /// The names of its scenes and resources, sorted, as Scenes and Resources take them.
    std::vector<std::string> SceneNames() const;
    std::vector<std::string> ResourceNames() const;
    bool ContainsScene(std::string_view name) const;
    bool ContainsResource(std::string_view name) const;

    /// Fails the request, in a later frame, when the scene is not in this bundle.
    std::shared_ptr<SceneRequest> LoadScene(std::string name) const;
    /// None when the resource is not in this bundle, or it is of another kind.
    template <class T> Ref<T> LoadResource(std::string_view name) const {
        return ContainsResource(name) ? Resources::Load<T>(name) : nullptr;
    }

    /// Takes its files out of the content. What has been loaded from it stays.
    void Unload();

    /// Mounts an archive that is open already.
    explicit Bundle(std::shared_ptr<ZipArchive> archive);

private:
    std::shared_ptr<ZipArchive> archive_;
    bool loaded_ = true;
};

} // namespace Engine
