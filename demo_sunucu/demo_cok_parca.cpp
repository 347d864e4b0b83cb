/*
 * Splits a multipart/form-data body into its parts, names a picture's type from its first bytes,
 * and builds the form in which two sendings of a request can be compared. The comparison works on
 * the parts cokParca finds, so a body it refuses is compared unchanged.
 */
#include "demo_sunucu/demo_cok_parca.h"

#include "demo_sunucu/demo_istek.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace tarvix::demo {

std::optional<QList<DemoParca>> cokParca(const DemoIstek &istek) {
    const QString tur = QString::fromUtf8(istek.baslik("Content-Type"));
    static const QRegularExpression sinirDeseni(QStringLiteral("boundary=\"?([^\";]+)\"?"));
    const QRegularExpressionMatch m = sinirDeseni.match(tur);
    if (!tur.startsWith(QStringLiteral("multipart/form-data"), Qt::CaseInsensitive) || !m.hasMatch())
        return std::nullopt;
    const QByteArray sinir = "--" + m.captured(1).toUtf8();
    const QByteArray &g = istek.govde;
    QList<DemoParca> parcalar;
    qsizetype konum = g.indexOf(sinir);
    while (konum >= 0) {
        konum += sinir.size();
        if (g.mid(konum, 2) == "--")
            return parcalar;
        if (g.mid(konum, 2) == "\r\n")
            konum += 2;
        const qsizetype basSonu = g.indexOf("\r\n\r\n", konum);
        // The line break before a boundary belongs to the boundary, not to the data. A body cut
        // off before its closing boundary finds none here and gives no parts at all, not the ones
        // read so far.
        const qsizetype sonraki = g.indexOf("\r\n" + sinir, konum);
        if (basSonu < 0 || sonraki < 0 || basSonu > sonraki)
            return std::nullopt;
        DemoParca p;
        for (const QByteArray &satir : g.mid(konum, basSonu - konum).split('\n')) {
            const QString s = QString::fromUtf8(satir).trimmed();
            if (!s.startsWith(QStringLiteral("content-disposition"), Qt::CaseInsensitive))
                continue;
            // The leading [; ] keeps this from matching inside filename="…".
            static const QRegularExpression ad(QStringLiteral("[; ]name=\"([^\"]*)\""));
            static const QRegularExpression dosya(QStringLiteral("filename=\"([^\"]*)\""));
            p.ad = ad.match(s).captured(1);
            if (const QRegularExpressionMatch d = dosya.match(s); d.hasMatch())
                p.dosyaAdi = d.captured(1);
        }
        p.veri = g.mid(basSonu + 4, sonraki - basSonu - 4);
        parcalar.append(p);
        // Skips that line break, so the next round starts on the boundary's own dashes.
        konum = sonraki + 2;
    }
    return std::nullopt;
}

QByteArray resimTuru(const QByteArray &v) {
    if (v.startsWith("\x89PNG\r\n\x1a\n"))
        return QByteArrayLiteral("image/png");
    if (v.startsWith("\xff\xd8\xff"))
        return QByteArrayLiteral("image/jpeg");
    // RIFF also opens other formats; the four bytes after it are a size, so WEBP stands at offset
    // 8.
    if (v.size() >= 12 && v.startsWith("RIFF") && v.mid(8, 4) == "WEBP")
        return QByteArrayLiteral("image/webp");
    if (v.startsWith("GIF87a") || v.startsWith("GIF89a"))
        return QByteArrayLiteral("image/gif");
    return {};
}

DemoIstek tekrarKarsilastirmasi(const DemoIstek &istek) {
    DemoIstek k = istek;
    if (const auto parcalar = cokParca(istek)) {
        Json l = Json::array();
        // The hash stands in for the bytes, which need not be valid UTF-8 as a JSON string must
        // be.
        for (const DemoParca &p : *parcalar)
            l.push_back({p.ad.toStdString(), p.dosyaAdi.value_or(QString()).toStdString(),
                         QCryptographicHash::hash(p.veri, QCryptographicHash::Sha1).toHex().toStdString()});
        k.govdeJson = Json{{"parcalar", l}};
    }
    return k;
}

} // namespace tarvix::demo
