// The stand-in's declarations and carry-overs, from a fixed seed: about 200 declarations over the
// last 26 months in every type and state (paid, some booked to an account; waiting; overdue; due
// today and in three days; cancelled; in the trash), most with a small PDF, a few pictures, and
// the names a download must cope with.
#include "demo_sunucu/moduller/muhasebe/muhasebe_ic.h"

#include "demo_sunucu/demo_finans.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>

#include <cmath>

namespace tarvix::demo::muhasebe {

namespace {

// One row per declaration type. The code is the key stored in a record, the name is what titles
// and labels show, and taban is the amount that uret scales by 0.6 to 1.399.
struct TurBilgisi {
    const char *kod, *ad;
    double taban;
};
// Row order matters: kAgirlik holds the weight of the row with the same index, so a type added,
// removed or moved here needs the same change there.
const TurBilgisi kTurler[] = {
    {"kdv", "KDV", 18500},
    {"muhtasar", "Muhtasar", 7400},
    {"stopaj", "Stopaj", 2100},
    {"sgk", "SGK", 12600},
    {"gecici_vergi", "Geçici Vergi", 26000},
    {"kurumlar_vergisi", "Kurumlar Vergisi", 64000},
    {"gelir_vergisi", "Gelir Vergisi", 31000},
    {"generic", "Diğer / Genel", 950},
    {"damga_vergisi", "Damga Vergisi", 420},
};
// Most declarations are monthly ones.
const int kAgirlik[] = {30, 24, 10, 22, 4, 2, 2, 4, 2};

// Indexed by month minus one, so a yearly record with month 0 must be handled before the lookup,
// as uret does.
const char *const kAylar[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                              "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};

// Rounds to two decimals, halves away from zero: 12.3456 becomes 1234.56, then 1235, then 12.35.
double kurus(double x) {
    return std::round(x * 100.0) / 100.0;
}

// Weighted draw: a number below the sum of the weights is walked down the table. The weights add
// up to 100, so a draw of 60 leaves 30 after "kdv" and 6 after "muhtasar", which is below 10 and
// picks "stopaj".
const TurBilgisi &turSec(QRandomGenerator &r) {
    int toplam = 0;
    for (int a : kAgirlik)
        toplam += a;
    int n = int(r.bounded(toplam));
    for (size_t i = 0; i < std::size(kAgirlik); ++i) {
        if (n < kAgirlik[i])
            return kTurler[i];
        n -= kAgirlik[i];
    }
    // The draw is below the sum, so the loop has returned by now; this only gives the function a
    // value on every path.
    return kTurler[0];
}

QByteArray pdfCiz(const Beyanname &b) {
    QByteArray bayt;
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::WriteOnly);
    QPdfWriter yazici(&tampon);
    yazici.setPageSize(QPageSize(QPageSize::A5));
    // At 72 dots per inch one drawing unit is one point, so the coordinates below read as points.
    yazici.setResolution(72);
    yazici.setTitle(b.baslik);
    yazici.setCreator(QStringLiteral("Tarvix demo"));
    {
        // The painter lives in a block of its own because its end completes the PDF. Returning the
        // bytes while it is still active would give an unfinished document.
        QPainter p(&yazici);
        QFont f = p.font();
        f.setPointSize(14);
        f.setBold(true);
        p.setFont(f);
        p.drawText(30, 50, b.baslik);
        f.setPointSize(10);
        f.setBold(false);
        p.setFont(f);
        p.drawText(30, 80, QStringLiteral("Tür: ") + turEtiketi(b.tur));
        p.drawText(30, 96, QStringLiteral("Son ödeme: ") + b.sonOdeme.toString(QStringLiteral("dd.MM.yyyy")));
        // A record without an amount gets no amount line, rather than a zero.
        if (b.tutar)
            p.drawText(30, 112, QStringLiteral("Tutar: %1 TL").arg(*b.tutar, 0, 'f', 2));
        p.drawText(30, 140, QStringLiteral("Tahakkuk fişi — demo belgesi"));
    }
    return bayt;
}

QByteArray resimCiz(const Beyanname &b, const char *bicim) {
    QImage resim(360, 240, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before anything is drawn on it.
    resim.fill(Qt::white);
    {
        QPainter p(&resim);
        // A one-pixel outline that covers columns 8 to 351 and rows 8 to 231, leaving 8 pixels
        // free on each side.
        p.drawRect(8, 8, 343, 223);
        p.drawText(QRect(20, 20, 320, 200), Qt::AlignLeft | Qt::TextWordWrap,
                   b.baslik + QStringLiteral("\nDekont görüntüsü"));
    }
    QByteArray bayt;
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::WriteOnly);
    // A buffer has no file name to take the format from, so the format is passed by name.
    resim.save(&tampon, bicim);
    return bayt;
}

void devirleriUret(Durum &d, const QDate &bugun) {
    const QDateTime an(bugun.addDays(-40), QTime(10, 15));
    // Adds one carry-over under the next id. Codes are plain ASCII, while the description holds
    // Turkish letters and is read as UTF-8. An empty month means the entry belongs to the whole
    // year.
    const auto ekle = [&](const char *vergi, const char *tip, int yil, std::optional<int> ay, double tutar,
                          bool aktif, const char *aciklama) {
        d.devirler.push_back({.id = d.sonrakiDevir++,
                              .vergi = QString::fromLatin1(vergi),
                              .tip = QString::fromLatin1(tip),
                              .aciklama = QString::fromUtf8(aciklama),
                              .olusturan = QStringLiteral("Demo Kullanıcı"),
                              .olusturma = an,
                              .guncelleme = an,
                              .yil = yil,
                              .ay = ay,
                              .tutar = tutar,
                              .aktif = aktif});
    };
    const int y = bugun.year() - 1;
    ekle("kdv", "devreden_kdv", y, 1, 14250.40, true, "Açılış devreden KDV");
    // Same tax, type and period as the entry above but inactive, so the list holds a replaced
    // record next to the one in force.
    ekle("kdv", "devreden_kdv", y, 1, 12800.00, false, "Düzeltilmeden önceki kayıt");
    ekle("kdv", "kdv_borcu", y, 6, 3120.75, true, "Haziran ayından kalan KDV borcu");
    ekle("gelir_vergisi", "gecmis_yil_zarari", y - 1, std::nullopt, 48000.00, true, "Geçmiş yıl zararı");
    ekle("kurumlar_vergisi", "vergi_borcu", y, std::nullopt, 22500.00, true, "Yıllık vergi borcu");
    ekle("kurumlar_vergisi", "vergi_alacagi", y, std::nullopt, 4100.00, false, "Mahsup edilen alacak");
}

} // namespace

Json turlerJson() {
    Json t = Json::object();
    for (const TurBilgisi &b : kTurler)
        t[b.kod] = b.ad;
    return t;
}

QString turEtiketi(const QString &tur) {
    for (const TurBilgisi &b : kTurler)
        if (tur == QLatin1String(b.kod))
            return QString::fromUtf8(b.ad);
    // A code missing from the table comes back unchanged, so a label is never blank for a type
    // that has a code.
    return tur;
}

Json vergiTurleriJson() {
    // Income tax and corporate tax accept the same three carry-over types, so both entries are
    // built from this one object.
    const Json gelir{{"gecmis_yil_zarari", "Geçmiş Yıl Zararı"},
                     {"vergi_borcu", "Vergi Borcu"},
                     {"vergi_alacagi", "Vergi Alacağı"}};
    return Json{
        {"kdv",
         {{"etiket", "KDV"}, {"tipler", {{"devreden_kdv", "Devreden KDV"}, {"kdv_borcu", "KDV Borcu"}}}}},
        {"gelir_vergisi", {{"etiket", "Gelir Vergisi"}, {"tipler", gelir}}},
        {"kurumlar_vergisi", {{"etiket", "Kurumlar Vergisi"}, {"tipler", gelir}}}};
}

// A type counts only under its own tax: "vergi_borcu" is accepted for "gelir_vergisi" and refused
// for "kdv". An unknown tax gives false.
bool devirTipiVar(const QString &vergi, const QString &tip) {
    const Json t = vergiTurleriJson();
    const auto it = t.find(vergi.toStdString());
    return it != t.end() && (*it)["tipler"].contains(tip.toStdString());
}

void uret(Durum &d) {
    // Runs once per state. A second call would append another set of records and use up further
    // ids.
    if (d.hazir)
        return;
    d.hazir = true;
    // Types from a generator of their own, so that what the day makes of the states never moves
    // them; the first of each type is placed so that every type is there whatever the seed.
    QRandomGenerator turUretici(2917);
    // Drives the rest: descriptions, due days, amounts, states and documents. Adding, removing or
    // reordering a draw changes every record after it.
    QRandomGenerator r(2918);
    const QDate bugun = demoBugun();
    const int n = std::clamp(d.sayi, 1, 5000);
    Json hesaplar = d.sunucu && d.sunucu->finans() ? d.sunucu->finans()->hesaplar() : Json::array();
    for (int i = 0; i < n; ++i) {
        // For i below 10 the unsigned subtraction wraps to a huge value, so the type is drawn.
        // Rows 10 to 18 take the nine table types in order, and from 19 on the draw decides again.
        const size_t sabit = size_t(i) - 10;
        const TurBilgisi &t = sabit < std::size(kTurler) ? kTurler[sabit] : turSec(turUretici);
        // Spread over the last 26 months, the newest first in the seed's order.
        const int geri = int((qint64(i) * 26) / n);
        // The period lies 1 to 26 months before the current one. Counting from the first of the
        // month keeps addMonths from shortening the day in short months.
        const QDate donem = QDate(bugun.year(), bugun.month(), 1).addMonths(-geri - 1);
        Beyanname b;
        b.id = d.sonrakiBeyanname++;
        b.tur = QString::fromLatin1(t.kod);
        b.yil = donem.year();
        // Month 0 marks a yearly declaration; its title then shows only the year.
        b.ay = b.tur == u"kurumlar_vergisi" || b.tur == u"gelir_vergisi" ? 0 : donem.month();
        const QString donemAdi = b.ay ? QString::fromUtf8(kAylar[b.ay - 1]) + u' ' + QString::number(b.yil)
                                      : QString::number(b.yil);
        b.baslik = QString::fromUtf8(t.ad) + QStringLiteral(" Beyannamesi — ") + donemAdi;
        b.aciklama = r.bounded(3) == 0
                         ? QStringLiteral("Mali müşavir tarafından hazırlandı; tahakkuk fişi ektedir.")
                         : QString();
        // Due on the 26th, 27th or 28th of the month after the period, days that exist in every
        // month.
        b.sonOdeme = donem.addMonths(1).addDays(25 + int(r.bounded(3)));
        // Only "generic" records may lack an amount, about half of them. For other types the short
        // circuit skips the draw.
        if (b.tur != u"generic" || r.bounded(2))
            b.tutar = kurus(t.taban * (0.6 + r.bounded(800) / 1000.0));
        // Something due today is not past yet, so it cannot be drawn as paid.
        const bool gecmis = b.sonOdeme < bugun;
        // Drawn whatever the state, so that the day never shifts the draws after them.
        const int zar = int(r.bounded(100));
        const int erken = int(r.bounded(4));
        // With no accounts the range is still 1, so the draw is made and the sequence stays the
        // same; the index is then not used.
        const int hesapSirasi = int(r.bounded(std::max<int>(1, int(hesaplar.size()))));
        // Of 100 draws on a past record, 0 to 87 mean paid, and 0 to 54 also booked to an account
        // if there is one. From 95 up a record is cancelled, past or not. The rest keep their
        // initial state.
        if (gecmis && zar < 88) {
            b.durum = QStringLiteral("odendi");
            b.odemeTarihi = b.sonOdeme.addDays(-erken);
            b.odenen = b.tutar;
            if (zar < 55 && !hesaplar.empty()) {
                const Json &h = hesaplar[size_t(hesapSirasi)];
                b.hesapId = h.value("id", qint64(0));
                b.hesapAdi = QString::fromStdString(h.value("ad", std::string()));
                b.finansHareketId = d.sonrakiHareket++;
            }
        } else if (zar >= 95) {
            b.durum = QStringLiteral("iptal");
        }
        b.cop = i % 37 == 36;
        if (r.bounded(10) < 8) {
            Dosya f;
            // PNG wins where both patterns meet, as at i = 108. Only the format and name are set
            // here; dosyaBaytlari draws the bytes.
            const bool png = i % 13 == 4, jpeg = i % 17 == 6;
            f.bicim = png ? QStringLiteral("png") : jpeg ? QStringLiteral("jpeg") : QStringLiteral("pdf");
            f.tur = png ? "image/png" : jpeg ? "image/jpeg" : "application/pdf";
            f.ad = QString::fromUtf8(t.ad) + u' ' + donemAdi +
                   (png    ? QStringLiteral(" dekont.png")
                    : jpeg ? QStringLiteral(" dekont.jpg")
                           : QStringLiteral(" tahakkuk.pdf"));
            b.dosya = f;
        }
        d.beyannameler.push_back(std::move(b));
    }
    // The dates a list must show, whatever the seed gave: due today and in three days, one
    // overdue, open.
    const auto ayarla = [&](size_t i, int gun) {
        // A small record count may not reach this index, so the fixed case is then left out.
        if (i >= d.beyannameler.size())
            return;
        Beyanname &b = d.beyannameler[i];
        b.sonOdeme = bugun.addDays(gun);
        b.durum = QStringLiteral("bekliyor");
        b.cop = false;
        b.odemeTarihi = {};
        b.odenen.reset();
        // Clears the payment along with the state, since an open record must not keep an account
        // or movement from its earlier draw.
        b.hesapId = b.finansHareketId = 0;
        b.hesapAdi.clear();
    };
    ayarla(0, 0);
    ayarla(1, 3);
    ayarla(2, -5);
    // The names a download must cope with.
    const auto adKoy = [&](size_t i, const QString &ad, AdBicimi bicim) {
        if (i >= d.beyannameler.size())
            return;
        Beyanname &b = d.beyannameler[i];
        Dosya f{.ad = ad,
                .tur = "application/pdf",
                .bayt = {},
                .bicim = QStringLiteral("pdf"),
                .adBicimi = bicim};
        b.dosya = f;
    };
    adKoy(3, QStringLiteral("Geçici Vergi Şubat ödemesi.pdf"), AdBicimi::yildizli);
    adKoy(4, QString(), AdBicimi::adsiz);
    adKoy(5, QStringLiteral("tahakkuk/2025-08 KDV.pdf"), AdBicimi::duz);
    // The name ends in ".sh" while type and content remain PDF, so the name alone does not tell
    // what the file is.
    adKoy(6, QStringLiteral("tahakkuk_fisi.sh"), AdBicimi::duz);
    devirleriUret(d, bugun);
}

// Draws the document at the first request and keeps it in f, so later calls return the same bytes
// even if b has changed since. The reference lives only as long as f, and b must be the record
// that owns f.
const QByteArray &dosyaBaytlari(Dosya &f, const Beyanname &b) {
    if (f.bayt.isEmpty())
        f.bayt = f.bicim == u"png"    ? resimCiz(b, "PNG")
                 : f.bicim == u"jpeg" ? resimCiz(b, "JPEG")
                                      : pdfCiz(b);
    return f.bayt;
}

} // namespace tarvix::demo::muhasebe
