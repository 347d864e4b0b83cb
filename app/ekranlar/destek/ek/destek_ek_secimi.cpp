/*
 * Takes chosen files through two stages. destekDosyalariOku touches the disk and gives each file
 * bytes, a refusal, or only a size; destekEkleriEkle then works in memory, turning those results
 * into attachments and worded refusals. The merge repeats the size, type, duplicate and count
 * checks on the bytes really read, so it does not depend on what the reading stage saw.
 */
#include "app/ekranlar/destek/ek/destek_ek_secimi.h"

#include "app/core/bayt_turu.h"
#include "app/ekranlar/destek/veri/destek_kayitlari.h"
#include "app/ekranlar/destek/veri/destek_kurallari.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace tarvix {

namespace {

// A blank name becomes "dosya", so attachments and refusals have something to show.
QString adi(const QString &ad) {
    const QString t = ad.trimmed();
    return t.isEmpty() ? QStringLiteral("dosya") : t;
}

// Name and size identify a file here, not its content. The NUL between them cannot occur in a file
// name, so two different pairs cannot run together into one key.
QString anahtar(const QString &ad, qint64 boyut) {
    return adi(ad) + QChar(u'\0') + QString::number(boyut);
}

DestekHamDosya okunamadi(const QString &ad) {
    return {.ad = ad, .boyut = 0, .bayt = std::nullopt, .red = destek_red::kOkunamadi};
}

} // namespace

std::optional<DestekEkTuru> destekEkTuru(QByteArrayView b) {
    const std::optional<BaytTuru> tur = baytTuru(b);
    if (!tur)
        return std::nullopt;
    switch (*tur) {
    case BaytTuru::png:
        return DestekEkTuru::png;
    case BaytTuru::jpeg:
        return DestekEkTuru::jpeg;
    case BaytTuru::gif:
        return DestekEkTuru::gif;
    case BaytTuru::webp:
        return DestekEkTuru::webp;
    case BaytTuru::pdf:
        return DestekEkTuru::pdf;
    }
    return std::nullopt;
}

QString destekEkUzantisi(std::optional<DestekEkTuru> tur) {
    if (!tur)
        return QStringLiteral("bin");
    switch (*tur) {
    case DestekEkTuru::png:
        return QStringLiteral("png");
    case DestekEkTuru::jpeg:
        return QStringLiteral("jpg");
    case DestekEkTuru::gif:
        return QStringLiteral("gif");
    case DestekEkTuru::webp:
        return QStringLiteral("webp");
    case DestekEkTuru::pdf:
        return QStringLiteral("pdf");
    }
    return QStringLiteral("bin");
}

DestekYeniEk DestekEkAdayi::yeniEk() const {
    return {ad, bayt};
}

QString destek_red::buyuk(qint64 boyut) {
    return QStringLiteral("10 MB sınırını aşıyor (") + destekBoyutMetni(boyut) + QStringLiteral(").");
}

QList<DestekHamDosya> destekDosyalariOku(const QList<DestekSecilenDosya> &dosyalar, int kalan,
                                         const QList<DestekEkAdayi> &mevcut) {
    QSet<QString> anahtarlar;
    // Seeded with the held attachments, so one set catches both repeats within this round and
    // files added earlier.
    for (const DestekEkAdayi &e : mevcut)
        anahtarlar.insert(anahtar(e.ad, e.boyut()));
    QList<DestekHamDosya> sonuc;
    int alinan = 0;
    for (const DestekSecilenDosya &d : dosyalar) {
        // The name alone: a whole path never goes to the server.
        const QFileInfo bilgi(d.yol);
        const QString ad = bilgi.fileName();
        if (bilgi.isDir() || !bilgi.exists()) {
            sonuc.append(okunamadi(ad));
            continue;
        }
        const qint64 boyut = d.boyut.value_or(bilgi.size());
        // Neither bytes nor a refusal: the merge words the reason from the size, empty for 0 and
        // too large above the limit. The file is not opened.
        if (boyut <= 0 || boyut > kDestekEnBuyukEk) {
            sonuc.append({.ad = ad, .boyut = boyut, .bayt = std::nullopt, .red = std::nullopt});
            continue;
        }
        const QString k = anahtar(ad, boyut);
        if (anahtarlar.contains(k))
            continue;
        QFile dosya(d.yol);
        if (!dosya.open(QIODevice::ReadOnly)) {
            sonuc.append(okunamadi(ad));
            continue;
        }
        QByteArray bas;
        // A read may return fewer bytes than asked, so it goes on until 16 are there or the file
        // ends. A shorter file is judged by what it has.
        while (bas.size() < 16) {
            const QByteArray parca = dosya.read(16 - bas.size());
            if (parca.isEmpty())
                break;
            bas += parca;
        }
        if (!destekEkTuru(bas)) {
            sonuc.append({.ad = ad, .boyut = boyut, .bayt = std::nullopt, .red = destek_red::kTur});
            continue;
        }
        // Checked after the type, so a file of a wrong type takes no place. With kalan 2 and three
        // PNG files, the third is refused for the count.
        if (alinan >= kalan) {
            sonuc.append({.ad = ad, .boyut = boyut, .bayt = std::nullopt, .red = destek_red::kSayi});
            continue;
        }
        // The place is taken before the full read; a file that fails below still counts against
        // kalan.
        ++alinan;
        anahtarlar.insert(k);
        // The whole file is read afresh: it may have changed since its first bytes; never more
        // than the limit and one byte, so a file that grew is refused by the merge.
        dosya.seek(0);
        QByteArray hepsi = dosya.read(kDestekEnBuyukEk + 1);
        if (dosya.error() != QFileDevice::NoError) {
            sonuc.append(okunamadi(ad));
            continue;
        }
        sonuc.append({.ad = ad, .boyut = boyut, .bayt = std::move(hepsi), .red = std::nullopt});
    }
    return sonuc;
}

std::pair<QList<DestekEkAdayi>, QList<DestekEkReddi>> destekEkleriEkle(const QList<DestekEkAdayi> &mevcut,
                                                                       const QList<DestekHamDosya> &ham) {
    QList<DestekEkAdayi> liste = mevcut;
    QList<DestekEkReddi> retler;
    for (const DestekHamDosya &h : ham) {
        const QString ad = adi(h.ad);
        if (h.red) {
            retler.append({ad, *h.red});
            continue;
        }
        // The bytes decide when there are any; the reported size serves only files that were not
        // read.
        const qint64 boyut = h.bayt ? h.bayt->size() : h.boyut;
        if (boyut <= 0) {
            retler.append({ad, destek_red::kBos});
            continue;
        }
        if (boyut > kDestekEnBuyukEk) {
            retler.append({ad, destek_red::buyuk(boyut)});
            continue;
        }
        const std::optional<DestekEkTuru> tur = h.bayt ? destekEkTuru(*h.bayt) : std::nullopt;
        if (!tur) {
            retler.append({ad, destek_red::kTur});
            continue;
        }
        // Compares the cleaned name and the real size, which may differ from the reported size the
        // reading stage used for its key.
        const bool ayni = std::any_of(liste.cbegin(), liste.cend(), [&](const DestekEkAdayi &e) {
            return e.ad == ad && e.boyut() == boyut;
        });
        if (ayni)
            continue;
        // Counts the whole list, held attachments included, whatever kalan was given for reading.
        if (liste.size() >= kDestekEnFazlaEk) {
            retler.append({ad, destek_red::kSayi});
            continue;
        }
        // The bytes exist here, since a type is found only from them.
        liste.append({.ad = ad, .bayt = *h.bayt, .tur = *tur, .ekranGoruntusu = false});
    }
    return {liste, retler};
}

} // namespace tarvix
