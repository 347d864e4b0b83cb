/*
 * Draws a label from top to bottom onto a painter: a strip with logo, company and marketplace, a
 * horizontal barcode, an optional gift band, then a column of address boxes beside an optional
 * vertical barcode. The strip and the band return their lower edge, which places the next part, so
 * the order of the calls is fixed. The left column is first laid out without painting, repeatedly
 * if it must shrink, and then drawn. Key positions are recorded in yerlesim_ along the way.
 */
#include "app/yazdirma/etiket/sablon_cizimi.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/yazdirma/etiket/etiket_logolari.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

int yuvarla(double x) {
    return int(std::lround(x));
}

} // namespace

SablonCizim::SablonCizim(QPainter &tuval, EtiketVerisi veri, const EtiketSablonAyari &ayar,
                         EtiketOlcegi olcek, int genislik, int yukseklik, QString takipNo, QImage logo)
    : tuval_(tuval), veri_(veri), ayar_(ayar), olcek_(olcek), genislik_(genislik), yukseklik_(yukseklik),
      takipNo_(std::move(takipNo)), logo_(std::move(logo)), agirlik_(ayar.kalin() ? 800 : 600) {}

// Letter spacing is given in pixels at 96 dpi and scaled here, so 0.6 becomes 1.27 at 203 dpi;
// size and width must already be device pixels.
Paragraf SablonCizim::p(const QString &metin, double boyut, double genislik, std::optional<int> enFazlaSatir,
                        double harf, Qt::Alignment hiza, QColor renk, std::optional<double> satirYuk) const {
    return paragraf(metin, agirlik_, hiza, boyut, genislik, enFazlaSatir, harf * olcek_.dpi / 96.0, renk,
                    satirYuk);
}

void SablonCizim::ciz() {
    const double w = genislik_;
    const double h = yukseklik_;
    const double m = olcek_.mm(3);
    const double u = w - 2 * m;

    const double y1 = ustSerit(m, m, u);
    yerlesim_.ustSeritSonu = y1;
    // The barcode always gets 16 mm, which is why the gift band starts that far below the strip
    // even when there is no tracking number.
    yatayBarkod(m, y1, u);
    const double y2 = hediyeBandi(m, y1 + olcek_.mm(16), u);
    const double y3 = y2 + olcek_.mm(1.5);
    // Height left above the bottom margin; zero when the upper parts have used it up.
    const double a = std::max(0.0, h - m - y3);

    double solGenislik = u;
    if (!takipNo_.isEmpty() && ayar_.acik(QStringLiteral("dikey_barkod"))) {
        const double v = olcek_.mm(15);
        dikeyBarkod(m + u - v, y3, v, a);
        // The column gives up the 15 mm of the barcode and a 2 mm gap.
        solGenislik = u - v - olcek_.mm(2);
        yerlesim_.dikeyBarkod = a > 0;
    }
    solSutun(m, y3, solGenislik, a);
}

double SablonCizim::ustSerit(double x, double y, double u) {
    const QString firma = veri_.firmaAdi();
    const bool firmaVar = !firma.isEmpty() && ayar_.acik(QStringLiteral("firma_adi"));
    const QString pazaryeri = veri_.pazaryeriAdi();
    const bool rozetVar = !pazaryeri.isEmpty() && ayar_.acik(QStringLiteral("pazaryeri"));
    const bool logoVar = !logo_.isNull() && logo_.width() > 0 && logo_.height() > 0;
    // This asks for an address, not for a loaded image: a wanted logo that could not be had still
    // keeps its height in the strip, so the rest of the label stays in place.
    const bool logoIsteniyor = !veri_.logoUrl().isEmpty() && ayar_.acik(QStringLiteral("logo"));
    if (!logoIsteniyor && !firmaVar && !rozetVar)
        return y;

    const QString &konum = ayar_.logoKonum();
    const double lh = olcek_.mm(ayar_.logoBoyMm());
    const int s = olcek_.kenar(1);
    const double px = olcek_.mm(1.6);
    const double py = olcek_.mm(0.4);
    const double g = olcek_.mm(2);

    std::optional<Paragraf> rozet;
    double bw = 0;
    double bh = 0;
    if (rozetVar) {
        // The huge width keeps the badge text on one line, so its natural width can be measured
        // for the box.
        rozet.emplace(p(pazaryeri, 0.8 * olcek_.em(), 100000, 1, 0, Qt::AlignLeft, QColor(Tema::Palet::siyah),
                        std::nullopt));
        bw = std::ceil(rozet->enUzunSatir()) + 2 * px + 2 * s;
        bh = rozet->yukseklik() + 2 * py + 2 * s;
    }

    // Width follows from the logo height at the image's own ratio, at most 45 mm. At 12 mm, a 400
    // × 100 image would be 48 mm wide and is cut to 45.
    const double lw = logoVar ? std::min(olcek_.mm(45), logo_.width() * lh / logo_.height()) : 0;
    // Room for the badge is set aside only when the group stands at a side; in the middle position
    // the company name is not narrowed for it.
    const double r = rozetVar && konum != u"orta" ? bw + g : 0;

    std::optional<Paragraf> firmaYazisi;
    double cw = 0;
    double ch = 0;
    if (firmaVar) {
        // The name gets what the badge and logo leave, but at least 10 mm.
        const double cmax = std::max(olcek_.mm(10), u - r - (logoVar ? lw + px : 0));
        firmaYazisi.emplace(p(buyukHarf(firma, QStringLiteral("tr")), 0.92 * olcek_.em(), cmax, 2, 0.2,
                              Qt::AlignLeft, QColor(Tema::Palet::siyah), 1.08));
        cw = std::min(std::ceil(firmaYazisi->enUzunSatir()), cmax);
        ch = firmaYazisi->yukseklik();
    }

    const double grup = lw + (logoVar && firmaVar ? px : 0) + cw;
    // The tallest element sets the strip's height, and all three are centred on its middle line.
    const double serit = std::max({lh, ch, bh});
    double gx = x;
    double bx = x + u - bw;
    // The logo and name stand at the left with the badge at the right; "sag_ust" swaps the sides,
    // "orta" centres the group and leaves the badge at the right.
    if (konum == u"sag_ust") {
        gx = x + u - grup;
        bx = x;
    } else if (konum == u"orta") {
        gx = x + (u - grup) / 2;
        bx = x + u - bw;
    }
    const double cy = y + serit / 2;

    if (logoVar) {
        const int tw = yuvarla(lw);
        // The height is recomputed from the capped width to keep the ratio: 45 mm wide at 400 ×
        // 100 gives 11.25 mm.
        const int th = yuvarla(std::min(lh, logo_.height() * lw / logo_.width()));
        if (tw > 0 && th > 0) {
            const QImage titrek = EtiketLogolari::logoHazirla(logo_, tw, th);
            tuval_.save();
            // The picture is already dithered at its final size; smoothing could bring grey pixels
            // back.
            tuval_.setRenderHint(QPainter::SmoothPixmapTransform, false);
            tuval_.drawImage(QPoint(yuvarla(gx), yuvarla(cy - th / 2.0)), titrek);
            tuval_.restore();
        }
    }
    if (firmaYazisi)
        firmaYazisi->ciz(tuval_, QPointF(yuvarla(gx + (logoVar ? lw + px : 0)), yuvarla(cy - ch / 2)));
    if (rozet) {
        const int bx0 = yuvarla(bx);
        const int by0 = yuvarla(cy - bh / 2);
        // A pen paints half its width on each side of the path, so the path is moved inward by
        // that half and the outline stays within the box.
        const QRectF kutu = QRectF(bx0, by0, bw, bh).adjusted(s / 2.0, s / 2.0, -s / 2.0, -s / 2.0);
        tuval_.save();
        tuval_.setRenderHint(QPainter::Antialiasing, true);
        tuval_.setPen(QPen(siyah_, s));
        tuval_.setBrush(Qt::NoBrush);
        tuval_.drawRoundedRect(kutu, g, g);
        tuval_.restore();
        rozet->ciz(tuval_, QPointF(yuvarla(bx0 + s + px), yuvarla(by0 + s + py)));
    }
    return y + serit + olcek_.mm(1);
}

void SablonCizim::yatayBarkod(double x, double y, double u) {
    if (takipNo_.isEmpty())
        return;
    const double hb = olcek_.mm(16);
    const QList<int> moduller = Code128::moduller(takipNo_);
    const int t = Code128::toplamModul(moduller);
    // A module must be a whole number of pixels or the bars would differ in width. The wanted
    // share is rounded, then held to what fits: with u = 751 and 134 modules, 100 % gives 5.6,
    // rounded to 6 and 804 px wide, so the cap of 5 applies; 78 % gives 4.
    const int m = std::max(1, std::min(yuvarla(ayar_.barkodEn() * u / 100.0 / t), int(std::floor(u / t))));
    // Vertical sizes are in units of a fifth of a module, reduced where 102 units would exceed 16
    // mm. With m = 4 at 203 dpi the unit is 0.8, so the bars are 56 px high.
    const double birim = std::min(m / 5.0, hb / 102.0);
    const int by = yuvarla(y + (hb - 102 * birim) / 2);
    const int bx = yuvarla(x + (u - double(t) * m) / 2);
    const int cubukBoyu = yuvarla(70 * birim);
    // Bar ends are counted in modules, so multiplying by m puts every edge on a whole pixel.
    for (const Code128::Cubuk &c : Code128::cubuklar(moduller))
        tuval_.fillRect(QRect(bx + c.bas * m, by, (c.son - c.bas) * m, cubukBoyu), siyah_);
    yerlesim_.barkodSol = bx;
    yerlesim_.barkodModulu = m;

    // The text box is 200 px wider than the bars and starts 100 px to their left, so the number
    // stays centred under them with room to spare.
    const Paragraf yazi = paragraf(takipNo_, 700, Qt::AlignHCenter, 30 * birim, double(t) * m + 200);
    // Drawing starts at the paragraph's top, so the baseline distance is subtracted to put the
    // baseline 102 units below the bars' top.
    yazi.ciz(tuval_, QPointF(bx - 100, yuvarla(by + 102 * birim - yazi.taban())));
}

double SablonCizim::hediyeBandi(double x, double y, double u) {
    // Without a band the given edge is returned unchanged and no space is lost.
    if (!veri_.hediyePaketi() || !ayar_.acik(QStringLiteral("hediye")))
        return y;
    const Paragraf yazi = p(QStringLiteral("HED\u0130YE PAKET\u0130 \u0130STEND\u0130"), 0.85 * olcek_.em(),
                            u, std::nullopt, 0.6, Qt::AlignHCenter, QColor(Tema::Palet::beyaz), std::nullopt);
    const double th = yazi.yukseklik();
    const double ic = olcek_.mm(0.8);
    tuval_.save();
    tuval_.setRenderHint(QPainter::Antialiasing, true);
    tuval_.setPen(Qt::NoPen);
    tuval_.setBrush(siyah_);
    tuval_.drawRoundedRect(QRectF(x, yuvarla(y + olcek_.mm(1)), u, th + 2 * ic), olcek_.mm(1), olcek_.mm(1));
    tuval_.restore();
    yazi.ciz(tuval_, QPointF(x, yuvarla(y + olcek_.mm(1) + ic)));
    // The 1 mm gap above the band and the padding on both sides of the text count toward the new
    // edge.
    return y + olcek_.mm(1) + th + 2 * ic;
}

void SablonCizim::dikeyBarkod(double x, double y, double v, double a) {
    if (a <= 0)
        return;
    const QList<int> moduller = Code128::moduller(takipNo_);
    const int t = Code128::toplamModul(moduller);
    // The same barcode turned a quarter, its modules running down the label. The scale is limited
    // by the width at 110 units and by the height at 4 units a module.
    const double f = std::min(v / 110.0, a / (4.0 * t));
    // Rounding alone could overrun the height: a = 400 and 134 modules give 2.99, rounded to 3 and
    // 402 px, so the floor of a / t brings it to 2.
    const int q = std::max(1, std::min(yuvarla(4 * f), int(std::floor(a / t))));
    const int l = yuvarla(std::min(q * 110.0 / 4.0, v));
    const int x0 = yuvarla(x + (v - l) / 2);
    const int y0 = yuvarla(y + (a - double(t) * q) / 2);
    for (const Code128::Cubuk &c : Code128::cubuklar(moduller))
        tuval_.fillRect(QRect(x0, y0 + c.bas * q, l, (c.son - c.bas) * q), siyah_);
}

// Computes the column at one font size without painting. Coordinates start at the column's top
// left corner, and the returned height is what solSutun compares with the space available.
SablonCizim::SolDuzen SablonCizim::solDuzen(double cw, double punto) const {
    SolDuzen duzen;
    const double pp = olcek_.pt(punto);
    const int s = olcek_.kenar(1.2);
    const double bosluk = olcek_.mm(0.8);
    const double px = olcek_.mm(2);
    const double py = olcek_.mm(1.6);
    const double o = olcek_.mm(1.5);

    struct Girdi {
        QString metin;
        double boyut;
    };
    // Entries one under another; the gap follows every entry but the last, an empty one too.
    auto blok = [&](const QList<Girdi> &girdiler, double x, double y0, double genislik) {
        double y = y0;
        for (qsizetype i = 0; i < girdiler.size(); ++i) {
            const Girdi &g = girdiler.at(i);
            if (!g.metin.isEmpty()) {
                SolOge oge;
                oge.paragraf.emplace(p(g.metin, g.boyut, genislik));
                oge.konum = QPointF(x, y);
                y += oge.paragraf->yukseklik();
                duzen.ogeler.push_back(std::move(oge));
            }
            if (i + 1 < girdiler.size())
                y += bosluk;
        }
        return y - y0;
    };
    auto cerceveEkle = [&](QRectF dikdortgen) {
        SolOge oge;
        oge.cerceve = dikdortgen;
        duzen.ogeler.push_back(std::move(oge));
    };
    // Hidden and empty fields are left out of the entry lists altogether, so they leave no gap.
    auto acikMetin = [&](const QString &metin, const char *alan) {
        return !metin.isEmpty() && ayar_.acik(QString::fromLatin1(alan));
    };

    QList<Girdi> adres{{veri_.adres(), pp}};
    if (acikMetin(veri_.mahalle(), "mahalle"))
        adres.append({veri_.mahalle(), pp});
    if (acikMetin(veri_.ilceIl(), "ilce_il"))
        adres.append({veri_.ilceIl(), pp});
    if (acikMetin(veri_.postaKodu(), "posta_kodu"))
        adres.append({QStringLiteral("POSTA KODU: ") + veri_.postaKodu(), pp});
    if (acikMetin(veri_.telefon(), "telefon"))
        adres.append({QStringLiteral("TEL: ") + veri_.telefon(), pp});
    // Text width inside a box: the column less the line and the padding on both sides.
    const double ic = cw - 2 * s - 2 * px;
    const double adresBoyu = blok(adres, s + px, s + py, ic);
    // The frame is added after its text because its height depends on how the text wrapped.
    cerceveEkle(QRectF(QPointF(0, 0), QPointF(cw, adresBoyu + 2 * py + 2 * s)));
    double y = adresBoyu + 2 * py + 2 * s;

    const QString lokasyon = veri_.lokasyonKodu();
    if (!lokasyon.isEmpty()) {
        SolOge oge;
        oge.paragraf.emplace(p(lokasyon, pp, cw));
        oge.konum = QPointF(0, y + o);
        y = y + o + oge.paragraf->yukseklik() + bosluk;
        duzen.ogeler.push_back(std::move(oge));
    }

    y += o;
    const double aliciBoyu = blok({{veri_.adSoyad(), 1.12 * pp}}, s + px, y + s + px, ic);
    const double aliciAlti = y + aliciBoyu + 2 * px + 2 * s;
    cerceveEkle(QRectF(QPointF(0, y), QPointF(cw, aliciAlti)));

    double t = aliciAlti + o + olcek_.mm(0.5);
    const bool siparisVar = acikMetin(veri_.siparisNo(), "siparis_no");
    const bool subeVar = !veri_.sube().isEmpty();
    double satir = 0;
    double subeGenisligi = 0;
    // The branch is measured before the order number, since its width decides how much the order
    // number may take.
    if (subeVar) {
        SolOge oge;
        oge.paragraf.emplace(p(veri_.sube(), pp, 100000, 1));
        subeGenisligi = std::ceil(oge.paragraf->enUzunSatir());
        // Beside an order number the branch stands at the right edge, alone at the left.
        oge.konum = QPointF(siparisVar ? cw - subeGenisligi : 0, t);
        satir = oge.paragraf->yukseklik();
        duzen.ogeler.push_back(std::move(oge));
    }
    if (siparisVar) {
        SolOge oge;
        oge.paragraf.emplace(
            p(veri_.siparisNo(), pp, subeVar ? std::max(olcek_.mm(10), cw - subeGenisligi - px) : cw));
        oge.konum = QPointF(0, t);
        // The order number may wrap, so the row is as high as the taller of the two.
        satir = std::max(satir, oge.paragraf->yukseklik() + (subeVar ? bosluk : 0));
        duzen.ogeler.push_back(std::move(oge));
    }
    t += satir;

    QList<Girdi> takip{{veri_.takipNo(), pp}};
    if (acikMetin(veri_.kargoFirma(), "kargo_firma"))
        takip.append({veri_.kargoFirma(), pp});
    duzen.yukseklik = t + blok(takip, 0, t, cw);
    return duzen;
}

void SablonCizim::solSutun(double x, double y, double genislik, double a) {
    double punto = std::max(6.0, ayar_.yaziPt());
    SolDuzen duzen = solDuzen(genislik, punto);
    // Wrapping changes with the size, so the fitting size cannot be calculated directly; the
    // column is laid out again in steps of 0.25 pt until it fits. An overrun of one 96 dpi pixel
    // is tolerated. From 16 pt down to 6 takes 40 steps, within the limit of 60.
    for (int kucultme = 0; duzen.yukseklik > a + olcek_.dpi / 96.0 && punto > 6 && kucultme < 60;
         ++kucultme) {
        punto -= 0.25;
        duzen = solDuzen(genislik, punto);
    }
    yerlesim_.solSutunGenisligi = genislik;
    yerlesim_.solSutunPunto = punto;

    const int kalinlik = olcek_.kenar(1.2);
    tuval_.save();
    // Whatever still does not fit at the smallest size is cut off here instead of running into the
    // margin. The clip is set before the shift because it is in label coordinates, while the items
    // are relative to the column.
    tuval_.setClipRect(QRectF(x, y, genislik, a));
    tuval_.translate(yuvarla(x), yuvarla(y));
    for (const SolOge &oge : duzen.ogeler) {
        if (oge.cerceve)
            cerceve(tuval_, *oge.cerceve, siyah_, kalinlik);
        else if (oge.paragraf)
            oge.paragraf->ciz(tuval_, QPointF(yuvarla(oge.konum.x()), yuvarla(oge.konum.y())));
    }
    tuval_.restore();
}

} // namespace tarvix
