/*
 * Builds the widgets of the transfer list and of one transfer's detail, and refreshes them from
 * snapshots passed to ayarla. Each panel picks a page of its stack first (failure, loading, data)
 * and fills the data page only when the snapshot carries data. User actions leave through the
 * std::function members of Eylemler; the panels change no transfer data themselves and wait for
 * the next ayarla. The list rebuilds its table rows whenever it is refreshed, while the detail
 * keeps its line widgets by stock card so that typing survives. The flow strip, quantity cell and
 * add bar are parts of the detail.
 */
#include "app/ekranlar/depo/transfer/transfer_panelleri.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/ortak/depo_parcalari.h"
#include "app/ekranlar/depo/ortak/liste_parcalari.h"
#include "app/ekranlar/depo/transfer/transfer_kurallari.h"
#include "app/kit/depo_form.h"
#include "app/kit/depo_stil.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/ekranlar/depo/depo_sayi.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// Below this table width the list switches to its narrow columns. The fixed columns of the wide
// set take 150 + 70 + 80 + 110 + 88 + 128 + 52 = 678, which leaves 222 of the 900 for the route.
constexpr int kTabloEnAz = 900;
constexpr int kDarTabloEnAz = 748; // a route like "Antalya Depo → Merkez Depo" still whole
// At this width the four fixed columns below take 132 + 150 + 110 + 56 = 448, so 312 remain for
// the product, gaps and margins included.
constexpr int kKalemEnAz = 760;
// These widths are shared by the heading, the lines and the total row of the detail's table. A
// literal used in just one of them would move its figures away from the heading.
constexpr int kBakiyeSutunu = 132;
constexpr int kMiktarSutunu = 150;
constexpr int kDegerSutunu = 110;
constexpr int kSilSutunu = 56;
constexpr int kDarAksiyon = 620;

// A panel without its data: the failure's card with its retry (page 0), else page bekleme.
void veriYok(DepoYigin *durumlar, QWidget *hataYeri, QString &gosterilen, const std::exception_ptr &hata,
             int bekleme, std::function<void()> tekrar) {
    // A null exception_ptr tests false, so without a failure only the page changes and tekrar goes
    // unused.
    if (!hata) {
        durumlar->goster(bekleme);
        return;
    }
    // The card is put in place before page 0 is shown, so the page does not come up with an
    // earlier failure's text.
    depoHataKartiKoy(hataYeri, gosterilen, depoHataMetni(hata), std::move(tekrar));
    durumlar->goster(0);
}

// A bare container with a vertical layout. The constructors below cast its layout() to QVBoxLayout
// without a check, so the kind of layout made here must not change.
QWidget *bosKap() {
    auto *w = new QWidget;
    dpxDikeyDuzen(w);
    return w;
}

// Source, a small arrow, target; "—" for an empty name.
DpxHucreSatiri guzergah(const TransferSatiri &t, qreal boyut) {
    const auto ad = [](const QString &s) {
        return s.isEmpty() ? QStringLiteral("—") : s;
    };
    return {DpxParca::metin(ad(t.cikisDepoAd), {.boyut = boyut, .agirlik = QFont::DemiBold}),
            DpxParca::simge(Ikon{0xf061}, QColor::fromRgba(P::gri400), boyut - 3),
            DpxParca::metin(ad(t.hedefDepoAd), {.boyut = boyut, .agirlik = QFont::DemiBold})};
}

QStringList kodlar(const TransferKalemi &k) {
    QStringList liste;
    // Empty codes are left out so that joining them leaves no stray separator: an empty kartKod
    // with the barcode "869" gives just "869".
    for (const QString &p : {k.kartKod, k.barkod})
        if (!p.isEmpty())
            liste << p;
    return liste;
}

QLabel *sutunEtiketi(const QString &metin, int genislik, bool sag) {
    auto *l = depoEtiket(buyukHarf(metin), 10.5, QFont::Bold, P::gri500);
    // A width of 0 leaves the label free, as the product heading needs because it takes the
    // stretch of its row.
    if (genislik > 0)
        l->setFixedWidth(genislik);
    if (sag)
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// "İptal Et": red text and a red cross on white with a light red border, light red under the
// mouse; without an action the plain cursor and nothing on a click.
class TehlikeDugmesi : public QWidget {
public:
    TehlikeDugmesi(const QString &etiket, std::function<void()> eylem, QWidget *ust = nullptr)
        : QWidget(ust), etiket_(etiket), eylem_(std::move(eylem)) {
        setObjectName(QStringLiteral("tehlikeDugmesi"));
        setAccessibleName(etiket);
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        if (eylem_)
            setCursor(Qt::PointingHandCursor);
    }
    bool eylemVar() const { return bool(eylem_); }
    QSize sizeHint() const override {
        const QFontMetricsF fm(dpxYazi(12.8, QFont::DemiBold));
        // 28 is the padding of 14 on both sides, 12 the icon and 6 the gap. A label 45.3 wide
        // gives ceil(91.3) = 92. The font must be the one paintEvent uses, or the label could be
        // cut off.
        return {int(std::ceil(28 + 12 + 6 + fm.horizontalAdvance(etiket_))), 34};
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Without an action the button stays white under the mouse, so it does not look clickable.
        const bool uzerinde = eylem_ && underMouse();
        p.setPen(QPen(QColor::fromRgba(P::kirmizi200), 1));
        p.setBrush(QColor::fromRgba(uzerinde ? P::kirmizi50 : P::beyaz));
        // The half-pixel inset puts the 1 px pen on pixel centres; on the plain rectangle half of
        // the border would fall outside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
        const QColor kirmizi = QColor::fromRgba(P::kirmizi600);
        ikonCiz(p, QRectF(14, 0, 12, height()), Ikon{0xf00d}, 12, kirmizi);
        p.setFont(dpxYazi(12.8, QFont::DemiBold));
        p.setPen(kirmizi);
        // The label starts at 32 = 14 padding + 12 icon + 6 gap, matching sizeHint.
        p.drawText(QRectF(32, 0, width() - 32, height()), Qt::AlignVCenter | Qt::AlignLeft, etiket_);
    }
    // The fill depends on underMouse(), which is read while painting, so entering and leaving only
    // have to ask for a repaint.
    void enterEvent(QEnterEvent *) override { update(); }
    void leaveEvent(QEvent *) override { update(); }
    void mouseReleaseEvent(QMouseEvent *) override {
        if (eylem_) {
            // The action may lead to the bar being rebuilt and this button being destroyed.
            // Running a local copy keeps the callable and its captures alive until it returns.
            const auto e = eylem_;
            e();
        }
    }

private:
    QString etiket_;
    std::function<void()> eylem_;
};

// A thin line between rows.
QWidget *cizgi() {
    auto *c = new DepoKutu({.zemin = P::gri100, .kenar = P::gri100, .kose = 0});
    c->setFixedHeight(1);
    return c;
}

} // namespace

// ---- the list

TransferListePaneli::TransferListePaneli(Eylemler eylemler, QWidget *ust)
    : QWidget(ust), eylemler_(std::move(eylemler)) {
    setObjectName(QStringLiteral("transferListesi"));
    auto *d = dpxDikeyDuzen(this);
    durumlar_ = new DepoYigin(this);
    hataYeri_ = bosKap();
    // The order of the ekle calls gives the page numbers used by ayarla: 0 failure, 1 loading, 2
    // blank, 3 too few warehouses, 4 the list. Inserting a page means adjusting those numbers as
    // well.
    durumlar_->ekle(hataYeri_);
    durumlar_->ekle(DpxDurumKarti::yukleniyor(DpxDurumKarti::Cerceve::kart));
    durumlar_->ekle(new QWidget);

    auto *yetersizGovde = new QWidget;
    auto *yd = dpxDikeyDuzen(yetersizGovde, 10, {24, 28, 24, 28});
    yd->addWidget(new IkonEtiketi(Ikon{0xf277}, 30, QColor::fromRgba(P::gri300)), 0, Qt::AlignHCenter);
    auto *baslik =
        depoEtiket(QStringLiteral("Transfer için en az 2 depo gerekiyor"), 15, QFont::Bold, P::gri900);
    baslik->setAlignment(Qt::AlignCenter);
    yd->addWidget(baslik);
    yetersizMetni_ = depoEtiket(QString(), 12.5, QFont::Normal, P::gri500);
    yetersizMetni_->setObjectName(QStringLiteral("yetersizMetni"));
    yetersizMetni_->setAlignment(Qt::AlignCenter);
    yetersizMetni_->setWordWrap(true);
    yetersizMetni_->setMaximumWidth(560);
    yd->addWidget(yetersizMetni_, 0, Qt::AlignHCenter);
    yetersiz_ = new DpxKart(yetersizGovde);
    yetersiz_->setObjectName(QStringLiteral("depoYetersiz"));
    durumlar_->ekle(yetersiz_);

    auto *liste = new QWidget;
    auto *ld = dpxDikeyDuzen(liste, 14);
    kpiler_ = new DepoKpiSirasi;
    kpiler_->setObjectName(QStringLiteral("transferKpileri"));
    ld->addWidget(kpiler_);
    auto *baslikYeri = bosKap();
    kartYeri_ = baslikYeri;
    auto *govde = new QWidget;
    kartIcerik_ = dpxDikeyDuzen(govde, 12, {16, 12, 16, 16});
    pilSerisi_ = new QWidget;
    // Constructed with pilSerisi_ as its parent, the layout becomes that widget's layout; ayarla
    // reaches it again through pilSerisi_->layout().
    new SarmaliDuzen(6, 6, false, pilSerisi_);
    kartIcerik_->addWidget(pilSerisi_);
    tablo_ = new DpxTablo({}, kTabloEnAz);
    tablo_->setObjectName(QStringLiteral("transferTablosu"));
    sutunlariKur();
    // The panel watches the table's resizes to choose between the wide and narrow columns. Without
    // the filter the columns would stay as sutunlariKur set them here.
    tablo_->installEventFilter(this);
    kartIcerik_->addWidget(tablo_);
    auto *bosKabi = bosKap();
    bosYeri_ = static_cast<QVBoxLayout *>(bosKabi->layout());
    kartIcerik_->addWidget(bosKabi);
    auto *kart = new DpxKart(baslikYeri, govde);
    kart->setObjectName(QStringLiteral("transferKarti"));
    ld->addWidget(kart);
    durumlar_->ekle(liste);
    d->addWidget(durumlar_);
}

int TransferListePaneli::durum() const {
    return durumlar_->gosterilen();
}

void TransferListePaneli::ayarla(const Gorunum &g) {
    if (!g.liste) {
        veriYok(durumlar_, hataYeri_, hataMetni_, g.hata, g.yukleniyor ? 1 : 2, eylemler_.tazele);
        return;
    }
    const TransferListesi &l = *g.liste;
    // Leaves before the table is touched. The rows and son_ keep their earlier state behind the
    // notice page until a list with enough warehouses arrives.
    if (!l.depoYeterli) {
        yetersizMetni_->setText(transferDepoYetersizMetni(l.depolar));
        durumlar_->goster(3);
        return;
    }
    // The callback is copied into the closures, so a tile or pill does not depend on the panel's
    // members when it is clicked. An empty callback makes the click do nothing.
    const auto filtre = eylemler_.filtrele;
    // Makes the click action of one tile: dokun("transferde") returns a closure that filters by
    // that key. The keys are plain ASCII, so fromLatin1 keeps them intact and they equal the keys
    // of transferDurumlari.
    const auto dokun = [filtre](const char *durum) {
        return [filtre, d = QString::fromLatin1(durum)] {
            if (filtre)
                filtre(d);
        };
    };
    const TransferOzeti &o = l.ozet;
    kpiler_->ayarla({{.simge = Ikon{0xf252},
                      .ton = DpxRenk::gri,
                      .baslik = QStringLiteral("Bekleyen"),
                      .deger = sayiTr(double(o.beklemede)),
                      .birim = QStringLiteral("sevkiyat"),
                      .dokun = dokun("beklemede")},
                     {.simge = Ikon{0xf49e},
                      .ton = DpxRenk::amber,
                      .baslik = QStringLiteral("Hazırlanıyor"),
                      .deger = sayiTr(double(o.hazirlaniyor)),
                      .birim = QStringLiteral("sevkiyat"),
                      .degerRengi = QColor::fromRgba(P::amber600),
                      .dokun = dokun("hazirlaniyor")},
                     {.simge = Ikon{0xf0d1},
                      .ton = DpxRenk::mavi,
                      .baslik = QStringLiteral("Yolda"),
                      .deger = sayiTr(double(o.transferde)),
                      .birim = QStringLiteral("sevkiyat"),
                      .dokun = dokun("transferde")},
                     {.simge = Ikon{0xf0d6},
                      .ton = DpxRenk::mor,
                      .baslik = QStringLiteral("Yoldaki Değer"),
                      .deger = sayiTr(o.yoldakiDeger),
                      .birim = QStringLiteral("₺")},
                     {.simge = Ikon{0xf058},
                      .ton = DpxRenk::yesil,
                      .baslik = QStringLiteral("Tamamlanan"),
                      .deger = sayiTr(double(o.tamamlandiAy)),
                      .birim = QStringLiteral("bu ay"),
                      .degerRengi = QColor::fromRgba(P::yesil700),
                      .dokun = dokun("tamamlandi")}});

    // The header is rebuilt with each snapshot because the count is part of its text. The old
    // content has to go first, or the headers would pile up in the card.
    depoDuzeniBosalt(kartYeri_->layout());
    baslik_ =
        new DpxKartBasligi(Ikon{0xf0d1}, QColor::fromRgba(P::mavi600), QStringLiteral("Depo Transferleri"),
                           sayiTr(double(l.items.size())) + QStringLiteral(" sevkiyat"));
    kartYeri_->layout()->addWidget(baslik_);

    depoDuzeniBosalt(pilSerisi_->layout());
    // The pointers are dropped together with the pills they named, before the new ones are
    // appended.
    piller_.clear();
    const auto pil = [&](const QString &etiket, const QString &anahtar) {
        auto *p = new DepoFiltrePili(etiket, g.filtre == anahtar, [filtre, anahtar] {
            if (filtre)
                filtre(anahtar);
        });
        pilSerisi_->layout()->addWidget(p);
        piller_.append(p);
    };
    // The empty key stands for no filter. It equals an empty g.filtre, so this pill is the marked
    // one when nothing is filtered.
    pil(QStringLiteral("Tümü"), QString());
    for (const TransferDurumTanimi &t : transferDurumlari())
        pil(t.etiket, t.anahtar);
    // The rows are filled before page 4 is shown, so a list coming from another page does not
    // first appear with old rows.
    tabloyuKur(l, g.filtre);
    durumlar_->goster(4);
}

// Sets the headings for the current dar_. The narrow set drops "Kalem" and shrinks three columns:
// 120 + 64 + 96 + 88 + 128 + 52 = 548 fixed, which leaves 200 of 748 for the route. tabloyuKur
// must produce its cells in this same order and number.
void TransferListePaneli::sutunlariKur() {
    QList<DpxSutun> s{DpxSutun::sabit(QStringLiteral("Transfer No"), dar_ ? 120 : 150),
                      DpxSutun::esnek(QStringLiteral("Güzergâh"))};
    if (!dar_)
        s << DpxSutun::sabit(QStringLiteral("Kalem"), 70, true);
    s << DpxSutun::sabit(QStringLiteral("Adet"), dar_ ? 64 : 80, true)
      << DpxSutun::sabit(QStringLiteral("Değer"), dar_ ? 96 : 110, true)
      << DpxSutun::sabit(QStringLiteral("Tarih"), 88) << DpxSutun::sabit(QStringLiteral("Durum"), 128)
      << DpxSutun::sabit(QString(), 52, true);
    tablo_->sutunlariAyarla(std::move(s));
    // The minimum width changes with the columns. If it stayed at 900, a narrow table could not go
    // down to the width its columns are made for.
    tablo_->enAzGenislikAyarla(dar_ ? kDarTabloEnAz : kTabloEnAz);
}

bool TransferListePaneli::eventFilter(QObject *nesne, QEvent *olay) {
    // The columns follow the table's own width, which they do not change: no back and forth.
    if (nesne == tablo_ && olay->type() == QEvent::Resize && (tablo_->width() < kTabloEnAz) != dar_) {
        dar_ = !dar_;
        sutunlariKur();
        // The existing rows hold cells for the other set of columns, so they are rebuilt from the
        // saved list. Before the first list there is nothing to rebuild.
        if (son_)
            tabloyuKur(*son_, sonFiltre_);
    }
    return QWidget::eventFilter(nesne, olay);
}

void TransferListePaneli::tabloyuKur(const TransferListesi &l, const QString &filtre) {
    // Keeps a copy of the list and its filter so that eventFilter can rebuild the rows without new
    // data. When eventFilter calls, l is *son_ itself, and the address check avoids assigning the
    // list to itself.
    if (!son_ || &l != &*son_) {
        son_ = l;
        sonFiltre_ = filtre;
    }
    depoDuzeniBosalt(bosYeri_);
    // Both pointers belong to the content just emptied out; they stay null unless the list below
    // turns out empty.
    bos_ = nullptr;
    ilk_ = nullptr;
    tablo_->setVisible(!l.items.isEmpty());
    if (l.items.isEmpty()) {
        QList<QWidget *> eylemler;
        // The button for a first transfer is offered only without a filter and with write
        // permission. An empty result under a filter says nothing about whether other transfers
        // exist.
        if (filtre.isEmpty() && l.yazabilir) {
            const auto yeni = eylemler_.yeniTransfer;
            ilk_ = new DpxDugme({.etiket = QStringLiteral("İlk transferi oluştur"),
                                 .simge = Ikon{0xf067},
                                 .birincil = true,
                                 .eylem = [yeni] {
                                     if (yeni)
                                         yeni();
                                 }});
            ilk_->setObjectName(QStringLiteral("ilkTransfer"));
            eylemler << ilk_;
        }
        bos_ = new DpxBos({.simge = Ikon{0xf0d1},
                           .metin = filtre.isEmpty() ? QStringLiteral("Henüz transfer yapılmamış.")
                                                     : QStringLiteral("Bu durumda sevkiyat yok."),
                           .eylemler = eylemler});
        bosYeri_->addWidget(bos_);
        // Removes the rows of the previous list, which would otherwise stay in the hidden table.
        tablo_->satirlariAyarla({});
        return;
    }
    const auto ac = eylemler_.ac;
    const QColor gri = QColor::fromRgba(P::gri500);
    QList<DpxSatir> satirlar;
    satirlar.reserve(l.items.size());
    for (const TransferSatiri &t : l.items) {
        // The id is captured by value. The closures outlive this loop and the snapshot, so a
        // reference to t would dangle. The number and the arrow button share the same action.
        const qint64 id = t.id;
        const auto acan = [ac, id] {
            if (ac)
                ac(id);
        };
        QList<DpxHucreSatiri> no{{DpxParca::ad(t.no(), acan, QFont::Bold)}};
        if (!t.olusturan.isEmpty())
            no.append({DpxParca::metin(t.olusturan, {.boyut = 11, .renk = gri, .enFazlaSatir = 2})});
        QList<DpxHucreSatiri> yol{guzergah(t, 12.8)};
        if (!t.aciklama.isEmpty())
            yol.append({DpxParca::metin(t.aciklama, {.boyut = 11, .renk = gri, .enFazlaSatir = 2})});
        DpxSatir satir{DpxHucre::satirlar(no), DpxHucre::satirlar(yol)};
        // The line count is added only when its column exists: eight cells in the wide table,
        // seven in the narrow one. A mismatch would move every later cell under the wrong heading.
        if (!dar_)
            satir << DpxHucre::metin(sayiTr(double(t.kalem)), {.agirlik = QFont::Bold});
        satir << QList<DpxHucre>{DpxHucre(dpxSay(t.toplamAdet)),
                                 t.toplamDeger > 0 ? DpxHucre(transferDegerMetni(t.toplamDeger))
                                                   : DpxHucre::metin(QStringLiteral("—"), {.renk = gri}),
                                 DpxHucre::metin(depoTarihMetni(t.transferTarihi), {.renk = gri}),
                                 DpxHucre::pill(transferDurumPili(t.durum)),
                                 DpxHucre::parca(DpxParca::dugme({.simge = Ikon{0xf061},
                                                                  .eylem = acan,
                                                                  .ipucu = QStringLiteral("Sevkiyatı aç"),
                                                                  .ic = {9, 6, 9, 6}}))};
        satirlar.append(std::move(satir));
    }
    tablo_->satirlariAyarla(std::move(satirlar));
}

// ---- flow strip

TransferAkisSeridi::TransferAkisSeridi(QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("transferAkisi"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TransferAkisSeridi::ayarla(const QString &durum) {
    // An unchanged status needs no repaint; the strip has no other input than this key and its
    // size.
    if (durum == durum_)
        return;
    durum_ = durum;
    update();
}

// Gives each step a code for paintEvent: 2 passed, 1 current, 0 still to come, 3 cancelled.
// "transferde" has position 2 and gives 2, 2, 1, 0; "iptal_edildi" has position -1 and gives 0, 0,
// 0, 0, 3; an unknown key gives four zeros.
QList<int> TransferAkisSeridi::adimlar() const {
    // These keys must keep the order of the steps in transferAkisKonumu, because position and key
    // are compared in the same loop.
    static const QStringList kAnahtarlar{QStringLiteral("beklemede"), QStringLiteral("hazirlaniyor"),
                                         QStringLiteral("transferde"), QStringLiteral("tamamlandi")};
    const int c = transferAkisKonumu(durum_);
    QList<int> liste;
    for (int k = 0; k < 4; ++k)
        liste << (c >= 0 && k < c ? 2 : kAnahtarlar.at(k) == durum_ ? 1 : 0);
    if (durum_ == u"iptal_edildi")
        liste << 3;
    return liste;
}

QSize TransferAkisSeridi::sizeHint() const {
    return {640, 48};
}

QSize TransferAkisSeridi::minimumSizeHint() const {
    return {320, 48};
}

void TransferAkisSeridi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QList<int> durumlar = adimlar();
    QStringList etiketler;
    for (int k = 0; k < 4; ++k)
        etiketler << transferDurumlari().at(k).etiket;
    // A fifth code exists only for a cancelled transfer, and its label is added to keep both lists
    // the same length.
    if (durumlar.size() == 5)
        etiketler << transferDurumEtiketi(QStringLiteral("iptal_edildi"));
    const int n = int(durumlar.size());
    // The steps share the width equally: 640 gives 160 each with four steps and 128 with five.
    // Everything below is placed relative to the step's left edge x.
    const qreal genislik = width() / qreal(n);
    const qreal y = height() / 2.0;
    const QFont yazi = dpxYazi(12, QFont::Medium);
    const QFont kalin = dpxYazi(12, QFont::Bold);
    for (int i = 0; i < n; ++i) {
        const int d = durumlar.at(i);
        const qreal x = i * genislik;
        const QRectF daire(x + 1, y - 12, 24, 24);
        const QRgb renk = d == 2 ? P::yesil700 : d == 1 ? P::mavi600 : d == 3 ? P::kirmizi600 : P::gri400;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(renk));
        p.drawEllipse(daire);
        if (d == 2 || d == 3) {
            ikonCiz(p, daire, Ikon{d == 2 ? char32_t(0xf00c) : char32_t(0xf00d)}, 11,
                    QColor::fromRgba(P::beyaz));
        } else {
            p.setFont(kalin);
            p.setPen(QColor::fromRgba(P::beyaz));
            p.drawText(daire, Qt::AlignCenter, QString::number(i + 1));
        }
        const bool vurgu = d == 1 || d == 3;
        p.setFont(vurgu ? kalin : yazi);
        p.setPen(QColor::fromRgba(d == 0 ? P::gri400 : P::gri900));
        const QFontMetricsF fm(p.font());
        const qreal metinX = x + 32;
        // The label begins 32 after x, and each step but the last keeps 24 for its connector. With
        // 160 per step the label may take 104, and the last one 128. The lower bound of 0 keeps a
        // very narrow strip from producing a negative width.
        const qreal sinir = std::max<qreal>(0, genislik - 32 - (i < n - 1 ? 24 : 0));
        const QString metin = fm.elidedText(etiketler.at(i), Qt::ElideRight, sinir);
        p.drawText(QRectF(metinX, 0, sinir, height()), Qt::AlignVCenter | Qt::AlignLeft, metin);
        if (i < n - 1) {
            // The connector starts 8 after the drawn text and ends 6 before the next step. With
            // the label at its full 104 it runs from x + 144 to x + 154, so 10 px remain of the
            // reserved 24.
            const qreal bas = metinX + std::min(fm.horizontalAdvance(metin), sinir) + 8;
            const qreal son = x + genislik - 6;
            // In a very narrow step the end would lie before the start; the line is then left out
            // instead of being drawn backwards.
            if (son > bas) {
                p.setPen(QPen(QColor::fromRgba(d == 2 ? P::yesil700 : P::gri200), 2));
                p.drawLine(QPointF(bas, y), QPointF(son, y));
            }
        }
    }
}

// ---- quantity cell

TransferMiktarHucresi::TransferMiktarHucresi(std::function<void(double)> degisti, QWidget *ust)
    : QWidget(ust), degisti_(std::move(degisti)) {
    setFixedWidth(kMiktarSutunu);
    auto *d = dpxYatayDuzen(this, 6);
    d->addStretch();
    alan_ = new DpxGirdi({.sayisal = true, .enter = [this] {
                              uygula();
                          }});
    alan_->setObjectName(QStringLiteral("miktarAlani"));
    // The field's 86, the gap of 6 and the unit's 40 make 132, which fits the column's 150; the
    // stretch in front pushes them to the right.
    alan_->setFixedWidth(86);
    alan_->alan()->setAlignment(Qt::AlignRight);
    alan_->alan()->installEventFilter(this);
    d->addWidget(alan_);
    birim_ = depoEtiket(QString(), 11.5, QFont::Normal, P::gri500);
    // A fixed room for the unit keeps the fields of every row in one column.
    birim_->setFixedWidth(40);
    d->addWidget(birim_);
    metin_ = depoEtiket(QString(), 12.8, QFont::Bold, P::gri900);
    metin_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    d->addWidget(metin_);
}

void TransferMiktarHucresi::ayarla(const TransferKalemi &kalem, bool duzenlenebilir) {
    // True when the stored quantity changed or the field is still empty, as on the first call. An
    // unchanged quantity leaves the field alone.
    const bool yeniMiktar = kalem.miktar != kalem_.miktar || alan_->metin().isEmpty();
    kalem_ = kalem;
    // Set before the field is hidden below. Hiding a focused field sends it a FocusOut, which runs
    // uygula, and the flag already being false stops that call from writing.
    duzenlenebilir_ = duzenlenebilir;
    // A field the user is typing in keeps the typed text through a reload.
    if (yeniMiktar && !alan_->odakta())
        alan_->setMetin(dpxSayiYaz(kalem.miktar));
    birim_->setText(kalem.birim);
    birim_->setVisible(duzenlenebilir);
    alan_->setVisible(duzenlenebilir);
    // trimmed removes the trailing blank when the line has no unit.
    metin_->setText((dpxSay(kalem.miktar) + u' ' + kalem.birim).trimmed());
    metin_->setVisible(!duzenlenebilir);
}

// Runs on Enter and on leaving the field. Only a readable quantity that differs from the stored
// one is reported; the cell does not change kalem_ itself but waits for ayarla to bring the new
// value.
void TransferMiktarHucresi::uygula() {
    if (!duzenlenebilir_)
        return;
    const std::optional<double> m = dpxSayiOku(alan_->metin(), depoMiktarKurali());
    if (!m) {
        // Text that cannot be read as a quantity is replaced by the last known one, so the field
        // does not keep showing something that was never stored.
        alan_->setMetin(dpxSayiYaz(kalem_.miktar));
        return;
    }
    if (*m == kalem_.miktar)
        return;
    // Later: the write hides this field, which must not happen inside its own key or focus event.
    const double deger = *m;
    // With this as the context object, the call is dropped if the cell is destroyed before the
    // timer fires.
    QTimer::singleShot(0, this, [this, deger] {
        if (degisti_)
            degisti_(deger);
    });
}

bool TransferMiktarHucresi::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == alan_->alan() && olay->type() == QEvent::FocusOut)
        uygula();
    // The event is passed on after uygula; swallowing the FocusOut would leave the line edit
    // believing it still has the focus.
    return QWidget::eventFilter(nesne, olay);
}

// ---- add bar

TransferUrunEkle::TransferUrunEkle(Eylemler eylemler, QWidget *ust)
    : QWidget(ust), eylemler_(std::move(eylemler)) {
    setObjectName(QStringLiteral("transferUrunEkle"));
    auto *dis = dpxDikeyDuzen(this);
    auto *bant = new DepoKutu({.zemin = P::gri50, .kenar = P::gri200, .kose = 12});
    dis->addWidget(bant);
    auto *d = dpxYatayDuzen(bant, 8, {12, 10, 12, 10});
    // Copied for the closure below, which reads mesgul_ and adet_ at the time of the choice, so it
    // sees the current quantity and state.
    const auto ekle = eylemler_.ekle;
    arama_ = new DpxOtomatik<DepoKarti>(
        {.ipucu = QStringLiteral("Barkod okutun ya da ürün adı / kodu yazın..."),
         .ara = eylemler_.ara,
         .satir =
             [](const DepoKarti &k) {
                 return DpxAcSatiri{.baslik = k.ad,
                                    .altBaslik =
                                        (QStringLiteral("  ") + k.kod + QStringLiteral(" · mevcut: ") +
                                         dpxSay(k.mevcutMiktar) + u' ' + k.birim)
                                            .trimmed()};
             },
         .secildi =
             [this, ekle](const DepoKarti &k) {
                 if (!mesgul_ && ekle)
                     ekle(k.id, adet_->metin());
             }});
    arama_->setObjectName(QStringLiteral("transferArama"));
    // Enter in the search field, Enter in the quantity field and the button all end in okut, so
    // its busy check covers the three of them. Picking a suggestion bypasses okut and tests
    // mesgul_ itself.
    arama_->girdi()->setEnter([this] { okut(); });
    d->addWidget(arama_, 1);
    adet_ = new DpxGirdi(
        {.metin = QStringLiteral("1"), .ipucu = QStringLiteral("Miktar"), .sayisal = true, .enter = [this] {
             okut();
         }});
    adet_->setObjectName(QStringLiteral("transferAdet"));
    adet_->setFixedWidth(90);
    d->addWidget(adet_);
    ekle_ = new DpxDugme({.etiket = QStringLiteral("Transfere Ekle"),
                          .simge = Ikon{0xf067},
                          .birincil = true,
                          .eylem = [this] {
                              okut();
                          }});
    ekle_->setObjectName(QStringLiteral("transfereEkle"));
    d->addWidget(ekle_);
    donen_ = new DpxDonenSimge(13, P::mavi600);
    donen_->hide();
    d->addWidget(donen_);
}

// The spinner takes the place of the button, but hiding it does not stop Enter or a picked
// suggestion; the mesgul_ flag does that.
void TransferUrunEkle::mesgulAyarla(bool mesgul) {
    mesgul_ = mesgul;
    ekle_->setVisible(!mesgul);
    donen_->setVisible(mesgul);
}

void TransferUrunEkle::sifirla() {
    arama_->girdi()->setMetin(QString());
    adet_->setMetin(QStringLiteral("1"));
    // The detail calls sifirla just before it makes the bar visible. Postponing the focus lets it
    // reach a shown field, and the isVisible check skips it if the bar has been hidden again by
    // then.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            arama_->girdi()->alan()->setFocus();
    });
}

void TransferUrunEkle::okut() {
    if (mesgul_ || !eylemler_.okut)
        return;
    // A local copy keeps the callable alive should the action destroy this bar. Both texts are
    // passed on as typed, and reading them as a number is left to the receiver.
    const auto okut = eylemler_.okut;
    okut(arama_->girdi()->metin(), adet_->metin());
}

// ---- the detail

TransferDetayPaneli::TransferDetayPaneli(Eylemler eylemler, QWidget *ust)
    : QWidget(ust), eylemler_(std::move(eylemler)) {
    setObjectName(QStringLiteral("transferDetayi"));
    auto *d = dpxDikeyDuzen(this);
    durumlar_ = new DepoYigin(this);
    hataYeri_ = bosKap();
    // As in the list, the order of adding fixes the page numbers: 0 failure, 1 loading, 2 the
    // detail's card.
    durumlar_->ekle(hataYeri_);
    durumlar_->ekle(DpxDurumKarti::yukleniyor(DpxDurumKarti::Cerceve::kart));

    auto *govde = new QWidget;
    auto *g = dpxDikeyDuzen(govde, 14, {18, 16, 18, 18});
    auto *kunye = bosKap();
    kunyeYeri_ = static_cast<QVBoxLayout *>(kunye->layout());
    g->addWidget(kunye);
    akis_ = new TransferAkisSeridi;
    g->addWidget(akis_);

    uyari_ = new DepoKutu({.zemin = P::turuncu50, .kenar = P::turuncu200, .kose = 12});
    uyari_->setObjectName(QStringLiteral("transferUyarisi"));
    auto *ud = dpxYatayDuzen(uyari_, 10, {14, 12, 14, 12});
    ud->addWidget(new IkonEtiketi(Ikon{0xf071}, 15, QColor::fromRgba(P::amber600)), 0, Qt::AlignTop);
    auto *um = dpxDikeyDuzen(nullptr, 3);
    uyariBaslik_ = depoEtiket(QString(), 13, QFont::Bold, P::turuncu700);
    um->addWidget(uyariBaslik_);
    uyariMetin_ = depoEtiket(QString(), 12, QFont::Normal, P::gri700);
    uyariMetin_->setWordWrap(true);
    um->addWidget(uyariMetin_);
    ud->addLayout(um, 1);
    g->addWidget(uyari_);

    ekle_ = new TransferUrunEkle(eylemler_.ekle);
    // Starts hidden, in agreement with ekleGorunur_, so that the first editable snapshot counts as
    // an appearance and resets the bar.
    ekle_->hide();
    g->addWidget(ekle_);

    tablo_ = new QWidget;
    tablo_->setObjectName(QStringLiteral("kalemTablosu"));
    tablo_->setMinimumWidth(kKalemEnAz);
    auto *td = dpxDikeyDuzen(tablo_, 0);
    auto *baslik = new QWidget;
    auto *bd = dpxYatayDuzen(baslik, 8, {10, 8, 10, 8});
    bd->addWidget(sutunEtiketi(QStringLiteral("Ürün"), 0, false), 1);
    bd->addWidget(sutunEtiketi(QStringLiteral("Çıkış Deposunda"), kBakiyeSutunu, true));
    bd->addWidget(sutunEtiketi(QStringLiteral("Taşınacak"), kMiktarSutunu, true));
    bd->addWidget(sutunEtiketi(QStringLiteral("Değer"), kDegerSutunu, true));
    bd->addSpacing(kSilSutunu);
    td->addWidget(baslik);
    td->addWidget(cizgi());
    auto *satirKabi = bosKap();
    satirYeri_ = static_cast<QVBoxLayout *>(satirKabi->layout());
    // The lines draw their own separator, so no gap may stand between them.
    satirYeri_->setSpacing(0);
    td->addWidget(satirKabi);
    alt_ = new QWidget;
    alt_->setObjectName(QStringLiteral("kalemToplami"));
    auto *ad = dpxYatayDuzen(alt_, 8, {10, 10, 10, 10});
    ad->addWidget(depoEtiket(QStringLiteral("TOPLAM"), 12, QFont::Bold, P::gri900), 1);
    ad->addSpacing(kBakiyeSutunu);
    altAdet_ = depoEtiket(QString(), 12.8, QFont::Bold, P::gri900);
    altAdet_->setFixedWidth(kMiktarSutunu);
    altAdet_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ad->addWidget(altAdet_);
    altDeger_ = depoEtiket(QString(), 12.8, QFont::Bold, P::gri900);
    altDeger_->setFixedWidth(kDegerSutunu);
    altDeger_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ad->addWidget(altDeger_);
    ad->addSpacing(kSilSutunu);
    td->addWidget(alt_);
    g->addWidget(tablo_);

    bos_ = new DpxBos(Ikon{0xf02a}, QStringLiteral("Bu transferde hiç ürün yok."));
    g->addWidget(bos_);

    aksiyonlar_ = new QWidget;
    aksiyonlar_->setObjectName(QStringLiteral("transferAksiyonlari"));
    aksiyonYeri_ = dpxDikeyDuzen(aksiyonlar_, 8, {0, 4, 0, 0});
    g->addWidget(aksiyonlar_);

    auto *kart = new DpxKart(govde);
    // Replaces the size policy the card came with, so that its height is a preference that can
    // grow and shrink with the panel.
    kart->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    durumlar_->ekle(kart);
    d->addWidget(durumlar_);
}

int TransferDetayPaneli::durum() const {
    return durumlar_->gosterilen();
}

// Shows one snapshot. Loaded detail takes precedence over g.hata, as in the list, and page 2 is
// shown last, once all its parts agree with the snapshot.
void TransferDetayPaneli::ayarla(const Gorunum &g) {
    if (!g.detay) {
        veriYok(durumlar_, hataYeri_, hataMetni_, g.hata, 1, eylemler_.tazele);
        return;
    }
    const TransferDetayi &d = *g.detay;
    const bool acik = d.transfer.acik();
    // Editing needs write permission, an open transfer and no write in progress. While busy, the
    // quantity fields turn into plain text, and the delete buttons and the add bar disappear.
    const bool duzenlenebilir = d.yazabilir && acik && !g.mesgul;
    kunyeKur(d);
    akis_->ayarla(d.transfer.durum);
    // A closed transfer shows no warning even if its lines are short, because the text speaks of
    // what completing would do.
    uyari_->setVisible(d.ozet.eksikli > 0 && acik);
    uyariBaslik_->setText(transferUyariBasligi(d.ozet.eksikli));
    uyariMetin_->setText(transferUyariMetni(d.transfer.cikisDepoAd));
    // The bar goes while a line is written and comes back empty with the quantity 1.
    if (duzenlenebilir && !ekleGorunur_)
        ekle_->sifirla();
    // Kept as a flag of its own because isVisible() also depends on the parents: it would be false
    // while another page is shown, and the bar would be reset although it had not been taken away.
    ekleGorunur_ = duzenlenebilir;
    ekle_->setVisible(duzenlenebilir);
    ekle_->mesgulAyarla(g.cozuluyor);
    satirlariKur(d, duzenlenebilir);
    bos_->ayarla(Ikon{0xf02a},
                 acik ? QStringLiteral("Bu transferde henüz ürün yok. Yukarıdan barkod okutarak ya da "
                                       "ürün arayarak ekleyin.")
                      : QStringLiteral("Bu transferde hiç ürün yok."));
    depoBosGenislet(bos_);
    bos_->setVisible(d.kalemler.isEmpty());
    tablo_->setVisible(!d.kalemler.isEmpty());
    aksiyonlar_->setVisible(d.yazabilir && acik);
    // Both members must be set before aksiyonlariKur, which reads them instead of taking arguments
    // so that resizeEvent can call it later. An empty status tells resizeEvent that there is no
    // action bar.
    aksiyonDurumu_ = d.yazabilir && acik ? d.transfer.durum : QString();
    aksiyonMesgul_ = g.mesgul;
    if (d.yazabilir && acik)
        aksiyonlariKur();
    durumlar_->goster(2);
}

void TransferDetayPaneli::kunyeKur(const TransferDetayi &d) {
    // The header is rebuilt with each snapshot. It has no input fields, so nothing the user typed
    // can be lost, and numara_ and ozetler_ are refilled with the new widgets.
    depoDuzeniBosalt(kunyeYeri_);
    ozetler_.clear();
    const TransferSatiri &t = d.transfer;
    auto *kunye = new QWidget;
    auto *sarmal = new SarmaliDuzen(24, 12, true, kunye);
    auto *sol = new QWidget;
    auto *sd = dpxDikeyDuzen(sol, 6);
    auto *ustSatir = dpxYatayDuzen(nullptr, 10);
    numara_ = depoEtiket(t.no(), 17, QFont::Bold, P::gri900);
    numara_->setObjectName(QStringLiteral("transferNo"));
    // Starting from the label's own font keeps its size and weight; only the family changes, with
    // a generic monospace as the fallback.
    QFont mono = numara_->font();
    mono.setFamilies({QStringLiteral("Consolas"), QStringLiteral("monospace")});
    numara_->setFont(mono);
    ustSatir->addWidget(numara_);
    ustSatir->addWidget(new DpxPill(transferDurumPili(t.durum)));
    ustSatir->addStretch();
    sd->addLayout(ustSatir);
    const auto ad = [](const QString &s) {
        return s.isEmpty() ? QStringLiteral("—") : s;
    };
    auto *yol = dpxYatayDuzen(nullptr, 8);
    yol->addWidget(depoEtiket(ad(t.cikisDepoAd), 14.5, QFont::DemiBold, P::gri800));
    yol->addWidget(new IkonEtiketi(Ikon{0xf061}, 11, QColor::fromRgba(P::gri400)));
    yol->addWidget(depoEtiket(ad(t.hedefDepoAd), 14.5, QFont::DemiBold, P::gri800));
    yol->addStretch();
    sd->addLayout(yol);
    // The date comes first, and the creator and note follow only when present, so the joined line
    // has no empty piece between two dots.
    QStringList bilgi{depoTarihMetni(t.transferTarihi)};
    if (!t.olusturan.isEmpty())
        bilgi << t.olusturan;
    if (!t.aciklama.isEmpty())
        bilgi << t.aciklama;
    auto *bilgiSatiri = depoEtiket(bilgi.join(QStringLiteral(" · ")), 12, QFont::Normal, P::gri500);
    bilgiSatiri->setWordWrap(true);
    bilgiSatiri->setMinimumWidth(320);
    sd->addWidget(bilgiSatiri);
    sarmal->addWidget(sol);
    auto *sag = new QWidget;
    auto *sg = dpxYatayDuzen(sag, 28);
    // Unlike the value of a line, the total does not go through transferDegerMetni, so a total of
    // 0 is shown as a number with its currency and not as a dash.
    ozetler_ << new DepoOzetKutusu(QStringLiteral("Kalem"), sayiTr(double(d.ozet.kalem)))
             << new DepoOzetKutusu(QStringLiteral("Toplam Adet"), dpxSay(d.ozet.toplamAdet))
             << new DepoOzetKutusu(QStringLiteral("Değer"),
                                   sayiTr(d.ozet.toplamDeger) + QStringLiteral(" ₺"));
    for (DepoOzetKutusu *k : ozetler_)
        sg->addWidget(k);
    sarmal->addWidget(sag);
    kunyeYeri_->addWidget(kunye);
}

// Creates the widgets of a line and the parts that never change for its card; the contents come
// from satirAyarla. That method finds the widgets by object name and uses the results unchecked,
// so a name changed here must be changed there too.
QWidget *TransferDetayPaneli::satirKur(const TransferKalemi &k) {
    auto *satir = new QWidget;
    satir->setProperty("kartId", k.stokKartId);
    auto *dis = dpxDikeyDuzen(satir, 0);
    auto *d = dpxYatayDuzen(nullptr, 8, {10, 8, 10, 8});
    auto *urun = dpxDikeyDuzen(nullptr, 2);
    auto *adSatiri = dpxYatayDuzen(nullptr, 6);
    auto *isaret = new IkonEtiketi(Ikon{0xf071}, 11, QColor::fromRgba(P::amber600));
    isaret->setObjectName(QStringLiteral("eksikIsareti"));
    adSatiri->addWidget(isaret, 0, Qt::AlignTop);
    auto *ad = depoEtiket(QString(), 12.8, QFont::Bold, P::gri900);
    ad->setObjectName(QStringLiteral("kalemAdi"));
    ad->setWordWrap(true);
    adSatiri->addWidget(ad, 1);
    urun->addLayout(adSatiri);
    auto *kod = new DepoKisaEtiket(11, QFont::Normal, P::gri500);
    kod->setObjectName(QStringLiteral("kalemKodu"));
    urun->addWidget(kod);
    d->addLayout(urun, 1);
    auto *bakiye = depoEtiket(QString(), 12, QFont::Normal, P::gri500);
    bakiye->setObjectName(QStringLiteral("kalemBakiyesi"));
    bakiye->setFixedWidth(kBakiyeSutunu);
    bakiye->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    d->addWidget(bakiye);
    // Only the card id is captured. The widget is reused for later versions of the line, whose
    // quantity may differ, but the id is the key it is stored under and stays the same.
    const qint64 kartId = k.stokKartId;
    const auto ayarlaEylemi = eylemler_.ayarla;
    auto *miktar = new TransferMiktarHucresi([ayarlaEylemi, kartId](double m) {
        if (ayarlaEylemi)
            ayarlaEylemi(kartId, m);
    });
    miktar->setObjectName(QStringLiteral("kalemMiktari"));
    d->addWidget(miktar);
    auto *deger = depoEtiket(QString(), 12.8, QFont::Normal, P::gri900);
    deger->setObjectName(QStringLiteral("kalemDegeri"));
    deger->setFixedWidth(kDegerSutunu);
    deger->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    d->addWidget(deger);
    auto *silYeri = new QWidget;
    silYeri->setFixedWidth(kSilSutunu);
    auto *sy = dpxYatayDuzen(silYeri);
    sy->addStretch();
    auto *sil =
        new DpxDugme({.simge = Ikon{0xf2ed}, .ipucu = QStringLiteral("Kalemi çıkar"), .ic = {9, 6, 9, 6}});
    sil->setObjectName(QStringLiteral("kalemiCikar"));
    sy->addWidget(sil);
    d->addWidget(silYeri);
    // Adding d to the row's layout makes satir the parent of the widgets collected so far.
    // findChild in satirAyarla depends on that parentage.
    dis->addLayout(d);
    dis->addWidget(cizgi());
    return satir;
}

// Writes the current line into a row from satirKur. It runs for new and reused rows alike, so each
// state has to be set in both directions, for example a warning sign shown earlier has to be
// hidden again.
void TransferDetayPaneli::satirAyarla(QWidget *satir, const TransferKalemi &k, bool duzenlenebilir) {
    const bool eksik = k.eksik();
    satir->findChild<QWidget *>(QStringLiteral("eksikIsareti"))->setVisible(eksik);
    satir->findChild<QLabel *>(QStringLiteral("kalemAdi"))
        ->setText(k.kartAd.isEmpty() ? QStringLiteral("—") : k.kartAd);
    const QStringList kod = kodlar(k);
    auto *kodEtiketi = satir->findChild<DepoKisaEtiket *>(QStringLiteral("kalemKodu"));
    kodEtiketi->metinAyarla(kod.join(QStringLiteral(" · ")));
    kodEtiketi->setVisible(!kod.isEmpty());
    auto *bakiye = satir->findChild<QLabel *>(QStringLiteral("kalemBakiyesi"));
    bakiye->setText(dpxSay(k.cikisBakiye));
    // A short balance is set larger, bold and red. The normal look is applied explicitly, because
    // a reused row may still carry the other one.
    QFont f = dpxYazi(eksik ? 12.8 : 11.5, eksik ? QFont::Bold : QFont::Normal);
    bakiye->setFont(f);
    dpxYaziRengi(bakiye, eksik ? P::kirmizi600 : P::gri500);
    satir->findChild<TransferMiktarHucresi *>(QStringLiteral("kalemMiktari"))->ayarla(k, duzenlenebilir);
    // The value is computed here from the line: 3 pieces at 12.5 give 37.5. When it is not above
    // 0, the text is a dash and its colour the lighter grey.
    const double deger = k.miktar * k.birimMaliyet;
    auto *degerEtiketi = satir->findChild<QLabel *>(QStringLiteral("kalemDegeri"));
    degerEtiketi->setText(transferDegerMetni(deger));
    dpxYaziRengi(degerEtiketi, deger > 0 ? P::gri900 : P::gri400);
    auto *sil = satir->findChild<DpxDugme *>(QStringLiteral("kalemiCikar"));
    sil->setVisible(duzenlenebilir);
    const auto silEylemi = eylemler_.sil;
    // Set anew on each refresh because the closure holds a copy of the whole line; one made only
    // in satirKur would hand over an outdated quantity.
    sil->setEylem([silEylemi, k] {
        if (silEylemi)
            silEylemi(k);
    });
}

// Matches the row widgets to the lines in three steps: drop rows whose card is gone, create or
// update the rest, then fix the order. Rows are keyed by card, so two lines with the same card
// would share a row and show the later one.
void TransferDetayPaneli::satirlariKur(const TransferDetayi &d, bool duzenlenebilir) {
    QList<qint64> sira;
    for (const TransferKalemi &k : d.kalemler)
        sira << k.stokKartId;
    // Rows are kept by card, so a field being typed in survives a reload.
    for (auto it = satirlar_.begin(); it != satirlar_.end();) {
        if (!sira.contains(it.key())) {
            // deleteLater lets a running event of the row finish first, and the iterator returned
            // by erase keeps the loop valid.
            it.value()->deleteLater();
            it = satirlar_.erase(it);
        } else {
            ++it;
        }
    }
    for (const TransferKalemi &k : d.kalemler) {
        QWidget *satir = satirlar_.value(k.stokKartId);
        if (!satir) {
            satir = satirKur(k);
            satirlar_.insert(k.stokKartId, satir);
        }
        satirAyarla(satir, k, duzenlenebilir);
    }
    // The layout is touched only when the cards or their order changed. Going from 5, 7, 9 to 5, 9
    // deletes row 7 above and lays out the other two again; a mere quantity change skips this.
    if (sira != sira_) {
        sira_ = sira;
        // Taking a widget out of a layout does not change its parent, so the rows stay alive and
        // keep their text while they are put back in the new order.
        for (qint64 id : sira)
            satirYeri_->removeWidget(satirlar_.value(id));
        for (qint64 id : sira)
            satirYeri_->addWidget(satirlar_.value(id));
    }
    // The totals are taken from the snapshot's summary and not added up from the lines.
    altAdet_->setText(dpxSay(d.ozet.toplamAdet));
    altDeger_->setText(sayiTr(d.ozet.toplamDeger) + QStringLiteral(" ₺"));
}

void TransferDetayPaneli::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // The place of the cancel button depends on the width, so each resize asks for the bar; the
    // key check in aksiyonlariKur makes most of these calls end at once.
    if (!aksiyonDurumu_.isEmpty())
        aksiyonlariKur();
}

void TransferDetayPaneli::aksiyonlariKur() {
    const bool mesgul = aksiyonMesgul_;
    // Everything the bar's look depends on goes into one key: "beklemede|0|1" is an idle, waiting
    // transfer on a panel under 620 wide. An equal key keeps the existing buttons, so resizing
    // does not replace them under the mouse.
    const QString anahtar =
        aksiyonDurumu_ + u'|' + QString::number(mesgul) + u'|' + QString::number(width() < kDarAksiyon);
    if (anahtar == aksiyonAnahtari_)
        return;
    aksiyonAnahtari_ = anahtar;
    depoDuzeniBosalt(aksiyonYeri_);
    dugmeler_.clear();
    const bool dar = width() < kDarAksiyon;
    const auto durum = eylemler_.durum;
    auto *satir = new QWidget;
    auto *sd = dpxYatayDuzen(satir, 8);
    auto *grup = new QWidget;
    auto *sarmal = new SarmaliDuzen(8, 8, false, grup);
    QWidget *iptal = nullptr;
    for (const TransferDugmesi &b : transferAksiyonlari(aksiyonDurumu_)) {
        const QString hedef = b.hedef;
        std::function<void()> eylem;
        // While a write runs, the action stays empty. The buttons remain in place, but the cancel
        // button ignores clicks and the primary one shows the busy text.
        if (!mesgul)
            eylem = [durum, hedef] {
                if (durum)
                    durum(hedef);
            };
        QWidget *w;
        if (b.tehlike) {
            // Made without a parent and kept out of the wrapping group; one of the two branches
            // below places it according to dar.
            w = iptal = new TehlikeDugmesi(b.etiket, eylem);
        } else {
            w = new DpxDugme({.etiket = b.birincil && mesgul ? QStringLiteral("İşleniyor...") : b.etiket,
                              .simge = b.simge,
                              .birincil = b.birincil,
                              .eylem = eylem});
            sarmal->addWidget(w);
        }
        // The target status is attached as a property, so a button can be identified without
        // relying on its label, which changes while busy.
        w->setProperty("hedef", hedef);
        dugmeler_.append(w);
    }
    sd->addWidget(grup, 1);
    // On a wide panel the cancel button stands at the right end of the same row, away from the
    // others; on a narrow one it gets a right-aligned row of its own below.
    if (iptal && !dar)
        sd->addWidget(iptal, 0, Qt::AlignTop);
    aksiyonYeri_->addWidget(satir);
    if (iptal && dar) {
        auto *alt = new QHBoxLayout;
        alt->addStretch();
        alt->addWidget(iptal);
        aksiyonYeri_->addLayout(alt);
    }
    auto *not_ = depoEtiket(
        QStringLiteral("Stok yalnızca tamamlandığında taşınır — o ana kadar her iki depo bakiyesi de "
                       "değişmez."),
        11.5, QFont::Normal, P::gri500);
    not_->setWordWrap(true);
    aksiyonYeri_->addWidget(not_);
}

} // namespace tarvix
