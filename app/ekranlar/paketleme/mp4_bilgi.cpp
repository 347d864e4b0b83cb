#include "app/ekranlar/paketleme/mp4_bilgi.h"

#include "app/core/is_havuzlari.h"

#include <QFile>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

namespace tarvix {

namespace {

quint64 u32(const QByteArray &b, qint64 p) {
    const auto *d = reinterpret_cast<const uchar *>(b.constData()) + p;
    return (quint64(d[0]) << 24) | (quint64(d[1]) << 16) | (quint64(d[2]) << 8) | quint64(d[3]);
}

quint64 u64(const QByteArray &b, qint64 p) {
    return (u32(b, p) << 32) | u32(b, p + 4);
}

quint64 u16(const QByteArray &b, qint64 p) {
    const auto *d = reinterpret_cast<const uchar *>(b.constData()) + p;
    return (quint64(d[0]) << 8) | quint64(d[1]);
}

struct Kutu {
    qint64 son;
    QByteArray tur;
    qint64 veri;
};

// The boxes lying one after another from bas up to son; a box that does not fit ends the walk.
// Sizes are compared as unsigned 64-bit numbers, so a size past what a signed offset holds cannot
// wrap round into a small one.
template <class F> void kutular(const QByteArray &b, qint64 bas, qint64 son, F &&her) {
    while (bas + 8 <= son) {
        quint64 boy = u32(b, bas);
        qint64 bas_uzunlugu = 8;
        if (boy == 1) {
            if (bas + 16 > son)
                return;
            boy = u64(b, bas + 8);
            bas_uzunlugu = 16;
        } else if (boy == 0) {
            boy = quint64(son - bas);
        }
        if (boy < quint64(bas_uzunlugu) || boy > quint64(son - bas))
            return;
        const qint64 kutuSonu = bas + qint64(boy);
        if (!her(Kutu{kutuSonu, b.mid(bas + 4, 4), bas + bas_uzunlugu}))
            return;
        bas = kutuSonu;
    }
}

} // namespace

QString Mp4Bilgi::cozunurluk() const {
    return QStringLiteral("%1x%2").arg(genislik).arg(yukseklik);
}

std::optional<Mp4Bilgi> moovCoz(const QByteArray &veri) {
    qint64 sure = 0;
    std::optional<std::pair<qint64, qint64>> boyut;
    kutular(veri, 0, veri.size(), [&](const Kutu &k) {
        const qint64 yuk = k.son - k.veri;
        if (k.tur == "mvhd" && yuk >= 20) {
            const bool v1 = uchar(veri[k.veri]) == 1 && yuk >= 32;
            const quint64 olcek = v1 ? u32(veri, k.veri + 20) : u32(veri, k.veri + 12);
            const quint64 uzunluk = v1 ? u64(veri, k.veri + 24) : u32(veri, k.veri + 16);
            // A length so long that it overflows in milliseconds is as unusable as none.
            if (olcek != 0 && uzunluk <= quint64(std::numeric_limits<qint64>::max()) / 1000)
                sure = qint64(uzunluk * 1000 / olcek);
        } else if (k.tur == "trak" && !boyut) {
            kutular(veri, k.veri, k.son, [&](const Kutu &c) {
                if (c.tur != "tkhd")
                    return true;
                const qint64 alan = c.veri + (uchar(veri[c.veri]) == 1 ? 88 : 76);
                if (alan + 8 > c.son)
                    return true;
                const qint64 g = qint64(u16(veri, alan));
                const qint64 y = qint64(u16(veri, alan + 4));
                if (g != 0 && y != 0)
                    boyut = {g, y};
                return true;
            });
        }
        return true;
    });
    if (!boyut)
        return std::nullopt;
    return Mp4Bilgi{boyut->first, boyut->second, sure};
}

std::optional<Mp4Bilgi> mp4BilgisiOku(const QString &yol) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 L = f.size();
    qint64 p = 0;
    while (p + 8 <= L) {
        if (!f.seek(p))
            return std::nullopt;
        const QByteArray bas = f.read(16);
        if (bas.size() < 8)
            return std::nullopt;
        quint64 boy = u32(bas, 0);
        qint64 bas_uzunlugu = 8;
        if (boy == 1 && bas.size() == 16) {
            boy = u64(bas, 8);
            bas_uzunlugu = 16;
        } else if (boy == 0) {
            boy = quint64(L - p);
        }
        if (boy < quint64(bas_uzunlugu) || boy > quint64(L - p))
            return std::nullopt;
        if (bas.mid(4, 4) == "moov") {
            if (boy > quint64(kEnBuyukMoov) || !f.seek(p + bas_uzunlugu))
                return std::nullopt;
            const qint64 yuk = qint64(boy) - bas_uzunlugu;
            const QByteArray veri = f.read(yuk);
            if (veri.size() != yuk)
                return std::nullopt;
            return moovCoz(veri);
        }
        p += qint64(boy);
    }
    return std::nullopt;
}

QCoro::Task<std::optional<Mp4Bilgi>> mp4Bilgisi(QString yol) {
    QFuture<std::optional<Mp4Bilgi>> is =
        QtConcurrent::run(arkaPlanHavuzu(), [yol] { return mp4BilgisiOku(yol); });
    co_return co_await is;
}

} // namespace tarvix
