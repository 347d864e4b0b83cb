/*
 * Turns a table cell's text, icons, pills, bars, buttons, links and custom drawings into placed
 * rectangles, and paints, hit-tests and finds tooltips from those. Control enters through paint
 * and sizeHint, which fetch the cell from the model, or through direct calls such as ciz and
 * ipucuBul. yerlestir stacks the lines of a rich cell while satirYerlestir shares out the width
 * within one line; the order of the resulting list is the piece index that parcaBul, parcaAl and
 * Durum agree on. Row heights take a shorter path that lays out only lines with wrapping text.
 * Fonts and text caches are built on demand inside const methods and live as long as the object.
 */
#include "dpx_hucre_cizici.h"

#include "app/core/tema.h"
#include "app/kit/dpx_bar.h"
#include "app/kit/dpx_metin_onbellegi.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace tarvix {

namespace {

// The icon size and gap serve both dugmeBoyu and ciz, so a button's contents are drawn with the
// same numbers its box was measured with.
constexpr qreal kDugmeIkonu = 12;
constexpr qreal kDugmeYazisi = 12.8;
constexpr qreal kDugmeArasi = 6;
constexpr qreal kDugmeKosesi = 10;

// Packs whatever changes a font's metrics into one integer, each property in bits of its own.
// Sizes are kept to a hundredth of a pixel: 12.8 becomes 1280 in the upper half, and weight 400
// sits above bit 8, well clear of the strike-out flag at bit 24. Two sizes that round to the same
// hundredth share one font.
quint64 yaziAnahtari(qreal boyut, int agirlik, bool mono, bool ikonMu = false, int ikonStili = 0,
                     bool cizili = false) {
    return (quint64(qRound(boyut * 100)) << 32) | (quint64(cizili) << 24) | (quint64(agirlik) << 8) |
           (quint64(ikonStili) << 2) | (quint64(ikonMu) << 1) | quint64(mono);
}

QFont monoYazi(qreal boyut, int agirlik) {
    QFont yazi;
    // The families are tried in this order; the style hint below steers the choice when none of
    // them is installed.
    yazi.setFamilies(
        {QStringLiteral("Consolas"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
    yazi.setStyleHint(QFont::Monospace);
    dpxBoyutAyarla(yazi, boyut);
    yazi.setWeight(static_cast<QFont::Weight>(agirlik));
    // Absolute spacing adds the same 0.3 px per character at any font size, so a 13-character code
    // grows by 3.9 px.
    yazi.setLetterSpacing(QFont::AbsoluteSpacing, 0.3);
    return yazi;
}

// A local static is built on the first call and not at program start, since a QFont needs the
// application object to exist.
const QFont &dugmeYazisi() {
    static const QFont yazi = dpxYazi(kDugmeYazisi, QFont::DemiBold);
    return yazi;
}

const QFontMetricsF &dugmeOlcusu() {
    static const QFontMetricsF olcu(dugmeYazisi());
    return olcu;
}

// The icon face's line height, measured once per face and size: a table asks for it for every
// button of every row it measures.
qreal ikonYuksekligi(IkonStili stil, qreal boyut) {
    static QHash<quint64, qreal> onbellek;
    // The size is keyed in tenths of a pixel, above the two bits left for the face: 12 px gives
    // 120 shifted by two.
    const quint64 anahtar = (quint64(qRound(boyut * 10)) << 2) | quint64(stil);
    auto it = onbellek.constFind(anahtar);
    if (it != onbellek.constEnd())
        return *it;
    const qreal h = QFontMetricsF(ikonYaziTipi(stil, boyut)).height();
    onbellek.insert(anahtar, h);
    return h;
}

qreal ikonGenisligi(Ikon simge, qreal boyut) {
    // Measured once per face and size: a table asks for it on every row.
    static QHash<quint64, qreal> onbellek;
    // The width depends on the glyph as well, so its code joins the key above the size and the
    // face.
    const quint64 anahtar =
        (quint64(simge.kod) << 24) | (quint64(qRound(boyut * 10)) << 2) | quint64(simge.stil);
    auto it = onbellek.constFind(anahtar);
    if (it != onbellek.constEnd())
        return *it;
    const qreal g = QFontMetricsF(ikonYaziTipi(simge.stil, boyut)).horizontalAdvance(ikon(simge.kod));
    onbellek.insert(anahtar, g);
    return g;
}

// An icon gets at least a square of its size; a glyph with a wider advance gets that advance, so
// its neighbour does not overlap it.
qreal ikonKutusu(Ikon simge, qreal boyut) {
    return std::max(boyut, ikonGenisligi(simge, boyut));
}

} // namespace

DpxHucreCizici::DpxHucreCizici(QObject *ust) : QAbstractItemDelegate(ust) {}
DpxHucreCizici::~DpxHucreCizici() = default;

// Finds or builds the font entry for a style. The returned reference survives later insertions:
// the hash holds shared pointers, so a rehash moves the pointers and not the entries, and nothing
// here removes one.
const DpxHucreCizici::Yazi &DpxHucreCizici::yazi(const DpxYaziStili &stil, bool alt) const {
    const qreal boyut = stil.boyut > 0 ? stil.boyut : kYaziBoyu;
    const int agirlik = stil.agirlik > 0 ? stil.agirlik : (alt ? QFont::Bold : QFont::Normal);
    // The key is made after the defaults are filled in, so an unset weight in the footer and an
    // explicit bold share one entry. Colour and line limit stay out because they do not change the
    // metrics.
    const quint64 anahtar = yaziAnahtari(boyut, agirlik, stil.mono, false, 0, stil.ustuCizili);
    auto it = yazilar_.constFind(anahtar);
    if (it != yazilar_.constEnd())
        return **it;
    QFont f = stil.mono ? monoYazi(boyut, agirlik) : dpxYazi(boyut, static_cast<QFont::Weight>(agirlik));
    // Must come before the entry is built, as the metrics and the text cache below each take the
    // font as it is at that moment.
    f.setStrikeOut(stil.ustuCizili);
    auto y = std::make_shared<Yazi>(
        Yazi{f, QFontMetricsF(f), boyut * kSatirYuksekligi, {}, std::make_shared<DpxMetinOnbellegi>(f)});
    yazilar_.insert(anahtar, y);
    return *y;
}

const DpxHucreCizici::Yazi &DpxHucreCizici::varsayilanYazi(bool alt) const {
    return yazi({}, alt);
}

// Icon glyphs are cached as texts of the icon face, one cache per face and size. Pills ask for
// theirs here too, at their own icon size.
DpxMetinOnbellegi &DpxHucreCizici::ikonMetinleri(IkonStili stil, qreal boyut) const {
    const quint64 anahtar = (quint64(qRound(boyut * 100)) << 8) | quint64(stil);
    auto it = ikonMetinleri_.constFind(anahtar);
    if (it != ikonMetinleri_.constEnd())
        return **it;
    auto o = std::make_shared<DpxMetinOnbellegi>(ikonYaziTipi(stil, boyut));
    ikonMetinleri_.insert(anahtar, o);
    return *o;
}

DpxMetinOnbellegi &DpxHucreCizici::dugmeMetinleri() const {
    if (!dugmeMetinleri_)
        dugmeMetinleri_ = std::make_unique<DpxMetinOnbellegi>(dugmeYazisi());
    return *dugmeMetinleri_;
}

DpxMetinOnbellegi &DpxHucreCizici::pillMetinleri() const {
    if (!pillMetinleri_)
        pillMetinleri_ = std::make_unique<DpxMetinOnbellegi>(DpxPill::yaziTipi());
    return *pillMetinleri_;
}

// Only the cached texts age. The font entries and their character advances stay, so the next set
// of rows starts with its fonts ready.
void DpxHucreCizici::metinKusaginiBitir() {
    for (const std::shared_ptr<Yazi> &y : std::as_const(yazilar_))
        y->metinler->kusakBitir();
    for (const std::shared_ptr<DpxMetinOnbellegi> &o : std::as_const(ikonMetinleri_))
        o->kusakBitir();
    if (dugmeMetinleri_)
        dugmeMetinleri_->kusakBitir();
    if (pillMetinleri_)
        pillMetinleri_->kusakBitir();
}

QSizeF DpxHucreCizici::dugmeBoyu(const DpxParca::Dugme &d) const {
    qreal genislik = 0;
    qreal yukseklik = 0;
    if (!d.simge.bos()) {
        genislik += ikonGenisligi(d.simge, kDugmeIkonu);
        yukseklik = ikonYuksekligi(d.simge.stil, kDugmeIkonu);
    }
    if (!d.etiket.isEmpty()) {
        if (!d.simge.bos())
            genislik += kDugmeArasi;
        genislik += dugmeMetinleri().genislik(d.etiket);
        yukseklik = std::max(yukseklik, dugmeOlcusu().height());
    }
    return {std::ceil(genislik) + d.ic.left() + d.ic.right(),
            std::ceil(yukseklik) + d.ic.top() + d.ic.bottom()};
}

qreal DpxHucreCizici::hizliGenislik(const Yazi &y, const QString &metin) {
    constexpr char16_t kSinir = 0x2000; // Latin, Turkish, Greek, Cyrillic and the common signs
    // The table holds 8192 floats, about 32 KB per font, so it is allocated only once a font is
    // first measured this way.
    if (y.karakterler.empty())
        y.karakterler.assign(kSinir, -1.0f);
    qreal toplam = 0;
    for (const QChar c : metin) {
        if (c.unicode() < kSinir) {
            // Taken by reference, so an advance measured now is stored for the next text in this
            // font.
            float &g = y.karakterler[c.unicode()];
            if (g < 0)
                g = static_cast<float>(y.olcu.horizontalAdvance(c));
            toplam += g;
        } else {
            toplam += y.olcu.horizontalAdvance(c);
        }
    }
    return toplam;
}

// Any negative value means not measured yet, so an empty text is stored as 0 and not measured
// again. The value lives in the piece, which copies of a cell share; it holds only while the piece
// keeps its text and style.
qreal DpxHucreCizici::olcuOnbellekli(float &onbellek, const Yazi &y, const QString &metin) {
    if (onbellek < 0)
        onbellek = static_cast<float>(hizliGenislik(y, metin));
    return onbellek;
}

// Appends one line's pieces to yerler with final x positions but y counted from the line's own
// top, and returns the line height. In 200 px, a 60 px pill and a 150 px text leave the text 200 -
// 4 - 60 = 136 px: it is cut to that, or with two lines allowed becomes ceil(150 / 136) = 2 lines
// high.
void DpxHucreCizici::satirYerlestir(const DpxHucreSatiri &satir, qreal x0, qreal genislik, bool sagaYasli,
                                    bool alt, Yerlesim &yerler, qreal &yukseklik, bool hizli) const {
    // yerler may already hold earlier lines of the cell, so this line's pieces are addressed from
    // this offset.
    const int ilk = yerler.size();
    const int n = static_cast<int>(satir.size());
    if (n == 0) {
        yukseklik = 0;
        return;
    }
    // First the pieces of a fixed size, then the texts in order with what is left (each cut to
    // fit), then the bars share the rest.
    qreal sabit = 0;
    int barSayisi = 0;
    // Filled for texts and links only; the second loop skips the other kinds before it reads an
    // entry.
    QVarLengthArray<qreal, 8> dogal(n);
    for (int i = 0; i < n; ++i) {
        const DpxParca &p = satir[i];
        ParcaYeri yer{&p, {}, 1, 0};
        QSizeF boy;
        if (const auto *m = std::get_if<DpxParca::Metin>(&p.icerik)) {
            const Yazi &y = yazi(m->stil, alt);
            // alt picks the body or footer slot, because an unset weight is bold in the footer and
            // the widths differ. The fast path keeps its sum in the piece; the exact one asks the
            // shaped-text cache.
            dogal[i] = hizli ? olcuOnbellekli(m->olculen[alt], y, m->metin) : y.metinler->genislik(m->metin);
        } else if (const auto *b = std::get_if<DpxParca::Baglanti>(&p.icerik)) {
            const Yazi &y = yazi(b->stil, alt);
            dogal[i] = hizli ? olcuOnbellekli(b->olculen[alt], y, b->metin) : y.metinler->genislik(b->metin);
        } else if (const auto *s = std::get_if<DpxParca::Simge>(&p.icerik)) {
            boy = {ikonKutusu(s->ikon, s->boyut), s->boyut};
        } else if (const auto *pl = std::get_if<DpxParca::Pill>(&p.icerik)) {
            boy = DpxPill::boyut(pl->veri, pillMetinleri());
        } else if (std::holds_alternative<DpxParca::Bar>(p.icerik)) {
            ++barSayisi;
            // The width stays 0 for now: a bar's minimum is reserved separately when the texts'
            // share is worked out, and its real width is set at the end.
            boy = {0, DpxBar::kYukseklik};
        } else if (const auto *d = std::get_if<DpxParca::Dugme>(&p.icerik)) {
            boy = dugmeBoyu(*d);
        } else if (const auto *o = std::get_if<DpxParca::Ozel>(&p.icerik)) {
            boy = o->boyut;
        }
        yer.alan.setSize(boy);
        sabit += boy.width();
        yerler.append(yer);
    }
    const qreal aralar = kParcaArasi * (n - 1);
    // Clamped at zero: when the fixed pieces alone overfill the line, the texts get no width
    // rather than a negative one.
    qreal metinPayi = std::max<qreal>(0, genislik - aralar - sabit - barSayisi * DpxBar::kEnAzGenislik);
    qreal metinToplami = 0;
    for (int i = 0; i < n; ++i) {
        const DpxParca &p = satir[i];
        const DpxYaziStili *stil = nullptr;
        if (const auto *m = std::get_if<DpxParca::Metin>(&p.icerik))
            stil = &m->stil;
        else if (const auto *b = std::get_if<DpxParca::Baglanti>(&p.icerik))
            stil = &b->stil;
        if (!stil)
            continue;
        const Yazi &y = yazi(*stil, alt);
        ParcaYeri &yer = yerler[ilk + i];
        // Texts are served from left to right. With 100 px to share, texts of 70 and 50 px get 70
        // and 30, so the earlier one stays whole.
        qreal g = std::min(dogal[i], metinPayi);
        int satirSayisi = 1;
        // The last condition also guards the division below. A text that wraps takes the whole
        // remaining share, which leaves nothing for texts after it.
        if (stil->enFazlaSatir > 1 && dogal[i] > metinPayi && metinPayi > 0) {
            // Wrapped text: the line count follows from the text's length; drawing wraps at word
            // boundaries and cuts the last allowed line.
            satirSayisi = std::min(stil->enFazlaSatir, static_cast<int>(std::ceil(dogal[i] / metinPayi)));
            g = metinPayi;
        }
        yer.metinGenisligi = g;
        yer.satirSayisi = satirSayisi;
        // The box is rounded up to whole pixels while the share is reduced by the exact width, so
        // a line can end up to a pixel per text wider than planned.
        yer.alan.setSize({std::ceil(g), y.satir * satirSayisi});
        metinPayi -= g;
        metinToplami += yer.alan.width();
    }
    if (barSayisi > 0) {
        const qreal kalan = std::max<qreal>(0, genislik - aralar - sabit - metinToplami);
        // Bars never go below their minimum, even if the line then overflows; ciz clips what
        // leaves the cell.
        const qreal barGenisligi = std::max<qreal>(DpxBar::kEnAzGenislik, kalan / barSayisi);
        for (int i = 0; i < n; ++i) {
            if (std::holds_alternative<DpxParca::Bar>(satir[i].icerik))
                yerler[ilk + i].alan.setWidth(barGenisligi);
        }
    }
    qreal toplam = aralar;
    yukseklik = 0;
    for (int i = ilk; i < yerler.size(); ++i) {
        toplam += yerler[i].alan.width();
        yukseklik = std::max(yukseklik, yerler[i].alan.height());
    }
    // Right alignment moves the line as one block: with x0 = 8, 200 px available and 150 px used,
    // it starts at 58. An overfull line starts left of x0 instead.
    qreal x = sagaYasli ? x0 + genislik - toplam : x0;
    for (int i = ilk; i < yerler.size(); ++i) {
        QRectF &a = yerler[i].alan;
        a.moveTo(x, (yukseklik - a.height()) / 2); // centred in the line; the line's top comes later
        x += a.width() + kParcaArasi;
    }
}

// Returns every piece in cell order with its rectangle in the coordinates of hucreAlani. The
// entries point into the cell's own lines, so the cell, or a copy sharing them, must outlive the
// layout. An empty plain cell gives an empty layout.
DpxHucreCizici::Yerlesim DpxHucreCizici::yerlestir(const DpxHucre &hucre, const QRectF &hucreAlani,
                                                   bool sagaYasli, bool alt) const {
    Yerlesim yerler;
    const QRectF ic = hucreAlani.adjusted(kYatayDolgu, kDikeyDolgu, -kYatayDolgu, -kDikeyDolgu);
    if (hucre.duz()) {
        if (hucre.duzMetin().isEmpty())
            return yerler;
        const Yazi &y = varsayilanYazi(alt);
        const qreal g = std::min(y.metinler->genislik(hucre.duzMetin()), ic.width());
        const qreal w = std::min(std::ceil(g), ic.width());
        const qreal x = sagaYasli ? ic.right() - w : ic.left();
        // The null piece marks plain text; code that walks a layout must check for it before
        // reading the piece.
        yerler.append({nullptr, QRectF(x, ic.center().y() - y.satir / 2, w, y.satir), 1, g});
        return yerler;
    }
    const QList<DpxHucreSatiri> &satirlar = *hucre.zenginSatirlar();
    QVarLengthArray<std::pair<int, qreal>, 4> satirBilgisi; // (first piece, height)
    qreal toplam = 0;
    for (const DpxHucreSatiri &satir : satirlar) {
        const int ilk = yerler.size();
        qreal h = 0;
        satirYerlestir(satir, ic.left(), ic.width(), sagaYasli, alt, yerler, h);
        // The gap goes between lines only. A line without pieces has no height but still brings
        // its gap.
        if (!satirBilgisi.isEmpty())
            toplam += kSatirArasi;
        satirBilgisi.append({ilk, h});
        toplam += h;
    }
    // The stacked lines are centred as a block: 33.28 px of lines in 40 px of inner height start
    // 3.36 px down. If they are taller than the space, they stick out equally above and below.
    qreal y = ic.top() + (ic.height() - toplam) / 2;
    for (int s = 0; s < satirBilgisi.size(); ++s) {
        // A line's pieces end where the next line's begin, and the last line's at the end of the
        // list.
        const int son = s + 1 < satirBilgisi.size() ? satirBilgisi[s + 1].first : yerler.size();
        for (int i = satirBilgisi[s].first; i < son; ++i)
            yerler[i].alan.translate(0, y);
        y += satirBilgisi[s].second + kSatirArasi;
    }
    return yerler;
}

// The height of a piece with its text on one line. It has to agree with the sizes satirYerlestir
// gives, since yukseklik relies on it for lines that do not wrap.
qreal DpxHucreCizici::parcaYuksekligi(const DpxParca &p, bool alt) const {
    if (const auto *m = std::get_if<DpxParca::Metin>(&p.icerik))
        return yazi(m->stil, alt).satir;
    if (const auto *b = std::get_if<DpxParca::Baglanti>(&p.icerik))
        return yazi(b->stil, alt).satir;
    if (const auto *s = std::get_if<DpxParca::Simge>(&p.icerik))
        return s->boyut;
    if (std::holds_alternative<DpxParca::Pill>(p.icerik))
        return DpxPill::yukseklik();
    if (std::holds_alternative<DpxParca::Bar>(p.icerik))
        return DpxBar::kYukseklik;
    if (const auto *d = std::get_if<DpxParca::Dugme>(&p.icerik)) {
        qreal h = d->etiket.isEmpty() ? 0 : dugmeOlcusu().height();
        if (!d->simge.bos())
            h = std::max(h, ikonYuksekligi(d->simge.stil, kDugmeIkonu));
        return std::ceil(h) + d->ic.top() + d->ic.bottom();
    }
    if (const auto *o = std::get_if<DpxParca::Ozel>(&p.icerik))
        return o->boyut.height();
    return 0;
}

qreal DpxHucreCizici::yukseklik(const DpxHucre &hucre, qreal genislik, bool alt) const {
    // Plain body text needs 9 + 12.8 * 1.35 + 9 = 35.28 px, an empty cell just the 18 px of
    // padding.
    if (hucre.duz())
        return 2 * kDikeyDolgu + (hucre.duzMetin().isEmpty() ? 0 : varsayilanYazi(alt).satir);
    // A table asks this for every row: only a line with wrapping text is laid out in full, the
    // others take the tallest of their pieces without measuring any text.
    const qreal icGenislik = std::max<qreal>(0, genislik - 2 * kYatayDolgu);
    qreal toplam = 0;
    bool ilk = true;
    for (const DpxHucreSatiri &satir : *hucre.zenginSatirlar()) {
        qreal h = 0;
        bool sarar = false;
        for (const DpxParca &p : satir) {
            h = std::max(h, parcaYuksekligi(p, alt));
            if (const auto *m = std::get_if<DpxParca::Metin>(&p.icerik); m && m->stil.enFazlaSatir > 1)
                sarar = true;
            else if (const auto *b = std::get_if<DpxParca::Baglanti>(&p.icerik);
                     b && b->stil.enFazlaSatir > 1)
                sarar = true;
        }
        if (sarar) {
            Yerlesim yerler;
            // Replaces the one-line height found above. Position and alignment are dummies because
            // only the height is used, and the last argument selects the fast width sums.
            satirYerlestir(satir, 0, icGenislik, false, alt, yerler, h, true);
        }
        if (!ilk)
            toplam += kSatirArasi;
        ilk = false;
        toplam += h;
    }
    return 2 * kDikeyDolgu + toplam;
}

// Unlike yukseklik this uses exact shaped widths, so a column given this width shows its texts
// uncut.
qreal DpxHucreCizici::dogalGenislik(const DpxHucre &hucre, bool alt) const {
    qreal en = 0;
    if (hucre.duz()) {
        if (!hucre.duzMetin().isEmpty())
            en = std::ceil(varsayilanYazi(alt).metinler->genislik(hucre.duzMetin()));
    } else {
        // Laid out with room to spare every piece takes its own width; a bar would take the rest.
        constexpr qreal kBolYer = 1e6;
        for (const DpxHucreSatiri &satir : *hucre.zenginSatirlar()) {
            Yerlesim yerler;
            qreal h = 0;
            satirYerlestir(satir, 0, kBolYer, false, alt, yerler, h);
            // The clamp keeps a line without pieces from counting a gap of -4 px.
            qreal g = kParcaArasi * qreal(std::max<qsizetype>(0, yerler.size() - 1));
            for (const ParcaYeri &y : yerler)
                g += std::holds_alternative<DpxParca::Bar>(y.parca->icerik) ? DpxBar::kEnAzGenislik
                                                                            : y.alan.width();
            en = std::max(en, g);
        }
    }
    return std::ceil(en) + 2 * kYatayDolgu;
}

// Walks the lines, taking each line's length off the index. With lines of 3 and 2 pieces, index 4
// becomes 1 in the second line, its second piece. A plain cell has no pieces to return, so it
// gives null.
const DpxParca *DpxHucreCizici::parcaAl(const DpxHucre &hucre, int sira) {
    const QList<DpxHucreSatiri> *satirlar = hucre.zenginSatirlar();
    if (!satirlar || sira < 0)
        return nullptr;
    for (const DpxHucreSatiri &satir : *satirlar) {
        if (sira < satir.size())
            return &satir[sira];
        sira -= static_cast<int>(satir.size());
    }
    return nullptr;
}

int DpxHucreCizici::parcaBul(const DpxHucre &hucre, const QRectF &hucreAlani, bool sagaYasli,
                             const QPointF &nokta) const {
    if (!hucre.etkilesimliVar())
        return -1;
    const Yerlesim yerler = yerlestir(hucre, hucreAlani, sagaYasli, false);
    for (int i = 0; i < yerler.size(); ++i) {
        // Pieces that cannot be clicked are passed over but still counted, so the result fits
        // parcaAl and Durum::uzerindekiParca unchanged.
        if (yerler[i].parca && yerler[i].parca->etkilesimli() && yerler[i].alan.contains(nokta))
            return i;
    }
    return -1;
}

// The half pixel matches the slack metinCiz allows before it shortens. For two lines of 100 px, a
// text of 200.4 px counts as whole and one of 201 px as shortened.
bool DpxHucreCizici::kisaldi(const ParcaYeri &yer, const QString &metin, const Yazi &y) {
    // One line shows what fits its width; wrapped lines hold at most their count of widths.
    return y.metinler->genislik(metin) > yer.alan.width() * yer.satirSayisi + 0.5;
}

QString DpxHucreCizici::ipucuBul(const DpxHucre &hucre, const QRectF &hucreAlani, bool sagaYasli,
                                 const QPointF &nokta, bool alt) const {
    const Yerlesim yerler = yerlestir(hucre, hucreAlani, sagaYasli, alt);
    for (const ParcaYeri &yer : yerler) {
        // The first piece under the point decides, even when it has no tooltip to give.
        if (!yer.alan.contains(nokta))
            continue;
        // A shortened text shows itself whole, above the piece's own tooltip.
        QString tam;
        if (!yer.parca) {
            if (kisaldi(yer, hucre.duzMetin(), varsayilanYazi(alt)))
                tam = hucre.duzMetin();
        } else if (const auto *m = std::get_if<DpxParca::Metin>(&yer.parca->icerik)) {
            if (kisaldi(yer, m->metin, yazi(m->stil, alt)))
                tam = m->metin;
        } else if (const auto *b = std::get_if<DpxParca::Baglanti>(&yer.parca->icerik)) {
            if (kisaldi(yer, b->metin, yazi(b->stil, alt)))
                tam = b->metin;
        }
        const QString kendi = yer.parca ? yer.parca->ipucu() : QString();
        // A tooltip that merely repeats the full text is shown once, not twice.
        if (tam.isEmpty() || kendi == tam)
            return kendi;
        return kendi.isEmpty() ? tam : tam + u'\n' + kendi;
    }
    return {};
}

void DpxHucreCizici::metinCiz(QPainter &ressam, const ParcaYeri &yer, const QString &metin, const Yazi &y,
                              const QColor &renk) const {
    ressam.setPen(renk);
    const qreal g = yer.alan.width();
    if (yer.satirSayisi <= 1) {
        // The common single-line case stays in the font's cache, both for the shortened text and
        // for its drawing.
        y.metinler->ciz(ressam, yer.alan, Qt::AlignLeft | Qt::AlignVCenter,
                        y.metinler->kisalt(metin, g + 0.5));
        return;
    }
    ressam.setFont(y.font);
    // The layout serves only to find where lines break; each line's text is then drawn by the
    // painter, so the last one can carry an ellipsis.
    QTextLayout duzen(metin, y.font);
    QTextOption secenek;
    secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    duzen.setTextOption(secenek);
    duzen.beginLayout();
    for (int i = 0; i < yer.satirSayisi; ++i) {
        QTextLine satir = duzen.createLine();
        // The line count was estimated from the width, so the text may run out before it is
        // reached.
        if (!satir.isValid())
            break;
        // Must precede textLength: setting the width is what fills the line with text.
        satir.setLineWidth(g);
        const QRectF alan(yer.alan.left(), yer.alan.top() + i * y.satir, g, y.satir);
        const bool son = i == yer.satirSayisi - 1;
        // The last line takes all the remaining text, not just its own words, so that elidedText
        // sees the overflow and ends it with an ellipsis; a rest that fits is drawn unchanged.
        const QString parca = son ? y.olcu.elidedText(metin.mid(satir.textStart()), Qt::ElideRight, g + 0.5)
                                  : metin.mid(satir.textStart(), satir.textLength());
        ressam.drawText(alan, Qt::AlignLeft | Qt::AlignVCenter, parca);
    }
    duzen.endLayout();
}

// Lays the cell out anew on each call and draws its pieces in index order, so a hovered index from
// parcaBul matches as long as the cell and its area are the same.
void DpxHucreCizici::ciz(QPainter &ressam, const QRectF &hucreAlani, const DpxHucre &hucre,
                         const Durum &durum) const {
    const QColor yaziRengi = QColor::fromRgba(kYaziRengi);
    const Yerlesim yerler = yerlestir(hucre, hucreAlani, durum.sagaYasli, durum.alt);
    if (yerler.isEmpty())
        return;
    if (hucre.duz()) {
        // Plain text is already shortened to its width, so it skips the save and clip that rich
        // cells need.
        metinCiz(ressam, yerler[0], hucre.duzMetin(), varsayilanYazi(durum.alt), yaziRengi);
        return;
    }
    ressam.save();
    // Fixed pieces and bars can be wider than the cell; without the clip they would paint over the
    // neighbours. Intersecting keeps any clip the caller has set.
    ressam.setClipRect(hucreAlani, Qt::IntersectClip);
    for (int i = 0; i < yerler.size(); ++i) {
        const ParcaYeri &yer = yerler[i];
        const DpxParca &p = *yer.parca;
        const bool uzerinde = i == durum.uzerindekiParca;
        if (const auto *m = std::get_if<DpxParca::Metin>(&p.icerik)) {
            metinCiz(ressam, yer, m->metin, yazi(m->stil, durum.alt),
                     m->stil.renk.isValid() ? m->stil.renk : yaziRengi);
        } else if (const auto *b = std::get_if<DpxParca::Baglanti>(&p.icerik)) {
            // A link without an action keeps its normal colour, so it does not look clickable.
            const QColor renk = uzerinde && b->eylem ? QColor::fromRgba(Tema::birincil)
                                                     : (b->stil.renk.isValid() ? b->stil.renk : yaziRengi);
            metinCiz(ressam, yer, b->metin, yazi(b->stil, durum.alt), renk);
        } else if (const auto *s = std::get_if<DpxParca::Simge>(&p.icerik)) {
            ikonCiz(ressam, yer.alan, s->ikon, s->renk.isValid() ? s->renk : yaziRengi,
                    ikonMetinleri(s->ikon.stil, s->boyut));
        } else if (const auto *pl = std::get_if<DpxParca::Pill>(&p.icerik)) {
            // The pill is drawn with the same text cache it was measured with, and fetches icon
            // glyphs through the callback for whichever face it needs.
            const DpxPill::Onbellek onbellek{pillMetinleri(), [this](IkonStili stil) -> DpxMetinOnbellegi & {
                                                 return ikonMetinleri(stil, DpxPill::kIkonBoyu);
                                             }};
            DpxPill::ciz(ressam, yer.alan.topLeft(), pl->veri, onbellek);
        } else if (const auto *br = std::get_if<DpxParca::Bar>(&p.icerik)) {
            DpxBar::ciz(ressam, yer.alan, br->yuzde, br->ton);
        } else if (const auto *d = std::get_if<DpxParca::Dugme>(&p.icerik)) {
            // The kit button's look, in its hover colours while the mouse is over it.
            QColor dolgu, kenar, renk;
            if (d->birincil) {
                dolgu = kenar = QColor(uzerinde ? Tema::Palet::mavi700 : Tema::Palet::mavi600);
                renk = QColor(Tema::Palet::beyaz);
            } else {
                dolgu = QColor(uzerinde ? Tema::Palet::gri50 : Tema::Palet::beyaz);
                kenar = QColor(uzerinde ? Tema::Palet::gri300 : Tema::Palet::gri200);
                // A colour set on the button wins over the hover colour; fill and border still
                // change under the mouse.
                renk = d->renk.isValid() ? d->renk
                                         : QColor(uzerinde ? Tema::Palet::gri900 : Tema::Palet::gri700);
            }
            ressam.setRenderHint(QPainter::Antialiasing);
            ressam.setPen(QPen(kenar, 1));
            ressam.setBrush(dolgu);
            // The half-pixel inset keeps the 1 px border, drawn centred on its path, wholly inside
            // the button's area.
            ressam.drawRoundedRect(yer.alan.adjusted(0.5, 0.5, -0.5, -0.5), kDugmeKosesi, kDugmeKosesi);
            const QRectF ic = yer.alan.marginsRemoved(QMarginsF(d->ic));
            qreal x = ic.left();
            if (!d->simge.bos()) {
                const qreal g = ikonGenisligi(d->simge, kDugmeIkonu);
                ikonCiz(ressam, QRectF(x, ic.top(), g, ic.height()), d->simge, renk,
                        ikonMetinleri(d->simge.stil, kDugmeIkonu));
                // Moves past the icon by the same advance and gap dugmeBoyu counted, so the label
                // fits the space reserved for it.
                x += g + kDugmeArasi;
            }
            if (!d->etiket.isEmpty()) {
                ressam.setPen(renk);
                dugmeMetinleri().ciz(ressam, QRectF(x, ic.top(), ic.right() - x + 1, ic.height()),
                                     Qt::AlignLeft | Qt::AlignVCenter, d->etiket);
            }
        } else if (const auto *o = std::get_if<DpxParca::Ozel>(&p.icerik)) {
            // The hover drawing needs an action as well; without one, or without a hover drawing,
            // the normal drawing is used.
            const auto &cizim = uzerinde && o->eylem && o->uzerindeCiz ? o->uzerindeCiz : o->ciz;
            if (cizim) {
                // The screen's own code may change pen, brush, clip or transform; saving around it
                // keeps that from reaching the pieces after it.
                ressam.save();
                cizim(ressam, yer.alan);
                ressam.restore();
            }
        }
    }
    ressam.restore();
}

void DpxHucreCizici::paint(QPainter *ressam, const QStyleOptionViewItem &secenek,
                           const QModelIndex &indeks) const {
    // A variant that does not hold a cell converts to an empty one, which draws nothing. The local
    // copy also keeps the pieces alive while the layout points to them.
    const DpxHucre hucre = indeks.data(DpxTabloModeli::HucreRolu).value<DpxHucre>();
    // The hovered piece stays at -1 on this path, so hover looks appear only when ciz is called
    // directly with an index filled in.
    Durum durum;
    durum.sagaYasli = secenek.displayAlignment & Qt::AlignRight;
    durum.alt = indeks.data(DpxTabloModeli::AltSatirRolu).toBool();
    ciz(*ressam, secenek.rect, hucre, durum);
}

QSize DpxHucreCizici::sizeHint(const QStyleOptionViewItem &secenek, const QModelIndex &indeks) const {
    const DpxHucre hucre = indeks.data(DpxTabloModeli::HucreRolu).value<DpxHucre>();
    const bool alt = indeks.data(DpxTabloModeli::AltSatirRolu).toBool();
    // The height depends on the width, so the option's rect must already have the column's width
    // or wrapping text is counted wrongly. Rounding up turns 35.28 px into 36, so no text line
    // loses its lowest pixel.
    return QSize(secenek.rect.width(),
                 static_cast<int>(std::ceil(yukseklik(hucre, secenek.rect.width(), alt))));
}

} // namespace tarvix
