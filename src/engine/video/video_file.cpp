/*
 * Decodes a video's pictures one at a time into tight RGBA rows, and its sound in one go into
 * 16-bit stereo. Open checks the file, chooses the tracks, opens a decoder and fixes the picture
 * size; after that DecodeNext pulls a frame and Convert scales it and works out its time. The
 * reader, decoder, buffers and current time live together in Streams, which DecodeNext advances
 * and Rewind takes back to the start. DecodeSound opens the file a second time, so it leaves the
 * picture's place in the file alone.
 */
#include "engine/video/video_file.h"

#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

/// The names under which the MP4 family's one reader is known.
constexpr const char* mp4Family = "mov,mp4,m4a,3gp,3g2,mj2";
/// The software renderer needs the other cores.
constexpr int decoderThreads = 2;
/// A coded picture larger than this is refused before it is decoded.
constexpr int64_t mostCodedPixels = 4096 * 4096;

// FFmpeg's closing calls that take a pointer's address also set that pointer to null; here this is
// the deleter's own parameter.
struct FormatCloser {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct CodecFreer {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScalerFreer {
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
struct ResamplerFreer {
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

using Format = std::unique_ptr<AVFormatContext, FormatCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;
using Scaler = std::unique_ptr<SwsContext, ScalerFreer>;
using Resampler = std::unique_ptr<SwrContext, ResamplerFreer>;

// For a code it does not know, av_strerror still fills the buffer with a generic text, so its
// result needs no check.
std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE]{};
    av_strerror(code, text, sizeof text);
    return text;
}

/// Through the file protocol alone and the MP4 family's reader alone, so that a file that is really a playlist or a
/// list of references opens nothing else.
Format OpenFormat(const std::filesystem::path& file, std::string& error) {
    // Every failure is told once, in the caller's words; the decoders' own chatter about a bad file is not.
    [[maybe_unused]] static const bool quiet = (av_log_set_level(AV_LOG_QUIET), true);
    // With an error code given, the query does not throw; a path that cannot be examined counts as
    // no file, and so does a directory.
    std::error_code failure;
    if (!std::filesystem::is_regular_file(file, failure)) {
        error = "no such file";
        return {};
    }
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", mp4Family, 0);
    AVFormatContext* opened = nullptr;
    // The "file:" in front keeps a colon within the name from being read as another protocol. On
    // failure the call frees its own context, so there is nothing to close before `format` takes
    // ownership below.
    int code = avformat_open_input(&opened, ("file:" + file.string()).c_str(), av_find_input_format("mp4"), &options);
    // Opening takes out the options it used and leaves the rest in a dictionary, which has to be
    // freed on success and failure alike.
    av_dict_free(&options);
    if (code < 0) {
        error = "not an MP4 or MOV file (" + ErrorText(code) + ")";
        return {};
    }
    Format format(opened);
    // Reads some way into the file to fill in what the header leaves out, such as frame rates.
    if (code = avformat_find_stream_info(opened, nullptr); code < 0) {
        error = "unreadable tracks (" + ErrorText(code) + ")";
        return {};
    }
    return format;
}

Codec OpenDecoder(const AVStream& stream, std::string& error) {
    const AVCodec* decoder = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!decoder) {
        error = "no decoder for its " + std::string(av_get_media_type_string(stream.codecpar->codec_type)) + " track";
        return {};
    }
    Codec codec(avcodec_alloc_context3(decoder));
    if (!codec || avcodec_parameters_to_context(codec.get(), stream.codecpar) < 0) {
        error = "bad track parameters";
        return {};
    }
    codec->thread_count = decoderThreads;
    // Tells the decoder the unit of the packets' stamps, which it cannot learn from the packets
    // themselves.
    codec->pkt_timebase = stream.time_base;
    codec->max_pixels = mostCodedPixels;
    if (const int code = avcodec_open2(codec.get(), decoder, nullptr); code < 0) {
        error = "its decoder refused it (" + ErrorText(code) + ")";
        return {};
    }
    return codec;
}

// Widens the picture for wide pixels and heightens it for narrow ones, so neither side shrinks
// before the scaling. With square pixels, 1920x1080 is nine times the limit of 230400, so both
// sides are multiplied by 1/3 to give 640x360. With 16:11 pixels, 720x576 becomes about 1047x576
// and then 647x356. Both track sizes must be above zero, because their product is a divisor.
Pixels ShownSize(const AVCodecParameters& track, AVRational pixelShape) {
    double width = track.width;
    double height = track.height;
    if (pixelShape.num > 0 && pixelShape.den > 0) {
        const double shape = av_q2d(pixelShape);
        if (shape > 1)
            width *= shape;
        else
            height /= shape;
    }
    const double scale = std::min(1.0, std::sqrt(VideoFile::mostPicturePixels / (width * height)));
    return {std::max(1L, std::lround(width * scale)), std::max(1L, std::lround(height * scale))};
}

double Seconds(int64_t stamp, AVRational base) {
    return static_cast<double>(stamp) * av_q2d(base);
}

} // namespace

struct VideoFile::Streams {
    Format format;
    // Belongs to `format`, and is valid only as long as that is.
    AVStream* track = nullptr;
    int soundIndex = -1;
    Codec decoder;
    Frame frame{av_frame_alloc()};
    Packet packet{av_packet_alloc()};
    Scaler scaler;
    Pixels size{0};
    std::vector<uint8_t> picture;
    std::vector<uint8_t> scratch;
    // Seconds from the track's start; -1 until a picture has been converted, and again after a
    // rewind.
    double pictureTime = -1;
    /// The decoder has been told that no more packets come.
    bool drained = false;
    // Kept for DecodeSound, which opens the file anew.
    std::filesystem::path file;

    // The stamp the track begins at, in seconds. Picture times are counted from it, so a track
    // whose stamps begin at 2.0 has its picture stamped 2.5 at 0.5.
    double Start() const {
        return track->start_time == AV_NOPTS_VALUE ? 0 : Seconds(track->start_time, track->time_base);
    }
    bool Convert();
};

// Turns the frame just received into `picture` and sets its time. When no scaler can be made for
// the frame it returns false and leaves the previous picture and time as they were.
bool VideoFile::Streams::Convert() {
    const AVFrame& coded = *frame;
    // The call reuses the old scaler if size and format are unchanged, and otherwise frees it and
    // makes another. Ownership is therefore released to it and taken back from its result, which
    // also copes with a coded size that changes midway.
    scaler.reset(sws_getCachedContext(scaler.release(), coded.width, coded.height,
                                      static_cast<AVPixelFormat>(coded.format), size.x, size.y, AV_PIX_FMT_RGBA,
                                      SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler)
        return false;
    // The scaler writes whole blocks, past the end of a row of any width, so it fills rows of its own stride.
    const int rowBytes = size.x * 4;
    // Rounds up to a multiple of 64 bytes: a row of 647 pixels is 2588 bytes and gets 2624, while
    // one of 640 pixels is 2560 and stays so.
    const int stride = (rowBytes + 63) / 64 * 64;
    // The extra row gives room for writes past the end of the last one.
    scratch.resize(static_cast<size_t>(stride) * (size.y + 1));
    uint8_t* rows[4] = {scratch.data()};
    const int strides[4] = {stride};
    sws_scale(scaler.get(), coded.data, coded.linesize, 0, coded.height, rows, strides);
    for (int row = 0; row < size.y; ++row)
        std::copy_n(scratch.data() + static_cast<size_t>(row) * stride, rowBytes, picture.data() + row * rowBytes);

    // A frame without a stamp is placed one frame period after the one before: at 25 frames a
    // second, 2.00 is followed by 2.04.
    const int64_t stamp = coded.best_effort_timestamp;
    pictureTime = stamp == AV_NOPTS_VALUE ? pictureTime + 1 / av_q2d(av_guess_frame_rate(format.get(), track, nullptr))
                                          : Seconds(stamp, track->time_base) - Start();
    return true;
}

std::unique_ptr<VideoFile> VideoFile::Open(const std::filesystem::path& file, std::string& error) {
    auto streams = std::make_unique<Streams>();
    streams->file = file;
    streams->format = OpenFormat(file, error);
    if (!streams->format)
        return {};
    AVFormatContext& format = *streams->format;
    const int pictureIndex = av_find_best_stream(&format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (pictureIndex < 0) {
        error = "no picture track";
        return {};
    }
    streams->track = format.streams[pictureIndex];
    // Naming the picture track makes the search prefer sound that belongs to the same program. The
    // result is negative when there is no sound, which is what HasSound tests.
    streams->soundIndex = av_find_best_stream(&format, AVMEDIA_TYPE_AUDIO, -1, pictureIndex, nullptr, 0);
    // The reader skips discarded tracks, so DecodeNext is not handed sound packets that it would
    // have to throw away.
    for (unsigned index = 0; index < format.nb_streams; ++index)
        if (static_cast<int>(index) != pictureIndex)
            format.streams[index]->discard = AVDISCARD_ALL;

    streams->decoder = OpenDecoder(*streams->track, error);
    if (!streams->decoder)
        return {};
    // Has to come before ShownSize, which divides by width times height.
    if (streams->track->codecpar->width <= 0 || streams->track->codecpar->height <= 0) {
        error = "a picture track without a size";
        return {};
    }
    streams->size =
        ShownSize(*streams->track->codecpar, av_guess_sample_aspect_ratio(&format, streams->track, nullptr));
    streams->picture.assign(static_cast<size_t>(streams->size.x) * streams->size.y * 4, 0);
    // Both were allocated by the initializers of Streams, which cannot report a failure
    // themselves.
    if (!streams->frame || !streams->packet) {
        error = "out of memory";
        return {};
    }
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<VideoFile>(new VideoFile(std::move(streams)));
}

VideoFile::VideoFile(std::unique_ptr<Streams> streams) : streams(std::move(streams)) {}

// Defined here, where Streams is a complete type, as the unique_ptr's deleter requires.
VideoFile::~VideoFile() = default;

Pixels VideoFile::PictureSize() const {
    return streams->size;
}

// An unknown rate arrives as zero, or as not-a-number from 0/0; either gives 30, so callers can
// multiply and divide by the result.
double VideoFile::FrameRate() const {
    const double rate = av_q2d(av_guess_frame_rate(streams->format.get(), streams->track, nullptr));
    return std::isfinite(rate) && rate > 0 ? rate : 30;
}

int64_t VideoFile::FrameCount() const {
    if (streams->track->nb_frames > 0)
        return streams->track->nb_frames;
    // A track of 12.5 seconds at 24 frames a second counts 300.
    return std::llround(Length() * FrameRate());
}

// Prefers the picture track's own duration, in that track's time base, to the container's, which
// counts in units of AV_TIME_BASE. The result is 0 when neither is known, so callers must be ready
// for that.
double VideoFile::Length() const {
    if (streams->track->duration != AV_NOPTS_VALUE && streams->track->duration > 0)
        return Seconds(streams->track->duration, streams->track->time_base);
    return streams->format->duration > 0 ? static_cast<double>(streams->format->duration) / AV_TIME_BASE : 0;
}

bool VideoFile::HasSound() const {
    return streams->soundIndex >= 0;
}

// Asks the decoder for a frame first and feeds it a packet only when it answers EAGAIN, since one
// packet may yield no frame or several. A frame that cannot be converted is skipped and the loop
// goes on.
bool VideoFile::DecodeNext() {
    Streams& s = *streams;
    for (;;) {
        const int received = avcodec_receive_frame(s.decoder.get(), s.frame.get());
        if (received == 0) {
            const bool converted = s.Convert();
            av_frame_unref(s.frame.get());
            if (converted)
                return true;
            continue;
        }
        // Once drained, the decoder has no more input to wait for, so any answer but a frame ends
        // the video.
        if (received != AVERROR(EAGAIN) || s.drained)
            return false;
        if (av_read_frame(s.format.get(), s.packet.get()) < 0) {
            // The null packet marks the end of input and makes the decoder give out the frames it
            // still holds back for reordering. The loop goes on to collect them.
            avcodec_send_packet(s.decoder.get(), nullptr);
            s.drained = true;
            continue;
        }
        // A damaged packet is passed over: a truncated or scratched file plays what decodes.
        if (s.packet->stream_index == s.track->index)
            avcodec_send_packet(s.decoder.get(), s.packet.get());
        // Each successful read hands over a reference to packet data, which must be dropped even
        // if the packet was not sent.
        av_packet_unref(s.packet.get());
    }
}

double VideoFile::PictureTime() const {
    return streams->pictureTime;
}

std::span<const uint8_t> VideoFile::Picture() const {
    return streams->picture;
}

// Seeks in the track's own time units to a key frame at or before its first stamp, because
// decoding cannot begin between key frames.
bool VideoFile::Rewind() {
    Streams& s = *streams;
    const int64_t start = s.track->start_time == AV_NOPTS_VALUE ? 0 : s.track->start_time;
    if (av_seek_frame(s.format.get(), s.track->index, start, AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    // Throws away frames from the old position and lifts the end-of-input state; a drained decoder
    // would otherwise refuse the packets that follow.
    avcodec_flush_buffers(s.decoder.get());
    s.drained = false;
    s.pictureTime = -1;
    return true;
}

// Uses its own reader and decoder, so it can be called between two calls of DecodeNext. A failure
// while setting up returns empty samples, and the error text is dropped.
SoundSamples VideoFile::DecodeSound(int rate, double longest) const {
    SoundSamples sound{{}, 2, rate};
    if (streams->soundIndex < 0)
        return sound;
    std::string error;
    const Format format = OpenFormat(streams->file, error);
    if (!format || streams->soundIndex >= static_cast<int>(format->nb_streams))
        return sound;
    const AVStream& track = *format->streams[streams->soundIndex];
    for (unsigned index = 0; index < format->nb_streams; ++index)
        if (index != static_cast<unsigned>(streams->soundIndex))
            format->streams[index]->discard = AVDISCARD_ALL;
    const Codec decoder = OpenDecoder(track, error);
    if (!decoder)
        return sound;

    // Some tracks give only a number of channels and no arrangement; the usual arrangement for
    // that number stands in, such as left and right for two.
    AVChannelLayout from{};
    if (decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&from, decoder->ch_layout.nb_channels);
    else
        av_channel_layout_copy(&from, &decoder->ch_layout);
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* made = nullptr;
    const int set = swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_S16, rate, &from, decoder->sample_fmt,
                                        decoder->sample_rate, 0, nullptr);
    // The resampler has its own copy of the layout by now.
    av_channel_layout_uninit(&from);
    Resampler resampler(made);
    if (set < 0 || swr_init(made) < 0)
        return sound;

    // Counted in frames of two samples: 60 seconds at 44100 make 2646000 frames, or 5292000
    // samples. A negative `longest` gives 0, and then the loop below does not run.
    const size_t mostFrames = static_cast<size_t>(std::max(0.0, longest) * rate);
    // Appends converted sound by growing the list to the resampler's upper estimate and then
    // cutting it to what was written. If 1100 frames are allowed for and 1024 come, 2200 samples
    // are added and 152 taken off again. A failed conversion adds none.
    const auto take = [&](const uint8_t** input, int inputFrames) {
        const int room = swr_get_out_samples(resampler.get(), inputFrames);
        if (room <= 0)
            return;
        const size_t had = sound.samples.size();
        sound.samples.resize(had + static_cast<size_t>(room) * 2);
        uint8_t* output = reinterpret_cast<uint8_t*>(sound.samples.data() + had);
        const int converted = swr_convert(resampler.get(), &output, room, input, inputFrames);
        sound.samples.resize(had + static_cast<size_t>(std::max(converted, 0)) * 2);
    };

    const Frame frame(av_frame_alloc());
    const Packet packet(av_packet_alloc());
    bool drained = false;
    while (sound.samples.size() / 2 < mostFrames) {
        const int received = avcodec_receive_frame(decoder.get(), frame.get());
        if (received == 0) {
            take(const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
            av_frame_unref(frame.get());
            continue;
        }
        if (received != AVERROR(EAGAIN) || drained)
            break;
        if (av_read_frame(format.get(), packet.get()) < 0) {
            avcodec_send_packet(decoder.get(), nullptr);
            drained = true;
            continue;
        }
        if (packet->stream_index == streams->soundIndex)
            avcodec_send_packet(decoder.get(), packet.get());
        av_packet_unref(packet.get());
    }
    // Null input flushes the samples that the resampler held back while converting between rates.
    take(nullptr, 0);
    // The last decoded frame and the flush may run past the limit, so the excess is cut here.
    sound.samples.resize(std::min(sound.samples.size(), mostFrames * 2));
    return sound;
}

} // namespace engine
