#include "promotion/server/test_clip.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace promotion_server {
namespace {

constexpr int framesPerSecond = 25;
constexpr int clipSeconds = 2;
constexpr int sampleRate = 44100;     // Hz
constexpr double toneFrequency = 440; // Hz
constexpr float toneLoudness = 0.2f;
constexpr int64_t videoBitRate = 200'000; // bits a second
constexpr int64_t audioBitRate = 64'000;

void Check(int result, std::string_view what) {
    if (result < 0) {
        char reason[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(result, reason, sizeof reason);
        throw std::runtime_error(fmt::format("the test clip cannot be made: {}: {}", what, reason));
    }
}

template <class T>
T* Made(T* made, std::string_view what) {
    if (!made)
        throw std::runtime_error(fmt::format("the test clip cannot be made: {}", what));
    return made;
}

/// The file in memory, which the muxer writes and seeks in.
struct MemoryFile {
    std::string bytes;
    int64_t at = 0;

    static int Write(void* opaque, uint8_t* data, int size) {
        auto& file = *static_cast<MemoryFile*>(opaque);
        if (file.at + size > static_cast<int64_t>(file.bytes.size()))
            file.bytes.resize(file.at + size);
        std::copy_n(data, size, file.bytes.begin() + file.at);
        file.at += size;
        return size;
    }

    static int64_t Seek(void* opaque, int64_t offset, int whence) {
        auto& file = *static_cast<MemoryFile*>(opaque);
        if (whence == AVSEEK_SIZE)
            return static_cast<int64_t>(file.bytes.size());
        const int64_t base = whence == SEEK_CUR ? file.at : whence == SEEK_END ? file.bytes.size() : 0;
        file.at = base + offset;
        return file.at;
    }
};

struct Colour {
    uint8_t y, u, v;
};

Colour ColourOf(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    constexpr int darkest = 32, range = 192;
    return {static_cast<uint8_t>(darkest + hash % range), static_cast<uint8_t>(hash >> 8),
            static_cast<uint8_t>(hash >> 16)};
}

/// Writes the encoder's packets for one frame, or the last ones for none.
class Track {
public:
    Track(AVFormatContext* format, const AVCodec* codec) : format(format) {
        context = Made(avcodec_alloc_context3(codec), "no encoder context");
        stream = Made(avformat_new_stream(format, nullptr), "no stream");
    }

    ~Track() { avcodec_free_context(&context); }

    void Open() {
        if (format->oformat->flags & AVFMT_GLOBALHEADER)
            context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(context, context->codec, nullptr), "opening an encoder");
        Check(avcodec_parameters_from_context(stream->codecpar, context), "describing a stream");
        stream->time_base = context->time_base;
    }

    void Encode(const AVFrame* frame) {
        Check(avcodec_send_frame(context, frame), "encoding");
        AVPacket* packet = Made(av_packet_alloc(), "no packet");
        while (avcodec_receive_packet(context, packet) >= 0) {
            av_packet_rescale_ts(packet, context->time_base, stream->time_base);
            packet->stream_index = stream->index;
            Check(av_interleaved_write_frame(format, packet), "writing a packet");
        }
        av_packet_free(&packet);
    }

    AVCodecContext* context = nullptr;

private:
    AVFormatContext* format;
    AVStream* stream = nullptr;
};

struct Frame {
    AVFrame* frame = Made(av_frame_alloc(), "no frame");
    ~Frame() { av_frame_free(&frame); }
};

void PaintPicture(AVFrame* frame, Colour colour, int index) {
    Check(av_frame_make_writable(frame), "painting");
    const int bar = frame->width * index / (framesPerSecond * clipSeconds);
    for (int y = 0; y < frame->height; ++y)
        for (int x = 0; x < frame->width; ++x)
            frame->data[0][y * frame->linesize[0] + x] = std::abs(x - bar) < 3 ? 235 : colour.y;
    for (int y = 0; y < frame->height / 2; ++y)
        for (int x = 0; x < frame->width / 2; ++x) {
            frame->data[1][y * frame->linesize[1] + x] = colour.u;
            frame->data[2][y * frame->linesize[2] + x] = colour.v;
        }
    frame->pts = index;
}

void WriteVideo(Track& video, ClipSize size, Colour colour) {
    Frame picture;
    picture.frame->format = AV_PIX_FMT_YUV420P;
    picture.frame->width = size.width;
    picture.frame->height = size.height;
    Check(av_frame_get_buffer(picture.frame, 0), "a picture buffer");
    for (int index = 0; index < framesPerSecond * clipSeconds; ++index) {
        PaintPicture(picture.frame, colour, index);
        video.Encode(picture.frame);
    }
    video.Encode(nullptr);
}

void WriteAudio(Track& audio) {
    Frame sound;
    sound.frame->format = audio.context->sample_fmt;
    sound.frame->nb_samples = audio.context->frame_size;
    sound.frame->sample_rate = sampleRate;
    Check(av_channel_layout_copy(&sound.frame->ch_layout, &audio.context->ch_layout), "a channel layout");
    Check(av_frame_get_buffer(sound.frame, 0), "a sound buffer");
    for (int64_t first = 0; first < sampleRate * clipSeconds; first += sound.frame->nb_samples) {
        Check(av_frame_make_writable(sound.frame), "sounding");
        for (int at = 0; at < sound.frame->nb_samples; ++at) {
            const double time = static_cast<double>(first + at) / sampleRate;
            const auto sample =
                static_cast<float>(toneLoudness * std::sin(2 * std::numbers::pi * toneFrequency * time));
            for (int channel = 0; channel < sound.frame->ch_layout.nb_channels; ++channel)
                reinterpret_cast<float*>(sound.frame->data[channel])[at] = sample;
        }
        sound.frame->pts = first;
        audio.Encode(sound.frame);
    }
    audio.Encode(nullptr);
}

void DescribeVideo(AVCodecContext* video, ClipSize size) {
    video->width = size.width;
    video->height = size.height;
    video->pix_fmt = AV_PIX_FMT_YUV420P;
    video->time_base = {1, framesPerSecond};
    video->framerate = {framesPerSecond, 1};
    video->gop_size = framesPerSecond;
    video->bit_rate = videoBitRate;
}

void DescribeAudio(AVCodecContext* audio) {
    audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
    audio->sample_rate = sampleRate;
    audio->time_base = {1, sampleRate};
    audio->bit_rate = audioBitRate;
    const AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    Check(av_channel_layout_copy(&audio->ch_layout, &mono), "a channel layout");
}

struct Muxer {
    MemoryFile file;
    AVFormatContext* format = nullptr;
    AVIOContext* io = nullptr;

    Muxer() {
        Check(avformat_alloc_output_context2(&format, nullptr, "mp4", nullptr), "the MP4 writer");
        constexpr int bufferSize = 4096;
        auto* buffer = static_cast<unsigned char*>(Made(av_malloc(bufferSize), "no buffer"));
        io = Made(avio_alloc_context(buffer, bufferSize, 1, &file, nullptr, MemoryFile::Write, MemoryFile::Seek),
                  "no output");
        format->pb = io;
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
    }

    ~Muxer() {
        avformat_free_context(format);
        if (io)
            av_freep(&io->buffer);
        avio_context_free(&io);
    }
};

} // namespace

std::string MakeTestClip(ClipSize size, std::string_view name) {
    Muxer muxer;
    Track video(muxer.format, Made(avcodec_find_encoder(AV_CODEC_ID_MPEG4), "no MPEG-4 encoder"));
    Track audio(muxer.format, Made(avcodec_find_encoder(AV_CODEC_ID_AAC), "no AAC encoder"));
    DescribeVideo(video.context, size);
    DescribeAudio(audio.context);
    video.Open();
    audio.Open();
    av_dict_set(&muxer.format->metadata, "title", std::string(name).c_str(), 0);

    Check(avformat_write_header(muxer.format, nullptr), "writing the header");
    WriteVideo(video, size, ColourOf(name));
    WriteAudio(audio);
    Check(av_write_trailer(muxer.format), "writing the index");
    avio_flush(muxer.io);
    return std::move(muxer.file.bytes);
}

} // namespace promotion_server
