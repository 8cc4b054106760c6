/*
 * Keeps a picture's texels in memory and tracks how they relate to the card's copy. A texture from
 * a file starts without texels; Ensure reads them on first need, or takes them from a job that
 * Prefetch began, and Sent can drop them again because the file can give them back. Each change
 * that the card must see raises `version_`, with `rowsCount_` telling whether all rows or only
 * some changed. While `gpu_->rendered` is set, the newest pixels are on the card, and Texels reads
 * them back first.
 */
#include "Engine/Graphics/Texture.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Declare.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Graphics/Gpu.h"
#include "Engine/Graphics/PictureCodec.h"

#include <fmt/format.h>

#include <fstream>

ENGINE_TYPE(Engine::Texture, Engine::Asset);

namespace Engine {

// Shared by a job and whoever waits for it, so the job can still write its result after the
// texture has let go of it.
struct Texture::PictureResult {
    PictureCodec::Picture picture;
};

namespace {

constexpr std::initializer_list<std::string_view> kPictureExtensions = {".png", ".jpg", ".jpeg"};

RunStatic<Ref<Texture>> fallback;

/// Magenta and black squares of 8 texels, plain to see on any background.
PictureCodec::Picture Checker() {
    constexpr int kSide = 64;
    PictureCodec::Picture picture{.size = {kSide, kSide}, .texels = std::vector<uint8_t>(kSide * kSide * 4)};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Dividing by 8 numbers the squares, and an even sum is magenta: texel (0, 0) gives 0,
            // magenta, and (8, 0) gives 1, black.
            const bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
            uint8_t* texel = &picture.texels[(y * kSide + x) * 4];
            texel[0] = magenta ? 255 : 0;
            texel[1] = 0;
            texel[2] = magenta ? 255 : 0;
            texel[3] = 255;
        }
    }
    return picture;
}

PictureCodec::Picture Read(const ContentFile& file) {
    const std::optional<std::string> bytes = file.Read();
    if (!bytes) return {.error = "the file cannot be read"};
    return PictureCodec::Decode(*bytes);
}

// Widening before the multiplication matters: 40000 by 40000 texels take 6.4 billion bytes, more
// than an int holds. Negative sides count as zero.
size_t TexelBytes(Vec2i size) { return static_cast<size_t>(std::max(size.x, 0)) * std::max(size.y, 0) * 4; }

/// The path below the content's package folder that an address names.
std::optional<std::string> PackagePath(std::string_view address) {
    // Looked for before the file scheme, since an address may have both. An address that ends in
    // "/package/art/a.png" gives "package/art/a.png". One with neither marker nor scheme gives
    // nothing, and Request then fails.
    for (const std::string_view marker : {std::string_view("!/assets/"), std::string_view("/package/")}) {
        const size_t at = address.find(marker);
        if (at != std::string_view::npos) return fmt::format("package/{}", address.substr(at + marker.size()));
    }
    constexpr std::string_view kFileScheme = "file://";
    if (!address.starts_with(kFileScheme)) return std::nullopt;
    std::string_view path = address.substr(kFileScheme.size());
    while (path.starts_with('/')) path.remove_prefix(1);
    return fmt::format("package/{}", path);
}

} // namespace

// Counts as loaded because there is no file yet; otherwise Ensure would read through an empty
// `file_`.
Texture::Texture() : gpu_(std::make_unique<Gpu>()) { loaded_ = true; }

Texture::~Texture() { ::Engine::Gpu::Release(*gpu_); }

// Only finds the file. Its texels are read and decoded when something first asks for them, so a
// broken picture shows up then and not here.
Ref<Texture> Texture::LoadResource(const std::string& name) {
    const std::optional<ContentFile> file = Resources::FindFile(name, kPictureExtensions);
    if (!file) return nullptr;
    const Ref<Texture> texture = CreateAsset<Texture>(name);
    texture->file_ = *file;
    texture->loaded_ = false;
    return texture;
}

Ref<Texture> Texture::FallbackResource() {
    // Made on first use and shared after that; made again if the reference has become null.
    if (!*fallback) {
        *fallback = CreateAsset<Texture>("Missing picture");
        PictureCodec::Picture checker = Checker();
        (*fallback)->Adopt({checker.size, std::move(checker.texels)});
        (*fallback)->fallback_ = true;
    }
    return *fallback;
}

// The texels start as zeros, which is transparent black.
Ref<Texture> Texture::Create(Vec2i size, std::string name) {
    const Ref<Texture> texture = CreateAsset<Texture>(std::move(name));
    texture->Resize(size);
    return texture;
}

// Decodes at once on the calling thread. Bytes that are no picture are logged and give null, not
// the checker that a broken file gives.
Ref<Texture> Texture::Decode(std::string_view bytes, std::string name) {
    PictureCodec::Picture picture = PictureCodec::Decode(bytes);
    if (!picture.error.empty()) {
        Log::Error(fmt::format("The picture \"{}\" is {}", name, picture.error));
        return nullptr;
    }
    const Ref<Texture> texture = CreateAsset<Texture>(std::move(name));
    texture->Adopt({picture.size, std::move(picture.texels)});
    return texture;
}

std::shared_ptr<TextureRequest> Texture::Request(std::string address) {
    auto request = std::make_shared<TextureRequest>();
    const std::optional<std::string> path = PackagePath(address);
    const std::optional<ContentFile> file = path ? ContentFiles::Find(*path) : std::nullopt;
    if (!file) {
        // Handed to Jobs::Later rather than failed here, so that the caller gets the request back
        // first.
        Jobs::Later([request, address] { request->Fail(fmt::format("There is no picture at \"{}\"", address)); });
        return request;
    }
    auto result = std::make_shared<PictureResult>();
    // The first function reads and decodes, touching only its copy of the file and the shared
    // result. The texture is created in the second, once the result is there.
    Jobs::Run(
        [file = *file, result] {
            result->picture = Read(file);
            PictureCodec::ReleaseThreadState();
        },
        [request, result, address] {
            PictureCodec::Picture& picture = result->picture;
            if (!picture.error.empty()) {
                request->Fail(fmt::format("The picture at \"{}\" is {}", address, picture.error));
                return;
            }
            const Ref<Texture> texture = CreateAsset<Texture>(address);
            texture->Adopt({picture.size, std::move(picture.texels)});
            // Set before Succeed, so that whoever reacts to the success finds the texture.
            request->texture = texture;
            request->Succeed();
        });
    return request;
}

Vec2i Texture::Size() const {
    // Sent drops the texels but keeps the size, so a picture held only by the card answers without
    // reading its file again.
    if (!onCardOnly_) Ensure();
    return pixels_.size;
}

Rgba Texture::Pixel(int x, int y) const {
    // Comes before the range check because it may load the picture, and the size is not known
    // until then.
    const std::span<const uint8_t> texels = Texels();
    if (x < 0 || y < 0 || x >= pixels_.size.x || y >= pixels_.size.y) return Rgba::Clear();
    const uint8_t* texel = &texels[(static_cast<size_t>(y) * pixels_.size.x + x) * 4];
    return {texel[0] / 255.0f, texel[1] / 255.0f, texel[2] / 255.0f, texel[3] / 255.0f};
}

// Changes the texels in memory only; `version_` moves with Apply or ApplyRows, so many pixels can
// be set for one upload. Positions outside the picture are ignored.
void Texture::SetPixel(int x, int y, Rgba color) {
    const std::span<uint8_t> texels = Texels();
    if (x < 0 || y < 0 || x >= pixels_.size.x || y >= pixels_.size.y) return;
    uint8_t* texel = &texels[(static_cast<size_t>(y) * pixels_.size.x + x) * 4];
    // Rounds to the nearest step, so 0.5 becomes 127.5 and then 128. The clamp keeps values
    // outside 0 to 1 from wrapping round in a byte.
    const auto byte = [](float part) { return static_cast<uint8_t>(std::lround(Clamp01(part) * 255)); };
    texel[0] = byte(color.r);
    texel[1] = byte(color.g);
    texel[2] = byte(color.b);
    texel[3] = byte(color.a);
}

std::span<uint8_t> Texture::Texels() {
    Ensure();
    // The caller may write through the span, and the file could not restore that, so Sent must
    // keep these texels from now on.
    written_ = true;
    if (gpu_->rendered) ::Engine::Gpu::ReadBack(*this);
    return pixels_.texels;
}

std::span<const uint8_t> Texture::Texels() const {
    Ensure();
    if (gpu_->rendered) {
        // What a camera drew is in these texels alone from now on.
        written_ = true;
        ::Engine::Gpu::ReadBack(*this);
    }
    return pixels_.texels;
}

// Takes exactly one picture's worth of bytes or changes nothing. The texels are turned back to
// straight alpha, as kept here. It does not raise `version_`; Apply does.
void Texture::SetPremultipliedTexels(std::span<const uint8_t> rgba) {
    Ensure();
    if (rgba.size() != pixels_.texels.size()) {
        Log::Error(
            fmt::format("{}: {} bytes of texels for a picture of {}", Path(), rgba.size(), pixels_.texels.size()));
        return;
    }
    written_ = true;
    std::ranges::copy(rgba, pixels_.texels.begin());
    PictureCodec::Unpremultiply(pixels_.texels);
    gpu_->rendered = false;
}

void Texture::Resize(Vec2i size) {
    // A running job is waited for and its result dropped. With the file forgotten as well, neither
    // Ensure, Sent nor Evict can bring the old picture back over the new one.
    if (prefetch_.IsFinished() == false) prefetch_.Finish();
    prefetched_.reset();
    file_.reset();
    loaded_ = true;
    onCardOnly_ = false;
    gpu_->rendered = false;
    pixels_ = {glm::max(size, Vec2i(0)), std::vector<uint8_t>(TexelBytes(size))};
    rowsCount_ = -1;
    ++version_;
}

void Texture::Apply() {
    gpu_->rendered = false;
    // -1 stands for the whole picture, 0 for no rows noted, and a positive count for a range that
    // ApplyRows has gathered.
    rowsCount_ = -1;
    ++version_;
}

void Texture::ApplyRows(int first, int count) {
    // The end is taken before `first` is raised to 0, or the range would slide: first -2 with
    // count 5 means rows 0 to 2, not 0 to 4.
    const int last = std::min(first + count, pixels_.size.y);
    first = std::max(first, 0);
    if (last <= first) return;
    gpu_->rendered = false;
    // The first range remembers the version it builds on. Later ones widen it to a single span:
    // rows 2 to 3 and then 10 to 11 become 2 to 11. When the whole picture is already marked, it
    // stays so.
    if (rowsCount_ == 0) {
        rowsBase_ = version_;
        rowsFirst_ = first;
        rowsCount_ = last - first;
    } else if (rowsCount_ > 0) {
        const int end = std::max(rowsFirst_ + rowsCount_, last);
        rowsFirst_ = std::min(rowsFirst_, first);
        rowsCount_ = end - rowsFirst_;
    }
    ++version_;
}

void Texture::SetSmooth(bool smooth) { smooth_ = smooth; }

std::string Texture::EncodePng() const {
    // Fetched on its own line first, since loading the texels is also what fills in the size
    // passed next.
    const std::span<const uint8_t> texels = Texels();
    return PictureCodec::Encode(pixels_.size, texels, PictureCodec::Format::Png);
}

std::string Texture::EncodeJpeg(int quality) const {
    const std::span<const uint8_t> texels = Texels();
    return PictureCodec::Encode(pixels_.size, texels, PictureCodec::Format::Jpeg, quality);
}

bool Texture::Save(const std::filesystem::path& file) const {
    const std::optional<PictureCodec::Format> format = PictureCodec::FormatOf(file);
    const std::string bytes = !format                                ? std::string()
                              : *format == PictureCodec::Format::Png ? EncodePng()
                                                                     : EncodeJpeg();
    std::ofstream out(file, std::ios::binary);
    // An extension without a known format leaves no bytes and ends here too. The flush makes a
    // write error show before success is reported.
    if (bytes.empty() || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
        Log::Error(fmt::format("The picture {} could not be saved as {}", Name(), file.string()));
        return false;
    }
    return true;
}

void Texture::Prefetch() {
    // Does nothing when the texels are here, when the card has them, without a file, or when a job
    // has already begun.
    if (loaded_ || onCardOnly_ || !file_ || prefetched_) return;
    prefetched_ = std::make_shared<PictureResult>();
    // The job gets copies of the file and the result pointer and never touches the texture, which
    // may change meanwhile.
    prefetch_ = Jobs::Run([file = *file_, result = prefetched_] {
        result->picture = Read(file);
        PictureCodec::ReleaseThreadState();
    });
}

// Returns false only when asked not to wait while the job still runs. Otherwise Ensure takes over
// the job's result on this thread.
bool Texture::FinishPrefetch(bool wait) {
    if (!prefetched_) return true;
    if (!wait && !prefetch_.IsFinished()) return false;
    Ensure();
    // Sent to the card while the scene still loads, not in the first frame that shows it.
    if (::Engine::Gpu::IsActive()) ::Engine::Gpu::Prepare(this);
    return true;
}

void Texture::Evict() {
    // Without a file the texels could not be had again, so such a texture is left alone. For the
    // others the size goes too, and the next call that needs it loads the picture.
    if (!file_) return;
    if (prefetched_) prefetch_.Finish();
    prefetched_.reset();
    prefetch_ = {};
    pixels_ = {};
    loaded_ = false;
    onCardOnly_ = false;
    ::Engine::Gpu::Release(*gpu_);
}

void Texture::Ensure() const {
    if (loaded_) return;
    // Texels dropped once sent come back the same, so the card's copy stays good.
    const bool again = std::exchange(onCardOnly_, false);
    PictureCodec::Picture picture;
    // Uses the job's result, waiting for it if need be; without a job the file is read here and
    // the caller waits.
    if (prefetched_) {
        prefetch_.Finish();
        picture = std::move(prefetched_->picture);
        prefetched_.reset();
        prefetch_ = {};
    } else {
        picture = Read(*file_);
    }
    if (!picture.error.empty()) {
        // Logged once per texture, though an evicted picture may fail again. The fallback mark
        // makes Sent keep the checker's texels, since the file cannot give them back.
        if (!broken_) Log::Error(fmt::format("{}: the picture is {}", file_->path, picture.error));
        broken_ = true;
        fallback_ = true;
        picture = Checker();
    } else if (again) {
        // Set directly rather than through Adopt, which would raise `version_` and mark the card's
        // good copy as out of date.
        pixels_ = {picture.size, std::move(picture.texels)};
        loaded_ = true;
        return;
    }
    Adopt({picture.size, std::move(picture.texels)});
}

void Texture::Sent() const {
    // Texels go only when the file can restore them exactly: not after writes, not for the
    // checker, and not when a camera drew into the texture.
    if (!file_ || written_ || fallback_ || gpu_->rendered || !loaded_) return;
    // Swapping with an empty vector gives the memory back, which clear would keep reserved. The
    // size stays for Size to answer.
    std::vector<uint8_t>().swap(pixels_.texels);
    loaded_ = false;
    onCardOnly_ = true;
}

// Takes new texels as a change of the whole picture. It is const because Ensure loads from const
// methods.
void Texture::Adopt(Pixels pixels) const {
    pixels_ = std::move(pixels);
    loaded_ = true;
    gpu_->rendered = false;
    rowsCount_ = -1;
    ++version_;
}

} // namespace Engine
