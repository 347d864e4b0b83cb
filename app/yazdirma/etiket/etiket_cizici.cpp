/*
 * Renders a label or a test page into a QImage at a given dpi. ciz reads the template and the
 * data, decodes the carrier's image if there is one and otherwise awaits the logo, and only then
 * creates the canvas and draws through resmiCiz or SablonCizim. testSayfasiCiz lays out its own
 * page from top to bottom and takes the moment as a parameter, so its text and barcode do not
 * depend on the clock. Both stamp the resolution on the image last.
 */
#include "app/yazdirma/etiket/etiket_cizici.h"

#include "app/core/tema.h"
#include "app/yazdirma/etiket/code128.h"
#include "app/yazdirma/etiket/etiket_cizim_hatasi.h"
#include "app/yazdirma/etiket/etiket_logolari.h"
#include "app/yazdirma/etiket/etiket_okuyuculari.h"
#include "app/yazdirma/etiket/etiket_paragrafi.h"
#include "app/yazdirma/etiket/etiket_sablon_ayari.h"
#include "app/yazdirma/etiket/etiket_verisi.h"
#include "app/yazdirma/etiket/sablon_cizimi.h"

#include <QDateTime>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

int yuvarla(double x) {
    return int(std::lround(x));
}

// Returns a reference into harita, or to a shared null value when harita is no object or lacks the
// key, so harita must outlive the result.
const Json &alan(const Json &harita, std::string_view anahtar) {
    static const Json bos;
    if (!harita.is_object())
        return bos;
    const auto bulunan = harita.find(anahtar);
    return bulunan == harita.end() ? bos : *bulunan;
}

// The finished label carries its resolution, so a saved PNG opens at its printed size.
void cozunurlukYaz(QImage &resim, int dpi) {
    // QImage counts dots per metre: 203 / 0.0254 rounds to 7992.
    const int dpm = yuvarla(dpi / 0.0254);
    resim.setDotsPerMeterX(dpm);
    resim.setDotsPerMeterY(dpm);
}

} // namespace

int EtiketCizici::mmPiksel(double dpi, double mm) {
    // The qualifier is needed: without it the name would find this member, which would call itself
    // without end.
    return tarvix::mmPiksel(dpi, mm);
}

void EtiketCizici::logoOnbelleginiTemizle() {
    EtiketLogolari::temizle();
}

QCoro::Task<QImage> EtiketCizici::ciz(Json veri, Json sablon, int dpi) {
    if (dpi < 1)
        dpi = kVarsayilanDpi;
    const EtiketSablonAyari ayar = EtiketSablonAyari::oku(sablon);
    const EtiketVerisi etiket = EtiketVerisi::oku(veri);
    const int w = std::max(1, mmPiksel(dpi, ayar.enMm()));
    const int h = std::max(1, mmPiksel(dpi, ayar.boyMm()));

    QImage resmi;
    // An image that is missing or cannot be decoded leaves resmi null, and the label then falls
    // back to the template.
    if (mantikOku(alan(veri, "resmi_png"))) {
        if (const std::optional<QByteArray> bayt = etiket.resmiPng())
            resmi = EtiketLogolari::coz(*bayt);
    }
    const QString takipNo = Code128::phpTrim(etiket.takipNo());
    if (resmi.isNull() && takipNo.isEmpty()) {
        const QString siparis = etiket.siparisNo();
        throw EtiketCizimHatasi((siparis.isEmpty() ? QStringLiteral("Etiket") : siparis) +
                                QStringLiteral(": kargo takip numarası yok, etiket basılamaz."));
    }

    QImage logo;
    // The only suspension in ciz comes before the painter exists, so no painter stays open on a
    // canvas while other work runs.
    if (resmi.isNull() && !etiket.logoUrl().isEmpty() && ayar.acik(QStringLiteral("logo")))
        logo = co_await EtiketLogolari::logoGetir(etiket.logoUrl());

    QImage tuval = etiketTuvali(w, h);
    if (tuval.isNull())
        throw EtiketCizimHatasi(QStringLiteral("Etiket çizilemedi: bellek yetmedi."));
    {
        // The painter has to end before cozunurlukYaz changes the image and it is returned, hence
        // the inner scope.
        QPainter ressam(&tuval);
        ressam.setRenderHint(QPainter::Antialiasing, false);
        ressam.setRenderHint(QPainter::TextAntialiasing, true);
        if (resmi.isNull()) {
            SablonCizim cizim(ressam, etiket, ayar, EtiketOlcegi{double(dpi)}, w, h, takipNo, logo);
            cizim.ciz();
        } else {
            resmiCiz(ressam, resmi, w, h);
        }
    }
    cozunurlukYaz(tuval, dpi);
    co_return tuval;
}

// Scales by the tighter side, keeps the proportions, centres across and aligns to the top. A 400 ×
// 400 image on a 799 × 1199 label gets s = min(1.9975, 2.9975) and covers 799 × 799.
void EtiketCizici::resmiCiz(QPainter &tuval, const QImage &resim, int w, int h) {
    const int iw = resim.width();
    const int ih = resim.height();
    if (iw < 1 || ih < 1)
        return;
    const double s = std::min(double(w) / iw, double(h) / ih);
    tuval.save();
    // Within 3 % the image is copied pixel for pixel, since resampling would blur bar edges; at s
    // = 0.98 a little of it falls outside the label instead.
    if (s >= 0.97 && s <= 1.03) {
        tuval.setRenderHint(QPainter::SmoothPixmapTransform, false);
        tuval.drawImage(QPoint(yuvarla((w - iw) / 2.0), 0), resim);
    } else {
        const QRect hedef(yuvarla((w - iw * s) / 2), 0, yuvarla(iw * s), yuvarla(ih * s));
        if (s > 1) {
            // Enlarged pixels stay sharp.
            tuval.setRenderHint(QPainter::SmoothPixmapTransform, false);
            tuval.drawImage(hedef, resim);
        } else {
            // Shrunk with area averaging: thin lines of the carrier's barcode survive better
            // than with a plain bilinear lookup.
            const QImage kucuk = resim.scaled(hedef.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            tuval.setRenderHint(QPainter::SmoothPixmapTransform, false);
            tuval.drawImage(hedef.topLeft(), kucuk);
        }
    }
    tuval.restore();
}

// Whole values lose the decimal part: 100 gives "100", 62.54 gives "62.5".
QString EtiketCizici::sayi(double x) {
    if (x == std::trunc(x))
        return QString::number(qint64(x));
    return QString::number(x, 'f', 1);
}

QCoro::Task<QImage> EtiketCizici::testSayfasi(int dpi, QString yaziciAdi, double boyMm, double enMm) {
    co_return testSayfasiCiz(dpi, yaziciAdi, boyMm, enMm, QDateTime::currentDateTime());
}

QImage EtiketCizici::testSayfasiCiz(int dpi, const QString &yaziciAdi, double boyMm, double enMm,
                                    const QDateTime &an) {
    if (dpi < 1)
        dpi = kVarsayilanDpi;
    const EtiketOlcegi olcek{double(dpi)};
    const int w = std::max(1, mmPiksel(dpi, enMm));
    const int h = std::max(1, mmPiksel(dpi, boyMm));
    const QString tarih = an.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    const QString kod = an.toString(QStringLiteral("yyyyMMddHHmm"));

    QImage tuval = etiketTuvali(w, h);
    if (tuval.isNull())
        throw EtiketCizimHatasi(QStringLiteral("Test sayfası çizilemedi: bellek yetmedi."));
    const QColor siyah(Tema::Palet::siyah);
    {
        QPainter ressam(&tuval);
        ressam.setRenderHint(QPainter::Antialiasing, false);
        ressam.setRenderHint(QPainter::TextAntialiasing, true);

        const int r = yuvarla(olcek.mm(1.5));
        cerceve(ressam, QRectF(QPointF(r, r), QPointF(w - r, h - r)), siyah,
                std::max(1, yuvarla(olcek.mm(0.5))));

        struct Satir {
            QString metin;
            double nokta;
            bool kalin;
        };
        QList<Satir> satirlar{{QStringLiteral("Tarvix test"), 18, true}, {tarih, 11, false}};
        const QString ad = yaziciAdi.trimmed();
        if (!ad.isEmpty())
            satirlar.append({ad, 9, false});
        satirlar.append({sayi(enMm) + QStringLiteral(" × ") + sayi(boyMm) + QStringLiteral(" mm · ") +
                             QString::number(dpi) + QStringLiteral(" dpi"),
                         9, false});

        const double k = w - 2 * r - 2 * olcek.mm(3);
        const double sol = (w - k) / 2;
        double y = r + olcek.mm(4);
        for (const Satir &satir : satirlar) {
            // Points become pixels at 72 to the inch: 18 points at 203 dpi are 50.75 pixels. y
            // keeps its fraction and only the drawing position is rounded, so rounding errors do
            // not add up over the lines.
            const Paragraf p =
                paragraf(satir.metin, satir.kalin ? 800 : 600, Qt::AlignHCenter, satir.nokta * dpi / 72.0, k,
                         std::nullopt, 0, QColor(Tema::Palet::siyah), 1.2);
            p.ciz(ressam, QPointF(sol, yuvarla(y)));
            y += p.yukseklik() + olcek.mm(1.5);
        }

        const QList<int> moduller = Code128::moduller(kod);
        const int t = Code128::toplamModul(moduller);
        // The twelve digits of kod make 101 modules (eight values of 11 and Stop at 13), so k =
        // 700 would allow 6 pixels each. A whole number of pixels keeps the bar widths in
        // proportion; it is capped at 0.33 mm and is at least 1.
        const int m = std::max(1, std::min(yuvarla(olcek.mm(0.33)), int(std::floor(k / t))));
        // Takes the height left above the bottom frame after 9 mm are set aside, held between 4
        // and 10 mm.
        const int cubukBoyu =
            yuvarla(std::min(olcek.mm(10), std::max(olcek.mm(4), (h - r) - olcek.mm(9) - y)));
        const int x0 = yuvarla((w - double(t) * m) / 2);
        const int y0 = yuvarla(y + olcek.mm(1));
        for (const Code128::Cubuk &c : Code128::cubuklar(moduller))
            ressam.fillRect(QRect(x0 + c.bas * m, y0, (c.son - c.bas) * m, cubukBoyu), siyah);
        const Paragraf altYazi = paragraf(kod, 700, Qt::AlignHCenter, 8.0 * dpi / 72.0, w);
        altYazi.ciz(ressam, QPointF(0, y0 + cubukBoyu + olcek.mm(0.5)));
    }
    cozunurlukYaz(tuval, dpi);
    return tuval;
}

} // namespace tarvix
