/*
 * Encodes pictures and mono sound as they arrive and interleaves their packets into one MP4, on
 * disk or in a string. The constructor opens the container, then both encoders, then the output,
 * and writes the header. AddPicture converts and sends each picture at once, while AddSound lets
 * samples wait until they fill an encoder frame. Both end in Streams::Send, which drains the
 * encoder into the container. Finish must come last: it flushes both encoders and writes the
 * index, which the destructor does not.
 */
#include "bake/video/clip_encoder.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace bake {
namespace {

// FFmpeg's free functions take the address of a pointer and clear it. Here that clears only the
// deleter's own copy, which is enough because the unique_ptr is giving it up.
struct CodecFreer {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
using Codec = std::unique_ptr<AVCodecContext, CodecFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;

// FFmpeg reports failure as a negative code; zero and positive results pass.
void Check(int code, const std::string& what) {
    if (code >= 0)
        return;
    char text[AV_ERROR_MAX_STRING_SIZE]{};
    av_strerror(code, text, sizeof text);
    throw std::runtime_error(what + ": " + text);
}

/// A file in memory, which the writer writes and seeks in.
struct MemoryFile {
    std::string bytes;
    int64_t at = 0;

    static int Write(void* opaque, uint8_t* data, int size) {
        auto& file = *static_cast<MemoryFile*>(opaque);
        // Grows the file only when the write passes its end. After a seek back, the same call
        // overwrites earlier bytes, as the MP4 writer does to fill in a size it learns late.
        if (file.at + size > static_cast<int64_t>(file.bytes.size()))
            file.bytes.resize(file.at + size);
        std::copy_n(data, size, file.bytes.begin() + file.at);
        file.at += size;
        return size;
    }

    static int64_t Seek(void* opaque, int64_t offset, int whence) {
        auto& file = *static_cast<MemoryFile*>(opaque);
        // FFmpeg asks for the size through this special `whence`; the position must not move.
        if (whence == AVSEEK_SIZE)
            return static_cast<int64_t>(file.bytes.size());
        const int64_t base = whence == SEEK_CUR ? file.at : whence == SEEK_END ? file.bytes.size() : 0;
        file.at = base + offset;
        return file.at;
    }
};

uint8_t Clamped(float value) {
    // Adding a half before the cut rounds to the nearest value: 235.045 becomes 235, and 239.945
    // becomes 240.
    return static_cast<uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

} // namespace

// What both tracks share while encoding. The format context owns the two AVStreams, so their
// pointers are plain and end with it.
struct ClipEncoder::Streams {
    AVFormatContext* format = nullptr;
    Codec picture;
    Codec sound;
    AVStream* pictureTrack = nullptr;
    AVStream* soundTrack = nullptr;
    Frame pictureFrame{av_frame_alloc()};
    Frame soundFrame{av_frame_alloc()};
    Packet packet{av_packet_alloc()};
    // These counters are the next timestamps, in units of each codec's time base: one picture, one
    // sample.
    int64_t picturesSent = 0;
    int64_t samplesSent = 0;
    std::vector<float> waitingSound;
    bool finished = false;
    /// Only for an encoder into memory.
    std::unique_ptr<MemoryFile> memory;

    ~Streams() {
        if (!format)
            return;
        if (memory) {
            // The buffer is freed through the context because FFmpeg may have replaced the one
            // first given to it, and avio_context_free leaves it alone.
            av_freep(&format->pb->buffer);
            avio_context_free(&format->pb);
        } else {
            avio_closep(&format->pb);
        }
        avformat_free_context(format);
    }

    void OpenOutput(const std::filesystem::path* file) {
        if (file) {
            Check(avio_open(&format->pb, file->c_str(), AVIO_FLAG_WRITE), "opening " + file->string());
            return;
        }
        constexpr int bufferSize = 4096;
        memory = std::make_unique<MemoryFile>();
        auto* buffer = static_cast<unsigned char*>(av_malloc(bufferSize));
        format->pb = buffer ? avio_alloc_context(buffer, bufferSize, 1, memory.get(), nullptr, MemoryFile::Write,
                                                 MemoryFile::Seek)
                            : nullptr;
        if (!format->pb) {
            av_free(buffer);
            throw std::runtime_error("no room for a clip in memory");
        }
        // Tells FFmpeg that the output belongs to the caller, so that it does not close it itself.
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
    }

    Codec Open(AVCodecID id, AVStream*& track, auto configure) {
        const AVCodec* encoder = avcodec_find_encoder(id);
        if (!encoder)
            throw std::runtime_error(std::string("no encoder for ") + avcodec_get_name(id));
        Codec codec(avcodec_alloc_context3(encoder));
        configure(*codec);
        // MP4 keeps the codec's parameters in its header rather than in the packets. The flag must
        // be set before the encoder opens.
        if (format->oformat->flags & AVFMT_GLOBALHEADER)
            codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(codec.get(), encoder, nullptr), "opening the encoder");
        track = avformat_new_stream(format, nullptr);
        Check(avcodec_parameters_from_context(track->codecpar, codec.get()), "describing the track");
        track->time_base = codec->time_base;
        return codec;
    }

    // Sends one frame, or null to begin the flush, and writes each packet that is ready. An
    // encoder may hold frames back, so a call can write none or several. It stops when the encoder
    // wants more input or, after a flush, has ended.
    void Send(AVCodecContext& codec, AVStream& track, const AVFrame* frame) {
        Check(avcodec_send_frame(&codec, frame), "encoding");
        for (;;) {
            const int code = avcodec_receive_packet(&codec, packet.get());
            if (code == AVERROR(EAGAIN) || code == AVERROR_EOF)
                return;
            Check(code, "encoding");
            // Writing the header may change the track's time base, so timestamps are converted
            // from the codec's.
            av_packet_rescale_ts(packet.get(), codec.time_base, track.time_base);
            packet->stream_index = track.index;
            Check(av_interleaved_write_frame(format, packet.get()), "writing");
        }
    }

    void SendSoundFrames(bool all) {
        const size_t frameLength = sound->frame_size > 0 ? sound->frame_size : 1024;
        // Only the last call pads with silence: 314 waiting samples become 1024, and none stay
        // none.
        if (all && waitingSound.size() % frameLength)
            waitingSound.resize((waitingSound.size() / frameLength + 1) * frameLength, 0.0f);
        size_t taken = 0;
        // With frames of 1024, adding 1470 samples sends one frame and keeps 446 for the next
        // call.
        for (; waitingSound.size() - taken >= frameLength; taken += frameLength) {
            // The encoder may still hold the buffer of the frame before; this gives the frame a
            // fresh one in that case.
            Check(av_frame_make_writable(soundFrame.get()), "making a sound frame");
            std::copy_n(waitingSound.data() + taken, frameLength, reinterpret_cast<float*>(soundFrame->data[0]));
            soundFrame->pts = samplesSent;
            samplesSent += static_cast<int64_t>(frameLength);
            Send(*sound, *soundTrack, soundFrame.get());
        }
        waitingSound.erase(waitingSound.begin(), waitingSound.begin() + static_cast<ptrdiff_t>(taken));
    }
};

ClipEncoder::ClipEncoder(const std::filesystem::path& file, int width, int height, int framesPerSecond, int soundRate)
    : ClipEncoder(&file, width, height, framesPerSecond, soundRate) {}

ClipEncoder::ClipEncoder(int width, int height, int framesPerSecond, int soundRate)
    : ClipEncoder(nullptr, width, height, framesPerSecond, soundRate) {}

ClipEncoder::ClipEncoder(const std::filesystem::path* file, int width, int height, int framesPerSecond, int soundRate)
    : streams(std::make_unique<Streams>()) {
    Streams& s = *streams;
    Check(avformat_alloc_output_context2(&s.format, nullptr, "mp4", file ? file->c_str() : nullptr),
          "choosing the container");
    s.picture = s.Open(AV_CODEC_ID_H264, s.pictureTrack, [&](AVCodecContext& codec) {
        codec.width = width;
        codec.height = height;
        codec.pix_fmt = AV_PIX_FMT_YUV420P;
        codec.time_base = {1, framesPerSecond};
        codec.framerate = {framesPerSecond, 1};
        // A key frame comes at least once a second, so a player never has far to decode when it
        // seeks.
        codec.gop_size = framesPerSecond;
        codec.thread_count = 1; // the same bytes every time
        av_opt_set(codec.priv_data, "preset", "medium", 0);
        av_opt_set(codec.priv_data, "crf", "23", 0);
    });
    s.sound = s.Open(AV_CODEC_ID_AAC, s.soundTrack, [&](AVCodecContext& codec) {
        codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
        codec.sample_rate = soundRate;
        codec.ch_layout = AV_CHANNEL_LAYOUT_MONO;
        codec.bit_rate = 64000;
        codec.time_base = {1, soundRate};
    });

    s.pictureFrame->format = AV_PIX_FMT_YUV420P;
    s.pictureFrame->width = width;
    s.pictureFrame->height = height;
    Check(av_frame_get_buffer(s.pictureFrame.get(), 0), "making a picture frame");
    s.soundFrame->format = AV_SAMPLE_FMT_FLTP;
    s.soundFrame->sample_rate = soundRate;
    s.soundFrame->ch_layout = AV_CHANNEL_LAYOUT_MONO;
    // The frame size is known only once the encoder is open. The fallback must match the one in
    // SendSoundFrames.
    s.soundFrame->nb_samples = s.sound->frame_size > 0 ? s.sound->frame_size : 1024;
    Check(av_frame_get_buffer(s.soundFrame.get(), 0), "making a sound frame");

    // Opened after the encoders, so that a missing one throws before a file is created. The header
    // comes after both tracks exist, since it describes them.
    s.OpenOutput(file);
    Check(avformat_write_header(s.format, nullptr), "writing the header");
}

ClipEncoder::~ClipEncoder() = default;

// Needs width * height * 3 bytes. The weights map black to a brightness of 16 and white to 16 +
// 0.859 * 255, about 235, the usual range of video.
void ClipEncoder::AddPicture(std::span<const uint8_t> rgb) {
    Streams& s = *streams;
    AVFrame& frame = *s.pictureFrame;
    Check(av_frame_make_writable(&frame), "making a picture frame");
    const auto at = [&](int x, int y, int channel) { return float(rgb[(size_t(y) * frame.width + x) * 3 + channel]); };
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            frame.data[0][y * frame.linesize[0] + x] =
                Clamped(16 + 0.257f * at(x, y, 0) + 0.504f * at(x, y, 1) + 0.098f * at(x, y, 2));
    for (int y = 0; y < frame.height / 2; ++y)
        for (int x = 0; x < frame.width / 2; ++x) {
            // Colour has half the resolution each way; each value comes from the top left pixel of
            // its block of four.
            const float r = at(2 * x, 2 * y, 0), g = at(2 * x, 2 * y, 1), b = at(2 * x, 2 * y, 2);
            frame.data[1][y * frame.linesize[1] + x] = Clamped(128 - 0.148f * r - 0.291f * g + 0.439f * b);
            frame.data[2][y * frame.linesize[2] + x] = Clamped(128 + 0.439f * r - 0.368f * g - 0.071f * b);
        }
    frame.pts = s.picturesSent++;
    s.Send(*s.picture, *s.pictureTrack, &frame);
}

void ClipEncoder::AddSound(std::span<const float> samples) {
    streams->waitingSound.insert(streams->waitingSound.end(), samples.begin(), samples.end());
    streams->SendSoundFrames(false);
}

void ClipEncoder::Finish() {
    Streams& s = *streams;
    if (s.finished)
        return;
    // The order matters: the last sound must go in before the null frames, after which an encoder
    // takes no more, and the index must follow the last packet.
    s.SendSoundFrames(true);
    s.Send(*s.picture, *s.pictureTrack, nullptr);
    s.Send(*s.sound, *s.soundTrack, nullptr);
    Check(av_write_trailer(s.format), "writing the index");
    avio_flush(s.format->pb);
    s.finished = true;
}

// The reference points into the encoder and lasts no longer than it. An encoder into a file, or
// one not yet finished, gives an empty string.
const std::string& ClipEncoder::Bytes() const {
    static const std::string none;
    return streams->memory && streams->finished ? streams->memory->bytes : none;
}

} // namespace bake
