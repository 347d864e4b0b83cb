/*
 * Turns the dashboard's data into the texts, sums, orders and sizes its widgets show. The
 * functions are free and keep no state between calls apart from constant tables built on first
 * use. They take the time and the data as arguments; anaSonSync also depends on the computer's
 * time zone. The order of the channel catalogue settles ties in anaKanalSirasi, and the order of
 * the tab keys decides which tab anaStokVarsayilani tries first and falls back to.
 */
#include "app/ekranlar/ana_sayfa/ana_sayfa_bicim.h"

#include "app/core/tr_bicim.h"
#include "app/tarvix_shared/core/utils/format.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cmath>

namespace tarvix {

namespace {

// Turkish title case of one word: "i" → "İ" and "ı" → "I" first; the rest lower-cased with
// "I" → "ı" and "İ" → "i" before the rule that gets them wrong.
QString basHarfBuyuk(const QString &kelime) {
    if (kelime.isEmpty())
        return kelime;
    const QChar ilk = kelime.front();
    QString bas = ilk == u'i'   ? QStringLiteral("İ")
                  : ilk == u'ı' ? QStringLiteral("I")
                                : QString(ilk).toUpper();
    return bas + crKucuk(kelime.mid(1));
}

} // namespace

QString anaSayfaSelam(const QTime &saat, const QString &kullaniciAd) {
    // Hours 0 to 4 are night, 5 to 11 morning, 12 to 17 day and the rest evening. An invalid time
    // has hour -1 and so gets the night greeting.
    const int s = saat.hour();
    QString selam = s < 5    ? QStringLiteral("İyi geceler")
                    : s < 12 ? QStringLiteral("Günaydın")
                    : s < 18 ? QStringLiteral("İyi günler")
                             : QStringLiteral("İyi akşamlar");
    // Trimmed first, since a leading blank would make the first section empty: " ayşe nur" gives
    // "ayşe", shown as "Ayşe".
    const QString ad = kullaniciAd.trimmed().section(u' ', 0, 0);
    if (!ad.isEmpty())
        selam += QStringLiteral(", ") + basHarfBuyuk(ad);
    return selam;
}

QString anaSayfaAyAdi(int ay) {
    static const std::array<const char16_t *, 12> kAylar{u"Ocak",  u"Şubat",   u"Mart",   u"Nisan",
                                                         u"Mayıs", u"Haziran", u"Temmuz", u"Ağustos",
                                                         u"Eylül", u"Ekim",    u"Kasım",  u"Aralık"};
    return ay >= 1 && ay <= 12 ? QString::fromUtf16(kAylar[size_t(ay - 1)]) : QString();
}

QString anaSayfaTarihi(const QDate &gun) {
    static const std::array<const char16_t *, 7> kGunler{u"Pazartesi", u"Salı",      u"Çarşamba", u"Perşembe",
                                                         u"Cuma",      u"Cumartesi", u"Pazar"};
    // An invalid date has day of week 0, which would index outside the table; valid ones run from
    // 1 for Monday to 7.
    if (!gun.isValid())
        return {};
    return QStringLiteral("%1, %2 %3 %4")
        .arg(QString::fromUtf16(kGunler[size_t(gun.dayOfWeek() - 1)]))
        .arg(gun.day())
        .arg(anaSayfaAyAdi(gun.month()))
        .arg(gun.year());
}

AnaKanalToplami anaKanalToplami(const AnaSayfaVerisi &v) {
    AnaKanalToplami t;
    for (const AnaKanal &k : v.kanallar) {
        t.bugun += k.bugun;
        t.bekleyen += k.bekleyen;
        t.kritik += k.bekleyenKritik;
    }
    t.kanal = int(v.kanallar.size());
    return t;
}

const QList<AnaKanalTanimi> &anaKanalKatalogu() {
    static const QList<AnaKanalTanimi> k = [] {
        QList<AnaKanalTanimi> l;
        const auto ekle = [&l](const char *kod, const QString &etiket, const QString &merkez) {
            l.append({QString::fromLatin1(kod), etiket, merkez, merkez + QStringLiteral("/siparisler")});
        };
        // Its orders page does not follow the merkez + "/siparisler" pattern of ekle, so both
        // routes are written out.
        l.append({QStringLiteral("web"), QStringLiteral("Web Sitesi"), QStringLiteral("/eticaret"),
                  QStringLiteral("/eticaret/site/siparisler")});
        ekle("trendyol", QStringLiteral("Trendyol"), QStringLiteral("/trendyol"));
        ekle("hepsiburada", QStringLiteral("Hepsiburada"), QStringLiteral("/hepsiburada"));
        ekle("trendruum", QStringLiteral("Trendruum"), QStringLiteral("/trendruum"));
        ekle("pazarama", QStringLiteral("Pazarama"), QStringLiteral("/pazarama"));
        ekle("idefix", QStringLiteral("idefix"), QStringLiteral("/idefix"));
        ekle("n11", QStringLiteral("N11"), QStringLiteral("/n11"));
        ekle("shopier", QStringLiteral("Shopier"), QStringLiteral("/shopier"));
        ekle("pttavm", QStringLiteral("PTTAVM"), QStringLiteral("/pttavm"));
        return l;
    }();
    return k;
}

QList<AnaKanalTanimi> anaKanalSirasi(const AnaSayfaVerisi &v) {
    QList<AnaKanalTanimi> l = anaKanalKatalogu();
    // Arrays compare element by element, so the leading 1 puts a connected channel without any
    // orders before an unconnected one. {1, 5, 60, 0} comes before {1, 5, 40, 9}: today is equal,
    // and the 30 days decide before the waiting orders are looked at.
    const auto anahtar = [&v](const AnaKanalTanimi &t) -> std::array<qint64, 4> {
        const auto it = v.kanallar.constFind(t.kod);
        if (it == v.kanallar.constEnd())
            return {0, 0, 0, 0};
        return {1, it->bugun, it->son30, it->bekleyen};
    };
    std::stable_sort(l.begin(), l.end(), [&](const AnaKanalTanimi &a, const AnaKanalTanimi &b) {
        return anahtar(a) > anahtar(b);
    });
    return l;
}

AnaKanalHali anaKanalHali(const AnaKanal &k) {
    if (k.bekleyen == 0)
        return AnaKanalHali::normal;
    return k.bekleyenKritik > 0 ? AnaKanalHali::kritik : AnaKanalHali::bekliyor;
}

std::optional<QString> anaSonSync(const std::optional<QString> &sonSync) {
    if (!sonSync || sonSync->trimmed().isEmpty())
        return std::nullopt;
    QString metin = sonSync->trimmed();
    const qsizetype bosluk = metin.indexOf(u' ');
    // "2026-01-05 14:30:00" becomes "2026-01-05T14:30:00", so both spellings go through the same
    // ISO parsing.
    if (bosluk >= 0)
        metin[bosluk] = u'T';
    QDateTime an = QDateTime::fromString(metin, Qt::ISODateWithMs);
    if (!an.isValid())
        an = QDateTime::fromString(metin, Qt::ISODate);
    if (!an.isValid())
        return sonSync->trimmed();
    // A time with a zone is shown as the clock on this computer reads it.
    if (an.timeSpec() != Qt::LocalTime)
        an = an.toLocalTime();
    // On a computer at UTC+3, "2026-01-05T11:30:00Z" comes out as "05.01 14:30".
    return an.toString(QStringLiteral("dd.MM HH:mm"));
}

int anaKisayolGenisligi(const QString &sinif, int icGenislik) {
    int g = 160;
    if (sinif == u"sm")
        g = 120;
    else if (sinif == u"lg")
        g = 210;
    else if (sinif == u"xl")
        g = 280;
    else if (sinif == u"full")
        g = icGenislik;
    // "lg" asks for 210 but gets 180 in a card 180 wide; the outer max turns a negative inner
    // width into 0.
    return std::max(0, std::min(g, icGenislik));
}

std::optional<QColor> anaRenkOku(const QString &metin) {
    QString m = metin.trimmed();
    if (m.startsWith(u'#'))
        m.remove(0, 1);
    if (m.size() != 6)
        return std::nullopt;
    bool tamam = false;
    const uint deger = m.toUInt(&tamam, 16);
    // toUInt accepts a sign, so "+12345" has six characters and would parse; it is refused here.
    if (!tamam || m.contains(u'+') || m.contains(u'-'))
        return std::nullopt;
    // "#1A2B3C" splits into red 0x1A = 26, green 0x2B = 43 and blue 0x3C = 60.
    return QColor(int((deger >> 16) & 0xff), int((deger >> 8) & 0xff), int(deger & 0xff));
}

const QStringList &anaStokSekmeleri() {
    static const QStringList k{QStringLiteral("et_yok"), QStringLiteral("et_az"), QStringLiteral("dp_yok"),
                               QStringLiteral("dp_az")};
    return k;
}

// The reference points into v, so v has to outlive it. A key other than the three tested, "et_yok"
// included, gives etYok.
const QList<AnaStokUrun> &anaStokListesi(const AnaSayfaVerisi &v, const QString &anahtar) {
    if (anahtar == u"et_az")
        return v.etAz;
    if (anahtar == u"dp_yok")
        return v.dpYok;
    if (anahtar == u"dp_az")
        return v.dpAz;
    return v.etYok;
}

QString anaStokVarsayilani(const AnaSayfaVerisi &v) {
    for (const QString &a : anaStokSekmeleri())
        if (!anaStokListesi(v, a).isEmpty())
            return a;
    return anaStokSekmeleri().front();
}

QString anaMiktar(double miktar) {
    const double yuvarlak = std::round(miktar);
    // NaN and infinity have no integer value to convert to, so they are shown as zero.
    return formatInt(std::isfinite(yuvarlak) ? qint64(yuvarlak) : 0) + QStringLiteral(" adet");
}

} // namespace tarvix
