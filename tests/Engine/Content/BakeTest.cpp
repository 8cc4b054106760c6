/*
 * Checks the game's baked content by reading the results back, and then the bake's scripts by
 * running them on tiny sources. Pictures are judged by their PNG header and the listings that
 * refer to them, sounds by decoding them whole, clips by decoding one picture. The reading helpers
 * answer with an empty optional when a file cannot be used, and the tests turn that into a failure
 * that names the file. Scripts run as separate processes, whose exit status and printed text come
 * back together for the checks.
 */
#include "support/GameTest.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cstdio>
#include <fstream>
#include <sys/wait.h>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

/// Every file of that extension, such as ".ogg", in and below the folder.
std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> found;
    // Throws when the folder does not exist, which fails the test instead of passing for an empty
    // result.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // Only the part from the last dot counts as the extension, so Props.sheet.svg is found
        // under .svg and not under .sheet.svg.
        if (entry.is_regular_file() && entry.path().extension() == extension) found.push_back(entry.path());
    }
    // The iterator's order is unspecified; sorting makes failures appear in the same order on each
    // run.
    std::ranges::sort(found);
    return found;
}

// A file that cannot be opened gives an empty string, which PngSize then refuses as too short.
std::string ReadFile(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// From the header; none when the file is not a PNG.
std::optional<Vec2i> PngSize(const fs::path& path) {
    // The first 24 bytes suffice: 8 of signature, 4 of chunk length, 4 of the name IHDR, then
    // width and height of 4 bytes each, at 16 and 20.
    const std::string bytes = ReadFile(path).substr(0, 24);
    if (bytes.size() < 24 || !bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.substr(12, 4) != "IHDR") return {};
    const auto number = [&](size_t at) {
        int value = 0;
        // PNG stores numbers with the highest byte first: 0, 0, 7, 128 gives 7 * 256 + 128 = 1920.
        // Without the cast a signed char would turn 128 into -128 and the result into 1664.
        for (size_t i = at; i < at + 4; ++i) value = value * 256 + static_cast<uint8_t>(bytes[i]);
        return value;
    };
    return Vec2i(number(16), number(20));
}

/// A media file opened with one decoder for its best stream of a kind.
class Decoder {
public:
    // A failure at any stage leaves codec_ null, so callers must ask IsOpen before they use Codec,
    // Seconds, HasStream or Decode. The log level is kept first because the body changes it.
    Decoder(const fs::path& path, AVMediaType kind) : logLevel_(av_log_get_level()) {
        // Ogg's note on the samples that Vorbis drops at the start is no fault of the file.
        av_log_set_level(AV_LOG_ERROR);
        if (avformat_open_input(&format_, path.c_str(), nullptr, nullptr) < 0) return;
        if (avformat_find_stream_info(format_, nullptr) < 0) return;
        const AVCodec* codec = nullptr;
        stream_ = av_find_best_stream(format_, kind, -1, -1, &codec, 0);
        if (stream_ < 0) return;
        codec_ = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(codec_, format_->streams[stream_]->codecpar);
        if (avcodec_open2(codec_, codec, nullptr) < 0) avcodec_free_context(&codec_);
    }
    // Both calls accept what a half-finished constructor leaves, as they do nothing for a null
    // pointer. The log level belongs to the whole process and has to be put back for the other
    // tests.
    ~Decoder() {
        avcodec_free_context(&codec_);
        avformat_close_input(&format_);
        av_log_set_level(logLevel_);
    }
    // A copy would free the same libav contexts a second time.
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    bool IsOpen() const { return codec_; }
    const AVCodecContext& Codec() const { return *codec_; }
    // Taken from the container, not from decoded frames, in units of AV_TIME_BASE: 1600000 is 1.6
    // seconds.
    double Seconds() const { return static_cast<double>(format_->duration) / AV_TIME_BASE; }
    bool HasStream(AVMediaType kind) const { return av_find_best_stream(format_, kind, -1, -1, nullptr, 0) >= 0; }

    /// Calls `take` with each decoded frame until it answers false or the stream ends. False on a decoding error.
    bool Decode(const std::function<bool(const AVFrame&)>& take) {
        // The deleters are lambdas because libav's free functions take the address of the pointer.
        // They release packet and frame on each of the returns below.
        std::unique_ptr<AVPacket, void (*)(AVPacket*)> packet(av_packet_alloc(),
                                                              [](AVPacket* p) { av_packet_free(&p); });
        std::unique_ptr<AVFrame, void (*)(AVFrame*)> frame(av_frame_alloc(), [](AVFrame* f) { av_frame_free(&f); });
        bool ended = false;
        while (!ended) {
            if (av_read_frame(format_, packet.get()) < 0) {
                ended = true;
                // A null packet tells the decoder that no more input comes, so that it hands out
                // the frames it still holds back.
                avcodec_send_packet(codec_, nullptr);
            } else if (packet->stream_index != stream_) {
                // Each packet read has to be released before the next read, also when it belongs
                // to another stream.
                av_packet_unref(packet.get());
                continue;
            } else {
                const int sent = avcodec_send_packet(codec_, packet.get());
                // Released before the result is looked at, so the early return leaves nothing
                // behind; the decoder keeps its own reference to what it needs.
                av_packet_unref(packet.get());
                if (sent < 0) return false;
            }
            // One packet can yield several frames or none. All are taken until the decoder asks
            // for input with EAGAIN, since a send while frames are waiting could be refused and
            // would count as an error above.
            for (int received; (received = avcodec_receive_frame(codec_, frame.get())) != AVERROR(EAGAIN);) {
                if (received == AVERROR_EOF) return true;
                if (received < 0) return false;
                // Stopping early at the caller's wish is a success, so the answer is true and not
                // false.
                if (!take(*frame)) return true;
            }
        }
        return true;
    }

private:
    int logLevel_;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    int stream_ = -1;
};

// The length is counted from decoded samples. The peak is the largest absolute sample, where 1 is
// full scale.
struct Sound {
    double seconds = 0;
    float peak = 0;
};

/// Decodes the whole sound, which the bake writes as floats.
std::optional<Sound> DecodeSound(const fs::path& path) {
    Decoder decoder(path, AVMEDIA_TYPE_AUDIO);
    if (!decoder.IsOpen()) return {};
    Sound sound;
    int64_t samples = 0;
    const bool decoded = decoder.Decode([&](const AVFrame& frame) {
        // Planar frames hold one plane per channel, packed ones a single plane with the channels
        // interleaved. For 1024 stereo samples that means two planes of 1024 values or one of
        // 2048.
        const bool planar = frame.format == AV_SAMPLE_FMT_FLTP;
        // Another sample format ends the decoding with nothing measured; length and peak stay 0,
        // which the limits in the sounds test refuse.
        if (!planar && frame.format != AV_SAMPLE_FMT_FLT) return false;
        const int channels = frame.ch_layout.nb_channels;
        for (int plane = 0; plane < (planar ? channels : 1); ++plane) {
            // extended_data reaches every channel's plane, while the frame's data array has room
            // for just eight.
            const auto* values = reinterpret_cast<const float*>(frame.extended_data[plane]);
            for (int i = 0; i < frame.nb_samples * (planar ? 1 : channels); ++i)
                sound.peak = std::max(sound.peak, std::abs(values[i]));
        }
        // nb_samples counts per channel, so stereo does not double the length: 24000 samples at a
        // rate of 48000 are 0.5 seconds.
        samples += frame.nb_samples;
        return true;
    });
    if (!decoded) return {};
    sound.seconds = static_cast<double>(samples) / decoder.Codec().sample_rate;
    return sound;
}

// The size comes from the first decoded picture, the length from the container.
struct Clip {
    Vec2i size;
    double seconds = 0;
    bool hasSound = false;
};

/// None unless the file holds VP9 of which a first picture decodes.
std::optional<Clip> DecodeClip(const fs::path& path) {
    Decoder decoder(path, AVMEDIA_TYPE_VIDEO);
    // IsOpen has to be asked first, because Codec dereferences a pointer that is null when opening
    // failed.
    if (!decoder.IsOpen() || decoder.Codec().codec_id != AV_CODEC_ID_VP9) return {};
    Clip clip;
    if (!decoder.Decode([&](const AVFrame& frame) {
            clip.size = Vec2i(frame.width, frame.height);
            // One picture is enough, and Decode still answers true after this stop.
            return false;
        })) {
        return {};
    }
    // Decode also answers true for a stream that ends without a picture, in which case the size
    // was never filled in.
    if (clip.size == Vec2i(0, 0)) return {};
    clip.seconds = decoder.Seconds();
    clip.hasSound = decoder.HasStream(AVMEDIA_TYPE_AUDIO);
    return clip;
}

// A status of -1 means that the script could not be started or did not exit by itself, for
// instance because a signal ended it.
struct StepResult {
    int status = -1;
    std::string output;
};

StepResult RunScript(const fs::path& script, const std::vector<fs::path>& arguments) {
    std::string command = script.string();
    // The quotes keep a space in a folder's name from splitting one argument into two.
    for (const fs::path& argument : arguments) command += " '" + argument.string() + "'";
    StepResult result;
    // popen hands back standard output only, so errors are sent there too; the tests look for
    // their text.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> chunk{};
    while (const size_t read = fread(chunk.data(), 1, chunk.size(), pipe)) result.output.append(chunk.data(), read);
    // Called once the output has been read to its end, so the script cannot be stuck on a full
    // pipe while this waits for it.
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// The listing's order is x, y, width, height, as in [10, 35, 20, 10].
Rect ReadRect(const Json& json) {
    const Json::Array& parts = json.AsArray();
    return {parts.at(0).AsFloat(), parts.at(1).AsFloat(), parts.at(2).AsFloat(), parts.at(3).AsFloat()};
}

} // namespace

class Bake : public GameTest {
protected:
    static std::vector<fs::path> Baked(std::string_view extension) { return FilesIn(ShippedContent(), extension); }

    /// Runs one of the bake's scripts, on sources of the test's own.
    static StepResult RunStep(std::string_view step, const std::vector<fs::path>& arguments) {
        // The scripts lie beside the content's parent folder: content in root/a/b means scripts in
        // root/scripts/bake.
        return RunScript(ShippedContent().parent_path().parent_path() / "scripts/bake" / step, arguments);
    }
};

TEST_F(Bake, PicturesAreWholeAndEverySpriteOfASheetLiesInItsPicture) {
    const std::vector<fs::path> pictures = Baked(".png");
    // Without this an empty bake would pass, as the loop would check nothing. The other content
    // tests guard themselves in the same way.
    ASSERT_FALSE(pictures.empty());
    for (const fs::path& picture : pictures) {
        const std::optional<Vec2i> size = PngSize(picture);
        ASSERT_TRUE(size) << picture;
        EXPECT_GT(size->x * size->y, 0) << picture;
        if (picture.string().find("/backgrounds/") != std::string::npos) EXPECT_EQ(*size, Vec2i(1920, 1080)) << picture;
    }

    int sheets = 0;
    for (const fs::path& listing : Baked(".json")) {
        const Json json = Json::Parse(ReadFile(listing));
        // Listings of other kinds, and those without a type, are passed over; the count at the end
        // proves that some sheet was checked.
        if (json.Get("$type", "") != "SpriteSheet") continue;
        ++sheets;
        const fs::path picture = ShippedContent() / "resources" / (json["Texture"].AsString() + ".png");
        const std::optional<Vec2i> size = PngSize(picture);
        ASSERT_TRUE(size) << picture;
        ASSERT_FALSE(json["Sprites"].AsArray().empty()) << listing;
        for (const Json& sprite : json["Sprites"].AsArray()) {
            const Rect rect = ReadRect(sprite["Rect"]);
            const std::string name = listing.string() + "#" + sprite["$name"].AsString();
            EXPECT_TRUE(rect.width > 0 && rect.height > 0 && rect.x >= 0 && rect.y >= 0) << name;
            // A sprite may touch the far edge, so x + width may equal the picture's width but not
            // exceed it.
            EXPECT_TRUE(rect.x + rect.width <= size->x && rect.y + rect.height <= size->y) << name;
        }
    }
    EXPECT_GT(sheets, 0);
}

TEST_F(Bake, SoundsDecodeWholeAtAnAudibleUnclippedLevel) {
    const std::vector<fs::path> sounds = Baked(".ogg");
    ASSERT_FALSE(sounds.empty());
    for (const fs::path& file : sounds) {
        // Decoding the whole file, not just its header, also finds damage near its end.
        const std::optional<Sound> sound = DecodeSound(file);
        ASSERT_TRUE(sound) << file;
        EXPECT_TRUE(sound->seconds > 0.03 && sound->seconds < 600) << file << ": " << sound->seconds << " s";
        // The bake sets every sound to one loudness, with its peak at most -1.5 dB: 0.84 before the encoder's error.
        EXPECT_TRUE(sound->peak > 0.05 && sound->peak < 0.95) << file << ": peak " << sound->peak;
    }
}

TEST_F(Bake, ClipsAreVp9WithSound) {
    const std::vector<fs::path> clips = Baked(".webm");
    ASSERT_FALSE(clips.empty());
    for (const fs::path& file : clips) {
        const std::optional<Clip> clip = DecodeClip(file);
        ASSERT_TRUE(clip) << file;
        EXPECT_GT(clip->size.x, clip->size.y) << file;
        EXPECT_GT(clip->seconds, 1) << file;
        EXPECT_TRUE(clip->hasSound) << file;
    }
}

TEST_F(Bake, ASheetCountsRowsFromTheBottomAndAClipListsWhatItIsMadeOf) {
    // SVG counts y from the top and the listing from the bottom, so in this sheet of height 50
    // Key's y becomes 50 - 5 - 10 = 35 and Coin's 50 - 20 - 30 = 0. Coin gives no pivot and must
    // get the centre.
    content.Write("Props.sheet.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">
      <g id="Key"
         data-frame="10 5 20 10" data-pivot="0.5 0"><rect x="10" y="5" width="20" height="10" fill="#c90"/></g>
      <rect id="Coin" data-frame="60 20 30 30" data-border="1 2 3 4" width="30" height="30" x="60" y="20"/></svg>)");
    const fs::path folder = content.Path();
    StepResult result = RunStep("sheet", {folder / "Props.sheet.svg", folder / "Props.png", folder / "Props.json",
                                          folder / "Props.d", "art/Props"});
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(PngSize(folder / "Props.png"), Vec2i(100, 50));
    EXPECT_EQ(Json::Parse(content.Read("Props.json")), Json::Parse(R"({"$type": "SpriteSheet", "Texture": "art/Props",
      "Sprites": [{"$name": "Key", "Rect": [10, 35, 20, 10], "Pivot": [0.5, 0]},
                  {"$name": "Coin", "Rect": [60, 0, 30, 30], "Pivot": [0.5, 0.5], "Border": [1, 2, 3, 4]}]})"));

    // Only Night.svg refers to this file, so the depfile can name it only if the script follows
    // references inside the pictures.
    content.Write("_Shared.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg"><circle id="Moon" r="9" fill="#eef"/></svg>)");
    content.Write("Night.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="36">
      <rect width="64" height="36" fill="#123"/><use href="_Shared.svg#Moon" x="40" y="12"/></svg>)");
    content.Write("Knock.sox", "synth 0.2 sine 300 fade q 0.01 0.2 0.1\n");
    content.Write("Clip.cutscene",
                  "# A test.\nsize 64 36\nfade 0.2\nstill Night.svg 1\nstill Night.svg 0.6\nsound Knock.sox\n");
    result = RunStep("cutscene", {folder / "Clip.cutscene", folder / "Clip.webm", folder / "Clip.d"});
    ASSERT_EQ(result.status, 0) << result.output;
    const std::string depfile = content.Read("Clip.d");
    // The leading slash makes each entry match from the start of a file name, not the tail of a
    // longer one.
    for (const char* input : {"/Clip.cutscene", "/Night.svg", "/_Shared.svg", "/Knock.sox"})
        EXPECT_THAT(depfile, testing::HasSubstr(input));
    const std::optional<Clip> clip = DecodeClip(folder / "Clip.webm");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->size, Vec2i(64, 36));
    // The stills' times add up, 1 + 0.6 = 1.6. The fade of 0.2 neither lengthens nor shortens the
    // clip, and the knock of 0.2 seconds does not cut it.
    EXPECT_NEAR(clip->seconds, 1.6, 0.1);
    EXPECT_TRUE(clip->hasSound);
}

TEST_F(Bake, AFailedStepNamesItsSourceAndLeavesNoOutput) {
    struct Case {
        const char* step;
        const char* source;
        const char* text;
        const char* error;
    };
    // The limits are just missed where numbers decide: in Wide the frame ends at 5 + 6 = 11 of 10,
    // Odd is 63 wide, and Short shows its still for 1.5 seconds where two fades take 2.
    const Case cases[] = {
        {"picture", "Torn.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect)", "rsvg-convert failed"},
        {"picture", "Lonely.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><image href="_Gone.svg"/></svg>)",
         "_Gone.svg, which is missing"},
        {"sheet", "Wide.sheet.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><g id="A" data-frame="5 0 6 4"/></svg>)",
         "the frame of \"A\" does not lie inside the 10x10 sheet"},
        {"sheet", "Twice.sheet.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><g id="A" data-frame="0 0 1 1"/>
            <g id="A" data-frame="1 1 1 1"/></svg>)",
         "two props are called \"A\""},
        {"music", "Sour.abc", "X:1\nT:Sour\nM:4/4\nL:1/4\nK:C\nC D ^^^ E|]\n", "the tune has errors"},
        {"music", "Untitled.abc", "C D E F\n", "the tune has errors"},
        {"effect", "Hiss.sox", "synth 0.1 wobble\n", "sox failed"},
        {"effect", "Quiet.sox", "# Nothing yet.\n", "the recipe has no layer"},
        {"effect", "Silence.sox", "synth 0.5 sine 440 vol 0\n", "the sound is silent"},
        {"cutscene", "Lost.cutscene", "still _Nowhere.svg 2\n", "_Nowhere.svg, which is missing"},
        {"cutscene", "Odd.cutscene", "size 63 36\nstill Torn.svg 2\n", "the size must be even"},
        {"cutscene", "Short.cutscene", "fade 1\nstill Torn.svg 1.5\n", "longer than two fades"},
    };
    const fs::path folder = content.Path();
    // All sources are written before the first step runs, because two of the cutscenes show
    // Torn.svg from another case.
    for (const Case& test : cases) content.Write(test.source, test.text);
    for (const Case& test : cases) {
        // The output keeps its source's name, so it needs a folder of its own; beside the source
        // it would be the same path, and the last check would find the source.
        const fs::path output = folder / "out" / test.source;
        std::vector<fs::path> arguments = {folder / test.source, output};
        // The order of these additions matters: sheet takes the listing, the depfile and then the
        // texture's name, picture and cutscene take just the depfile, music and effect nothing
        // more. The string_view makes the comparison one of text and not of pointers.
        if (std::string_view(test.step) == "sheet") arguments.push_back(folder / "out/listing.json");
        if (std::string_view(test.step) != "music" && std::string_view(test.step) != "effect")
            arguments.push_back(folder / "out/depfile.d");
        if (std::string_view(test.step) == "sheet") arguments.push_back("art/Sheet");

        const StepResult result = RunStep(test.step, arguments);
        // Exactly 1, so that a script which is not found, for which the shell answers 127, or one
        // ended by a signal does not pass for a proper refusal.
        EXPECT_EQ(result.status, 1) << test.source;
        EXPECT_THAT(result.output, testing::HasSubstr(fmt::format("bake: {}: ", (folder / test.source).string())));
        EXPECT_THAT(result.output, testing::HasSubstr(test.error)) << test.source;
        EXPECT_FALSE(fs::exists(output)) << test.source;
    }
}
