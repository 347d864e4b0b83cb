/*
 * Builds the tab's widgets once in the constructor and refills them from the controller's state in
 * ciz(), which runs on the controller's degisti() signal. User input goes the other way: the
 * filter row, mode chips, chart taps and day links call the controller, and nothing they change is
 * drawn until ciz() runs again. The tab itself keeps widgets but no copy of the report, so a click
 * handler carries the day's text and looks the day up again. The window of a day's orders runs as
 * a detached coroutine on its own copy of that day.
 */
#include "app/ekranlar/pazaryeri/kanal/idefix_finans_sekmesi.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_finans.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_gunluk_grafik.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_urun_veri.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_sekme_yerleri.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// A() and D() shorten the two steps nearly each figure below takes: D() reads a field as a number,
// A() writes a number as money. Figures that are costs go through pzmGider() or idfTire() instead
// of A().
QString A(double x) {
    return azPara(x);
}
double D(const Json &m, const char *k) {
    return azD(azAlan(m, k));
}

// Indexed from 0, so month m is at m - 1. The names hold UTF-8 bytes ("Şub", "Ağu"), which is why
// gunLinki() reads them with fromUtf8().
const char *const kAylar[] = {"Oca", "Şub", "Mar", "Nis", "May", "Haz",
                              "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"};

// The chart drawn as wide as its card and 240 px high; a tap selects the day under it.
class GrafikAlani : public QWidget {
public:
    // The controller is borrowed, not owned: it must live as long as this widget can receive a
    // mouse press.
    explicit GrafikAlani(IdefixFinansDenetleyici &d, QWidget *ust) : QWidget(ust), d_(d) {
        setFixedHeight(240);
        setObjectName(QStringLiteral("idf-fn-grafik"));
        setCursor(Qt::PointingHandCursor);
    }
    // Swaps in a whole new painter instead of changing the old one. The series are moved into
    // shared constant lists, so the caller's copy is used up, and update() asks for the repaint
    // that shows them.
    void ayarla(IdfGrafikSerileri s) {
        ressam_ = IdfGunlukGrafik(std::make_shared<const QList<double>>(std::move(s.cubuklar)),
                                  std::make_shared<const QList<double>>(std::move(s.cizgi)),
                                  std::make_shared<const QList<double>>(std::move(s.kesikli)), s.vurgu);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        ressam_.ciz(p, size());
    }
    // The width goes along with x because the chart stretches with its card: the same x falls on
    // another day once the window is resized.
    void mousePressEvent(QMouseEvent *e) override { d_.dokun(e->position().x(), width()); }

private:
    IdefixFinansDenetleyici &d_;
    IdfGunlukGrafik ressam_{nullptr};
};

// Makes one summary card without a parent; ciz() hands it to kartDuzeni_ straight away. The card
// has a fixed width of 300 px while its height follows the number of lines in satirlar.
QWidget *kart(const IdfFinansKarti &k) {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("idfFnKart"));
    w->setAttribute(Qt::WA_StyledBackground);
    // The selector names the object, so the border and rounding stay on the card. Without it the
    // rule would also reach the labels inside, and each would get its own frame.
    w->setStyleSheet(QStringLiteral("#idfFnKart{background:%1;border:1px solid %2;border-radius:12px;}")
                         .arg(Tema::stilRengi(P::beyaz), Tema::stilRengi(Tema::kartKenari)));
    w->setFixedWidth(300);
    auto *d = dpxDikeyDuzen(w, 3, {14, 12, 14, 12});
    d->addWidget(dpxPikselEtiketi(k.baslik, 12, QFont::Medium, P::gri500, w));
    d->addWidget(dpxPikselEtiketi(k.deger, 17, QFont::ExtraBold, k.renk, w));
    for (const QString &s : k.satirlar)
        d->addWidget(dpxPikselEtiketi(s, 11, QFont::Normal, P::gri500, w));
    return w;
}

// Text of the day link in the table: "gun" 2025-03-07 with "day" 7 gives "07 Mar". The month comes
// from the middle part of "gun", the day from its own field, padded to two digits.
QString gunLinki(const Json &g) {
    const QStringList p = azS(azAlan(g, "gun")).split(u'-');
    int ay = p.size() >= 2 ? p[1].toInt() : 1;
    // toInt() gives 0 for text that is no number, so this also catches an unreadable month. It
    // falls back to January and keeps the index into kAylar within 0 to 11.
    if (ay < 1 || ay > 12)
        ay = 1;
    return QStringLiteral("%1 ").arg(azI(azAlan(g, "day")), 2, 10, QLatin1Char('0')) +
           QString::fromUtf8(kAylar[ay - 1]);
}

// Finds a day of the report by its "gun" text and returns a copy, so the result doesn't depend on
// the report staying in place. An empty gun matches nothing, even a day whose own "gun" is empty;
// with duplicates the first one wins.
std::optional<Json> gunBul(const Json &rapor, const QString &gun) {
    for (const Json &g : azL(azAlan(rapor, "gunler")))
        if (!gun.isEmpty() && azS(azAlan(g, "gun")) == gun)
            return g;
    return std::nullopt;
}

// Shows the orders of one day in a dialog and waits until it closes. The arguments are taken by
// value because the coroutine goes on after its caller has returned and dropped the task, and by
// then a new report may have replaced the one the day was read from.
QCoro::Task<> gunPenceresi(QPointer<QWidget> baglam, Json gun, std::function<void(const QString &)> ac) {
    auto *kutu = new QWidget;
    kutu->setObjectName(QStringLiteral("idfFnGun"));
    kutu->setAttribute(Qt::WA_StyledBackground);
    kutu->setStyleSheet(
        QStringLiteral("#idfFnGun{background:%1;border-radius:16px;}").arg(Tema::stilRengi(P::beyaz)));
    kutu->setMaximumWidth(1180);
    auto *d = new QVBoxLayout(kutu);
    d->setContentsMargins(20, 16, 20, 16);
    auto *bas = new QHBoxLayout;
    const QList<Json> siparisler = azL(azAlan(gun, "siparisler"));
    bas->addWidget(dpxPikselEtiketi(idfGunEtiketi(azS(azAlan(gun, "gun"))) + QStringLiteral(" — ") +
                                        QString::number(siparisler.size()) + QStringLiteral(" sipariş"),
                                    16, QFont::ExtraBold, P::gri900, kutu),
                   1);
    auto *kapat =
        new DpxDugme({.simge = Ikon{0xf00d}, .eylem = [kutu] { dpxDiyalogKapat(kutu); }, .ipucu = "Kapat"});
    bas->addWidget(kapat);
    d->addLayout(bas);
    auto *t = new DpxTablo(
        {DpxSutun::esnek(QStringLiteral("Ürün / Sipariş"), 4),
         DpxSutun::sabit(QStringLiteral("Adet"), 55, true), DpxSutun::esnek(QStringLiteral("Satış"), 2, true),
         DpxSutun::esnek(QStringLiteral("Komisyon"), 2, true),
         DpxSutun::esnek(QStringLiteral("Kargo ~"), 2, true),
         DpxSutun::esnek(QStringLiteral("Maliyet"), 2, true), DpxSutun::esnek(QStringLiteral("KDV"), 2, true),
         DpxSutun::esnek(QStringLiteral("Stopaj"), 2, true),
         DpxSutun::esnek(QStringLiteral("Net Kâr"), 2, true)},
        1100, kutu);
    t->kendiKaydirirAyarla(true);
    t->setMinimumHeight(320);
    QList<DpxSatir> satirlar;
    QList<double> opaklik;
    for (const Json &s : siparisler) {
        const QString no = azS(azAlan(s, "no"));
        QString urun = azS(azAlan(s, "urun"));
        if (urun.isEmpty())
            urun = QStringLiteral("—");
        // The product named in the cell counts as one of the items, so an order with "kalem" 3
        // reads "+2 kalem", and one with 1 or 0 gets no suffix.
        if (const qint64 k = azI(azAlan(s, "kalem")); k >= 2)
            urun += QStringLiteral(" +") + QString::number(k - 1) + QStringLiteral(" kalem");
        const bool disi = azAlan(s, "kar_disi") == Json(true);
        const double kdv = D(s, "kdv");
        // Cells are matched to the nine columns above by position, so a column added there needs
        // its cell at the same place here. A negative KDV is a credit and is written with a plus:
        // -12.5 becomes "+" and the amount for 12.5. An order marked "kar_disi" shows "kâr dışı"
        // where its net profit would be.
        satirlar << DpxSatir{
            DpxHucre::satirlar({{DpxParca::metin(urun)},
                                {DpxParca::baglanti(azS(azAlan(s, "gorunen")),
                                                    [kutu, ac, no] {
                                                        // The dialog is closed before the callback runs, so
                                                        // the order doesn't open underneath it. The callback
                                                        // may be empty, as the tab can be built without one,
                                                        // hence the test.
                                                        dpxDiyalogKapat(kutu);
                                                        if (ac)
                                                            ac(no);
                                                    }),
                                 DpxParca::metin(QStringLiteral(" · ") + azS(azAlan(s, "saat")) +
                                                     QStringLiteral(" · ") + azS(azAlan(s, "durum")),
                                                 {.boyut = 11.5, .renk = QColor::fromRgba(P::gri500)})}}),
            QString::number(azI(azAlan(s, "adet"))),
            A(D(s, "satis")),
            pzmGider(D(s, "komisyon")),
            pzmGider(D(s, "kargo")),
            pzmGider(D(s, "maliyet")),
            kdv >= 0 ? pzmGider(kdv) : u'+' + A(-kdv),
            pzmGider(D(s, "stopaj")),
            disi ? QStringLiteral("kâr dışı") : A(D(s, "net"))};
        // One entry per row, in the order of satirlar: the list is matched to the rows by
        // position. Orders left out of the profit are dimmed to 0.6.
        opaklik << (disi ? 0.6 : 1.0);
    }
    // No totals row here, unlike the table of days, which passes one as its second argument.
    t->satirlariAyarla(satirlar, std::nullopt, opaklik);
    d->addWidget(t, 1);
    // The value the dialog returns is not used: what the user does in it is handled by the close
    // button and the order links themselves.
    QCoro::Task<QVariant> pencere = dpxDiyalogAc(baglam, kutu);
    co_await std::move(pencere);
}

} // namespace

// The controller is created as a child of the tab and so is deleted with it. The day is settled
// here once: the caller's if given, otherwise the computer's date at this moment, and the
// controller keeps it for the life of the tab.
IdefixFinansSekmesi::IdefixFinansSekmesi(Kapsayici &oturum, std::function<void(const QString &)> siparisAc,
                                         QWidget *ust, std::optional<QDate> bugun)
    : QWidget(ust), d_(new IdefixFinansDenetleyici(oturum, bugun.value_or(QDate::currentDate()), this)),
      siparisAc_(std::move(siparisAc)) {
    setObjectName(QStringLiteral("idf-finans"));
    eski_ = kanalEskiBandi(this);
    // The band must exist before the skeleton, which takes it as an argument. The callback starts
    // a new read for the month and filter the controller holds at the time it is called.
    iskelet_ = kanalSekmeIskeleti(this, eski_, [this] { QCoro::Task<> t = d_->yukle(); });
    QVBoxLayout *ic = iskelet_.ic;
    auto *filtre = new QWidget;
    auto *f = dpxYatayDuzen(filtre, 8, {14, 10, 14, 10});
    auto *geri =
        new DpxDugme({.simge = Ikon{0xf053}, .eylem = [this] { d_->ayKaydir(-1); }, .ipucu = "Önceki ay"});
    geri->setObjectName(QStringLiteral("idf-fn-geri"));
    // Left empty until ciz() writes the report's "ay_baslik" into it. It therefore names the month
    // of the report on screen, not the month the controller is asking for.
    ay_ = dpxPikselEtiketi({}, 15, QFont::Bold, P::gri900, filtre);
    ay_->setMinimumWidth(120);
    ay_->setAlignment(Qt::AlignCenter);
    auto *ileri =
        new DpxDugme({.simge = Ikon{0xf054}, .eylem = [this] { d_->ayKaydir(+1); }, .ipucu = "Sonraki ay"});
    ileri->setObjectName(QStringLiteral("idf-fn-ileri"));
    // Typing only stores the text in the controller. The read starts with Enter or "Filtrele", so
    // a half-typed number is not sent; the month arrows, however, find whatever text is stored by
    // then.
    no_ = new DpxGirdi({.ipucu = QStringLiteral("Sipariş no yazın; boşsa tüm ay gelir"),
                        .degisti = [this](const QString &m) { d_->siparisNo = m; },
                        .enter =
                            [this] {
                                // The task is dropped at the end of the handler, which doesn't
                                // stop a QCoro coroutine: it runs on, and its result reaches the
                                // tab through degisti().
                                QCoro::Task<> t = d_->yukle();
                            }});
    no_->setObjectName(QStringLiteral("idf-fn-no"));
    no_->setFixedWidth(260);
    filtrele_ = new DpxDugme({.etiket = QStringLiteral("Filtrele"), .birincil = true, .eylem = [this] {
                                  QCoro::Task<> t = d_->yukle();
                              }});
    filtrele_->setObjectName(QStringLiteral("idf-fn-filtrele"));
    sifirla_ = new DpxDugme({.etiket = QStringLiteral("Sıfırla"), .eylem = [this] {
                                 // The controller has no access to the input field, so the visible
                                 // text has to be emptied here, next to the reset of its own
                                 // state.
                                 no_->setMetin(QString());
                                 d_->sifirla();
                             }});
    f->addWidget(geri);
    f->addWidget(ay_);
    f->addWidget(ileri);
    f->addSpacing(8);
    f->addWidget(no_);
    f->addWidget(filtrele_);
    f->addWidget(sifirla_);
    f->addStretch(1);
    ic->addWidget(new DpxKart(filtre));

    // Holds nothing yet: ciz() empties and refills this wrapping layout with each redraw. The
    // chips further down work the same way.
    kartlar_ = new QWidget(iskelet_.icerik);
    kartDuzeni_ = new SarmaliDuzen(10, 10, false, kartlar_);
    ic->addWidget(kartlar_);

    auto *grafikIci = new QWidget;
    auto *g = dpxDikeyDuzen(grafikIci, 10, {16, 14, 16, 14});
    grafikBaslik_ = dpxPikselEtiketi({}, 15, QFont::DemiBold, P::gri900, grafikIci);
    g->addWidget(grafikBaslik_);
    cipler_ = new QWidget(grafikIci);
    cipDuzeni_ = new SarmaliDuzen(6, 6, false, cipler_);
    g->addWidget(cipler_);
    grafik_ = new GrafikAlani(*d_, grafikIci);
    g->addWidget(grafik_);
    aciklama_ = dpxPikselEtiketi({}, 12, QFont::Normal, P::gri500, grafikIci);
    aciklama_->setWordWrap(true);
    g->addWidget(aciklama_);
    panel_ = new QWidget;
    auto *p = new QVBoxLayout(panel_);
    p->setContentsMargins(16, 14, 16, 14);
    panelBaslik_ = dpxPikselEtiketi({}, 15, QFont::DemiBold, P::gri900, panel_);
    p->addWidget(panelBaslik_);
    // The rows of the day panel get a container and layout of their own, so ciz() can empty them
    // all and leave the panel's title in place.
    panelIcerik_ = new QWidget(panel_);
    new QVBoxLayout(panelIcerik_);
    p->addWidget(panelIcerik_);
    p->addStretch(1);
    auto *panelKarti = new DpxKart(panel_);
    panelKarti->setFixedWidth(300);
    // The chart has stretch 1 and takes the spare width, while the panel keeps its 300 px. The
    // layout is kept in a member because resizeEvent() turns its direction.
    orta_ = new QBoxLayout(QBoxLayout::LeftToRight);
    orta_->setSpacing(12);
    orta_->addWidget(new DpxKart(grafikIci), 1, Qt::AlignTop);
    orta_->addWidget(panelKarti, 0, Qt::AlignTop);
    ic->addLayout(orta_);

    auto *tabloIci = new QWidget;
    auto *ti = dpxDikeyDuzen(tabloIci, 10, {16, 14, 16, 14});
    tabloBaslik_ = dpxPikselEtiketi({}, 15, QFont::DemiBold, P::gri900, tabloIci);
    ti->addWidget(tabloBaslik_);
    // Created without columns: the title of the commission column depends on the report, so ciz()
    // sets the columns before the rows.
    tablo_ = new DpxTablo({}, 1500, tabloIci);
    tablo_->setObjectName(QStringLiteral("idf-fn-tablo"));
    ti->addWidget(tablo_);
    ortalama_ = dpxPikselEtiketi({}, 12, QFont::Normal, P::gri500, tabloIci);
    ortalama_->setWordWrap(true);
    ti->addWidget(ortalama_);
    ic->addWidget(new DpxKart(tabloIci));

    // The order matters. ciz() touches nearly all the widgets above, so it may be connected only
    // once they exist. The direct call then draws the state without a report, and the read comes
    // last because a coroutine runs at once up to its first wait and may emit degisti() before it
    // returns.
    connect(d_, &IdefixFinansDenetleyici::degisti, this, &IdefixFinansSekmesi::ciz);
    ciz();
    QCoro::Task<> t = d_->yukle();
}

IdefixFinansSekmesi::~IdefixFinansSekmesi() = default;

// Places the panel beside the chart from 900 px up and below it on narrower tabs: 900 gives
// LeftToRight, 899 gives TopToBottom.
void IdefixFinansSekmesi::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    orta_->setDirection(width() >= 900 ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

// Reached from the panel's button and from the table's magnifier. The day is looked up in the
// report of the moment, so the window shows current data; without a report, or for a day it
// doesn't hold, nothing happens.
void IdefixFinansSekmesi::gunPenceresiAc(const QString &gun) {
    if (!d_->rapor())
        return;
    if (const std::optional<Json> g = gunBul(*d_->rapor(), gun))
        QCoro::Task<> t = gunPenceresi(this, *g, siparisAc_);
}

// Redraws the whole tab from the controller's state and may be called at any time once the
// constructor has built the widgets. The progress bar, the band and the two buttons are updated in
// each case; everything after the early return needs a report, and when there is none to show the
// earlier contents stay as they were.
void IdefixFinansSekmesi::ciz() {
    const std::optional<Json> &rapor = d_->rapor();
    // The progress bar is meant for a reload over a visible report. During the first load there is
    // no report, so the flag is false and the skeleton's own state has to show the wait.
    kanalIlerlemeAyarla(iskelet_.ilerleme, d_->yukleniyor() && rapor);
    kanalEskiAyarla(eski_, bool(rapor), d_->hata());
    // The report is dereferenced below on the strength of this result, so ayarla() has to return
    // false for as long as there is no report.
    const bool gosterilir = iskelet_.ayarla(bool(rapor), d_->hata());
    filtrele_->setEnabled(!d_->yukleniyor());
    sifirla_->setEnabled(!d_->yukleniyor());
    if (!gosterilir)
        return;
    const Json &r = *rapor;
    const QString ayBaslik = azS(azAlan(r, "ay_baslik"));
    ay_->setText(ayBaslik);
    // Each redraw makes new cards. Without emptying the layout first they would pile up behind
    // those of the previous draw.
    dpxDuzeniBosalt(kartDuzeni_);
    for (const IdfFinansKarti &k : idfFinansKartlari(r))
        kartDuzeni_->addWidget(kart(k));

    grafikBaslik_->setText(QStringLiteral("Günlük Grafik — ") + ayBaslik);
    dpxDuzeniBosalt(cipDuzeni_);
    // The first text of a pair is the ASCII key that the controller stores, the chart reads and
    // the object name ends with; the second is the UTF-8 label shown. Changing a key here means
    // changing it in all those places.
    for (const auto &[mod, etiket] :
         {std::pair{"gelir", "Gelirler"}, {"siparis", "Sipariş"}, {"urun", "Ürün"}}) {
        const QString m = QString::fromLatin1(mod);
        auto *c = new PzmCip(
            QString::fromUtf8(etiket), std::nullopt, d_->mod() == m, QColor::fromRgba(P::mavi600),
            [this, m] { d_->modSec(m); }, QString(), cipler_);
        c->setObjectName(QStringLiteral("idf-fn-grafik-") + m);
        cipDuzeni_->addWidget(c);
    }
    // grafik_ is declared as a plain QWidget because GrafikAlani is known in this file alone. The
    // cast holds because the constructor puts a GrafikAlani there. Mode and selected day both
    // shape the series, so they are computed anew on each redraw.
    static_cast<GrafikAlani *>(grafik_)->ayarla(idfGrafikSerileri(r, d_->mod(), d_->seciliGun()));
    // Only the "gelir" mode names its three series, with the dashed one titled by the report's
    // "onceki_baslik". The other two modes get just the hint about tapping a day.
    aciklama_->setText(d_->mod() == u"gelir"
                           ? QStringLiteral("Sütun: brüt · Koyu çizgi: net kâr · Kesikli: ") +
                                 azS(azAlan(r, "onceki_baslik")) +
                                 QStringLiteral(". Bir güne tıklayarak detay görün.")
                           : QStringLiteral("Bir güne tıklayarak detay görün."));

    // The day panel.
    panelBaslik_->setText(idfGunEtiketi(d_->seciliGun()));
    QLayout *pl = panelIcerik_->layout();
    dpxDuzeniBosalt(pl);
    // The selected day may be missing from the report, for instance after a change of month. It is
    // then treated like a day without orders.
    const std::optional<Json> gun = gunBul(r, d_->seciliGun());
    const QList<Json> gunSiparisleri = gun ? azL(azAlan(*gun, "siparisler")) : QList<Json>();
    // Both signs must be missing before the day counts as empty: one with "orders" 0 but an order
    // in its list still gets its figures and the button. The test of gun comes first because the
    // second half dereferences it.
    if (!gun || (azI(azAlan(*gun, "orders")) == 0 && gunSiparisleri.isEmpty())) {
        pl->addWidget(new DpxBos(Ikon{0xf07a}, QStringLiteral("Bu gün sipariş yok"), panelIcerik_));
    } else {
        const Json &g = *gun;
        // Adds one label and value line to the panel. It and cizgi() capture local variables by
        // reference, so they may be used only inside this block and must not be kept by a click
        // handler.
        const auto satir = [&](const QString &etiket, const QString &deger, QRgb renk) {
            auto *w = new QWidget(panelIcerik_);
            auto *h = new QHBoxLayout(w);
            h->setContentsMargins(0, 2, 0, 2);
            h->addWidget(dpxPikselEtiketi(etiket, 13, QFont::Normal, P::gri600, w), 1);
            h->addWidget(dpxPikselEtiketi(deger, 13, QFont::Bold, renk, w));
            pl->addWidget(w);
        };
        const auto cizgi = [&] {
            auto *w = new QWidget(panelIcerik_);
            w->setFixedHeight(1);
            w->setStyleSheet(QStringLiteral("background:%1;").arg(Tema::stilRengi(Tema::kartKenari)));
            pl->addWidget(w);
        };
        // The sign of the balance decides title and text together: a "vat" of -8 is titled
        // "Devreden KDV" and written with a plus, while 0 or more is titled "Ödenecek KDV" and
        // written with a minus.
        const auto [kdvBaslik, kdvDeger] = idfKdv(D(g, "vat"));
        const double net = D(g, "net_profit");
        satir(QStringLiteral("Sipariş / Ürün"),
              QString::number(azI(azAlan(g, "orders"))) + QStringLiteral(" / ") +
                  QString::number(azI(azAlan(g, "products"))),
              P::gri900);
        satir(QStringLiteral("Brüt"), A(D(g, "gross_sales")), idf_renk::yesil);
        satir(QStringLiteral("İndirim"), pzmGider(D(g, "discount")), idf_renk::kirmizi);
        satir(QStringLiteral("Satış"), A(D(g, "net_sales")), idf_renk::mavi);
        cizgi();
        satir(QStringLiteral("Komisyon"), pzmGider(D(g, "commission")), idf_renk::kirmizi);
        satir(QStringLiteral("Kargo ~"), pzmGider(D(g, "cargo")), idf_renk::amber);
        satir(QStringLiteral("Maliyet"), pzmGider(D(g, "product_cost")), idf_renk::gri);
        satir(kdvBaslik, kdvDeger, idf_renk::kirmizi);
        satir(QStringLiteral("Stopaj"), pzmGider(D(g, "stopaj")), P::mor700);
        cizgi();
        // A net profit of exactly 0 is shown in green; red starts below it.
        satir(QStringLiteral("Net Kâr"), A(net), net >= 0 ? idf_renk::yesil : idf_renk::kirmizi);
        if (!gunSiparisleri.isEmpty()) {
            // The handler captures the day's text by value, not g, because g belongs to this call
            // and is gone when the button is pressed.
            const QString gunMetni = azS(azAlan(g, "gun"));
            auto *b = new DpxDugme(
                {.etiket = QString::number(gunSiparisleri.size()) + QStringLiteral(" siparişi göster"),
                 .eylem =
                     [this, gunMetni] {
                         gunPenceresiAc(gunMetni);
                     }},
                panelIcerik_);
            b->setObjectName(QStringLiteral("idf-fn-panel-detay"));
            pl->addWidget(b);
        }
    }

    // The table of days.
    tabloBaslik_->setText(QStringLiteral("Günlük Satış Detayı — ") + ayBaslik);
    const Json o = azM(azAlan(r, "ozet"));
    // Marks the commission column as partly estimated: with 7 orders in "komisyon_api_siparis" out
    // of 10 the title reads "Kom. ~", with 10 out of 10 just "Kom.". The note under the table
    // explains the tilde.
    const QString m =
        azI(azAlan(o, "komisyon_api_siparis")) < azI(azAlan(o, "orders")) ? QStringLiteral(" ~") : QString();
    // Fourteen columns, the last one untitled for the magnifier. The day rows and the totals row
    // below fill them by position, so the three lists must be changed together.
    tablo_->sutunlariAyarla(
        {DpxSutun::sabit(QStringLiteral("Tarih"), 190), DpxSutun::sabit(QStringLiteral("Sip."), 55, true),
         DpxSutun::sabit(QStringLiteral("Ürün"), 55, true), DpxSutun::esnek(QStringLiteral("Brüt"), 2, true),
         DpxSutun::esnek(QStringLiteral("İnd."), 2, true), DpxSutun::esnek(QStringLiteral("Satış"), 2, true),
         DpxSutun::esnek(QStringLiteral("Kom.") + m, 2, true),
         DpxSutun::esnek(QStringLiteral("Kargo ~"), 2, true),
         DpxSutun::esnek(QStringLiteral("Mal."), 2, true), DpxSutun::esnek(QStringLiteral("KDV"), 2, true),
         DpxSutun::esnek(QStringLiteral("Stopaj"), 2, true),
         DpxSutun::esnek(QStringLiteral("Net Kâr"), 2, true),
         DpxSutun::esnek(QStringLiteral("Önceki Ay"), 2, true), DpxSutun::sabit(QString(), 56)});
    // Today's date comes from the report, not from the computer's clock, so the "Bugün" pill
    // follows the server's day.
    const QString bugun = azS(azAlan(r, "bugun"));
    QList<DpxSatir> satirlar;
    for (const Json &g : azL(azAlan(r, "gunler"))) {
        const QString gunMetni = azS(azAlan(g, "gun"));
        const QList<Json> sip = azL(azAlan(g, "siparisler"));
        // On a day without orders the counts, the sales and the net profit show a dash instead of
        // zeros. Discount, commission, cargo, cost and the taxes don't ask this flag: idfTire()
        // decides by the amount itself, so a charge on a day without orders stays visible.
        const bool aktif = azI(azAlan(g, "orders")) >= 1 || !sip.isEmpty();
        DpxHucreSatiri tarih{DpxParca::baglanti(gunLinki(g), [this, gunMetni] { d_->gunSec(gunMetni); })};
        if (gunMetni == bugun)
            tarih << DpxParca::pill({.metin = QStringLiteral("Bugün"),
                                     .arka = QColor::fromRgba(Tema::saydam(idf_renk::amber, 0x1F)),
                                     .yazi = QColor::fromRgba(idf_renk::amber)});
        if (azAlan(g, "has_returns") == Json(true)) {
            tarih << DpxParca{DpxParca::Metin{QStringLiteral("⚠"),
                                              {.boyut = 11, .renk = QColor::fromRgba(P::kirmizi600)},
                                              {-1, -1},
                                              QStringLiteral("İade/İptal var")}};
        }
        // Also independent of the day's own orders: last month's profit is shown when it is more
        // than half a kuruş away from 0, so -3 is printed and 0.004 becomes a dash.
        const double onceki = D(g, "prev_net_profit");
        // The minus sign is asked for only when the balance is above 0, since a balance below 0 is
        // not a cost.
        const double kdv = D(g, "vat");
        DpxHucre detay;
        if (!sip.isEmpty())
            detay = DpxHucre::parca(DpxParca::dugme({.simge = Ikon{0xf002},
                                                     .eylem = [this, gunMetni] { gunPenceresiAc(gunMetni); },
                                                     .ipucu = QStringLiteral("Sipariş detayı"),
                                                     .ic = {8, 4, 8, 4}}));
        const QString tire = QStringLiteral("—");
        satirlar << DpxSatir{DpxHucre::satirlar({tarih}),
                             aktif ? QString::number(azI(azAlan(g, "orders"))) : tire,
                             aktif ? QString::number(azI(azAlan(g, "products"))) : tire,
                             aktif ? A(D(g, "gross_sales")) : tire,
                             idfTire(D(g, "discount"), true),
                             aktif ? A(D(g, "net_sales")) : tire,
                             idfTire(D(g, "commission"), true),
                             idfTire(D(g, "cargo"), true),
                             idfTire(D(g, "product_cost"), true),
                             idfTire(kdv, kdv > 0),
                             idfTire(D(g, "stopaj"), true),
                             aktif ? DpxHucre::metin(A(D(g, "net_profit")), {.agirlik = QFont::Bold})
                                   : DpxHucre(tire),
                             std::abs(onceki) > 0.005 ? A(onceki) : tire,
                             detay};
    }
    // The column is titled "KDV" whichever way the balance goes, so just the text of the pair is
    // needed. The totals are the server's figures from "ozet", not sums of the rows above, and
    // zeros are printed as amounts rather than as dashes.
    const auto [kdvBaslik, kdvDeger] = idfKdv(D(o, "vat"));
    Q_UNUSED(kdvBaslik)
    const DpxSatir alt{QStringLiteral("TOPLAM"),
                       QString::number(azI(azAlan(o, "orders"))),
                       QString::number(azI(azAlan(o, "products"))),
                       A(D(o, "gross_sales")),
                       pzmGider(D(o, "discount")),
                       A(D(o, "net_sales")),
                       pzmGider(D(o, "commission")),
                       pzmGider(D(o, "cargo")),
                       pzmGider(D(o, "product_cost")),
                       kdvDeger,
                       pzmGider(D(o, "stopaj")),
                       A(D(o, "net_profit")),
                       A(D(o, "prev_net_profit")),
                       QString()};
    tablo_->satirlariAyarla(satirlar, alt);
    const Json ort = azM(azAlan(r, "ortalama"));
    // The day count is raised to at least 1 for display, so a month without active days reads "1
    // gün". It divides nothing here: the averages arrive ready in "ortalama".
    const qint64 gunSayisi = std::max<qint64>(1, azI(azAlan(r, "aktif_gun")));
    // The average number of orders gets one decimal and a comma in place of the point: 3.46 is
    // shown as "3,5".
    ortalama_->setText(
        QStringLiteral("Ort./gün (") + QString::number(gunSayisi) + QStringLiteral(" gün): net kâr ") +
        A(D(ort, "net_profit")) + QStringLiteral(", satış ") + A(D(ort, "net_sales")) + QStringLiteral(", ") +
        QString::number(D(ort, "orders"), 'f', 1).replace(u'.', u',') + QStringLiteral(" sipariş.\n") +
        QStringLiteral(
            "Net Kâr = Satış − Komisyon − Kargo − Maliyet − KDV − Stopaj. Komisyon idefix'in kalem "
            "kaydındaki tutardır (gelmediği kalemde ayarlardaki varsayılan oran, \"~\"); idefix kargo "
            "kesintisi bildirmediği için kargo ayarlardaki varsayılan tutardan tahmini hesaplanır; maliyet "
            "stok kartından alınır. Bölünen sevkiyatlar sayılmaz; iptal ve tedarik edilemeyen sevkiyatlar "
            "ciroya katılmaz."));
}

} // namespace tarvix
