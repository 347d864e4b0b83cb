/*
 * Builds the columns and rows of the statement, invoice and quote tables as kit cells. For each
 * table one function gives the columns and another fills a row with one cell per column in the
 * same order, so the two must change together. The statement also measures its rows beforehand, in
 * the fonts and texts its cells use, to give the tab least column widths. Actions come in as
 * std::function and are copied into the cells along with the row, so a click works after the
 * builder's arguments are gone. Shared state is limited to the chip's cached font.
 */
#include "app/ekranlar/cari/cari_sekme_hucreleri.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/cari/cari_sekme_parcalari.h"
#include "app/kit/dpx_hucre_cizici.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

constexpr Ikon kCop{0xf1f8};
constexpr Ikon kDaireTik{0xf058};
constexpr Ikon kTik{0xf00c};
constexpr qreal kCipYazisi = 11;
// The icon size, the side padding and the gap are read by both OdemeCipi::boyut and
// OdemeCipi::ciz, so the measured and the drawn chip change together.
constexpr qreal kCipIkonu = 10;
constexpr qreal kCipYatay = 8;
constexpr qreal kCipArasi = 5;
constexpr qreal kCipYuksekligi = 22;
constexpr int kTeklifBasligi = 48;

// The callers here leave satir at 1, which keeps their texts on one line.
DpxYaziStili stil(QRgb renk, int agirlik = 0, int satir = 1) {
    DpxYaziStili s;
    s.renk = QColor::fromRgba(renk);
    s.agirlik = agirlik;
    s.enFazlaSatir = satir;
    return s;
}

DpxHucre tire() {
    return DpxHucre::metin(QStringLiteral("—"), stil(Tema::Palet::gri400));
}

// The kit's text link in link blue, semi-bold, one line.
DpxParca baglanti(QString metin, std::function<void()> eylem, QString ipucu) {
    DpxParca p = DpxParca::ad(std::move(metin), std::move(eylem), QFont::DemiBold);
    // A reference into p, so the changes below reach the returned piece. std::get throws if
    // DpxParca::ad ever hands back another kind of content.
    auto &b = std::get<DpxParca::Baglanti>(p.icerik);
    b.stil.renk = QColor::fromRgba(Tema::Palet::mavi600);
    b.ipucu = std::move(ipucu);
    return p;
}

// Built on first use rather than at program start, when the application's fonts are not ready yet.
// Measuring and painting share this one font, so a chip's text fits the size computed for it.
const QFont &cipYazisi() {
    static const QFont f = dpxYazi(kCipYazisi, QFont::Bold);
    return f;
}

} // namespace

// Takes its colours from the tab chip itself, so a tone changed in Etiket::renkler changes in the
// tables as well. A tone unknown there comes out grey.
DpxPill::Veri cariEtiketVerisi(const QString &ton, const QString &metin) {
    const auto [arka, yazi] = cari_sekme::Etiket::renkler(ton);
    return {metin, arka, yazi, {}};
}

QString ekstreTonu(const EkstreSatiri &s) {
    if (s.kaynak == u"fatura")
        return s.borc > 0 ? QStringLiteral("out") : QStringLiteral("in");
    if (s.kaynak == u"acilis")
        return QStringLiteral("neutral");
    // Any source other than the two above is treated as a movement, an unknown or empty one
    // included. A debit of 0 gives "cash".
    return s.borc > 0 ? QStringLiteral("pay") : QStringLiteral("cash");
}

QString ekstreTutari(double tutar) {
    return crSayi(tutar, 2) + u' ' + paraSimgesi(QStringLiteral("TRY"));
}

// The order is relied on elsewhere: ekstreSatiri adds its cells in it, and kEkstreBelgeSutunu (2),
// kEkstreBorcSutunu (4) and the column numbers in ekstreSutunEnAzlari point into it. A column
// added or moved here has to be followed in all of them.
QList<DpxSutun> ekstreSutunlari() {
    // The document number and the description share what the amounts leave, so the whole
    // statement fits the detail page of a 1100 px window: a sideways scroll would leave the
    // balance under the row actions' column, its bar out of view below the rows. The number
    // never gets less than its measured width (ekstreBelgeGenisligi, set by the tab); the
    // description gives way to it, down to a few letters and its caption shortened.
    DpxSutun aciklama = DpxSutun::esnek(QStringLiteral("Açıklama"), 4);
    aciklama.baslikKisalir = true;
    aciklama.enAz = kEkstreAciklamaEnAz;
    // The date, the kind and the amounts are as wide as their rows and captions need
    // (ekstreSutunEnAzlari, set by the tab as their least widths): room they held beyond that
    // went missing from the description.
    return {DpxSutun::sabit(QStringLiteral("Tarih"), 0),
            DpxSutun::sabit(QStringLiteral("İşlem"), 0),
            DpxSutun::esnek(QStringLiteral("Belge No"), 5),
            aciklama,
            DpxSutun::sabit(QStringLiteral("Borç"), 0, true),
            DpxSutun::sabit(QStringLiteral("Alacak"), 0, true),
            DpxSutun::sabit(QStringLiteral("Bakiye"), 0, true),
            DpxSutun::sabit(QString(), 40)};
}

namespace {

// What the document number's cell shows: the invoice's number or "#id", the movement's number,
// else nothing (the dash).
QString belgeMetni(const EkstreSatiri &s) {
    // An invoice with refId 42 and no number reads "#42". Without a refId there is nothing to open
    // or to number it by, so such a row is handled like a movement. Both the cell and its
    // measuring call this, so the width always belongs to the text drawn.
    if (s.kaynak == u"fatura" && s.refId > 0)
        return s.belgeNo.isEmpty() ? QStringLiteral("#") + QString::number(s.refId) : s.belgeNo;
    return s.belgeNo;
}

} // namespace

namespace {

// A cell's width for the widest of the texts in the table's type of that weight, inner space
// included, as the table measures a cell (DpxTablo::hucreGenisligi); 0 for none.
template <class Metin>
qreal hucreGenisligi(const QList<EkstreSatiri> &satirlar, QFont::Weight agirlik, Metin metin) {
    // The metrics are made once for all rows. Empty texts are skipped, so a column with nothing
    // but dashes reports 0 and asks for no room. A widest text of 80.3 px gives 81 plus the
    // padding on both sides.
    const QFontMetricsF olcu(dpxYazi(DpxHucreCizici::kYaziBoyu, agirlik));
    qreal en = 0;
    for (const EkstreSatiri &s : satirlar)
        if (const QString m = metin(s); !m.isEmpty())
            en = std::max(en, olcu.horizontalAdvance(m));
    return en > 0 ? std::ceil(en) + 2 * DpxHucreCizici::kYatayDolgu : 0;
}

} // namespace

qreal ekstreBelgeGenisligi(const QList<EkstreSatiri> &satirlar) {
    // Bold, the widest of the cell's looks (the invoice link is semi-bold).
    const qreal en = hucreGenisligi(satirlar, QFont::Bold, belgeMetni);
    // One spare pixel on top, then the cap: a measured 150 becomes 151, while 230 becomes 200 and
    // the number is cut. A 0 stays 0, so an empty column doesn't claim that pixel.
    return en > 0 ? std::min(kEkstreBelgeEnGenis, en + 1) : 0;
}

// The pairs come in the order 0, 4, 5, 6, 1, so a caller must go by the column number in each pair
// and not by its position. The document number has its own function, and the description and the
// button column are not measured.
QList<QPair<int, qreal>> ekstreSutunEnAzlari(const QList<EkstreSatiri> &satirlar) {
    // Each in the look its cell draws it in (ekstreSatiri); an amount not there is a dash.
    QList<QPair<int, qreal>> l{
        {0, hucreGenisligi(satirlar, QFont::Normal, [](const EkstreSatiri &s) { return crTarih(s.tarih); })},
        {kEkstreBorcSutunu,
         hucreGenisligi(satirlar, QFont::DemiBold,
                        [](const EkstreSatiri &s) { return s.borc > 0 ? ekstreTutari(s.borc) : QString(); })},
        {kEkstreBorcSutunu + 1, hucreGenisligi(satirlar, QFont::DemiBold,
                                               [](const EkstreSatiri &s) {
                                                   return s.alacak > 0 ? ekstreTutari(s.alacak) : QString();
                                               })},
        {kEkstreBorcSutunu + 2, hucreGenisligi(satirlar, QFont::Bold, [](const EkstreSatiri &s) {
             return ekstreTutari(s.bakiye);
         })}};
    // The kind's chip as the table draws it, each kind and tone once.
    const DpxHucreCizici cizici;
    // Measuring a pill is repeated only for a new pair of tone and kind: 500 rows with three such
    // pairs measure three pills. The tone is part of the key because the same word may appear in
    // two tones.
    QSet<QString> olculen;
    qreal tur = 0;
    for (const EkstreSatiri &s : satirlar) {
        const QString ton = ekstreTonu(s);
        if (const QString anahtar = ton + u'|' + s.tur; !olculen.contains(anahtar)) {
            olculen.insert(anahtar);
            tur = std::max(tur, cizici.dogalGenislik(DpxHucre::pill(cariEtiketVerisi(ton, s.tur))));
        }
    }
    // An empty statement gives 0 here, as in the other columns.
    l.append({1, std::ceil(tur)});
    return l;
}

// Adds exactly eight cells, one for each column of ekstreSutunlari, and puts a dash or an empty
// cell where a value is missing. Leaving one out would shift the later cells under the wrong
// captions.
DpxSatir ekstreSatiri(const EkstreSatiri &s, bool duzenle, const EkstreHucreEylemleri &eylemler) {
    DpxSatir hucreler;
    hucreler << DpxHucre::metin(crTarih(s.tarih), stil(Tema::Palet::gri500));
    hucreler << DpxHucre::pill(cariEtiketVerisi(ekstreTonu(s), s.tur));
    // The same test as in belgeMetni, so the link's text is never empty here. An invoice row
    // without a refId goes on to the plain branches below.
    if (s.kaynak == u"fatura" && s.refId > 0) {
        const QString metin = belgeMetni(s);
        // The action is copied and the lambda keeps the row by value too: eylemler and s are
        // references that may be gone by the time of the click. The check inside is needed because
        // calling an empty std::function throws.
        auto ac = eylemler.faturaAc;
        hucreler << DpxHucre::parca(baglanti(
            metin,
            [ac, s] {
                if (ac)
                    ac(s);
            },
            QStringLiteral("Fatura detayını aç")));
    } else if (s.belgeNo.isEmpty()) {
        hucreler << tire();
    } else {
        hucreler << DpxHucre::metin(s.belgeNo, stil(Tema::Palet::gri900, QFont::Bold));
    }
    hucreler << (s.aciklama.isEmpty() ? tire() : DpxHucre::metin(s.aciklama, stil(Tema::Palet::gri500)));
    hucreler << (s.borc > 0
                     ? DpxHucre::metin(ekstreTutari(s.borc), stil(Tema::Palet::kirmizi600, QFont::DemiBold))
                     : tire());
    hucreler << (s.alacak > 0
                     ? DpxHucre::metin(ekstreTutari(s.alacak), stil(Tema::Palet::yesil700, QFont::DemiBold))
                     : tire());
    // The balance is always written out, at zero or below as well; only debit and credit turn into
    // a dash.
    hucreler << DpxHucre::metin(ekstreTutari(s.bakiye), stil(Tema::Palet::gri900, QFont::Bold));
    // Two conditions have to hold: the user's edit right and the row's own silinebilir().
    if (duzenle && s.silinebilir()) {
        DpxParca::Dugme d;
        d.simge = kCop;
        d.renk = QColor::fromRgba(Tema::Palet::kirmizi600);
        d.ipucu = QStringLiteral("Hareketi sil");
        d.ic = {7, 5, 7, 5};
        auto sil = eylemler.sil;
        d.eylem = [sil, s] {
            if (sil)
                sil(s);
        };
        hucreler << DpxHucre::parca(DpxParca::dugme(std::move(d)));
    } else {
        // The empty cell keeps the row at eight.
        hucreler << DpxHucre();
    }
    return hucreler;
}

// Both actions are passed in, but at most one ends up in the chip: geriAl for a paid invoice,
// isaretle for an open one. The paid case is decided first, so a reader without the edit right
// still sees the paid chip, with dokunma left empty and therefore not clickable.
std::optional<OdemeCipi> OdemeCipi::icin(const CariFatura &f, bool duzenle, std::function<void()> isaretle,
                                         std::function<void()> geriAl) {
    OdemeCipi c;
    if (f.odendi) {
        c.odendi = true;
        c.metin = QStringLiteral("Ödendi");
        // A paid invoice without a date shows the word alone, with no trailing separator.
        if (!f.odemeTarihi.isEmpty())
            c.metin += QStringLiteral(" · ") + crTarih(f.odemeTarihi);
        if (duzenle) {
            c.ipucu = QStringLiteral("Ödeme kaydını geri almak için tıklayın");
            c.dokunma = std::move(geriAl);
        } else {
            c.ipucu = QStringLiteral("Bu fatura ödendi olarak işaretli");
        }
        return c;
    }
    // Here the invoice is open. The chip would only be an offer to mark it paid, so there is none
    // when that can't be done.
    if (!duzenle || !f.odendiIsaretlenebilir())
        return std::nullopt;
    c.metin = QStringLiteral("Ödendi");
    c.ipucu = f.yon == u"giden" ? QStringLiteral("Bu faturanın tahsilatını aldık")
                                : QStringLiteral("Bu faturayı ödedik");
    c.dokunma = std::move(isaretle);
    return c;
}

// Padding on both sides, icon, gap and text, rounded up so the last letter isn't cut. A text of
// 60.2 px gives 16 + 10 + 5 + 60.2 = 91.2, hence 92 by 22.
QSizeF OdemeCipi::boyut(const QString &metin) {
    const QFontMetricsF olcu(cipYazisi());
    return {std::ceil(2 * kCipYatay + kCipIkonu + kCipArasi + olcu.horizontalAdvance(metin)), kCipYuksekligi};
}

// Static and fed by its arguments alone, so the painters stored in a table cell need no OdemeCipi
// object. Hovering shows the colours of what the click leads to, not of the present state. The
// open chip at rest keeps the white and grey set first.
void OdemeCipi::ciz(QPainter &ressam, const QRectF &alan, const QString &metin, bool odendi, bool uzerinde) {
    QRgb arka = Tema::Palet::beyaz, kenar = Tema::Palet::gri200, yazi = Tema::Palet::gri500;
    if (odendi && !uzerinde) {
        arka = Tema::Palet::yesil50;
        kenar = Tema::Palet::zumrut200;
        yazi = Tema::Palet::yesil700;
    } else if (odendi) { // the click undoes
        arka = Tema::Palet::kirmizi50;
        kenar = Tema::Palet::kirmizi200;
        yazi = Tema::Palet::kirmizi600;
    } else if (uzerinde) { // the click marks paid
        arka = Tema::Palet::yesil50;
        kenar = Tema::Palet::yesil500;
        yazi = Tema::Palet::yesil700;
    }
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(QPen(QColor::fromRgba(kenar), 1));
    ressam.setBrush(QColor::fromRgba(arka));
    // The 1 px outline is drawn centred on the rectangle's edge. Half a pixel inwards puts it on
    // whole pixels and keeps it inside alan.
    const QRectF kutu = alan.adjusted(0.5, 0.5, -0.5, -0.5);
    ressam.drawRoundedRect(kutu, 8, 8);
    const QColor renk = QColor::fromRgba(yazi);
    qreal x = alan.left() + kCipYatay;
    ikonCiz(ressam, QRectF(x, alan.top(), kCipIkonu, alan.height()), odendi ? kDaireTik : kTik, kCipIkonu,
            renk);
    x += kCipIkonu + kCipArasi;
    ressam.setFont(cipYazisi());
    ressam.setPen(renk);
    // In the 92 px chip from above, the text starts at 23 and ends at 84, leaving 61 px for its
    // 60.2. A cell narrower than the padding and icon would give a negative width, which the max
    // turns into 0.
    const QRectF yaziAlani(x, alan.top(), std::max<qreal>(0, alan.right() - kCipYatay - x), alan.height());
    // The extra half pixel keeps rounding from shortening a text that fits.
    ressam.drawText(yaziAlani, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetricsF(cipYazisi()).elidedText(metin, Qt::ElideRight, yaziAlani.width() + 0.5));
}

// The painters capture copies of the text and the paid flag, never this: faturaSatiri drops its
// chip right after calling here, while the cell goes on painting.
DpxParca OdemeCipi::parca() const {
    const QString m = metin;
    const bool o = odendi;
    DpxParca p = DpxParca::ozel(boyut(m), [m, o](QPainter &r, const QRectF &a) { ciz(r, a, m, o, false); });
    auto &oz = std::get<DpxParca::Ozel>(p.icerik);
    oz.ipucu = ipucu;
    // The hover look is tied to the action, so a chip that can't be clicked doesn't change under
    // the mouse.
    if (dokunma) {
        oz.eylem = dokunma;
        oz.uzerindeCiz = [m, o](QPainter &r, const QRectF &a) {
            ciz(r, a, m, o, true);
        };
    }
    return p;
}

// The six columns match the six cells of faturaSatiri, in the same order. The last one, without a
// caption, holds the link.
QList<DpxSutun> faturaSutunlari() {
    // The invoice number takes more of the free width than the status word: at 1100 px it would be
    // cut.
    return {
        DpxSutun::sabit(QStringLiteral("Yön"), 84),          DpxSutun::sabit(QStringLiteral("Tarih"), 250),
        DpxSutun::esnek(QStringLiteral("Fatura No"), 3),     DpxSutun::esnek(QStringLiteral("Durum"), 2),
        DpxSutun::sabit(QStringLiteral("Tutar"), 150, true), DpxSutun::sabit(QString(), 64, true)};
}

// A counted invoice shows its status as plain text: the label, else the code, else a dash. One
// left out of the balance gets the red pill with the tooltip that says why.
DpxHucre faturaDurumHucresi(const CariFatura &f) {
    if (!f.hesabaGirmez) {
        QString m = f.durumEtiketi;
        if (m.isEmpty())
            m = f.durumKodu;
        if (m.isEmpty())
            m = QStringLiteral("—");
        return DpxHucre::metin(m, stil(Tema::Palet::gri500));
    }
    // The cancelled flag beats the server's label. Otherwise the label is used, and "Reddedildi"
    // only when that is empty.
    QString m = f.iptal ? QStringLiteral("İptal") : f.durumEtiketi;
    if (m.isEmpty())
        m = QStringLiteral("Reddedildi");
    DpxParca p = DpxParca::pill(cariEtiketVerisi(QStringLiteral("iptal"), m));
    std::get<DpxParca::Pill>(p.icerik).ipucu = kFaturaIptalIpucu;
    return DpxHucre::parca(std::move(p));
}

DpxHucre faturaTutarHucresi(const CariFatura &f) {
    const QString m = crSayi(f.tutar, 2) + u' ' + paraSimgesi(f.paraBirimi);
    if (!f.hesabaGirmez)
        return DpxHucre::metin(m, stil(Tema::Palet::gri900, QFont::Bold));
    // The amount of an uncounted invoice stays readable but is greyed and struck through, as it
    // isn't part of the totals.
    DpxYaziStili s = stil(Tema::Palet::gri400);
    s.ustuCizili = true;
    return DpxHucre::metin(m, s);
}

double faturaOpakligi(const CariFatura &f) {
    return f.hesabaGirmez ? 0.75 : 1.0;
}

DpxSatir faturaSatiri(const CariFatura &f, bool duzenle, const FaturaHucreEylemleri &eylemler) {
    DpxSatir h;
    h << DpxHucre::pill(f.yon == u"giden" ? cariEtiketVerisi(QStringLiteral("out"), QStringLiteral("Satış"))
                                          : cariEtiketVerisi(QStringLiteral("cash"), QStringLiteral("Alış")));
    // The date cell starts with the date alone; the payment chip joins it on the same line when
    // icin gives one.
    DpxHucreSatiri tarih{DpxParca::metin(crTarih(f.tarih), stil(Tema::Palet::gri700))};
    auto isaretle = eylemler.isaretle;
    auto geriAl = eylemler.geriAl;
    if (const std::optional<OdemeCipi> cip = OdemeCipi::icin(
            f, duzenle,
            [isaretle, f] {
                if (isaretle)
                    isaretle(f);
            },
            [geriAl, f] {
                if (geriAl)
                    geriAl(f);
            }))
        tarih << cip->parca();
    h << DpxHucre::satirlar({tarih});
    h << DpxHucre::metin(f.faturaNo.isEmpty() ? QStringLiteral("#") + QString::number(f.id) : f.faturaNo,
                         stil(Tema::Palet::gri900, QFont::Bold));
    h << faturaDurumHucresi(f);
    h << faturaTutarHucresi(f);
    auto ac = eylemler.ac;
    h << DpxHucre::parca(baglanti(
        QStringLiteral("Gör ›"),
        [ac, f] {
            if (ac)
                ac(f);
        },
        QStringLiteral("Fatura detayını aç")));
    return h;
}

QString teklifBasligiKisa(const QString &baslik) {
    if (baslik.isEmpty())
        return QStringLiteral("—");
    // Exactly 48 characters pass unchanged; 49 become the first 48 and "…". The length is in QChar
    // units, so a character outside the basic plane counts as two.
    if (baslik.size() <= kTeklifBasligi)
        return baslik;
    return baslik.left(kTeklifBasligi) + QStringLiteral("…");
}

bool teklifTutarVar(const QList<CariTeklif> &teklifler) {
    return std::any_of(teklifler.begin(), teklifler.end(), [](const CariTeklif &t) { return t.tutarVar; });
}

// tutarVar must have the same value here and in teklifSatiri: both then have six columns with the
// amount, or five without. A mismatch would put the link under the amount.
QList<DpxSutun> teklifSutunlari(bool tutarVar) {
    QList<DpxSutun> s{
        DpxSutun::sabit(QStringLiteral("Tarih"), 100), DpxSutun::sabit(QStringLiteral("Teklif No"), 150),
        DpxSutun::esnek(QStringLiteral("Başlık")), DpxSutun::sabit(QStringLiteral("Durum"), 150)};
    if (tutarVar)
        s << DpxSutun::sabit(QStringLiteral("Tutar"), 140, true);
    s << DpxSutun::sabit(QString(), 64, true);
    return s;
}

DpxSatir teklifSatiri(const CariTeklif &t, bool tutarVar, const std::function<void(const CariTeklif &)> &ac) {
    DpxSatir h;
    h << DpxHucre::metin(crTarih(t.tarih), stil(Tema::Palet::gri500));
    h << DpxHucre::metin(t.teklifNo.isEmpty() ? QStringLiteral("#") + QString::number(t.id) : t.teklifNo,
                         stil(Tema::Palet::gri900, QFont::Bold));
    DpxParca baslik = DpxParca::metin(teklifBasligiKisa(t.baslik), stil(Tema::Palet::gri500));
    // The tooltip holds the whole title, so what the cut took away can still be read.
    std::get<DpxParca::Metin>(baslik.icerik).ipucu = t.baslik;
    h << DpxHucre::parca(std::move(baslik));
    h << (t.durum.isEmpty() ? tire() : DpxHucre::pill(cariEtiketVerisi(QStringLiteral("neutral"), t.durum)));
    // The parameter speaks for the page, t.tutarVar for this quote. A quote without an amount gets
    // a dash when another one on the page has an amount.
    if (tutarVar)
        h << (t.tutarVar ? DpxHucre::metin(crSayi(t.tutar, 2) + u' ' + paraSimgesi(t.paraBirimi),
                                           stil(Tema::Palet::gri900, QFont::Bold))
                         : tire());
    auto acici = ac;
    h << DpxHucre::parca(baglanti(
        QStringLiteral("Gör ›"),
        [acici, t] {
            if (acici)
                acici(t);
        },
        QStringLiteral("Teklifi aç")));
    return h;
}

} // namespace tarvix
