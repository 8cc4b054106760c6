#pragma once

#include "Engine/Content/ContentFiles.h"
#include "Engine/Core/Asset.h"
#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Jobs.h"
#include "Engine/Core/Rgba.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

class TextureRequest;

/// A picture: texels in memory, straight RGBA8 with rows from the bottom, and a copy on the graphics card that is sent
/// again only after Apply. A picture from content reads its file on a worker thread while a scene that links to it
/// loads, drops its texels once the card has them (reading its file again for whoever asks for them), and lets go
/// of both when no scene links to it any more; one made at run time, or written to, keeps its texels for life.
///
/// A writer (a video frame, a text layout, a paint brush) fills Texels() or calls SetPixel, then Apply().
class Texture : public Asset {
public:
    /// A PNG or JPEG below content/resources. A damaged file logs one error and shows the fallback.
    static Ref<Texture> LoadResource(const std::string& name);
    /// A magenta and black checker, to stand in for a picture that is missing or damaged.
    static Ref<Texture> FallbackResource();
    /// Transparent black, to be written.
    static Ref<Texture> Create(Vec2i size, std::string name = {});
    /// PNG or JPEG bytes. None, with a logged error, when they are not a picture.
    static Ref<Texture> Decode(std::string_view bytes, std::string name = {});
    /// Reads "file://.../package/X" or "jar:file://...!/assets/X" from the content's package folder on a worker
    /// thread. A missing or damaged picture fails the request.
    static std::shared_ptr<TextureRequest> Request(std::string address);

    Vec2i Size() const;
    int Width() const { return Size().x; }
    int Height() const { return Size().y; }
    /// False for the fallback checker, and for a picture that could not be read.
    bool IsValid() const { return !fallback_; }
    /// Whether the texels are in memory now; a picture from content reads them again when they are needed.
    bool IsInMemory() const { return loaded_; }
    /// Whether the picture is held at all: its texels in memory, or on the card alone.
    bool IsLoaded() const { return loaded_ || onCardOnly_; }

    /// Outside the picture: transparent black.
    Rgba Pixel(int x, int y) const;
    float Alpha(int x, int y) const { return Pixel(x, y).a; }
    /// Outside the picture: nothing.
    void SetPixel(int x, int y, Rgba color);
    /// Width x height x 4 bytes. Writing them is seen on screen after Apply.
    std::span<uint8_t> Texels();
    std::span<const uint8_t> Texels() const;
    /// Takes premultiplied texels (as a Cairo surface holds them, but in RGBA order) and stores them straight.
    void SetPremultipliedTexels(std::span<const uint8_t> rgba);
    /// Drops the texels for transparent ones of the new size.
    void Resize(Vec2i size);
    /// The graphics card gets the texels before the next draw; a texture that is not applied is not sent again.
    void Apply();
    /// As Apply, when only `count` rows from `first` were written since: the card gets just those rows, unless it
    /// is due the whole picture anyway. A writer that touches a few rows a frame (a brush) sends far less.
    void ApplyRows(int first, int count);

    /// Bilinear when drawn scaled; off for pixel art and exact tests.
    bool Smooth() const { return smooth_; }
    void SetSmooth(bool smooth);

    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 90) const;
    /// PNG or JPEG by the file's extension. Logs an error and answers false when it cannot.
    bool Save(const std::filesystem::path& file) const;

    void Prefetch() override;
    bool FinishPrefetch(bool wait) override;
    void Evict() override;

    // The picture module's own.
    struct Gpu;
    Gpu& GpuSide() const { return *gpu_; }

    Texture();
    ~Texture() override;

private:
    struct PictureResult;
    struct Pixels {
        Vec2i size;
        std::vector<uint8_t> texels;
    };

    /// Loads the texels if they are not in memory, waiting for a prefetch under way.
    void Ensure() const;
    void Adopt(Pixels pixels) const;
    /// The card has the texels: a picture that its file can give again lets go of its own copy.
    void Sent() const;

    std::optional<ContentFile> file_;
    mutable Pixels pixels_;
    mutable bool loaded_ = false;
    mutable Job prefetch_;
    mutable std::shared_ptr<PictureResult> prefetched_;
    mutable uint64_t version_ = 1;
    /// The rows written since the card was last sent the picture whole or in part, when that is all that changed:
    /// valid only while the card holds `rowsBase_`. None pending when `rowsCount_` is 0, the whole when it is -1.
    mutable int rowsFirst_ = 0;
    mutable int rowsCount_ = -1;
    mutable uint64_t rowsBase_ = 0;
    bool smooth_ = true;
    mutable bool fallback_ = false;
    /// Its file could not be read, which is logged once.
    mutable bool broken_ = false;
    /// Its texels are on the card alone; the size is still known.
    mutable bool onCardOnly_ = false;
    /// Its texels were handed out to be written, so its file no longer holds them.
    mutable bool written_ = false;
    std::unique_ptr<Gpu> gpu_;

    friend class TextureRequest;
    friend struct TextureAccess;
};

/// A picture being read from an address.
class TextureRequest : public AsyncOperation {
public:
    /// Set once it has succeeded.
    Ref<Texture> texture;
};

} // namespace Engine
