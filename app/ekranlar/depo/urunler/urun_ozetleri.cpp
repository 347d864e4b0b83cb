/*
 * Builds the summaries of the product list: a strip of clickable counter tiles, and lower cards
 * with the most moved products, a stock-state ring with its legend, and the latest station
 * actions. Both widgets get their data through ayarla, but the tiles are created once and updated
 * in place, while the cards are discarded and rebuilt. A tile click applies its change to the
 * query kept from the last ayarla and hands over the whole result; a legend click hands over only
 * the change. Both widgets choose their column count from their width on each resize, using the
 * free functions that also supply the percentages and ring angles.
 */
#include "app/ekranlar/depo/urunler/urun_ozetleri.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/urunler/urun_listesi.h"
#include "app/kit/dpx_ad.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

// The column count, the tile geometry and the size hint all use these two values, so changing
// either one also moves the widths at which the tiles wrap.
constexpr int kEnAzKutu = 190;
constexpr int kAra = 12;

// A colour of 0 leaves the style's default colour in place. Size and weight are copied even when
// they are 0.
DpxYaziStili stil(qreal boyut, int agirlik, QRgb renk) {
    DpxYaziStili s;
    s.boyut = boyut;
    s.agirlik = agirlik;
    if (renk)
        s.renk = QColor(renk);
    return s;
}

QLabel *etiket(const QString &metin, qreal boyut, QFont::Weight agirlik, QRgb renk) {
    auto *l = dpxDuzEtiket(metin);
    l->setFont(dpxYazi(boyut, agirlik));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    return l;
}

// The legend with the ring beside it.
QWidget *stokDurumu(const StokDurumDagilimi &dagilim,
                    const std::function<void(const UrunSorgusu::Degisim &)> &filtrele,
                    HalkaGrafigi **halkaCikti) {
    const QList<StokDurumOgesi> ogeler = stokDurumOgeleri(dagilim);
    const qint64 toplam = dagilim.toplam();
    auto *govde = new QWidget;
    auto *d = dpxYatayDuzen(govde, 18, {16, 14, 16, 16});
    auto *halka = new HalkaGrafigi(govde);
    halka->setFixedSize(130, 130);
    QList<std::pair<double, QColor>> paylar;
    // Each share is a fraction of the total: 30 of 120 gives 0.25, which becomes a 90 degree
    // slice. The zero test avoids dividing by an empty total.
    for (const StokDurumOgesi &o : ogeler)
        paylar.append({toplam ? double(o.sayi) / double(toplam) : 0.0, o.renk});
    halka->dilimleriAyarla(halkaDilimleri(paylar));
    // This layout sits on the ring widget itself, so the number and its caption are children drawn
    // over the painted ring. The stretches above and below keep them in the middle of the hole.
    auto *orta = dpxDikeyDuzen(halka, 0);
    orta->addStretch();
    auto *sayi = etiket(sayiTr(double(toplam)), 19, QFont::ExtraBold, Tema::Palet::gri900);
    sayi->setAlignment(Qt::AlignCenter);
    auto *alt = etiket(QStringLiteral("Aktif Ürün"), 11, QFont::Normal, Tema::Palet::gri500);
    alt->setAlignment(Qt::AlignCenter);
    orta->addWidget(sayi);
    orta->addWidget(alt);
    orta->addStretch();
    d->addWidget(halka, 0, Qt::AlignTop);
    auto *lejant = new QWidget(govde);
    lejant->setFixedWidth(210);
    auto *ld = dpxDikeyDuzen(lejant, 10, {0, 6, 0, 0});
    for (const StokDurumOgesi &o : ogeler) {
        auto *satir = dpxYatayDuzen(nullptr, 8);
        auto *kare = new QLabel;
        kare->setFixedSize(9, 9);
        kare->setStyleSheet(
            QStringLiteral("background: %1; border-radius: 3px;").arg(Tema::stilRengi(o.renk.rgba())));
        satir->addWidget(kare);
        // A state without a filter value gets a plain label instead of a clickable name.
        if (o.filtre) {
            // The click handler outlives this loop and the local list, so it holds its own copy of
            // the filter value.
            const QString filtre = *o.filtre;
            auto *ad = new DpxAd(
                o.etiket,
                [filtrele, filtre] {
                    // Calling an empty std::function throws, so a missing action makes the click
                    // do nothing. The change names the same three fields that the tiles set.
                    if (filtrele)
                        filtrele({.durum = filtre, .kartDurum = QString(), .barkodlu = QString()});
                },
                QFont::DemiBold);
            ad->setObjectName(QStringLiteral("lejant-") + filtre);
            satir->addWidget(ad);
        } else {
            satir->addWidget(etiket(o.etiket, 12.5, QFont::Bold, Tema::Palet::gri900));
        }
        satir->addStretch();
        satir->addWidget(etiket(QString::number(o.sayi) + QStringLiteral(" · %") +
                                    QString::number(yuzdePay(o.sayi, toplam)),
                                11.5, QFont::Normal, Tema::Palet::gri500));
        ld->addLayout(satir);
    }
    ld->addStretch();
    d->addWidget(lejant, 0, Qt::AlignTop);
    d->addStretch();
    *halkaCikti = halka;
    return govde;
}

// Rows appear in the order of the given list; nothing is sorted here, and the number in the first
// column is just the position, starting at 1.
QWidget *enCokHareket(const QList<HareketliUrun> &liste, const std::function<void(qint64)> &kartAc) {
    if (liste.isEmpty())
        return new DpxBos(Ikon{0xf201}, QStringLiteral("Son 30 günde hareket yok."));
    auto *tablo =
        new DpxTablo({DpxSutun::sabit(QStringLiteral("#"), 36), DpxSutun::esnek(QStringLiteral("Ürün"), 60),
                      DpxSutun::sabit(QStringLiteral("Toplam"), 70, true),
                      DpxSutun::sabit(QStringLiteral("Giriş"), 60, true),
                      DpxSutun::sabit(QStringLiteral("Çıkış"), 60, true)},
                     380);
    tablo->setObjectName(QStringLiteral("enCokHareket"));
    QList<DpxSatir> satirlar;
    int sira = 0;
    for (const HareketliUrun &h : liste) {
        const qint64 id = h.id;
        // Without an action the name gets an empty handler instead of a lambda that would call an
        // empty function. The id is captured by value because the handler is kept after the loop
        // variable is gone.
        QList<DpxHucreSatiri> urun{
            {DpxParca::ad(h.ad, kartAc ? std::function<void()>([kartAc, id] { kartAc(id); }) : nullptr)}};
        // The second line is added only for a product with a code, so the others don't show a
        // blank line.
        if (!h.kod.isEmpty())
            urun.append({DpxParca::metin(h.kod, stil(11, 0, Tema::Palet::gri500))});
        satirlar.append({DpxHucre::metin(QString::number(++sira), stil(11, 0, Tema::Palet::gri500)),
                         DpxHucre::satirlar(urun),
                         DpxHucre::metin(QString::number(h.toplam), stil(0, QFont::Bold, 0)),
                         DpxHucre::metin(QString::number(h.giris), stil(0, 0, Tema::Palet::yesil700)),
                         DpxHucre::metin(QString::number(h.cikis), stil(0, 0, Tema::Palet::kirmizi600))});
    }
    tablo->satirlariAyarla(std::move(satirlar));
    return tablo;
}

QWidget *sonIstasyon(const QList<DepoHareketi> &liste) {
    if (liste.isEmpty())
        return new DpxBos(Ikon{0xf02a}, QStringLiteral("Henüz istasyondan işlem yapılmadı.\n") +
                                            QStringLiteral("Sağdaki panelden barkod okutarak başlayın."));
    auto *tablo = new DpxTablo(
        {DpxSutun::sabit(QStringLiteral("Saat"), 78), DpxSutun::esnek(QStringLiteral("Ürün"), 50),
         DpxSutun::sabit(QStringLiteral("Miktar"), 70, true), DpxSutun::esnek(QStringLiteral("Depo"), 26)},
        360);
    tablo->setObjectName(QStringLiteral("sonIstasyon"));
    QList<DpxSatir> satirlar;
    for (const DepoHareketi &h : liste) {
        // These two movement types are shown as outgoing, with a minus sign and in red. Any other
        // type, including an unknown one, gets a plus sign and green: a quantity of 3 reads "−3"
        // for "cikis" and "+3" otherwise.
        const bool cikan = h.hareketTipi == u"cikis" || h.hareketTipi == u"fire";
        satirlar.append(
            {DpxHucre::metin(istasyonSaati(h.createdAt), stil(11, 0, Tema::Palet::gri500)),
             DpxHucre::metin(h.kartAd.isEmpty() ? QStringLiteral("—") : h.kartAd,
                             stil(0, QFont::DemiBold, Tema::Palet::gri900)),
             DpxHucre::metin((cikan ? QStringLiteral("−") : QStringLiteral("+")) + sayiTr(h.miktar),
                             stil(0, QFont::Bold, cikan ? Tema::Palet::kirmizi600 : Tema::Palet::yesil700)),
             DpxHucre::metin(h.depoAd.isEmpty() ? QStringLiteral("—") : h.depoAd,
                             stil(11.5, 0, Tema::Palet::gri500))});
    }
    tablo->satirlariAyarla(std::move(satirlar));
    return tablo;
}

} // namespace

// A row of n tiles has n - 1 gaps, so one gap is added to the width and each tile then costs 190 +
// 12 = 202. A width of 998 gives 1010 / 202 = 5 columns, and 997 gives 4. The outer max keeps the
// result at 1 or more even for a tiny width or no tiles, which matters because callers divide by
// it.
int ozetIzgaraSutunu(int genislik, int n) {
    return std::max(1, std::min(n, (genislik + kAra) / (kEnAzKutu + kAra)));
}

// The limits are inclusive: 1150 gives three columns, 1149 and 880 give two, and 879 gives one.
int altKartSutunu(int genislik) {
    return genislik >= 1150 ? 3 : genislik >= 880 ? 2 : 1;
}

// Each share is rounded on its own, halves away from zero: 1 of 8 is 12.5 and becomes 13. Shares
// shown together therefore need not add up to 100: three equal parts give 33 each. An empty total
// gives 0 instead of a division by zero.
int yuzdePay(qint64 sayi, qint64 toplam) {
    return toplam == 0 ? 0 : int(std::lround(double(sayi) * 100.0 / double(toplam)));
}

// The first space is replaced by the "T" that separates date and time in the ISO form; text
// without a space is parsed as it is. A time with a UTC offset is converted to the machine's zone,
// while one without an offset is already taken as local and does not shift. Empty or unreadable
// text gives a dash.
QString istasyonSaati(const QString &createdAt) {
    QString metin = createdAt;
    const qsizetype bosluk = metin.indexOf(u' ');
    if (bosluk >= 0)
        metin[bosluk] = u'T';
    const QDateTime an = QDateTime::fromString(metin, Qt::ISODate);
    return an.isValid() ? an.toLocalTime().toString(QStringLiteral("dd.MM HH:mm")) : QStringLiteral("—");
}

// This order is used for both the ring, clockwise from the top, and the legend, from top to
// bottom. The low-stock entry has no filter value, so its legend name can't be clicked.
QList<StokDurumOgesi> stokDurumOgeleri(const StokDurumDagilimi &d) {
    return {
        {QStringLiteral("Yeterli Stok"), d.yeterli, QColor(Tema::Palet::yesil700), QStringLiteral("var")},
        {QStringLiteral("Düşük Stok"), d.dusuk, QColor(Tema::Palet::amber600), std::nullopt},
        {QStringLiteral("Kritik Stok"), d.kritik, QColor(Tema::Palet::kirmizi600), QStringLiteral("kritik")},
        {QStringLiteral("Stok Yok"), d.yok, QColor(Tema::Palet::gri500), QStringLiteral("yok")}};
}

// Angles are in degrees, and each slice starts where the previous one ended. Shares of 0.25, 0 and
// 0.75 give slices (0, 90) and (90, 270). Empty shares are dropped, so slice indexes need not
// match the legend's, and each slice carries its own colour for that reason.
QList<HalkaDilimi> halkaDilimleri(const QList<std::pair<double, QColor>> &paylar) {
    QList<HalkaDilimi> dilimler;
    double bas = 0;
    for (const auto &[pay, renk] : paylar) {
        if (pay <= 0)
            continue;
        dilimler.append({bas, pay * 360.0, renk});
        bas += pay * 360.0;
    }
    return dilimler;
}

// ---- the ring

HalkaGrafigi::HalkaGrafigi(QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("stokHalkasi"));
}

// Setting equal slices again schedules no repaint, so the paint counter does not rise because of
// it.
void HalkaGrafigi::dilimleriAyarla(QList<HalkaDilimi> dilimler) {
    if (dilimler == dilimler_)
        return;
    dilimler_ = std::move(dilimler);
    update();
}

void HalkaGrafigi::paintEvent(QPaintEvent *) {
    ++boyama_;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = std::min(width(), height());
    // A pen is centred on its path, so the radius is reduced by half the stroke to keep the outer
    // edge inside the widget. At 130 pixels the stroke is 33.8 and the radius 48.1: the ring
    // reaches from 31.2 to 65 from the centre.
    const qreal kalinlik = 0.52 * s / 2;
    const qreal yaricap = s / 2 - kalinlik / 2;
    const QPointF merkez = QRectF(rect()).center();
    const QRectF daire(merkez.x() - yaricap, merkez.y() - yaricap, 2 * yaricap, 2 * yaricap);
    // The slices count clockwise from the top, so the start is turned to 90 minus the slice's
    // start and the span is negated. A slice at 90 with an angle of 90 starts at 0, three o'clock,
    // and spans -1440 units, down to six o'clock.
    for (const HalkaDilimi &d : dilimler_) {
        QPen kalem(d.renk, kalinlik);
        // The default square cap would extend every arc by half the stroke at both ends and cover
        // part of the neighbouring slices.
        kalem.setCapStyle(Qt::FlatCap);
        p.setPen(kalem);
        // Qt counts from three o'clock, counter-clockwise, in sixteenths of a degree.
        p.drawArc(daire, int(std::lround((90.0 - d.bas) * 16)), int(std::lround(-d.aci * 16)));
    }
}

// ---- the tiles

UrunKpiSeridi::UrunKpiSeridi(std::function<void(const UrunSorgusu &)> filtrele, QWidget *ust)
    : QWidget(ust), filtrele_(std::move(filtrele)) {
    setObjectName(QStringLiteral("urunKpiler"));
    struct Tanim {
        Ikon simge;
        DpxRenk ton;
        const char *baslik;
        const char *birim;
        QRgb renk;
        const char *durum, *kartDurum, *barkodlu;
    };
    // The order of these rows must match the array of values in ayarla, which fills the tiles by
    // index. A colour of 0 means that the value gets no colour of its own.
    static const Tanim tanimlar[] = {
        {Ikon{0xf466}, DpxRenk::mavi, "Toplam Ürün", "çeşit", 0, "", "tumu", ""},
        {Ikon{0xf058}, DpxRenk::yesil, "Aktif Ürün", "ürün", Tema::Palet::yesil700, "", "", ""},
        {Ikon{0xf071}, DpxRenk::amber, "Kritik Stok", "ürün", Tema::Palet::amber600, "kritik", "", ""},
        {Ikon{0xf02a}, DpxRenk::mor, "Barkodlu Ürün", "ürün", 0, "", "", "1"},
        {Ikon{0xf056}, DpxRenk::gri, "Pasif Ürün", "ürün", 0, "", "pasif", ""}};
    for (const Tanim &t : tanimlar) {
        // Every tile passes all three filter fields, including the empty ones, and not just the
        // field it stands for.
        const QString durum = QString::fromUtf8(t.durum), kartDurum = QString::fromUtf8(t.kartDurum),
                      barkodlu = QString::fromUtf8(t.barkodlu);
        auto *kutu =
            new DpxKpi({.simge = t.simge,
                        .ton = t.ton,
                        .baslik = QString::fromUtf8(t.baslik),
                        .deger = QStringLiteral("0"),
                        .birim = QString::fromUtf8(t.birim),
                        .degerRengi = t.renk ? std::optional<QColor>(QColor(t.renk)) : std::nullopt,
                        .dokun =
                            [this, durum, kartDurum, barkodlu] {
                                // The handler reads the stored query at the time of the click, so
                                // it builds on the query of the latest ayarla call, not on the one
                                // from when the tile was created.
                                if (filtrele_)
                                    filtrele_(sorgu_.kopya(
                                        {.durum = durum, .kartDurum = kartDurum, .barkodlu = barkodlu}));
                            }},
                       this);
        kutular_.append(kutu);
    }
}

void UrunKpiSeridi::ayarla(const UrunOzeti &o, const UrunSorgusu &sorgu) {
    // The query has to be stored along with the counters, since the next tile click starts from
    // it.
    sorgu_ = sorgu;
    const qint64 degerler[] = {o.toplamKart, o.aktif, o.kritik, o.barkodlu, o.pasif};
    for (int i = 0; i < kutular_.size(); ++i) {
        // The cast holds because the constructor puts nothing but DpxKpi objects in this list. The
        // unit is read back from the tile and passed on unchanged, as the setter takes it together
        // with the value.
        auto *k = static_cast<DpxKpi *>(kutular_[i]);
        k->degerAyarla(sayiTr(double(degerler[i])), k->ayar().birim);
    }
}

// Rows are rounded up: five tiles in two columns give (5 + 2 - 1) / 2 = 3 rows. The first tile's
// height stands for all of them, so with a height of 80 the result is 3 * 80 + 2 * 12 = 264. It
// must use the same column rule as yerlestir, or the reserved height would not fit the tiles.
int UrunKpiSeridi::heightForWidth(int genislik) const {
    const int sutun = ozetIzgaraSutunu(genislik, int(kutular_.size()));
    const int satir = int((kutular_.size() + sutun - 1) / sutun);
    const int h = kutular_.isEmpty() ? 0 : kutular_.first()->sizeHint().height();
    return satir * h + (satir - 1) * kAra;
}

// The preferred width is 5 * 190 + 4 * 12 = 998, exactly the width at which five tiles fit in one
// row.
QSize UrunKpiSeridi::sizeHint() const {
    return {kEnAzKutu * 5 + kAra * 4, heightForWidth(kEnAzKutu * 5 + kAra * 4)};
}

void UrunKpiSeridi::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    yerlestir();
}

void UrunKpiSeridi::yerlestir() {
    const int w = width();
    sutun_ = ozetIzgaraSutunu(w, int(kutular_.size()));
    // The gaps are taken off before the division, and the integer remainder stays free at the
    // right edge: 1000 pixels in five columns give 952 / 5 = 190 per tile, with 2 pixels left
    // over.
    const int kutu = (w - (sutun_ - 1) * kAra) / sutun_;
    const int h = kutular_.isEmpty() ? 0 : kutular_.first()->sizeHint().height();
    for (int i = 0; i < kutular_.size(); ++i) {
        // Tiles fill row by row: index 3 in two columns lands in column 1 of row 1. At a width of
        // 500 each tile is 244 wide, so that one starts at x = 256.
        const int s = i % sutun_, r = i / sutun_;
        kutular_[i]->setGeometry(s * (kutu + kAra), r * (h + kAra), kutu, h);
    }
}

// ---- the lower cards

UrunAltKartlar::UrunAltKartlar(Eylemler eylemler, QWidget *ust)
    : QWidget(ust), eylemler_(std::move(eylemler)) {
    setObjectName(QStringLiteral("urunAltKartlar"));
    auto *izgara = new QGridLayout(this);
    izgara->setContentsMargins(0, 0, 0, 0);
    izgara->setSpacing(16);
}

void UrunAltKartlar::ayarla(const UrunBasligi &b) {
    // Deletion waits for the event loop, so a card whose own click led to this call is not
    // destroyed while its handler is still running.
    for (QWidget *k : std::as_const(kartlar_))
        k->deleteLater();
    kartlar_.clear();
    // The old ring goes away with its card. The pointer stays null when the placeholder is shown,
    // so users of it must allow for that.
    halka_ = nullptr;
    auto *k1 =
        new DpxKart(new DpxKartBasligi(Ikon{0xf201}, QColor(Tema::Palet::mavi600),
                                       QStringLiteral("En Çok Hareket Görenler"), QStringLiteral("(30 gün)")),
                    enCokHareket(b.enCokHareket, eylemler_.kartAc));
    // The ring is built only for a total other than 0; otherwise a placeholder takes its place in
    // the same card.
    QWidget *ikiGovde = nullptr;
    if (b.stokDurum.toplam() != 0)
        ikiGovde = stokDurumu(b.stokDurum, eylemler_.filtrele, &halka_);
    else
        ikiGovde = new DpxBos(Ikon{0xf200}, QStringLiteral("Aktif ürün yok."));
    auto *k2 = new DpxKart(
        new DpxKartBasligi(Ikon{0xf200}, QColor(Tema::Palet::mavi600), QStringLiteral("Stok Durum Dağılımı")),
        ikiGovde);
    auto *tumu = new DpxBaglanti(QStringLiteral("Tümü →"), eylemler_.tumHareketler);
    tumu->setObjectName(QStringLiteral("tumHareketler"));
    auto *k3 = new DpxKart(new DpxKartBasligi(Ikon{0xf02a}, QColor(Tema::Palet::gri700),
                                              QStringLiteral("Barkod ile Son İşlemler"), QString(), tumu),
                           sonIstasyon(b.sonIstasyonIslemleri));
    kartlar_ = {k1, k2, k3};
    // No width gives 0 columns, so this value makes yerlestir run in full. Without it, an
    // unchanged column count would return early and the new cards would never enter the grid.
    sutun_ = 0;
    yerlestir();
}

void UrunAltKartlar::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    yerlestir();
}

void UrunAltKartlar::yerlestir() {
    const int sutun = altKartSutunu(width());
    // Most resizes keep the column count and need no new placement, since the grid stretches the
    // cards itself. The empty test covers a resize before the first ayarla, when there are no
    // cards to index.
    if (sutun == sutun_ || kartlar_.isEmpty())
        return;
    sutun_ = sutun;
    auto *izgara = static_cast<QGridLayout *>(layout());
    // Removing a card from the grid does not delete it; it only frees its cell so that the card
    // can be added elsewhere.
    for (QWidget *k : std::as_const(kartlar_))
        izgara->removeWidget(k);
    // Stretch factors stay on the grid after its widgets are removed. Without this reset, going
    // from three columns to one would leave columns 1 and 2 claiming width while empty.
    for (int i = 0; i < 3; ++i) {
        izgara->setColumnStretch(i, 0);
    }
    if (sutun == 3) {
        for (int i = 0; i < 3; ++i) {
            izgara->addWidget(kartlar_[i], 0, i, Qt::AlignTop);
            izgara->setColumnStretch(i, 1);
        }
    } else if (sutun == 2) {
        izgara->addWidget(kartlar_[0], 0, 0, Qt::AlignTop);
        izgara->addWidget(kartlar_[1], 0, 1, Qt::AlignTop);
        // The third card spans both columns of the second row, so no empty cell is left beside it.
        izgara->addWidget(kartlar_[2], 1, 0, 1, 2, Qt::AlignTop);
        izgara->setColumnStretch(0, 1);
        izgara->setColumnStretch(1, 1);
    } else {
        for (int i = 0; i < 3; ++i)
            izgara->addWidget(kartlar_[i], i, 0, Qt::AlignTop);
        izgara->setColumnStretch(0, 1);
    }
}

} // namespace tarvix
