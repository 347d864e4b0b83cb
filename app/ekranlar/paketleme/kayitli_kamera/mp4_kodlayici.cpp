/*
 * Draws frames in memory and sends them through a libavcodec encoder into an MP4 file written by
 * libavformat. mp4Kodla sets the stages up in the order the libraries need: output context,
 * encoder, stream parameters, file, header, frames, flush and trailer. After each frame, and once
 * more at the end, bosalt moves the finished packets from the encoder to the file. Kaynaklar owns
 * the library objects, so an early return with an error text releases what was made until then.
 */
#include "app/ekranlar/paketleme/kayitli_kamera/mp4_kodlayici.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

#include <memory>

namespace tarvix {

namespace {

// The pointers start null and the free functions accept null, so a setup that stopped halfway is
// released too. The stream is not listed: it belongs to bicim and goes with it.
struct Kaynaklar {
    AVFormatContext *bicim = nullptr;
    AVCodecContext *kodlayici = nullptr;
    AVFrame *kare = nullptr;
    AVPacket *paket = nullptr;

    ~Kaynaklar() {
        av_packet_free(&paket);
        av_frame_free(&kare);
        avcodec_free_context(&kodlayici);
        if (bicim) {
            // avformat_free_context does not close the file, so pb has to be closed while bicim
            // still exists.
            if (bicim->pb)
                avio_closep(&bicim->pb);
            avformat_free_context(bicim);
        }
    }
};

QString avHatasi(const char *adim, int kod) {
    char metin[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(kod, metin, sizeof metin);
    return QStringLiteral("%1: %2").arg(QLatin1String(adim), QString::fromUtf8(metin));
}

// Writes every packet the encoder has ready. EAGAIN (it wants another frame) and EOF (it is
// flushed) are normal ends and give 0; a negative result is a real error.
int bosalt(Kaynaklar &r, AVStream *akis) {
    for (;;) {
        const int s = avcodec_receive_packet(r.kodlayici, r.paket);
        if (s == AVERROR(EAGAIN) || s == AVERROR_EOF)
            return 0;
        if (s < 0)
            return s;
        // Every frame lasts one tick, the last one too: the movie then runs as long as its frames.
        if (r.paket->duration <= 0)
            r.paket->duration = 1;
        // The encoder counts in 1/kareHizi, but writing the header may give the stream a finer
        // time base. With 1/10 against 1/10240, frame 3 goes from 3 to 3072.
        av_packet_rescale_ts(r.paket, r.kodlayici->time_base, akis->time_base);
        r.paket->stream_index = akis->index;
        if (const int y = av_interleaved_write_frame(r.bicim, r.paket); y < 0)
            return y;
    }
}

} // namespace

QString mp4Kodla(const QString &yol, const Mp4Kodlama &k) {
    av_log_set_level(AV_LOG_ERROR);
    const QByteArray ad = yol.toLocal8Bit();
    // 4:2:0 colour planes have half the width and height, so both sizes must be even: 641 becomes
    // 640, and 1 becomes 0 and is then raised to 2.
    const int g = std::max(2, k.genislik & ~1);
    const int y = std::max(2, k.yukseklik & ~1);
    Kaynaklar r;
    if (const int s = avformat_alloc_output_context2(&r.bicim, nullptr, "mp4", ad.constData()); s < 0)
        return avHatasi("biçim", s);
    // If libavcodec was built without libx264, its MPEG-4 encoder takes over; the preset is an
    // x264 option and is then left out.
    const AVCodec *kodek = avcodec_find_encoder_by_name("libx264");
    const bool x264 = kodek != nullptr;
    if (!kodek)
        kodek = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!kodek)
        return QStringLiteral("kodlayıcı yok");
    AVStream *akis = avformat_new_stream(r.bicim, nullptr);
    r.kodlayici = avcodec_alloc_context3(kodek);
    if (!akis || !r.kodlayici)
        return QStringLiteral("bellek yok");
    r.kodlayici->width = g;
    r.kodlayici->height = y;
    r.kodlayici->time_base = AVRational{1, k.kareHizi};
    r.kodlayici->framerate = AVRational{k.kareHizi, 1};
    r.kodlayici->pix_fmt = AV_PIX_FMT_YUV420P;
    r.kodlayici->bit_rate = k.bitHizi;
    r.kodlayici->gop_size = k.kareHizi;
    // Without B frames the packets leave the encoder in display order.
    r.kodlayici->max_b_frames = 0;
    // MP4 keeps the codec headers in the file header. The flag must be set before avcodec_open2,
    // which then fills the extradata that avcodec_parameters_from_context copies to the stream.
    if (r.bicim->oformat->flags & AVFMT_GLOBALHEADER)
        r.kodlayici->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary *secenek = nullptr;
    if (x264)
        av_dict_set(&secenek, "preset", "ultrafast", 0);
    const int acildi = avcodec_open2(r.kodlayici, kodek, &secenek);
    av_dict_free(&secenek);
    if (acildi < 0)
        return avHatasi("kodlayıcı", acildi);
    avcodec_parameters_from_context(akis->codecpar, r.kodlayici);
    akis->time_base = r.kodlayici->time_base;
    if (const int s = avio_open(&r.bicim->pb, ad.constData(), AVIO_FLAG_WRITE); s < 0)
        return avHatasi("dosya", s);
    AVDictionary *bicimSecenegi = nullptr;
    if (k.hizliBaslangic)
        av_dict_set(&bicimSecenegi, "movflags", "faststart", 0);
    const int baslik = avformat_write_header(r.bicim, &bicimSecenegi);
    av_dict_free(&bicimSecenegi);
    if (baslik < 0)
        return avHatasi("başlık", baslik);

    r.kare = av_frame_alloc();
    r.paket = av_packet_alloc();
    if (!r.kare || !r.paket)
        return QStringLiteral("bellek yok");
    r.kare->format = AV_PIX_FMT_YUV420P;
    r.kare->width = g;
    r.kare->height = y;
    if (const int s = av_frame_get_buffer(r.kare, 0); s < 0)
        return avHatasi("kare", s);
    for (int i = 0; i < k.kareSayisi; ++i) {
        // The encoder may still hold a reference to the buffer of the last frame; this gives a
        // fresh one then, so drawing does not change a picture it has yet to encode.
        if (const int s = av_frame_make_writable(r.kare); s < 0)
            return avHatasi("kare", s);
        for (int sy = 0; sy < y; ++sy)
            for (int sx = 0; sx < g; ++sx)
                r.kare->data[0][sy * r.kare->linesize[0] + sx] = uint8_t(sx + sy + i * 3);
        // The cast wraps at 256, so the gradient repeats: sx 200, sy 100 and i 10 give 330 in the
        // first plane, stored as 74. The i term shifts the pattern from frame to frame.
        for (int sy = 0; sy < y / 2; ++sy)
            for (int sx = 0; sx < g / 2; ++sx) {
                r.kare->data[1][sy * r.kare->linesize[1] + sx] = uint8_t(128 + sy + i * 2);
                r.kare->data[2][sy * r.kare->linesize[2] + sx] = uint8_t(64 + sx + i * 5);
            }
        // Counted in ticks of 1/kareHizi: 25 frames at a rate of 25 make one second.
        r.kare->pts = i;
        if (const int s = avcodec_send_frame(r.kodlayici, r.kare); s < 0)
            return avHatasi("kodlama", s);
        if (const int s = bosalt(r, akis); s < 0)
            return avHatasi("yazma", s);
    }
    // A null frame starts the flush: the encoder then gives out the packets it held back, which
    // would otherwise be missing at the end.
    avcodec_send_frame(r.kodlayici, nullptr);
    if (const int s = bosalt(r, akis); s < 0)
        return avHatasi("yazma", s);
    // Writes the index of the movie, which players need to find the frames; it must follow the
    // last packet.
    if (const int s = av_write_trailer(r.bicim); s < 0)
        return avHatasi("bitiş", s);
    return {};
}

} // namespace tarvix
