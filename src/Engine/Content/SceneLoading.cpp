#include "Engine/Content/SceneLoading.h"

#include "Engine/Content/ContentLoader.h"
#include "Engine/Core/App.h"
#include "Engine/Core/Asset.h"
#include "Engine/Core/Lists.h"
#include "Engine/Core/ObjectTable.h"

#include <fmt/format.h>
#include <malloc.h>

#include <chrono>
#include <unordered_set>

namespace Engine::Scenes {
namespace {

struct PendingRequest {
    enum class Kind { Load, BlockingLoad, Unload };

    Kind kind{};
    std::string name;
    std::shared_ptr<SceneRequest> request = std::make_shared<SceneRequest>();
    /// A load's tree, built but not yet in a scene, and the assets that it is waiting for.
    Ref<SceneObject> top{};
    std::vector<Ref<Asset>> assets{};
};

RunStatic<std::deque<PendingRequest>> pending;
RunStatic<bool> evictionDue;

/// Finds the assets that some object trees link to, directly or through templates and other assets.
class LinkedAssets {
public:
    explicit LinkedAssets(const std::vector<Ref<SceneObject>>& trees) {
        for (const Ref<SceneObject> tree : trees) Reach(tree);
        while (!toVisit_.empty()) {
            Object& object = *toVisit_.back();
            toVisit_.pop_back();
            Visit(object);
        }
    }

    bool Contains(Ref<Object> object) const { return reached_.contains(object); }
    const std::vector<Ref<Asset>>& Assets() const { return assets_; }

private:
    void Reach(Ref<Object> object) {
        if (object && reached_.insert(object).second) toVisit_.push_back(object);
    }

    void Visit(Object& object) {
        if (const auto* tree = dynamic_cast<SceneObject*>(&object)) {
            for (int i = 0; i < tree->ComponentCount(); ++i) ReachLinksOf(tree->ComponentAt(i));
            for (int i = 0; i < tree->ChildCount(); ++i) Reach(tree->Child(i));
        } else if (const auto* component = dynamic_cast<Component*>(&object)) {
            Reach(component->Owner());
        } else if (auto* asset = dynamic_cast<Asset*>(&object)) {
            assets_.emplace_back(asset);
            ReachLinksOf(*asset);
        }
    }

    void ReachLinksOf(Object& object) {
        ForEachLink(object, [this](RefBase& link) { Reach(Ref<Object>::Unchecked(link)); });
    }

    std::unordered_set<Ref<Object>> reached_;
    std::vector<Ref<Object>> toVisit_;
    std::vector<Ref<Asset>> assets_;
};

std::string NameOfFile(const std::string& path) { return std::filesystem::path(path).stem().string(); }

std::vector<std::string> SceneFiles() {
    std::vector<std::string> paths = ContentFiles::List("scenes");
    std::erase_if(paths, [](const std::string& path) { return !path.ends_with(".json"); });
    return paths;
}

/// A scene of an earlier content folder hides a later one's of the same name, whatever subfolder either lies in.
std::optional<ContentFile> FindSceneFile(std::string_view name) {
    for (ContentFile& file : ContentFiles::ListInMountOrder("scenes")) {
        if (file.path.ends_with(".json") && IsSameName(NameOfFile(file.path), name)) return std::move(file);
    }
    return std::nullopt;
}

Ref<SceneObject> Build(std::string_view name) {
    const std::optional<ContentFile> file = FindSceneFile(name);
    if (file) return ContentLoader::BuildScene(*file, NameOfFile(file->path));
    Log::Error(fmt::format("There is no scene \"{}\"", name));
    return nullptr;
}

std::vector<Ref<Asset>> StartPrefetch(Ref<SceneObject> top) {
    std::vector<Ref<Asset>> assets = LinkedAssets({top}).Assets();
    for (const Ref<Asset> asset : assets) Guard(asset, [asset] { asset->Prefetch(); });
    return assets;
}

/// Taking a prefetched asset in (a picture goes to the card) costs the frame: without `wait`, a frame takes in only
/// what fits its share of the load, so that no frame of a change of location stutters while the room loads.
size_t CountPrefetched(const std::vector<Ref<Asset>>& assets, bool wait) {
    constexpr std::chrono::duration<double, std::milli> kShareOfAFrame{8};
    const auto until = std::chrono::steady_clock::now() + kShareOfAFrame;
    return std::ranges::count_if(assets, [&](Ref<Asset> asset) {
        if (!asset) return true;
        // Counted as waiting: a later frame takes it in.
        if (!wait && std::chrono::steady_clock::now() > until) return false;
        bool finished = true;
        Guard(asset, [&] { finished = asset->FinishPrefetch(wait); });
        return finished;
    });
}

Ref<Scene> Activate(SceneObject& top) {
    const Ref<Scene> scene = CreateEmpty(top.Name());
    scene->Add(top);
    return scene;
}

/// Answers false while the load is still waiting for its assets.
bool AdvanceLoad(PendingRequest& load) {
    if (!load.top) {
        load.top = Build(load.name);
        if (!load.top) return true;
        load.assets = StartPrefetch(load.top);
    }
    const bool wait = load.kind == PendingRequest::Kind::BlockingLoad || App::Options().fixedClock;
    const size_t ready = CountPrefetched(load.assets, wait);
    load.request->SetProgress(static_cast<float>(ready + 1) / static_cast<float>(load.assets.size() + 2));
    if (ready < load.assets.size()) return false;
    load.request->scene = Activate(*load.top);
    return true;
}

std::shared_ptr<SceneRequest> Enqueue(PendingRequest::Kind kind, std::string name) {
    pending->push_back({kind, std::move(name)});
    return pending->back().request;
}

/// Lets the assets that none of these trees links to drop their contents.
void EvictAllBut(const std::vector<Ref<SceneObject>>& kept) {
    const LinkedAssets used(kept);
    for (const Ref<Object> object : ObjectTable::LiveObjects()) {
        const Ref<Asset> asset = object.As<Asset>();
        if (asset && !used.Contains(asset)) Guard(asset, [asset] { asset->Evict(); });
    }
}

/// Once every load under way has built its tree, so that what the next scene wants from the last one is kept, and
/// before that scene's pictures arrive: the last scene's and the next one's are not held together.
void EvictIfDue() {
    if (!*evictionDue) return;
    std::vector<Ref<SceneObject>> kept = TopObjects();
    for (const PendingRequest& entry : *pending) {
        if (entry.kind == PendingRequest::Kind::Unload) continue;
        if (!entry.top) return;
        kept.push_back(entry.top);
    }
    evictionDue = false;
    EvictAllBut(kept);
    // What the last scene freed goes back to the system before the next scene's pictures take their room.
    malloc_trim(0);
}

bool IsBeingUnloaded(Ref<Scene> scene) {
    return std::ranges::any_of(*pending, [scene](const PendingRequest& entry) {
        return entry.kind == PendingRequest::Kind::Unload && entry.request->scene == scene;
    });
}

} // namespace

bool Exists(std::string_view name) { return FindSceneFile(name).has_value(); }

std::vector<std::string> AllNames() {
    std::vector<std::string> names = SceneFiles();
    std::ranges::transform(names, names.begin(), NameOfFile);
    return names;
}

std::shared_ptr<SceneRequest> LoadAsync(std::string name) {
    return Enqueue(PendingRequest::Kind::Load, std::move(name));
}

std::shared_ptr<SceneRequest> Load(std::string name) {
    return Enqueue(PendingRequest::Kind::BlockingLoad, std::move(name));
}

std::shared_ptr<SceneRequest> LoadInsteadOfAll(std::string name) {
    for (const Ref<Scene> scene : Loaded()) {
        if (!IsBeingUnloaded(scene)) UnloadAsync(scene);
    }
    return Load(std::move(name));
}

Ref<Scene> LoadNow(std::string_view name) {
    const Ref<SceneObject> top = Build(name);
    if (!top) return nullptr;
    CountPrefetched(StartPrefetch(top), /*wait=*/true);
    return Activate(*top);
}

std::shared_ptr<SceneRequest> UnloadAsync(std::string_view name) {
    const Ref<Scene> scene = Lists::FirstOrNone(Loaded(), [name](Ref<Scene> candidate) {
        return IsSameName(candidate->Name(), name) && !IsBeingUnloaded(candidate);
    });
    if (!scene) throw SceneError(fmt::format("The scene \"{}\" is not loaded", name));
    return UnloadAsync(scene);
}

std::shared_ptr<SceneRequest> UnloadAsync(Ref<Scene> scene) {
    if (!Lists::Contains(Loaded(), scene)) throw SceneError("The scene is not loaded");
    std::shared_ptr<SceneRequest> request = Enqueue(PendingRequest::Kind::Unload, scene->Name());
    request->scene = scene;
    return request;
}

void EvictUnusedAssets() { EvictAllBut(TopObjects()); }

void ProcessRequests() {
    // What the completions ask for in turn waits for the next frame.
    for (size_t count = pending->size(); count > 0; --count) {
        PendingRequest& entry = pending->front();
        const std::shared_ptr<SceneRequest> request = entry.request;
        if (entry.kind == PendingRequest::Kind::Unload) {
            DestroyNow(request->scene);
            evictionDue = true;
        } else if (!AdvanceLoad(entry)) {
            return EvictIfDue();
        }

        const std::string name = std::move(entry.name);
        pending->pop_front();
        if (request->scene.IsSet()) {
            request->Succeed();
        } else {
            request->Fail(fmt::format("The scene \"{}\" could not be loaded", name));
        }
    }
    EvictIfDue();
}

} // namespace Engine::Scenes
