/*
 * Turns the product list into the rows, columns and pager of a table card. goster() keeps its own
 * copy of the list, settles the title, empty text and pager, brings the columns in line, places
 * the matrix switch, hands the view to the base card and then builds the rows. urunSatiri() makes
 * one row from small cell helpers, in the order that urunSutunlari() declares, so the two must
 * change together. Row actions are callbacks that carry copies of their product, and copying a
 * barcode rebuilds the rows twice: once to show the check and once to take it away.
 */
#include "app/ekranlar/depo/urunler/urun_tablosu.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_sayi.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

constexpr QRgb kKoyu = Tema::Palet::gri900;
constexpr QRgb kGri = Tema::Palet::gri500;
// Fixed size of one marketplace box. The offsets in mpKutuCiz() are laid out for this height: the
// last text line starts at 37 and is 12 high, ending 3 px above the bottom edge.
constexpr qreal kKutuGenisligi = 64;
constexpr qreal kKutuYuksekligi = 52;
constexpr int kSatirdaKutu = 3; // as many as the column's share leaves room for at 1240 px
// "Toplam Stok" holds its caption and a badge like "12.345 Paket" whatever the width: a share of
// the free width left it some 60 px at the table's least width, and cut both. The least widths
// grow by what the column gained there, so the shared columns keep their room.
constexpr int kToplamStokGenisligi = 118;
// Added to both least widths in urunTablosuEnAzGenisligi(). If kToplamStokGenisligi changes, this
// has to follow, or the shared columns gain or lose room at the least width.
constexpr int kToplamStokKazanci = 55;

DpxYaziStili gri() {
    DpxYaziStili s;
    s.boyut = 11.5;
    s.renk = QColor(kGri);
    return s;
}

DpxYaziStili mono() {
    DpxYaziStili s;
    s.mono = true;
    s.boyut = 12;
    return s;
}

DpxParca tire() {
    return DpxParca::metin(QStringLiteral("—"), gri());
}

// The product picture's square: a pale box icon (pictures are not fetched into the table).
DpxParca gorselKutusu() {
    // The half-pixel inset puts the 1 px pen on pixel centres, so the border stays sharp and
    // inside the square. save() and restore() keep the pen, brush and hint from leaking into the
    // next part drawn.
    return DpxParca::ozel(QSizeF(34, 34), [](QPainter &p, const QRectF &r) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(Tema::Palet::gri200), 1));
        p.setBrush(QColor(Tema::Palet::gri50));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        ikonCiz(p, r, Ikon{0xf466}, 13, QColor(Tema::Palet::gri300));
        p.restore();
    });
}

struct MpGorunum {
    Ikon ikon;
    QRgb renk;
};

// Maps the sync state to an icon and colour. Only the exact words "active" and "failed" are told
// apart; an empty or unknown state gets the grey outline icon.
MpGorunum mpDurumu(const QString &senkron) {
    if (senkron == u"active")
        return {Ikon{0xf2f1}, Tema::Palet::yesil700};
    if (senkron == u"failed")
        return {Ikon{0xf06a}, Tema::Palet::kirmizi600};
    return {Ikon{0xf28b, IkonStili::Cizgi}, Tema::Palet::gri400};
}

// Paints one marketplace box from top to bottom: short name and state icon, the marketplace's
// stock, then the comparison with the main stock. It serves both the normal and the hover look;
// uzerinde changes nothing but the border, and only when the box can be pushed.
void mpKutuCiz(QPainter &p, const QRectF &r, const MatrisHucresi &h, qint64 anaStok, bool itilebilir,
               bool uzerinde) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Opacity applies to everything drawn until restore(), so a box that is not linked fades as a
    // whole, icon and text included.
    p.setOpacity(h.bagli ? 1.0 : 0.45);
    p.setPen(QPen(QColor(uzerinde && itilebilir ? Tema::Palet::mavi500 : Tema::Palet::gri200), 1));
    p.setBrush(QColor(Tema::Palet::beyaz));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    // Top line: the short name in a 16 px square, the state icon at the right.
    const QRectF logo(r.left() + 6, r.top() + 5, 16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Tema::Palet::gri100));
    p.drawRoundedRect(logo, 3, 3);
    // Falls back to the code when there is no short name, and cuts either to three letters so that
    // it has a chance of fitting the 16 px square.
    const QString kisa = (h.kisa.isEmpty() ? h.kod : h.kisa).left(3).toUpper();
    QFont f = dpxYazi(7, QFont::Bold);
    // The text is measured at size 7 and shrunk in proportion if it is wider than the square less
    // 2 px. A text 20 px wide gives 7 × 14 / 20 = 4.9, cut to 4; 4 is also the floor.
    const qreal genislik = QFontMetricsF(f).horizontalAdvance(kisa);
    if (genislik > logo.width() - 2)
        f.setPixelSize(std::max(4, int(7 * (logo.width() - 2) / genislik)));
    p.setFont(f);
    p.setPen(QColor(kGri));
    p.drawText(logo, Qt::AlignCenter, kisa);
    const MpGorunum g = mpDurumu(h.senkron);
    ikonCiz(p, QRectF(r.right() - 20, r.top() + 5, 14, 16), g.ikon, 10, QColor(g.renk));
    // The marketplace's stock.
    p.setFont(dpxYazi(13, QFont::Bold));
    p.setPen(QColor(itilebilir ? Tema::Palet::mavi600 : kKoyu));
    // A missing marketplace stock is written as a dash, not as 0, since 0 is a real stock figure.
    const QString stok = h.platformStok ? sayiTr(double(*h.platformStok)) : QStringLiteral("—");
    const QRectF orta(r.left(), r.top() + 20, r.width(), 17);
    p.drawText(orta, Qt::AlignCenter, stok);
    // The dotted underline marks the number as clickable. Its width is measured with the painter's
    // current font, so this must come before the smaller font of the bottom line is set.
    if (itilebilir) {
        const qreal w = QFontMetricsF(p.font()).horizontalAdvance(stok);
        QPen nokta(QColor(Tema::Palet::mavi600), 1, Qt::DotLine);
        p.setPen(nokta);
        const qreal y = orta.bottom() - 1;
        p.drawLine(QPointF(r.center().x() - w / 2, y), QPointF(r.center().x() + w / 2, y));
    }
    if (h.bagli) {
        // A linked box without a marketplace stock counts as unequal, so it shows "Ana: " with the
        // main stock in amber. With 12 on both sides it shows "senkron" in green.
        const bool esit = h.platformStok && *h.platformStok == anaStok;
        p.setFont(dpxYazi(9.5, QFont::DemiBold));
        p.setPen(QColor(esit ? Tema::Palet::yesil700 : Tema::Palet::amber600));
        p.drawText(QRectF(r.left(), r.top() + 37, r.width(), 12), Qt::AlignCenter,
                   esit ? QStringLiteral("senkron") : QStringLiteral("Ana: ") + sayiTr(double(anaStok)));
    }
    p.restore();
}

// Wraps the painting as a table part of fixed size. The painters capture the cell by value because
// they run later, when the list being read here may have been replaced.
DpxParca mpKutusu(const MatrisHucresi &h, qint64 anaStok, bool itilebilir, std::function<void()> it) {
    DpxParca parca = DpxParca::ozel(QSizeF(kKutuGenisligi, kKutuYuksekligi),
                                    [h, anaStok, itilebilir](QPainter &p, const QRectF &r) {
                                        mpKutuCiz(p, r, h, anaStok, itilebilir, false);
                                    });
    auto &ozel = std::get<DpxParca::Ozel>(parca.icerik);
    ozel.ipucu = mpIpucu(h, itilebilir);
    // The click and the hover look are set together, so a box reacts to the pointer only if there
    // is something to run. Without a callback it still shows its tooltip and the pushable colours.
    if (itilebilir && it) {
        ozel.eylem = std::move(it);
        ozel.uzerindeCiz = [h, anaStok](QPainter &p, const QRectF &r) {
            mpKutuCiz(p, r, h, anaStok, true, true);
        };
    }
    return parca;
}

// Builds the matrix cell as lines of at most kSatirdaKutu boxes; seven marketplaces give lines of
// 3, 3 and 1. The main stock is worked out once, so the boxes of a product are compared with the
// same figure.
DpxHucre matrisHucresi(const UrunSatiri &u, bool yazabilir, const UrunTabloEylemleri &e) {
    if (!u.pazaryerleri || u.pazaryerleri->isEmpty())
        return DpxHucre::metin(QStringLiteral("Pazaryeri bağlantısı yok"), gri());
    const qint64 ana = urunAnaStok(u.mevcutMiktar);
    QList<DpxHucreSatiri> satirlar;
    for (const MatrisHucresi &h : *u.pazaryerleri) {
        // Opens a new line for the first box and whenever the last line is full. The empty check
        // must stay first, since last() needs a non-empty list.
        if (satirlar.isEmpty() || satirlar.last().size() >= kSatirdaKutu)
            satirlar.append(DpxHucreSatiri());
        const bool itilebilir = mpItilebilir(h, yazabilir, ana);
        std::function<void()> it;
        // The callback takes copies of the product and the cell, so a click still has its data
        // after the rows are rebuilt. Without stokGonder it stays empty and mpKutusu() makes no
        // click target.
        if (itilebilir && e.stokGonder)
            it = [f = e.stokGonder, u, h] {
                f(u, h);
            };
        satirlar.last().append(mpKutusu(h, ana, itilebilir, std::move(it)));
    }
    return DpxHucre::satirlar(satirlar);
}

DpxParca simgeDugmesi(Ikon simge, const QString &ipucu, std::function<void()> eylem) {
    return DpxParca::dugme({.etiket = {},
                            .simge = simge,
                            .eylem = std::move(eylem),
                            .ipucu = ipucu,
                            .renk = QColor(Tema::Palet::gri700),
                            .ic = {7, 6, 7, 6}});
}

QLabel *etiket(const QString &metin, QRgb renk, qreal boyut, QWidget *ust) {
    auto *l = dpxDuzEtiket(metin, ust);
    l->setFont(dpxYazi(boyut));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    return l;
}

// The matrix switch row: a small switch, the caption and the state word (a spinner while busy).
class MatrisAnahtari : public QWidget {
public:
    // The widget shows the state it was built with and has no way to change it later. goster()
    // therefore gives each combination of states its own key, so that a change brings a new row.
    MatrisAnahtari(bool acik, bool mesgul, std::function<void(bool)> degistir, QWidget *ust)
        : QWidget(ust), acik_(acik), mesgul_(mesgul), degistir_(std::move(degistir)) {
        setObjectName(QStringLiteral("matrisAnahtari"));
        auto *d = dpxYatayDuzen(this, 8, {16, 10, 16, 6});
        anahtar_ = new DpxAnahtar(acik_, degistir_, this);
        // Locked while a change is running, so the switch cannot be turned again before the first
        // change is done.
        anahtar_->setKilitli(mesgul_);
        d->addWidget(anahtar_);
        auto *simge = new QLabel(this);
        simge->setFont(ikonYaziTipi(IkonStili::Dolu, 12));
        simge->setText(QString(QChar(char16_t(0xf00a))));
        simge->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(kGri)));
        d->addWidget(simge);
        auto *baslik = new QLabel(QStringLiteral("Pazaryeri Matrisi"), this);
        baslik->setFont(dpxYazi(13, QFont::DemiBold));
        d->addWidget(baslik);
        if (mesgul_)
            d->addWidget(new DpxDonenSimge(11, Tema::Palet::gri400, this));
        else
            d->addWidget(etiket(acik_ ? QStringLiteral("Açık") : QStringLiteral("Kapalı"), kGri, 11.5, this));
        d->addStretch();
    }

private:
    bool acik_;
    bool mesgul_;
    std::function<void(bool)> degistir_;
    DpxAnahtar *anahtar_;
};

} // namespace

// ---- cells

DpxPill::Veri urunStokRozeti(double s, double m, const QString &u) {
    // The quantity as the card and every other display write it: 1.612,5, not a rounded 1.613.
    const QString metin = (dpxSay(s) + u' ' + u).trimmed();
    // Low stock is tested before the plain positive case, which would otherwise catch it. Stock 5
    // with minimum 5 is amber and 6 is green; a minimum of 0 means none is set, so the badge is
    // never amber.
    if (s > 0 && m > 0 && s <= m)
        return {.metin = metin,
                .arka = QColor(Tema::Palet::amber50),
                .yazi = QColor(Tema::Palet::amber700),
                .ikon = {}};
    if (s > 0) {
        const auto [arka, yazi] = DpxPill::pillRenkleri(QStringLiteral("giris"));
        return {.metin = metin, .arka = arka, .yazi = yazi, .ikon = {}};
    }
    const auto [arka, yazi] = DpxPill::pillRenkleri(QStringLiteral("cikis"));
    // Zero and negative stock share the red colours. Only an exact 0 becomes the word; a value
    // such as -2 falls through and is shown as a figure.
    if (s == 0)
        return {.metin = QStringLiteral("Yok"), .arka = arka, .yazi = yazi, .ikon = {}};
    return {.metin = dpxSay(s), .arka = arka, .yazi = yazi, .ikon = {}};
}

QString urunDegerMetni(const UrunSatiri &u) {
    // Negative stock is raised to 0 first, so -3 pieces at 10 give the dash rather than a value of
    // -30.
    const double v = std::max(0.0, u.mevcutMiktar) * u.birimMaliyet;
    return v > 0 ? sayiTr(v) + QStringLiteral(" ₺") : QStringLiteral("—");
}

// Sums up a product's warehouses for one cell: anaDepo() supplies the name, the remaining entries
// are only counted, and the tooltip lists them all, the named one included. Three balances give
// the main name and digerleri = 2.
UrunDepoOzeti urunDepoOzeti(const UrunSatiri &u) {
    const std::optional<KartDepoBakiyesi> ana = u.anaDepo();
    if (!ana)
        return {.ad = QStringLiteral("Dağıtılmamış"), .digerleri = 0, .ipucu = {}};
    const auto ad = [](const KartDepoBakiyesi &b) {
        return b.depoAd.isEmpty() ? QStringLiteral("Depo #") + QString::number(b.depoId) : b.depoAd;
    };
    QStringList parcalar;
    for (const KartDepoBakiyesi &b : u.depolar)
        parcalar << ad(b) + QStringLiteral(": ") + sayiTr(b.miktar);
    return {.ad = ad(*ana),
            .digerleri = int(u.depolar.size()) - 1,
            .ipucu = parcalar.join(QStringLiteral(" · "))};
}

QString urunHareketRotasi(const UrunSatiri &u) {
    const QString q = u.kod.isEmpty() ? u.ad : u.kod;
    // Encoding keeps characters such as & and blanks from breaking the query: "A&B 1" becomes
    // "A%26B%201". The encoded bytes are plain ASCII, so reading them as Latin-1 loses nothing.
    return QStringLiteral("/depo/hareketler?q=") + QString::fromLatin1(QUrl::toPercentEncoding(q));
}

bool mpItilebilir(const MatrisHucresi &h, bool yazabilir, qint64 anaStok) {
    // The missing stock is tested before the value is read, because reading an empty optional is
    // not allowed. With main stock 12, a marketplace at 12 cannot be pushed; one at 9 or without a
    // figure can.
    return yazabilir && h.hizliStok && (!h.platformStok || *h.platformStok != anaStok);
}

QString mpIpucu(const MatrisHucresi &h, bool itilebilir) {
    QStringList parcalar;
    // Goes over pointers so that the two strings are not copied; empty ones are left out, which
    // avoids a stray separator.
    for (const QString *p : {&h.ad, &h.satisEtiket})
        if (!p->isEmpty())
            parcalar << *p;
    if (itilebilir)
        parcalar << QStringLiteral("Ana stokla eşitlemek için tıklayın");
    return parcalar.join(QStringLiteral(" · "));
}

int urunSayfaSayisi(qint64 toplam, int adet) {
    if (toplam <= 0)
        return 1;
    const qint64 a = adet < 1 ? 25 : adet;
    // Rounds up without adding the page size to the total first. With 25 a page, 50 rows give 49 /
    // 25 + 1 = 2 pages and 51 give 3.
    return int((toplam - 1) / a + 1);
}

QList<std::optional<int>> urunSayfaPenceresi(int sayfa, int n) {
    QList<std::optional<int>> sonuc;
    // A single page needs no numbers, so the window stays empty.
    if (n < 2)
        return sonuc;
    // The window reaches three pages past the current one, but never ends before 7 unless there
    // are fewer pages. Page 1 of 20 gives 1 to 7, a gap and 20.
    const int son = std::min(n, std::max(7, sayfa + 3));
    // The start is three pages back, or n - 6 near the end so that seven numbers remain. Page 10
    // of 20 gives 1, gap, 7 to 13, gap, 20; page 20 gives 1, gap, 14 to 20. With few pages m drops
    // below 1 and ilk holds it at 1.
    const int m = std::min(sayfa - 3, n - 6);
    const int ilk = std::max(m, 1);
    if (m > 1)
        sonuc << 1 << std::nullopt;
    for (int i = ilk; i <= son; ++i)
        sonuc << i;
    if (son < n)
        sonuc << std::nullopt << n;
    return sonuc;
}

int urunTablosuEnAzGenisligi(bool matris) {
    // 1240 + 55 = 1295 with the matrix column, 900 + 55 = 955 without it.
    return (matris ? 1240 : 900) + kToplamStokKazanci;
}

QList<DpxSutun> urunSutunlari(bool matris, bool yazabilir) {
    // A thirteen-digit barcode with its copy mark, and a depot's name with its "+N", whole at
    // 1400 px; the product's name gives up the room.
    QList<DpxSutun> s{DpxSutun::sabit(QStringLiteral("Ürün Kodu"), 96),
                      DpxSutun::esnek(QStringLiteral("Ürün Adı"), 28),
                      DpxSutun::esnek(QStringLiteral("Kategori"), 14),
                      DpxSutun::sabit(QStringLiteral("Barkod"), 148),
                      DpxSutun::sabit(QStringLiteral("Toplam Stok"), kToplamStokGenisligi, true),
                      DpxSutun::sabit(QStringLiteral("Min."), 54, true),
                      DpxSutun::esnek(QStringLiteral("Depo"), 19),
                      DpxSutun::esnek(QStringLiteral("Değer"), 12, true),
                      DpxSutun::sabit(QStringLiteral("Durum"), 70)};
    if (matris)
        s << DpxSutun::esnek(QStringLiteral("Pazaryeri Matrisi"), 34);
    // The last column has no title and holds the row actions: three buttons with the write right,
    // one without, hence the two widths.
    s << DpxSutun::sabit(QString(), yazabilir ? 124 : 50, true);
    return s;
}

// Appends one cell per column, so each condition here has to match the one in urunSutunlari(): the
// matrix cell exists only when the matrix is open, and the action cell always comes last.
DpxSatir urunSatiri(const UrunSatiri &u, const UrunMatrisi &matris, bool yazabilir,
                    const UrunTabloEylemleri &e, const QString &kopyalanan) {
    DpxSatir satir;
    // Eleven is the largest number of cells: nine fixed ones, the matrix and the actions.
    satir.reserve(11);
    satir << (u.kod.isEmpty() ? DpxHucre(QStringLiteral("—")) : DpxHucre::metin(u.kod, mono()));

    const qint64 id = u.id;
    DpxParca ad = DpxParca::ad(
        u.ad, e.kartAc ? std::function<void()>([f = e.kartAc, id] { f(id); }) : nullptr, QFont::DemiBold);
    QStringList alt;
    if (!u.marka.isEmpty())
        alt << u.marka;
    // The second line exists only when there is a brand; otherwise the cell keeps a single line
    // instead of an empty one.
    DpxHucre adHucresi =
        alt.isEmpty() ? DpxHucre::satirlar({{gorselKutusu(), ad}})
                      : DpxHucre::satirlar({{gorselKutusu(), ad},
                                            {DpxParca::metin(alt.join(QStringLiteral(" · ")), gri())}});
    satir << adHucresi;
    satir << (u.kategori.isEmpty() ? DpxHucre::parca(tire()) : DpxHucre(u.kategori));
    if (u.barkod.isEmpty()) {
        satir << DpxHucre::parca(tire());
    } else {
        // The copied state is matched by barcode, not by row, so two products with the same
        // barcode would both show the check.
        const bool kopyalandi = kopyalanan == u.barkod;
        const QString barkod = u.barkod;
        std::function<void()> kopyala;
        if (e.barkodKopyala)
            kopyala = [f = e.barkodKopyala, barkod] {
                f(barkod);
            };
        DpxParca::Baglanti b{.metin = barkod,
                             .eylem = kopyala,
                             .stil = mono(),
                             .ipucu = kopyalandi ? QStringLiteral("Kopyalandı") : QStringLiteral("Kopyala")};
        DpxParca simge =
            kopyalandi ? DpxParca::simge(Ikon{0xf00c}, QColor(Tema::Palet::yesil600), 10)
                       : DpxParca::simge(Ikon{0xf0c5, IkonStili::Cizgi}, QColor(Tema::Palet::gri400), 10);
        satir << DpxHucre::satirlar({{DpxParca{b}, simge}});
    }
    satir << DpxHucre::pill(urunStokRozeti(u.mevcutMiktar, u.minStok, u.birim));
    satir << (u.minStok > 0 ? DpxHucre::metin(sayiTr(u.minStok), gri()) : DpxHucre::parca(tire()));
    const UrunDepoOzeti depo = urunDepoOzeti(u);
    // Without balances the name is the "Dağıtılmamış" text, written in grey and with no tooltip,
    // as there is nothing to list.
    if (u.depolar.isEmpty()) {
        satir << DpxHucre::metin(depo.ad, gri());
    } else {
        DpxParca ad2 = DpxParca::metin(depo.ad);
        std::get<DpxParca::Metin>(ad2.icerik).ipucu = depo.ipucu;
        DpxHucreSatiri s{ad2};
        if (depo.digerleri > 0) {
            const auto [arka, yazi] = DpxPill::pillRenkleri(QStringLiteral("transfer"));
            DpxParca p = DpxParca::pill({.metin = QStringLiteral("+") + QString::number(depo.digerleri),
                                         .arka = arka,
                                         .yazi = yazi,
                                         .ikon = {}});
            std::get<DpxParca::Pill>(p.icerik).ipucu = depo.ipucu;
            s << p;
        }
        satir << DpxHucre::satirlar({s});
    }
    const QString deger = urunDegerMetni(u);
    // Compares with the dash that urunDegerMetni() returns for no value, to draw it in grey. If
    // the dash changes there, it has to change here too.
    satir << (deger == u"—" ? DpxHucre::parca(tire()) : DpxHucre(deger));
    {
        const auto [arka, yazi] =
            DpxPill::pillRenkleri(u.pasif ? QStringLiteral("muted") : QStringLiteral("giris"));
        satir << DpxHucre::pill({.metin = u.pasif ? QStringLiteral("Pasif") : QStringLiteral("Aktif"),
                                 .arka = arka,
                                 .yazi = yazi,
                                 .ikon = {}});
    }
    if (matris.acik)
        satir << matrisHucresi(u, yazabilir, e);
    DpxHucreSatiri eylemler;
    if (yazabilir)
        eylemler << simgeDugmesi(Ikon{0xf362}, QStringLiteral("Stok hareketi"),
                                 e.hareket ? std::function<void()>([f = e.hareket, u] { f(u); }) : nullptr);
    // Looking at the movements needs no write right, so this button stands outside the two
    // conditions around it.
    eylemler << simgeDugmesi(Ikon{0xf1da}, QStringLiteral("Hareketlerini gör"),
                             e.hareketleriGor ? std::function<void()>([f = e.hareketleriGor, u] { f(u); })
                                              : nullptr);
    if (yazabilir)
        eylemler << simgeDugmesi(u.pasif ? Ikon{0xf058} : Ikon{0xf056},
                                 u.pasif ? QStringLiteral("Aktife Al") : QStringLiteral("Pasife Al"),
                                 e.durumDegistir ? std::function<void()>([f = e.durumDegistir, u] { f(u); })
                                                 : nullptr);
    satir << DpxHucre::satirlar({eylemler});
    return satir;
}

// ---- the card

UrunTabloKarti::UrunTabloKarti(QWidget *filtreler, Eylemler eylemler, QWidget *ust)
    : DpxListeKarti(urunSutunlari(false, false), urunTablosuEnAzGenisligi(false), ust),
      eylemler_(std::move(eylemler)) {
    setObjectName(QStringLiteral("urunTabloKarti"));
    DpxListeKarti::tablo()->setObjectName(QStringLiteral("urunTablosu"));
    ustKoy(filtreler);
    // Takes the check mark away two seconds after the last copy. Starting a running timer restarts
    // it, so a second copy gets its full time.
    kopyaSayaci_ = new QTimer(this);
    kopyaSayaci_->setSingleShot(true);
    kopyaSayaci_->setInterval(2000);
    connect(kopyaSayaci_, &QTimer::timeout, this, [this] {
        kopyalanan_.clear();
        satirlariKur();
    });
    // The given callback is copied out before the member is replaced; if the wrapper read the
    // member instead, it would call itself without end. The wrapper is always set, so barcodes in
    // this card are clickable and get their check even when the given callback is empty.
    const auto kopyala = eylemler_.satir.barkodKopyala;
    eylemler_.satir.barkodKopyala = [this, kopyala](const QString &barkod) {
        if (kopyala)
            kopyala(barkod);
        kopyalanan_ = barkod;
        kopyaSayaci_->start();
        // Not from inside the click's own handling: the rows are rebuilt.
        QTimer::singleShot(0, this, [this] { satirlariKur(); });
    };
}

QString UrunTabloKarti::altBaslik() const {
    return baslik() ? baslik()->altBaslik() : QString();
}

void UrunTabloKarti::goster(Durum durum) {
    // Copies the list out of the pointer, so the caller's list need not outlive this call. The
    // timers later rebuild the rows from this copy.
    liste_ = durum.liste ? std::optional<UrunListesi>(*durum.liste) : std::nullopt;
    yazabilir_ = durum.yazabilir;
    QString alt = sayiTr(double(liste_ ? liste_->toplam : 0)) + QStringLiteral(" ürün");
    if (durum.sorgu.acikFiltre() >= 1)
        alt += QStringLiteral(" (filtreli)");
    baslikAyarla(Ikon{0xf466}, QColor(Tema::Palet::mavi600), QStringLiteral("Ürünler"), alt);

    // Only the view is moved out of durum; its query, rights and busy flag are still read below.
    Gorunum g = std::move(durum.gorunum);
    const QString q = durum.sorgu.q;
    g.bos = {.simge = Ikon{0xf466},
             .metin = q.isEmpty() ? QStringLiteral("Filtreyle eşleşen ürün yok.")
                                  : QStringLiteral("“") + q + QStringLiteral("” için ürün bulunamadı.\n") +
                                        QStringLiteral("Ürün adı, stok kodu veya barkodun bir parçasını "
                                                       "yazmayı deneyin.")};
    g.bosAdi = QStringLiteral("urunBos");
    // Adjusts a pager that came with the view. The case of no pager is handled further down, once
    // it is known that the list is showing.
    if (g.sayfalama && liste_) {
        // The page as the server returned it: its own window of numbers, the count in products,
        // the arrows only where they lead, and the page size choice.
        DpxSayfalama::Ayar &a = *g.sayfalama;
        a.sayim = QString::number(a.bas) + QStringLiteral("–") + QString::number(a.bit) +
                  QStringLiteral(" / ") + sayiTr(double(a.toplam)) + QStringLiteral(" ürün");
        a.sayfalar = urunSayfaPenceresi(a.sayfa, a.sayfaSayisi);
        a.yalinOklar = true;
    }
    if (g.hal == Hal::liste) {
        // The page size choice shows even when the page is the only one.
        if (!g.sayfalama && liste_) {
            g.sayfalama = DpxSayfalama::Ayar::hesaptan(
                DpxSayfaHesabi::hesapla(liste_->sayfa, liste_->toplam, liste_->adet < 1 ? 25 : liste_->adet),
                {});
            DpxSayfalama::Ayar &a = *g.sayfalama;
            a.sayim = QString::number(a.bas) + QStringLiteral("–") + QString::number(a.bit) +
                      QStringLiteral(" / ") + sayiTr(double(a.toplam)) + QStringLiteral(" ürün");
            a.yalinOklar = true;
        }
        // The page size callback runs long after this call, so it holds copies of the query and of
        // the filter callback. It changes adet in the query that was shown and passes the result
        // on.
        const UrunSorgusu sorgu = durum.sorgu;
        const auto filtrele = eylemler_.filtrele;
        g.sayfalama->boyut = sorgu.adet;
        g.sayfalama->boyutDegisti = [filtrele, sorgu](int b) {
            if (filtrele)
                filtrele(sorgu.kopya({.adet = b}));
        };
    }
    const bool matrisAcik = liste_ && liste_->matris.acik;
    matrisAcik_ = matrisAcik;
    // Runs after yazabilir_ and matrisAcik_ are set and before the rows are built, so that new
    // rows meet columns of the same number and order.
    sutunlariKur();
    // The switch row is drawn from the matrix's state, whether it is busy and the write right: a
    // page turn that keeps them keeps the row.
    if (g.hal == Hal::liste && liste_ && liste_->matris.kullanilabilir) {
        const bool acik = liste_->matris.acik;
        const bool mesgul = durum.matrisMesgul;
        const auto degistir = durum.yazabilir ? eylemler_.matris : nullptr;
        // One bit each for open, busy and whether a callback exists. Open, idle and writable gives
        // 1 + 0 + 4 = 5; once busy it is 7, a different key.
        const QString sekil = QString::number(int(acik) | int(mesgul) << 1 | int(bool(degistir)) << 2);
        // The builder holds degistir by reference, so it may only run during this call; it must
        // not be kept for later.
        tabloUstuKoy(
            sekil, [acik, mesgul, &degistir] { return new MatrisAnahtari(acik, mesgul, degistir, nullptr); });
    } else {
        tabloUstuKoy({}, {});
    }
    // The rows come after this, because satirlariKur() asks the base card for its state and does
    // nothing unless the list is showing.
    ayarla(std::move(g));
    satirlariKur();
}

// Sets the columns anew only when the matrix or the write right has changed. sutunlarKuruldu_ lets
// the first call through, when the remembered values do not yet stand for anything set here.
void UrunTabloKarti::sutunlariKur() {
    if (sutunlarKuruldu_ && matrisAcik_ == sutunMatris_ && yazabilir_ == sutunYazabilir_)
        return;
    sutunlarKuruldu_ = true;
    sutunMatris_ = matrisAcik_;
    sutunYazabilir_ = yazabilir_;
    DpxListeKarti::tablo()->sutunlariAyarla(urunSutunlari(matrisAcik_, yazabilir_));
    DpxListeKarti::tablo()->enAzGenislikAyarla(urunTablosuEnAzGenisligi(matrisAcik_));
}

// Rebuilds all rows from the stored list. The copy timers call it too, at a time when the card may
// already show an error or the empty state, so it first checks that there is a list to draw.
void UrunTabloKarti::satirlariKur() {
    if (hal() != Hal::liste || !liste_)
        return;
    QList<DpxSatir> satirlar;
    QList<double> opaklik;
    satirlar.reserve(liste_->items.size());
    opaklik.reserve(liste_->items.size());
    for (const UrunSatiri &u : liste_->items) {
        satirlar.append(urunSatiri(u, liste_->matris, yazabilir_, eylemler_.satir, kopyalanan_));
        // One opacity per row, in the same order as the rows; passive products are drawn fainter.
        opaklik.append(u.pasif ? 0.6 : 1.0);
    }
    DpxListeKarti::tablo()->satirlariAyarla(std::move(satirlar), std::nullopt, std::move(opaklik));
}

} // namespace tarvix
