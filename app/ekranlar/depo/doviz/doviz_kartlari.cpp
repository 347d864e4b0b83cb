/*
 * Builds the widgets of the currency screen from one received DovizSayfasi: rate cards with a
 * trend line, the TCMB bulletin, the rate history and the product list. Small pure functions first
 * turn page data into texts, points, column counts and paging figures, and the card builders lay
 * those results out. The widgets send no request themselves; filters and paging hand a changed
 * copy of the query to the sorguAyarla callback. KurKartlari places its cards by hand, so its
 * height calculation and its resize step must follow the same arithmetic.
 */
#include "app/ekranlar/depo/doviz/doviz_kartlari.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/ortak/depo_parcalari.h"
#include "app/core/renk_karisimi.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// Gap between rate cards, both across and down. heightForWidth and resizeEvent both use it, so the
// reported height and the real placement stay in step.
constexpr int kKartAra = 12;

// Wraps a widget in a plain one whose layout supplies the margins, so tables and empty notes can
// sit in a card body with different edges. The wrapper has no parent yet; the caller has to put it
// into a card or layout.
QWidget *govdeli(QWidget *ic, QMargins kenar) {
    auto *g = new QWidget;
    auto *d = dpxDikeyDuzen(g, 0, kenar);
    d->addWidget(ic);
    return g;
}

QWidget *bos(const QString &metin) {
    return govdeli(new DpxBos(DpxBos::Ayar{.metin = metin}), {16, 14, 16, 16});
}

// Turns a tone name into the pill's background and text colours. The name is read as Latin-1, so
// keep tone names to plain ASCII.
DpxPill::Veri tonluPill(const QString &metin, const char *ton) {
    const auto [arka, yazi] = DpxPill::pillRenkleri(QString::fromLatin1(ton));
    return {.metin = metin, .arka = arka, .yazi = yazi, .ikon = {}};
}

} // namespace

// Reorders a date that starts with year-month-day: "2024-03-05T14:30" is cut to "2024-03-05" and
// becomes "05.03.2024". Empty text gives a dash, and text that does not split into three parts
// comes back whole. The parts are not checked to be numbers.
QString dovizTarih(const QString &metin) {
    if (metin.isEmpty())
        return QStringLiteral("—");
    const QStringList p = metin.left(10).split(u'-');
    if (p.size() != 3)
        return metin;
    return p.at(2) + u'.' + p.at(1) + u'.' + p.at(0);
}

// Needs at least 16 characters to hold a time: in "2024-03-05T14:30" the five characters from
// index 11 are "14:30". The separator at index 10 is skipped, so a "T" and a space both work.
// Shorter text shows the date alone.
QString dovizTarihSaat(const QString &metin) {
    if (metin.isEmpty())
        return QStringLiteral("—");
    if (metin.size() >= 16)
        return dovizTarih(metin) + u' ' + metin.mid(11, 5);
    return dovizTarih(metin);
}

// Only a missing value becomes a dash; a zero is a real value here and is formatted as a number.
QString dovizTl(std::optional<double> sayi, int ondalik) {
    return sayi ? sayiTr(*sayi, ondalik) : QStringLiteral("—");
}

QString dovizSembolu(const QString &kod) {
    if (kod == u"USD")
        return QStringLiteral("$");
    if (kod == u"EUR")
        return QStringLiteral("€");
    if (kod == u"GBP")
        return QStringLiteral("£");
    return {};
}

// Walks the history backwards, so the entry at the front of gecmis ends up at the right end of the
// line. Missing, zero and negative rates are dropped rather than plotted, which would otherwise
// flatten the rest of the line.
QList<double> seyirDegerleri(const DovizSayfasi &sayfa, const QString &kod) {
    QList<double> degerler;
    for (auto it = sayfa.gecmis.crbegin(); it != sayfa.gecmis.crend(); ++it)
        if (const std::optional<double> kur = it->kurlar.kur(kod); kur && *kur > 0)
            degerler.append(*kur);
    return degerler;
}

// Scales the values to the given box, lowest at the bottom and highest at the top, one pixel clear
// of each edge. For 10, 20, 15 in a 100 by 26 box the points are (0, 25), (50, 1) and (100, 13).
// The spacing follows the position in the list, not the dates.
QList<QPointF> seyirNoktalari(const QList<double> &degerler, qreal genislik, qreal yukseklik) {
    QList<QPointF> noktalar;
    // A single value has no line to draw, and it would make the n - 1 below a division by zero.
    if (degerler.size() < 2)
        return noktalar;
    const auto [enAz, enCok] = std::minmax_element(degerler.cbegin(), degerler.cend());
    // Equal values would give a range of zero; using 1 instead puts them all on a flat line at the
    // bottom.
    const double aralik = *enCok - *enAz > 0 ? *enCok - *enAz : 1;
    const qsizetype n = degerler.size();
    for (qsizetype i = 0; i < n; ++i)
        noktalar.append({double(i) / double(n - 1) * genislik,
                         yukseklik - 1 - (degerler.at(i) - *enAz) / aralik * (yukseklik - 2)});
    return noktalar;
}

// Percentage change between the last two TCMB bulletins for one currency: from 40 to 41 it is 2.5.
// The arrow carries the sign, so the number is printed without one, and no change at all counts as
// a rise.
std::optional<KurDegisimi> kurDegisimi(const DovizSayfasi &sayfa, const QString &kod) {
    const std::optional<double> son = sayfa.tcmbSon.kur(kod);
    const std::optional<double> once = sayfa.tcmbOnce.kur(kod);
    // Every later line dereferences both rates and divides by the earlier one, so both must be
    // present and the earlier one above zero. Otherwise there is no result, and the card leaves
    // the change out.
    if (!sayfa.tcmbSon.var(kod) || !sayfa.tcmbOnce.var(kod) || !once || *once <= 0 || !son)
        return std::nullopt;
    const double degisim = (*son - *once) / *once * 100;
    const bool artis = degisim >= 0;
    return KurDegisimi{.metin = (artis ? QStringLiteral("▲ ") : QStringLiteral("▼ ")) +
                                sayiTr(std::abs(degisim), 2) + u'%',
                       .artis = artis};
}

// A manual rate takes precedence: the card then names neither the rate kind nor the margin.
// Otherwise the kind is shown, with the margin added when it is not zero, including a negative
// one.
QString kurAltSatiri(const DovizSayfasi &sayfa, const QString &kod) {
    if (sayfa.ayar.elleKurlar.var(kod))
        return QStringLiteral("Sabit kur");
    QString satir = sayfa.kurTuruAdi(sayfa.ayar.kurTuru);
    if (sayfa.ayar.marjYuzde != 0)
        satir += QStringLiteral(" · marj %") + sayiTr(sayfa.ayar.marjYuzde, 2);
    return satir;
}

// Breakpoints run from wide to narrow and the first match wins. The result is at least 1, which
// the callers rely on because they divide by it.
int kurKartiSutunu(int genislik) {
    if (genislik >= 1180)
        return 5;
    if (genislik >= 900)
        return 3;
    if (genislik >= 560)
        return 2;
    return 1;
}

// Maps the server's state key to a label and tone. An unknown key still gets a muted dash, so a
// new state on the server shows up as a neutral pill. The labels contain Turkish letters and must
// be read as UTF-8.
DpxPill::Veri dovizDurumPili(const QString &durum) {
    struct Durum {
        const char *anahtar, *metin, *ton;
    };
    static constexpr Durum kDurumlar[] = {
        {"guncel", "Güncel", "giris"},         {"bekliyor", "Sırada", "transfer"},
        {"hata", "Gönderilemedi", "cikis"},    {"eslesmemis", "Sitede yok", "muted"},
        {"kapali", "Senkron kapalı", "muted"}, {"hesaplanamadi", "Kur yok", "fire"}};
    for (const Durum &d : kDurumlar)
        if (durum == QLatin1String(d.anahtar))
            return tonluPill(QString::fromUtf8(d.metin), d.ton);
    return tonluPill(QStringLiteral("—"), "muted");
}

// Works out the "from–to / total" text and which directions are open. With 60 records, 25 per page
// and page 3 it gives 51–60 / 60, with a previous page and no next one. Pages count from 1.
DovizSayfaBilgisi dovizSayfaBilgisi(qint64 toplam, int sayfa, int adet) {
    const qint64 boyut = adet > 0 ? adet : 25;
    // Rounds up without overshooting on exact multiples: 50 records at 25 give (49 / 25) + 1 = 2
    // pages, and 51 give 3.
    const qint64 sayfaSayisi = toplam > 0 ? (toplam - 1) / boyut + 1 : 0;
    DovizSayfaBilgisi b;
    // When everything fits on one page, var keeps its default and the caller builds no paging bar.
    if (toplam <= 0 || sayfaSayisi <= 1)
        return b;
    b.var = true;
    const qint64 ilk = boyut * (sayfa - 1) + 1;
    const qint64 son = std::min(toplam, boyut * sayfa);
    b.metin = sayiTr(double(ilk)) + QStringLiteral("–") + sayiTr(double(son)) + QStringLiteral(" / ") +
              sayiTr(double(toplam));
    b.onceki = sayfa >= 2;
    b.sonraki = sayfa < sayfaSayisi;
    return b;
}

// ---- trend line

SeyirBoyaci::SeyirBoyaci(QList<double> degerler, QWidget *ust)
    : QWidget(ust), degerler_(std::move(degerler)) {
    setObjectName(QStringLiteral("seyirCizgisi"));
    setFixedHeight(26);
    // The line is decoration only; mouse events pass through it to the card behind.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// An unchanged list returns early, so setting the same values again costs no repaint.
void SeyirBoyaci::degerlerAyarla(QList<double> degerler) {
    if (degerler == degerler_)
        return;
    degerler_ = std::move(degerler);
    update();
}

// The points are recalculated from the current size on each paint, so a resize needs no extra
// handling. The counter goes up before the empty check and therefore counts paints that draw
// nothing too.
void SeyirBoyaci::paintEvent(QPaintEvent *) {
    ++boyama_;
    const QList<QPointF> noktalar = seyirNoktalari(degerler_, width(), height());
    if (noktalar.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen kalem(QColor::fromRgba(P::mavi600), 1.6);
    kalem.setJoinStyle(Qt::RoundJoin);
    p.setPen(kalem);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(noktalar.constData(), int(noktalar.size()));
}

// ---- filter pill

DovizFiltrePili::DovizFiltrePili(const QString &etiket, bool secili, std::function<void()> dokun,
                                 QWidget *ust)
    : DepoGecisliDugme(std::move(dokun), 120, ust), etiket_(etiket), secili_(secili) {
    setObjectName(QStringLiteral("dovizFiltrePili"));
}

// Measures with the same font that paintEvent draws with; change both together or the label will
// no longer fit. The extra 24 pixels leave 12 on each side of the text.
QSize DovizFiltrePili::sizeHint() const {
    const QFontMetrics m(dpxYazi(12, QFont::Medium));
    return {m.horizontalAdvance(etiket_) + 24, 28};
}

void DovizFiltrePili::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards puts the one-pixel outline on whole pixels and keeps it from being
    // clipped at the widget's edge.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor zemin = QColor::fromRgba(P::beyaz);
    // Selection wins over the hover transition, so a selected pill keeps its blue while the
    // pointer is on it. An unselected one blends from white to grey as gecis() grows.
    if (secili_) {
        zemin = QColor::fromRgba(P::mavi600);
    } else if (gecis() > 0) {
        zemin = renkKarisimi(P::beyaz, P::gri100, gecis());
    }
    p.setPen(QPen(QColor::fromRgba(secili_ ? P::mavi600 : P::gri200), 1));
    p.setBrush(zemin);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    p.setFont(dpxYazi(12, QFont::Medium));
    p.setPen(QColor::fromRgba(secili_ ? P::beyaz : P::gri700));
    p.drawText(r, Qt::AlignCenter, etiket_);
}

// ---- strip

QWidget *dovizSeridi(Ikon simge, DovizSeritRenkleri renkler, const QString &baslik, const QString &metin,
                     QWidget *ek, QWidget *dugme) {
    auto *kutu = new DepoKutu({.zemin = renkler.zemin, .kenar = renkler.kenar, .kose = 12});
    auto *d = dpxYatayDuzen(kutu, 12, {14, 14, 14, 14});
    d->addWidget(new IkonEtiketi(simge, 16, QColor::fromRgba(renkler.ton)), 0, Qt::AlignTop);
    auto *orta = dpxDikeyDuzen(nullptr, 4);
    orta->addWidget(depoEtiket(baslik, 13.5, QFont::Bold, renkler.ton));
    auto *yazi = depoEtiket(metin, 12.5, QFont::Normal, P::gri700);
    yazi->setWordWrap(true);
    orta->addWidget(yazi);
    // Both ek and dugme are optional and may be null. The text column takes all the stretch, which
    // lets the long text wrap and keeps a button at the right edge.
    if (ek)
        orta->addWidget(ek);
    d->addLayout(orta, 1);
    if (dugme)
        d->addWidget(dugme, 0, Qt::AlignVCenter);
    return kutu;
}

// ---- rate card

QWidget *kurKarti(const DovizSayfasi &sayfa, const QString &kod) {
    // The large figure is the rate from sayfa.kurlar, while the change and the trend come from the
    // bulletins and the history. A currency with a manual rate can therefore still show a change
    // beside "Sabit kur".
    auto *govde = new QWidget;
    govde->setObjectName(QStringLiteral("kurKarti"));
    auto *d = dpxDikeyDuzen(govde, 4, {14, 12, 14, 10});
    auto *ust = dpxYatayDuzen(nullptr, 6);
    const QString sembol = dovizSembolu(kod);
    // Currencies without a known symbol show the code alone, with no leading space.
    ust->addWidget(depoEtiket(sembol.isEmpty() ? kod : sembol + u' ' + kod, 12.5, QFont::Bold, P::gri600));
    ust->addStretch();
    if (sayfa.ayar.elleKurlar.var(kod))
        ust->addWidget(new DpxPill(tonluPill(QStringLiteral("Elle"), "sayim")));
    d->addLayout(ust);
    auto *kurSatiri = dpxYatayDuzen(nullptr, 0);
    auto *kur = depoEtiket(dovizTl(sayfa.kurlar.kur(kod), 4), 21, QFont::ExtraBold, P::gri900);
    kur->setObjectName(QStringLiteral("kurDegeri"));
    kurSatiri->addWidget(kur, 0, Qt::AlignBottom);
    kurSatiri->addWidget(depoEtiket(QStringLiteral(" ₺"), 12, QFont::Normal, P::gri500), 0, Qt::AlignBottom);
    kurSatiri->addStretch();
    d->addLayout(kurSatiri);
    auto *alt = dpxYatayDuzen(nullptr, 6);
    auto *satir = new DepoKisaEtiket(11.5, QFont::Normal, P::gri500);
    satir->setObjectName(QStringLiteral("kurAltSatiri"));
    satir->metinAyarla(kurAltSatiri(sayfa, kod));
    alt->addWidget(satir, 1);
    if (const std::optional<KurDegisimi> degisim = kurDegisimi(sayfa, kod)) {
        // A rise is red and a fall green; an unchanged rate is red as well, because it counts as a
        // rise.
        auto *l = depoEtiket(degisim->metin, 11.5, QFont::Bold, degisim->artis ? P::kirmizi600 : P::yesil700);
        l->setObjectName(QStringLiteral("kurDegisimi"));
        l->setToolTip(QStringLiteral("TCMB, bir önceki bültene göre"));
        alt->addWidget(l);
    }
    d->addLayout(alt);
    const QList<double> degerler = seyirDegerleri(sayfa, kod);
    // The same minimum as in seyirNoktalari. Without this check the card would reserve 26 pixels
    // for a line that is never drawn.
    if (degerler.size() >= 2)
        d->addWidget(new SeyirBoyaci(degerler));
    // Cards in one row are stretched to the tallest; this takes up the spare height at the bottom,
    // so the contents stay together at the top.
    d->addStretch();
    return new DpxKart(govde);
}

QWidget *dovizBilgiKarti(Ikon simge, DpxRenk ton, const QString &baslik, const QString &deger,
                         const QString &satir) {
    auto *govde = new QWidget;
    govde->setObjectName(QStringLiteral("dovizBilgiKarti"));
    auto *d = dpxYatayDuzen(govde, 12, {14, 12, 14, 12});
    auto *kare = new DepoKutu({.zemin = ton.acik().rgba(), .kenar = ton.acik().rgba(), .kose = 10});
    kare->setFixedSize(38, 38);
    auto *kd = dpxDikeyDuzen(kare);
    kd->addWidget(new IkonEtiketi(simge, 15, ton.koyu()), 0, Qt::AlignCenter);
    d->addWidget(kare, 0, Qt::AlignTop);
    auto *sag = dpxDikeyDuzen(nullptr, 2);
    sag->addWidget(depoEtiket(buyukHarf(baslik), 10.5, QFont::Bold, P::gri500));
    auto *degerEtiketi = depoEtiket(deger, 21, QFont::ExtraBold, P::gri900);
    degerEtiketi->setObjectName(QStringLiteral("bilgiDegeri"));
    sag->addWidget(degerEtiketi);
    auto *alt = new DepoKisaEtiket(11.5, QFont::Normal, P::gri500);
    alt->setObjectName(QStringLiteral("bilgiSatiri"));
    alt->metinAyarla(satir);
    sag->addWidget(alt);
    sag->addStretch();
    d->addLayout(sag, 1);
    return new DpxKart(govde);
}

// ---- row of rate cards

KurKartlari::KurKartlari(const DovizSayfasi &sayfa, QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("kurKartlari"));
    for (const QString &kod : sayfa.kodlar)
        kartlar_.append(kurKarti(sayfa, kod));
    QStringList kodSatiri;
    // Only currencies that have products are listed, for example "12 USD · 3 EUR"; with none at
    // all the card says "Henüz yok".
    for (const QString &kod : sayfa.kodlar)
        if (const qint64 n = sayfa.kodSayisi(kod); n > 0)
            kodSatiri << sayiTr(double(n)) + u' ' + kod;
    kartlar_.append(dovizBilgiKarti(
        Ikon{0xf466}, DpxRenk::mavi, QStringLiteral("Dövizli Ürün"), sayiTr(double(sayfa.ozetSayi("toplam"))),
        kodSatiri.isEmpty() ? QStringLiteral("Henüz yok") : kodSatiri.join(QStringLiteral(" · "))));
    const qint64 bekliyor = sayfa.ozetSayi("bekliyor");
    const qint64 hata = sayfa.ozetSayi("hata");
    // The icon is green only when nothing is waiting and nothing has failed; a single product in
    // either group turns it amber.
    kartlar_.append(dovizBilgiKarti(Ikon{0xf0ac}, bekliyor + hata == 0 ? DpxRenk::yesil : DpxRenk::amber,
                                    QStringLiteral("Site Fiyatı Güncel"),
                                    sayiTr(double(sayfa.ozetSayi("guncel"))),
                                    sayiTr(double(bekliyor)) + QStringLiteral(" sırada · ") +
                                        sayiTr(double(hata)) + QStringLiteral(" hata")));
    // The cards were created without a parent. This makes them children, so they are deleted with
    // this widget and take their coordinates from it. No layout is involved; resizeEvent gives
    // each its place.
    for (QWidget *k : std::as_const(kartlar_))
        k->setParent(this);
    QSizePolicy politika(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag a surrounding layout would not ask heightForWidth and would keep the
    // height from sizeHint, even when fewer columns need more rows.
    politika.setHeightForWidth(true);
    setSizePolicy(politika);
}

// Adds up the tallest card of each row plus the gaps between rows. At 900 pixels there are 3
// columns of (900 - 24) / 3 = 292; five cards make two rows with one gap of 12.
int KurKartlari::heightForWidth(int genislik) const {
    if (kartlar_.isEmpty())
        return 0;
    const int sutun = kurKartiSutunu(genislik);
    const int w = (genislik - (sutun - 1) * kKartAra) / sutun;
    int toplam = 0;
    for (qsizetype i = 0; i < kartlar_.size(); i += sutun) {
        int satir = 0;
        for (qsizetype j = i; j < std::min<qsizetype>(i + sutun, kartlar_.size()); ++j)
            satir =
                std::max(satir, kartlar_.at(j)->hasHeightForWidth() ? kartlar_.at(j)->heightForWidth(w)
                                                                    : kartlar_.at(j)->sizeHint().height());
        toplam += satir + (i > 0 ? kKartAra : 0);
    }
    return toplam;
}

QSize KurKartlari::sizeHint() const {
    return {900, heightForWidth(900)};
}

// Repeats the row arithmetic of heightForWidth; a change to one must be made in the other, or
// cards get cut off or leave empty space.
void KurKartlari::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    sutun_ = kurKartiSutunu(width());
    const int w = (width() - (sutun_ - 1) * kKartAra) / sutun_;
    int y = 0;
    for (qsizetype i = 0; i < kartlar_.size(); i += sutun_) {
        int satir = 0;
        const qsizetype son = std::min<qsizetype>(i + sutun_, kartlar_.size());
        for (qsizetype j = i; j < son; ++j)
            satir =
                std::max(satir, kartlar_.at(j)->hasHeightForWidth() ? kartlar_.at(j)->heightForWidth(w)
                                                                    : kartlar_.at(j)->sizeHint().height());
        // A second pass is needed because the row's height is known only after all its cards have
        // been measured; each card then gets that same height.
        for (qsizetype j = i; j < son; ++j)
            kartlar_.at(j)->setGeometry(int(j - i) * (w + kKartAra), y, w, satir);
        y += satir + kKartAra;
    }
    // Asks the layout for a new height only when the present one does not match this width. Once
    // they agree no further request is made.
    if (height() != heightForWidth(width()))
        updateGeometry();
}

// ---- bulletin

QWidget *bultenKarti(const DovizSayfasi &sayfa) {
    QString alt;
    if (!sayfa.bultenTarih.isEmpty())
        alt = dovizTarih(sayfa.bultenTarih) + QStringLiteral(" · No ") + sayfa.bultenNo;
    // The last successful check is shown even when there is no bulletin; with an empty time it
    // reads "Kontrol: —".
    auto *kontrol = depoEtiket(QStringLiteral("Kontrol: ") + dovizTarihSaat(sayfa.sonBasari), 11.5,
                               QFont::Normal, P::gri500);
    kontrol->setObjectName(QStringLiteral("bultenKontrol"));
    auto *baslik = new DpxKartBasligi(Ikon{0xf19c}, QColor::fromRgba(P::mavi600),
                                      QStringLiteral("TCMB Bülteni"), alt, kontrol);
    QWidget *govde = nullptr;
    if (sayfa.bulten.isEmpty()) {
        // The hint about the refresh button appears only for users who may write.
        govde = bos(sayfa.yazabilir
                        ? QStringLiteral("Henüz kur alınmadı. \"TCMB'den Yenile\" ile şimdi alabilirsiniz.")
                        : QStringLiteral("Henüz kur alınmadı."));
    } else {
        QList<DpxSutun> sutunlar{DpxSutun::esnek(QStringLiteral("Kur Türü"))};
        // One column per currency in the page's order. The cells below are filled by the same loop
        // over sayfa.kodlar, so a missing rate becomes a dash and does not shift the others.
        for (const QString &kod : sayfa.kodlar)
            sutunlar << DpxSutun::sabit(kod, 110, true);
        auto *tablo = new DpxTablo(sutunlar);
        tablo->setObjectName(QStringLiteral("bultenTablosu"));
        QList<DpxSatir> satirlar;
        for (const BultenSatiri &b : sayfa.bulten) {
            DpxSatir satir;
            // The rate kind chosen in the settings stands out in bold with a "Kullanılan" pill;
            // the other rows stay plain text.
            if (b.tur == sayfa.ayar.kurTuru)
                satir << DpxHucre::satirlar(
                    {{DpxParca::metin(b.ad, depoYaziStili(0, QFont::Bold, 0)),
                      DpxParca::pill(tonluPill(QStringLiteral("Kullanılan"), "transfer"))}});
            else
                satir << b.ad;
            for (const QString &kod : sayfa.kodlar)
                satir << dovizTl(b.kurlar.kur(kod), 4);
            satirlar << satir;
        }
        tablo->satirlariAyarla(std::move(satirlar));
        govde = govdeli(tablo, {0, 0, 0, 4});
    }
    auto *k = new DpxKart(baslik, govde);
    k->setObjectName(QStringLiteral("bultenKarti"));
    return k;
}

// ---- history

QWidget *dovizGecmisKarti(const DovizSayfasi &sayfa) {
    auto *baslik = new DpxKartBasligi(Ikon{0xf1da}, QColor::fromRgba(P::mor600),
                                      QStringLiteral("Kur Geçmişi"), sayfa.kurTuruAdi(sayfa.ayar.kurTuru));
    QWidget *govde = nullptr;
    if (sayfa.gecmis.isEmpty()) {
        govde = bos(QStringLiteral("Kayıt yok."));
    } else {
        QList<DpxSutun> sutunlar{DpxSutun::esnek(QStringLiteral("Tarih"))};
        for (const QString &kod : sayfa.kodlar)
            sutunlar << DpxSutun::esnek(kod, 1, true);
        auto *tablo = new DpxTablo(sutunlar);
        tablo->setObjectName(QStringLiteral("gecmisTablosu"));
        QList<DpxSatir> satirlar;
        // Shows at most the first ten entries, in the order received, while the trend line on the
        // rate cards uses the whole history.
        for (qsizetype i = 0; i < std::min<qsizetype>(10, sayfa.gecmis.size()); ++i) {
            const DovizGecmisi &g = sayfa.gecmis.at(i);
            DpxSatir satir{DpxHucre::metin(dovizTarih(g.tarih), depoYaziStili(0, 0, P::gri600))};
            for (const QString &kod : sayfa.kodlar)
                satir << dovizTl(g.kurlar.kur(kod), 4);
            satirlar << satir;
        }
        tablo->satirlariAyarla(std::move(satirlar));
        govde = govdeli(tablo, {0, 0, 0, 4});
    }
    auto *k = new DpxKart(baslik, govde);
    k->setObjectName(QStringLiteral("gecmisKarti"));
    return k;
}

// ---- products

QWidget *DovizUrunlerKarti::oncekiDugmesi() const {
    // Null whenever no paging bar was built, which is the case for an empty list and for one that
    // fits on a single page; callers must check.
    return sayfalama_ ? sayfalama_->gidilenOnceki() : nullptr;
}

QWidget *DovizUrunlerKarti::sonrakiDugmesi() const {
    return sayfalama_ ? sayfalama_->gidilenSonraki() : nullptr;
}

DovizUrunlerKarti::DovizUrunlerKarti(const DovizSayfasi &sayfa, const DovizSorgusu &sorgu, DpxGirdi *arama,
                                     std::function<void(const DovizSorgusu &)> sorguAyarla, QWidget *ust)
    : QWidget(ust) {
    setObjectName(QStringLiteral("dovizUrunlerKarti"));
    auto *kok = dpxDikeyDuzen(this);
    auto *baslik =
        new DpxKartBasligi(Ikon{0xf466}, QColor::fromRgba(P::mavi600), QStringLiteral("Dövizli Ürünler"),
                           sayiTr(double(sayfa.toplam)) + QStringLiteral(" kayıt"));
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 10, {0, 0, 0, 6});

    auto *filtre = new QWidget;
    auto *fd = dpxDikeyDuzen(filtre, 10, {16, 12, 16, 0});
    auto *ustSatir = dpxYatayDuzen(nullptr, 10);
    QList<DpxSecenek<QString>> kodlar{{QString(), QStringLiteral("Tüm para birimleri")}};
    for (const QString &kod : sayfa.kodlar)
        kodlar.append({kod, kod});
    // The callback keeps its own copies of the query and of sorguAyarla, so it does not depend on
    // the constructor's arguments. It goes back to page 1, as the current page may not exist in
    // the new selection.
    auto *kod =
        new DpxSecici<QString>(sorgu.kod, std::move(kodlar), [sorguAyarla, sorgu](const QString &secilen) {
            sorguAyarla(sorgu.kopya(1, {.kod = secilen}));
        });
    kod->setObjectName(QStringLiteral("dovizKodu"));
    kod->setFixedWidth(190);
    ustSatir->addWidget(kod);
    // The search box comes from the caller and moves into this card, which keeps its text and
    // state. It is now deleted along with the card, so a caller that wants to reuse it must take
    // it out first.
    arama->setParent(filtre);
    ustSatir->addWidget(arama, 1);
    // Changing the parent hides a widget in Qt, so it has to be shown again explicitly.
    arama->show();
    fd->addLayout(ustSatir);

    struct Pil {
        const char *anahtar, *etiket, *ozet;
        bool hep;
    };
    static constexpr Pil kPiller[] = {{"", "Tümü", "toplam", true},
                                      {"bekliyor", "Sırada", "bekliyor", true},
                                      {"hata", "Gönderilemedi", "hata", false},
                                      {"guncel", "Güncel", "guncel", true},
                                      {"eslesmemis", "Sitede yok", "eslesmemis", false},
                                      {"kapali", "Senkron kapalı", "kapali", false},
                                      {"hesaplanamadi", "Kur yok", "hesaplanamadi", false}};
    auto *pilSatiri = new QWidget;
    auto *pd = new SarmaliDuzen(8, 8, false, pilSatiri);
    pd->setContentsMargins(0, 0, 0, 0);
    for (const Pil &p : kPiller) {
        const QString anahtar = QString::fromLatin1(p.anahtar);
        const qint64 sayi = sayfa.ozetSayi(p.ozet);
        const bool secili = sorgu.durum == anahtar;
        // Less common states appear only when they have products. The selected one stays even at
        // zero, so the active filter remains visible.
        if (!p.hep && sayi < 1 && !secili)
            continue;
        auto *pil = new DovizFiltrePili(
            QString::fromUtf8(p.etiket) + QStringLiteral("  ") + sayiTr(double(sayi)), secili,
            [sorguAyarla, sorgu, anahtar] { sorguAyarla(sorgu.kopya(1, {.durum = anahtar})); });
        piller_.append(pil);
        pd->addWidget(pil);
    }
    fd->addWidget(pilSatiri);
    d->addWidget(filtre);

    if (sayfa.satirlar.isEmpty()) {
        // Tells two empty cases apart by the overall count: no product has a currency price at
        // all, or the present filter simply matches none.
        bos_ = new DpxBos(DpxBos::Ayar{
            .metin =
                sayfa.ozetSayi("toplam") < 1
                    ? QStringLiteral("Henüz dövizli fiyatı olan ürün yok. Ürün detayındaki \"Satış Fiyatı\" "
                                     "kartından USD, EUR ya da GBP fiyat girebilirsiniz.")
                    : QStringLiteral("Bu filtreye uyan ürün yok.")});
        d->addWidget(govdeli(bos_, {16, 6, 16, 12}));
    } else {
        tablo_ = new DpxTablo({DpxSutun::esnek(QStringLiteral("Ürün")),
                               DpxSutun::sabit(QStringLiteral("Liste"), 96, true),
                               DpxSutun::sabit(QStringLiteral("İndirimli"), 96, true),
                               DpxSutun::sabit(QStringLiteral("Hesaplanan (₺)"), 120, true),
                               DpxSutun::sabit(QStringLiteral("Sitede (₺)"), 124, true),
                               DpxSutun::sabit(QStringLiteral("Durum"), 126)},
                              860);
        tablo_->setObjectName(QStringLiteral("dovizliUrunler"));
        QList<DpxSatir> satirlar;
        for (const DovizliUrun &u : sayfa.satirlar) {
            DpxYaziStili ad = depoYaziStili(0, QFont::Bold, P::gri900);
            ad.enFazlaSatir = 2;
            // The VAT rate is rounded to a whole number for the label, so 19.6 reads "+%20".
            const QString kdv = u.kdvDahil ? QStringLiteral("KDV dahil")
                                           : QStringLiteral("KDV hariç (+%") +
                                                 QString::number(std::llround(u.kdvOrani)) + u')';
            const DpxHucre urun =
                DpxHucre::satirlar({{DpxParca::metin(u.ad, ad)},
                                    {DpxParca::metin((u.kod.isEmpty() ? QStringLiteral("—") : u.kod) +
                                                         QStringLiteral(" · ") + kdv,
                                                     depoYaziStili(11, 0, P::gri500))}});
            // Captures the product by reference, which is fine because it is called only within
            // this pass of the loop.
            const auto doviz = [&u](std::optional<double> x) -> DpxHucre {
                if (!x)
                    return DpxHucre::metin(QStringLiteral("—"), depoYaziStili(0, 0, P::gri400));
                return sayiTr(*x, 2) + u' ' + u.paraBirimi;
            };
            DpxHucre hesap = DpxHucre::metin(QStringLiteral("—"), depoYaziStili(0, 0, P::gri400));
            if (u.hesapFiyat) {
                QList<DpxHucreSatiri> s{
                    {DpxParca::metin(sayiTr(*u.hesapFiyat, 2), depoYaziStili(0, QFont::Bold, 0))}};
                // The old price is struck through under the calculated one, so it never appears
                // alone; a zero counts as no old price.
                if (u.hesapEski && *u.hesapEski > 0) {
                    DpxYaziStili cizili = depoYaziStili(11, 0, P::gri400);
                    cizili.ustuCizili = true;
                    s.append({DpxParca::metin(sayiTr(*u.hesapEski, 2), cizili)});
                }
                hesap = DpxHucre::satirlar(std::move(s));
            }
            QList<DpxHucreSatiri> site{{DpxParca::metin(dovizTl(u.sitede))}};
            if (!u.senkronAt.isEmpty())
                site.append({DpxParca::metin(dovizTarihSaat(u.senkronAt), depoYaziStili(11, 0, P::gri500))});
            DpxParca pil = DpxParca::pill(dovizDurumPili(u.durum));
            // The server's error text becomes the pill's tooltip, for failed products only.
            // std::get throws if the part holds another kind, so pil must stay one made by
            // DpxParca::pill.
            if (u.durum == u"hata" && !u.senkronHata.isEmpty())
                std::get<DpxParca::Pill>(pil.icerik).ipucu = u.senkronHata;
            // The cells must keep the order of the six columns declared above.
            satirlar.append({urun, doviz(u.liste), doviz(u.indirimli), hesap,
                             DpxHucre::satirlar(std::move(site)), DpxHucre::parca(std::move(pil))});
        }
        tablo_->satirlariAyarla(std::move(satirlar));
        d->addWidget(tablo_);
        // Uses the page number and size from the received page rather than from the query, so the
        // figures describe the rows shown.
        const DovizSayfaBilgisi b = dovizSayfaBilgisi(sayfa.toplam, sayfa.sayfa, sayfa.adet);
        if (b.var) {
            sayfaMetni_ = b.metin;
            // The fallback of 25 has to match the one in dovizSayfaBilgisi, otherwise the page
            // buttons and the range text would disagree.
            auto a = DpxSayfalama::Ayar::etiketliHesaptan(
                DpxSayfaHesabi::hesapla(sayfa.sayfa, sayfa.toplam, sayfa.adet > 0 ? sayfa.adet : 25),
                [sorguAyarla, sorgu](int n) { sorguAyarla(sorgu.kopya(n)); });
            a.sayim = b.metin;
            a.kenar = QMargins(16, 4, 16, 6);
            sayfalama_ = new DpxSayfalama(std::move(a));
            sayfalama_->setObjectName(QStringLiteral("dovizSayfalama"));
            d->addWidget(sayfalama_);
        }
    }
    auto *k = new DpxKart(baslik, govde);
    kok->addWidget(k);
}

} // namespace tarvix
