/*
 * Turns keys into loaded assets and scenes by mounting the bundles that the catalog names for
 * them, dependencies first. A load goes to Acquire, which takes a hold on one shared mount per
 * bundle, opens those not mounted yet and calls back when the last has settled; only then is the
 * asset or scene loaded by name. Releasing or destroying the load gives its holds back, and a
 * mount without holds is unloaded. The tables live in one state object, and the catalog must be
 * read before its keys and bundles are looked up. Callbacks run later, when the load may already
 * have ended or gone.
 */
#include "Engine/Services/Bundles/KeyedAssets.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Declare.h"
#include "Engine/Core/Jobs.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Core/Systems.h"
#include "Engine/Services/Files/Folders.h"
#include "Engine/Services/Net/PackStore.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace Engine {

/// A bundle mounted, or being opened, for the loads that hold it.
struct Mount {
    // Also the mount's key in `mounts`, by which Forget finds it.
    std::string name;
    // Null while the opening is under way and after it has failed.
    std::shared_ptr<Bundle> bundle;
    // Set only while the bundle is being opened, so that a second load needing it joins this
    // request instead of opening the archive again.
    std::shared_ptr<BundleRequest> opening;
    // One for each load that needs the bundle, directly or as a dependency. It can fall to zero
    // during the opening, which is not cancelled; the completion callback then decides what
    // happens to the bundle.
    int holds = 0;
};

// Stands outside the unnamed namespace because KeyedLoad and DownloadSizeQuery name it as a
// friend, which lets it reach their private holds and sizes.
struct KeyedLoads {
    // Set by the first attempt to read, even one that fails, so the catalog is not read again.
    bool catalogRead = false;
    // Once set it stays, and Acquire fails the loads that reach it with this text.
    std::string catalogError;
    std::map<std::string, KeyLocation, std::less<>> keys;
    std::map<std::string, BundleLocation, std::less<>> bundles;
    // Looked up before the built-in "folder" and "pack", so an entry with either name replaces the
    // built-in one.
    std::map<std::string, BundleProvider, std::less<>> providers;
    // Holds mounts that are open or opening. An entry leaves when its opening fails, or when it
    // has neither holds nor an opening under way.
    std::map<std::string, std::shared_ptr<Mount>, std::less<>> mounts;
    /// Loads under way, whose progress follows their bundles' each frame.
    std::vector<std::weak_ptr<KeyedLoad>> running;
    /// Pack openings, whose progress is their download's.
    std::vector<std::pair<std::shared_ptr<BundleRequest>, std::shared_ptr<PackRequest>>> downloads;

    void ReadCatalog();
    /// Carries the progress of openings over to the loads that wait for them.
    void Report();
    /// The bundles a location needs, each after what it depends on; an error names a missing or circular one.
    std::vector<std::string> Order(const std::string& bundle, std::string& error) const;
    std::shared_ptr<BundleRequest> Open(const BundleLocation& location);
    /// Holds the bundles for the load and calls `ready` once they are all mounted, in a later frame.
    void Acquire(const std::shared_ptr<KeyedLoad>& load, const std::string& bundle, Callback<> ready);
    void Drop(const std::shared_ptr<Mount>& mount);
    void Forget(const std::shared_ptr<Mount>& mount);
    /// Fails the load, which then holds nothing.
    static void Fail(const std::shared_ptr<KeyedLoad>& load, std::string error);
    void Collect(const std::string& bundle, std::vector<std::string>& into) const;
    /// Starts the size queries of the packs among the bundles.
    void Measure(const std::shared_ptr<DownloadSizeQuery>& query, const std::vector<std::string>& names) const;
    static void Finish(const std::shared_ptr<DownloadSizeQuery>& query,
                       const std::vector<std::shared_ptr<PackSizeQuery>>& sizes);
};

namespace {

// Code that only looks, or that may run when there is no state, asks with IfCreated and must
// handle null; the other functions use the arrow.
RunStatic<KeyedLoads> state;

constexpr std::string_view kCatalog = "KeyedAssets";

// An entry may be empty: {"Part1": {}} gives the provider "folder", an empty path and no
// dependencies, which OpenFile turns into "Part1.bundle".
BundleLocation ReadBundle(const std::string& name, const Json& json) {
    BundleLocation location{.name = name, .provider = json.Get("provider", "folder"), .path = json.Get("path", "")};
    if (const Json* dependencies = json.Find("dependencies")) {
        for (const Json& dependency : dependencies->AsArray()) location.dependencies.push_back(dependency.AsString());
    }
    return location;
}

// The presence of "scene" decides the kind, and an "asset" beside it is then ignored. Without
// either, the key doubles as the asset's name: "Items/Key" with only a bundle names the asset
// "Items/Key" in that bundle.
KeyLocation ReadKey(const std::string& key, const Json& json) {
    KeyLocation location{.key = key, .bundle = json.Get("bundle", "")};
    if (const Json* scene = json.Find("scene")) {
        location.kind = KeyLocation::Kind::Scene;
        location.name = scene->AsString();
    } else {
        location.name = json.Get("asset", key.c_str());
    }
    return location;
}

/// Opens the archive on a worker thread once the pack is there.
std::shared_ptr<BundleRequest> OpenPack(const BundleLocation& location) {
    auto request = std::make_shared<BundleRequest>();
    const std::string pack = location.path.empty() ? location.name : location.path;
    const std::shared_ptr<PackRequest> retrieval = Packs::Retrieve(pack);
    // Report copies the download's progress to the request through this pair, since the request
    // itself does no work until the pack is there.
    state->downloads.emplace_back(request, retrieval);
    retrieval->OnCompleted.Add([request, retrieval, pack] {
        if (retrieval->Status() != PackStatus::Available) {
            request->Fail(fmt::format("The pack {} could not be retrieved: {}", pack, retrieval->Error()));
            return;
        }
        // The pack may lie inside a larger file, so its offset goes along with the path.
        const PackLocation place = retrieval->Location();
        const std::shared_ptr<BundleRequest> opening = Bundle::LoadAsync(place.file, {.offset = place.offset});
        opening->OnCompleted.Add([request, opening] {
            // The bundle is handed over before the request completes, because the callbacks of the
            // request read it.
            request->bundle = opening->bundle;
            opening->Succeeded() ? request->Succeed() : request->Fail(opening->Error());
        });
    });
    return request;
}

// A relative path is taken from the data folder and an absolute one is kept. With an empty path,
// the bundle "Part1" is looked for as "Part1.bundle" in the data folder.
std::shared_ptr<BundleRequest> OpenFile(const BundleLocation& location) {
    std::filesystem::path file = location.path.empty() ? location.name + ".bundle" : location.path;
    if (file.is_relative()) file = Folders::Data() / file;
    return Bundle::LoadAsync(file);
}

// Failing inside the call would come before the caller could add its callback, so the failure is
// put off with Jobs::Later.
std::shared_ptr<BundleRequest> FailLater(std::string error) {
    auto request = std::make_shared<BundleRequest>();
    Jobs::Later([request, error = std::move(error)] { request->Fail(error); });
    return request;
}

/// The bundles' part of a load: each bundle weighs as much as the last step, loading the asset or scene.
float MountedShare(const std::vector<std::shared_ptr<Mount>>& mounts) {
    float sum = 0;
    // A mount without an opening counts as complete. With one bundle mounted and another half
    // open, the share is (1 + 0.5) / 3 = 0.5; with both mounted it is 2/3, and the last third is
    // left for the asset or scene.
    for (const std::shared_ptr<Mount>& mount : mounts) sum += mount->opening ? mount->opening->Progress() : 1;
    return sum / float(mounts.size() + 1);
}

// Runs as a system each frame, and does nothing while no keyed asset function has created the
// state.
void ReportProgress() {
    if (KeyedLoads* loads = state.IfCreated()) loads->Report();
}

} // namespace

void KeyedLoads::Report() {
    // Downloads come first, so that the loads below already see this frame's progress of the pack
    // openings.
    std::erase_if(downloads, [](const auto& download) {
        const auto& [request, retrieval] = download;
        request->SetProgress(retrieval->Progress());
        return retrieval->IsDone();
    });
    // The list holds weak pointers, so reporting progress does not keep a load alive. Loads that
    // are gone or done are removed here.
    std::erase_if(running, [](const std::weak_ptr<KeyedLoad>& weak) {
        const std::shared_ptr<KeyedLoad> load = weak.lock();
        if (!load || load->IsDone()) return true;
        load->SetProgress(MountedShare(load->held_));
        return false;
    });
}

void KeyedLoads::ReadCatalog() {
    if (std::exchange(catalogRead, true)) return;
    const std::optional<Json> catalog = Resources::LoadJson(kCatalog);
    // A missing catalog is no error: the tables stay empty and keys are taken as names of shipped
    // content.
    if (!catalog) return;
    try {
        if (const Json* entries = catalog->Find("bundles")) {
            for (const auto& [name, json] : entries->AsObject()) bundles[name] = ReadBundle(name, json);
        }
        if (const Json* entries = catalog->Find("keys")) {
            for (const auto& [key, json] : entries->AsObject()) keys[key] = ReadKey(key, json);
        }
    } catch (const JsonError& error) {
        catalogError = fmt::format("The catalog of keyed assets is malformed: {}", error.what());
        Log::Error(catalogError);
        // The error can strike after some entries were stored, so both tables are emptied rather
        // than left half read. Providers come from code and stay.
        keys.clear();
        bundles.clear();
    }
}

// Walks the dependencies depth first and adds a bundle after all it depends on, so "Part1"
// depending on "Shared" gives Shared, Part1. The first error stops the walk and makes the result
// empty.
std::vector<std::string> KeyedLoads::Order(const std::string& bundle, std::string& error) const {
    std::vector<std::string> order;
    std::set<std::string> entered;
    const std::function<void(const std::string&)> visit = [&](const std::string& name) {
        // A bundle already in the order is finished, so two bundles may share a dependency without
        // it being listed twice or taken for a circle.
        if (!error.empty() || std::ranges::find(order, name) != order.end()) return;
        const auto found = bundles.find(name);
        if (found == bundles.end()) {
            error = fmt::format("No bundle \"{}\" is in the catalog", name);
            return;
        }
        // Entered but not yet in the order means that the walk is still inside this bundle. If A
        // needs B and B needs A, the second visit to A ends here.
        if (!entered.insert(name).second) {
            error = fmt::format("The bundle \"{}\" depends on itself", name);
            return;
        }
        for (const std::string& dependency : found->second.dependencies) visit(dependency);
        order.push_back(name);
    };
    visit(bundle);
    return error.empty() ? order : std::vector<std::string>{};
}

std::shared_ptr<BundleRequest> KeyedLoads::Open(const BundleLocation& location) {
    if (const auto provider = providers.find(location.provider); provider != providers.end()) {
        // A provider may answer null; that becomes a failed request, so callers get a request to
        // wait on in either case.
        if (auto request = provider->second(location)) return request;
        return FailLater(
            fmt::format("The provider \"{}\" could not open the bundle \"{}\"", location.provider, location.name));
    }
    if (location.provider == "folder") return OpenFile(location);
    if (location.provider == "pack") return OpenPack(location);
    return FailLater(fmt::format("No provider \"{}\" opens the bundle \"{}\"", location.provider, location.name));
}

// Each bundle in the order settles once, either by a deferred job when it is mounted already or by
// its opening's callback. The count starts at the number of bundles, and `ready` runs when it
// reaches zero. An error in the catalog or the order fails the load before any hold is taken.
void KeyedLoads::Acquire(const std::shared_ptr<KeyedLoad>& load, const std::string& bundle, Callback<> ready) {
    std::string error = catalogError;
    const std::vector<std::string> order =
        error.empty() && !bundle.empty() ? Order(bundle, error) : std::vector<std::string>{};
    if (!error.empty()) {
        Jobs::Later([load, error] { Fail(load, error); });
        return;
    }
    if (!order.empty()) running.push_back(load);
    auto pending = std::make_shared<size_t>(order.size());
    const auto settle = [load, pending, ready] {
        // After one bundle has failed the load is done, so the bundles that settle later neither
        // count down nor call `ready`.
        if (!load->IsDone() && --*pending == 0) ready();
    };
    for (const std::string& name : order) {
        std::shared_ptr<Mount>& mount = mounts[name];
        if (!mount) mount = std::make_shared<Mount>(Mount{.name = name});
        // The hold is taken before the opening ends, so the completion callback sees that the
        // bundle is wanted. A mount whose holds had dropped to zero during its opening is taken up
        // again this way.
        ++mount->holds;
        load->held_.push_back(mount);
        if (mount->bundle) {
            Jobs::Later(settle);
            continue;
        }
        if (!mount->opening) {
            mount->opening = Open(bundles.at(name));
            // Added once per opening and before any load's own callback. It moves the bundle into
            // the mount and clears `opening`. If the opening failed, or nobody holds the mount any
            // more, the mount is forgotten, so a later load starts a new opening.
            mount->opening->OnCompleted.Add([mount] {
                mount->bundle = std::exchange(mount->opening, nullptr)->bundle;
                if (mount->holds > 0 && mount->bundle) return;
                if (mount->bundle) mount->bundle->Unload();
                mount->bundle = nullptr;
                if (KeyedLoads* loads = state.IfCreated()) loads->Forget(mount);
            });
        }
        // The callback needs its own copy, because the mount's `opening` is cleared on completion
        // while the error is still to be read.
        const std::shared_ptr<BundleRequest> opening = mount->opening;
        opening->OnCompleted.Add([load, opening, settle, name] {
            if (opening->Failed()) {
                Fail(load, fmt::format("The bundle \"{}\" could not be opened: {}", name, opening->Error()));
                return;
            }
            settle();
        });
    }
    // Content without a bundle has nothing to settle, yet its load must still not complete inside
    // the call.
    if (order.empty()) Jobs::Later(ready);
}

// When the last hold goes during an opening, the mount stays in the map, where a new load can
// still join it; the opening's callback clears it away if none has.
void KeyedLoads::Drop(const std::shared_ptr<Mount>& mount) {
    if (--mount->holds > 0) return;
    if (mount->bundle) mount->bundle->Unload();
    if (!mount->opening) Forget(mount);
}

void KeyedLoads::Forget(const std::shared_ptr<Mount>& mount) {
    // The pointers are compared because a failed mount leaves the map while loads may still hold
    // it. By the time they drop it, a new mount of the same name may be there, and that one must
    // stay.
    if (const auto found = mounts.find(mount->name); found != mounts.end() && found->second == mount) {
        mounts.erase(found);
    }
}

void KeyedLoads::Fail(const std::shared_ptr<KeyedLoad>& load, std::string error) {
    // The order matters: Release fails a load that is not done with its own message, which would
    // hide this error.
    load->Fail(std::move(error));
    load->Release();
}

// Adds the bundle before visiting its dependencies, which also ends the walk on a circular
// catalog. Unlike Order it reports no error: names without an entry are skipped.
void KeyedLoads::Collect(const std::string& bundle, std::vector<std::string>& into) const {
    const auto found = bundles.find(bundle);
    if (found == bundles.end() || std::ranges::find(into, bundle) != into.end()) return;
    into.push_back(bundle);
    for (const std::string& dependency : found->second.dependencies) Collect(dependency, into);
}

void KeyedLoads::Measure(const std::shared_ptr<DownloadSizeQuery>& query, const std::vector<std::string>& names) const {
    std::vector<std::shared_ptr<PackSizeQuery>> sizes;
    for (const std::string& name : names) {
        // The names come from Collect, which only adds bundles that the catalog has, so the lookup
        // cannot throw.
        const BundleLocation& bundle = bundles.at(name);
        if (bundle.provider != "pack") continue;
        const std::string pack = bundle.path.empty() ? bundle.name : bundle.path;
        // Several bundles may name the same pack; its bytes must count once.
        if (std::ranges::find(query->packs_, pack) != query->packs_.end()) continue;
        query->packs_.push_back(pack);
        // A downloaded pack is still listed among the query's packs but adds no bytes.
        if (!Packs::IsDownloaded(pack)) sizes.push_back(Packs::DownloadSize(pack));
    }
    if (sizes.empty()) Jobs::Later([query] { query->Succeed(); });
    for (const std::shared_ptr<PackSizeQuery>& size : sizes) {
        size->OnCompleted.Add([query, sizes] { Finish(query, sizes); });
    }
}

// Called as each size query completes, and returns until all are done. Two packs of 300 and 200
// bytes then give 500; if one has failed, the query fails and its byte count stays 0.
void KeyedLoads::Finish(const std::shared_ptr<DownloadSizeQuery>& query,
                        const std::vector<std::shared_ptr<PackSizeQuery>>& sizes) {
    if (!std::ranges::all_of(sizes, [](const auto& size) { return size->IsDone(); })) return;
    uint64_t bytes = 0;
    for (const std::shared_ptr<PackSizeQuery>& size : sizes) {
        if (size->Failed()) {
            query->Fail(fmt::format("The size of a pack could not be found: {}", size->Error()));
            return;
        }
        bytes += size->Bytes();
    }
    query->bytes_ = bytes;
    query->Succeed();
}

// Gives back the holds without calling Release, which would also complete an operation that is
// being destroyed.
KeyedLoad::~KeyedLoad() { DropHolds(); }

LoadStatus KeyedLoad::Status() const {
    if (!IsDone()) return LoadStatus::Running;
    return Succeeded() ? LoadStatus::Succeeded : LoadStatus::Failed;
}

void KeyedLoad::Release() {
    DropHolds();
    // What it would load may be gone with its bundles.
    if (!IsDone()) Fail("The load was released before it ended");
}

void KeyedLoad::DropHolds() {
    KeyedLoads* loads = state.IfCreated();
    // The list is emptied before the first drop, so a repeated call finds nothing and no hold is
    // given back twice. Without the state there is nothing left to unmount, and the mounts are
    // just let go.
    for (const std::shared_ptr<Mount>& mount : std::exchange(held_, {})) {
        if (loads) loads->Drop(mount);
    }
}

Ref<Object> AssetReference::Held() const { return load_ && load_->Succeeded() ? load_->result : nullptr; }

std::shared_ptr<AssetLoad> AssetReference::LoadAsync() {
    // A failed load is replaced, so calling again is a retry. The new load belongs to this copy
    // alone; copies made earlier keep the old one.
    if (!load_ || load_->Failed()) load_ = KeyedAssets::LoadAsset(AssetId, SubObjectName);
    return load_;
}

void AssetReference::Release() {
    // Copies share this load, so their hold on the bundles ends here too.
    if (load_) load_->Release();
    load_ = nullptr;
}

namespace KeyedAssets {

std::shared_ptr<AsyncOperation> Initialize() {
    state->ReadCatalog();
    auto operation = std::make_shared<AsyncOperation>();
    Jobs::Later(
        [operation, error = state->catalogError] { error.empty() ? operation->Succeed() : operation->Fail(error); });
    return operation;
}

std::optional<KeyLocation> Locate(const std::string& key) {
    state->ReadCatalog();
    const auto found = state->keys.find(key);
    if (found != state->keys.end()) return found->second;
    // Scenes are tried before resources, so a shipped name that is both is reported as a scene.
    // LoadAsset does not ask here and would load the resource.
    if (Scenes::Exists(key)) return KeyLocation{.key = key, .kind = KeyLocation::Kind::Scene, .name = key};
    if (Resources::FindFile(key, {".json", ".txt", ".png", ".xml"})) return KeyLocation{.key = key, .name = key};
    return std::nullopt;
}

std::optional<BundleLocation> FindBundle(const std::string& name) {
    state->ReadCatalog();
    const auto found = state->bundles.find(name);
    if (found == state->bundles.end()) return std::nullopt;
    return found->second;
}

std::shared_ptr<AssetLoad> LoadAsset(const std::string& key, std::string_view subObject) {
    state->ReadCatalog();
    auto load = std::make_shared<AssetLoad>();
    const auto found = state->keys.find(key);
    const KeyLocation location = found != state->keys.end() ? found->second : KeyLocation{.key = key, .name = key};
    // The part is appended to the resource's name: "Items" with the sub-object "Key" is loaded as
    // "Items#Key".
    const std::string name = subObject.empty() ? location.name : fmt::format("{}#{}", location.name, subObject);
    const std::weak_ptr<AssetLoad> weak = load;
    state->Acquire(load, location.bundle, [weak, name, location] {
        const std::shared_ptr<AssetLoad> load = weak.lock();
        if (!load || load->IsDone()) return;
        if (location.kind == KeyLocation::Kind::Scene) {
            KeyedLoads::Fail(load, fmt::format("The key \"{}\" names a scene, not an asset", location.key));
            return;
        }
        // Any kind of object is accepted here; AssetLoad::Result narrows it to the type the caller
        // wants. The result is set before Succeed, so that callbacks find it.
        load->result = Resources::Load(name, TypeOf<Object>());
        if (load->result) {
            load->Succeed();
        } else {
            KeyedLoads::Fail(load, fmt::format("No asset \"{}\" is there for the key \"{}\"", name, location.key));
        }
    });
    return load;
}

std::shared_ptr<KeyedSceneLoad> LoadScene(const std::string& key) {
    state->ReadCatalog();
    auto load = std::make_shared<KeyedSceneLoad>();
    const auto found = state->keys.find(key);
    // A key that the catalog lacks is taken as a shipped scene here, while LoadAsset takes it as
    // an asset.
    const KeyLocation location = found != state->keys.end()
                                     ? found->second
                                     : KeyLocation{.key = key, .kind = KeyLocation::Kind::Scene, .name = key};
    const std::weak_ptr<KeyedSceneLoad> weak = load;
    state->Acquire(load, location.bundle, [weak, location] {
        const std::shared_ptr<KeyedSceneLoad> load = weak.lock();
        if (!load || load->IsDone()) return;
        if (location.kind != KeyLocation::Kind::Scene) {
            KeyedLoads::Fail(load, fmt::format("The key \"{}\" names an asset, not a scene", location.key));
            return;
        }
        // Mounting the bundles does not end the load. With one bundle its progress stands at 1/2
        // until the scene request completes.
        const std::shared_ptr<SceneRequest> request = Scenes::LoadAsync(location.name);
        request->OnCompleted.Add([weak, request] {
            const std::shared_ptr<KeyedSceneLoad> load = weak.lock();
            if (!load) return;
            load->scene = request->scene;
            if (request->Succeeded()) {
                load->Succeed();
            } else {
                KeyedLoads::Fail(load, request->Error());
            }
        });
    });
    return load;
}

std::shared_ptr<DownloadSizeQuery> DownloadSize(const std::vector<std::string>& keys) {
    state->ReadCatalog();
    auto query = std::make_shared<DownloadSizeQuery>();
    // Shared by all the keys, so Collect adds a common dependency once: keys in Part1 and Part2,
    // both needing Shared, give Part1, Shared, Part2.
    std::vector<std::string> bundles;
    for (const std::string& key : keys) {
        const auto found = state->keys.find(key);
        if (found == state->keys.end()) {
            Log::Warning(fmt::format("Invalid key: {}", key));
            continue;
        }
        state->Collect(found->second.bundle, bundles);
    }
    state->Measure(query, bundles);
    return query;
}

// Applies to bundles opened from now on; those mounted or being opened keep the request they
// started with.
void SetProvider(const std::string& name, BundleProvider provider) { state->providers[name] = std::move(provider); }

std::vector<std::string> MountedBundles() {
    std::vector<std::string> names;
    if (KeyedLoads* loads = state.IfCreated()) {
        for (const auto& [name, mount] : loads->mounts) {
            // Mounts still being opened have no bundle yet and are left out. The map's order makes
            // the names sorted.
            if (mount->bundle && mount->bundle->IsLoaded()) names.push_back(name);
        }
    }
    return names;
}

} // namespace KeyedAssets
} // namespace Engine

ENGINE_SYSTEM(Engine::SystemStep::Input, 740, &Engine::ReportProgress);
// Lists the authored fields only; the load belongs to the running game and is not part of the
// record.
ENGINE_RECORD(Engine::AssetReference, AssetId, SubObjectName);
