/*
 * Shows the company calendar and keeps the loaded period in step with what the user picks. A
 * change of focus, view or category goes through anahtariIzle, which watches other data only when
 * the load key differs and then calls ciz. ciz rebuilds the whole picture from the members: it
 * filters the events, spreads them over the days and hands them to the one view on show. Settings,
 * rights, arriving data, the search and the minute clock reach these same two methods through
 * signals. The days hold bare pointers into the event list, so gosterilen_ must own that list
 * while they are in use.
 */
#include "app/ekranlar/takvim/takvim_ekrani.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/ortak/sayfa_yeri.h"
#include "app/ekranlar/takvim/etkinlik_detay_penceresi.h"
#include "app/ekranlar/takvim/etkinlik_formu_penceresi.h"
#include "app/ekranlar/takvim/ortak/takvim_ay_gorunumu.h"
#include "app/ekranlar/takvim/ortak/tk_palet.h"
#include "app/ekranlar/takvim/takvim_baslik.h"
#include "app/ekranlar/takvim/takvim_donem.h"
#include "app/ekranlar/takvim/takvim_karti.h"
#include "app/ekranlar/takvim/takvim_liste_gorunumu.h"
#include "app/ekranlar/takvim/takvim_yan_sutun.h"
#include "app/ekranlar/takvim/takvim_zaman_gorunumu.h"
#include "app/ekranlar/takvim/tk_hata_metni.h"
#include "app/ekranlar/takvim/tk_yetki.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// fromRgba keeps the alpha of the value; the QColor constructor that takes a QRgb would ignore it.
QColor renk(QRgb r) {
    return QColor::fromRgba(r);
}

// One category of the bar: a dot of its colour and its label; selected on its own fill.
class KategoriCipi : public QAbstractButton {
public:
    // The chip is not checkable: a click only emits clicked. The selection lives in kategoriler_
    // of the screen, and the chip looks selected once ciz has passed that state to ayarla.
    KategoriCipi(QString anahtar, QString ad, QWidget *ust)
        : QAbstractButton(ust), anahtar_(std::move(anahtar)) {
        setText(std::move(ad));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
    }
    const QString &anahtar() const { return anahtar_; }
    void ayarla(QRgb r, QRgb zemin, QRgb yazi, bool secili) {
        renk_ = r;
        zemin_ = zemin;
        yazi_ = yazi;
        secili_ = secili;
        // The tooltip names what the next click will do, not the present state.
        setToolTip(text() + (secili ? QStringLiteral(" gizle") : QStringLiteral(" göster")));
        update();
    }
    bool secili() const { return secili_; }
    QSize sizeHint() const override {
        // The 34 pixels cover what paintEvent takes away: 24 at the left for the dot, 8 at the
        // right and 1 for the two half-pixel insets, plus 1 for the fraction cut off by int. A
        // text 60.4 wide gives a chip of 94, which leaves 61 for the text.
        return {int(QFontMetricsF(dpxYazi(12.5, QFont::DemiBold)).horizontalAdvance(text())) + 34, 28};
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset puts the one-pixel border on pixel centres, so it is drawn sharp
        // and stays inside the widget.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(secili_ ? QPen(renk(renk_)) : Qt::NoPen);
        p.setBrush(renk(secili_ ? zemin_ : P::gri100));
        p.drawRoundedRect(r, 14, 14);
        p.setPen(Qt::NoPen);
        p.setBrush(renk(renk_));
        p.drawEllipse(QPointF(14, height() / 2.0), 4, 4);
        p.setFont(dpxYazi(12.5, QFont::DemiBold));
        p.setPen(renk(secili_ ? yazi_ : P::gri500));
        p.drawText(r.adjusted(24, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
    }

private:
    QString anahtar_;
    QRgb renk_ = 0, zemin_ = 0, yazi_ = 0;
    bool secili_ = false;
};

// Makes a hidden, wrapping line in the given colour. Plain text matters because uyari_ shows error
// messages: markup characters in one appear as they are.
QLabel *uyariSatiri(QRgb r, QWidget *ust) {
    auto *e = new QLabel(ust);
    e->setTextFormat(Qt::PlainText);
    e->setWordWrap(true);
    e->setFont(dpxYazi(12.5, QFont::Medium));
    QPalette p = e->palette();
    p.setColor(QPalette::WindowText, renk(r));
    e->setPalette(p);
    e->hide();
    return e;
}

// The keys and kGorunumAdlari are parallel lists: aracCubugu pairs them by index, so a new view
// needs an entry at the same place in both.
const QStringList kGorunumler{QStringLiteral("ay"), QStringLiteral("hafta"), QStringLiteral("gun"),
                              QStringLiteral("liste")};
const QStringList kGorunumAdlari{QStringLiteral("Ay"), QStringLiteral("Hafta"), QStringLiteral("Gün"),
                                 QStringLiteral("Liste")};

} // namespace

// The clock can be passed in; without one the system time is used. With tarih the screen opens on
// that day and highlights it, without it on today and with no highlight. The event type only
// decides which categories are selected at the start.
TakvimEkrani::TakvimEkrani(Kapsayici &oturum, QString eventType, std::optional<QDate> tarih, QWidget *ust,
                           Saat saat)
    : QWidget(ust), oturum_(oturum),
      saat_(saat ? std::move(saat) : Saat([] { return QDateTime::currentDateTime(); })),
      eventType_(std::move(eventType)), aramaZamanlayici_(new QTimer(this)),
      saatZamanlayici_(new QTimer(this)) {
    simdi_ = saat_();
    odak_ = tarih ? *tarih : simdi_.date();
    vurgu_ = tarih;
    kategoriler_ = tkIlkKategoriler(eventType_);
    setObjectName(QStringLiteral("TakvimEkrani"));
    setFocusPolicy(Qt::StrongFocus);

    aramaZamanlayici_->setSingleShot(true);
    aramaZamanlayici_->setInterval(280);
    // Runs 280 ms after the last keystroke. The search is not part of the load key, so the data at
    // hand is filtered again and nothing is loaded.
    connect(aramaZamanlayici_, &QTimer::timeout, this, [this] {
        arama_ = kucukHarfTr(aramaKutusu_->text().trimmed());
        ciz();
    });
    saatZamanlayici_->setInterval(60 * 1000);
    connect(saatZamanlayici_, &QTimer::timeout, this, [this] {
        // The time is stored in each view, but only the week and day views are given simdi_, so
        // only they are redrawn each minute.
        simdi_ = saat_();
        if (etkinGorunum() == u"hafta" || etkinGorunum() == u"gun")
            ciz();
    });
    saatZamanlayici_->start();

    for (auto [tus, adim] : {std::pair{Qt::Key_PageUp, -1}, std::pair{Qt::Key_PageDown, 1}}) {
        auto *k = new QShortcut(QKeySequence(tus), this);
        // The keys work only while the focus is on this screen or inside it, which is why
        // showEvent takes the focus.
        k->setContext(Qt::WidgetWithChildrenShortcut);
        // The init capture is needed because adim is a structured binding, which C++17 lambdas
        // cannot capture by name.
        connect(k, &QShortcut::activated, this, [this, adim = adim] { kaydir(adim); });
    }
    auto *f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, &TakvimEkrani::tazele);

    // This order matters: gorunum reads the settings watch and ciz writes to the widgets made in
    // kur, so both must be there before the first anahtariIzle. Changed settings go through
    // anahtariIzle because the first day of the week, the weekends or the holidays can change the
    // load key; changed rights only need a redraw.
    ayarIzleme_ = takvimAyarProvider(oturum_).izle(tkFirmaNo(oturum_));
    connect(&ayarIzleme_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { anahtariIzle(); });
    connect(&takvimYetkiProvider(oturum_), &TkYetkiNotifier::degisti, this, [this] { ciz(); });
    kur();
    anahtariIzle();
}

// The timers are children, deleted by the base class only after the members their handlers read
// are gone, so they are stopped first.
TakvimEkrani::~TakvimEkrani() {
    aramaZamanlayici_->stop();
    saatZamanlayici_->stop();
}

TkGorunum TakvimEkrani::gorunum() const {
    return takvimGorunumu(ayarIzleme_.durum());
}

QDate TakvimEkrani::bugunTarihi() const {
    return saat_().date();
}

// The view the user picked wins. Until there is one, the view from the settings applies and
// follows their changes.
QString TakvimEkrani::etkinGorunum() const {
    return gorunum_ ? *gorunum_ : gorunum().gorunumKisa();
}

// Describes the data the present state needs: the half-open range, the holidays switch and the
// category filter. The week and list views cover the same seven days, so switching between them
// gives an equal key and no new load. The search text is left out on purpose, as ciz applies it to
// the loaded events.
TkYuklemeAnahtari TakvimEkrani::yuklemeAnahtari() const {
    const TkGorunum g = gorunum();
    const TkDonem d = tkDonem(etkinGorunum(), odak_, g.ilkGun(), g.haftasonu());
    const auto [bos, turler] = tkTurSuzgeci(kategoriler_);
    return {.bos = bos,
            .ilk = QDateTime(d.bas, QTime(0, 0)),
            .sonHaric = QDateTime(d.sonHaric, QTime(0, 0)),
            .tatil = g.tatilleriGoster(),
            .turler = turler};
}

// Reads gunler_, which ciz fills, so the title belongs to the last drawn period.
QString TakvimEkrani::donemBasligi() const {
    return tkDonemBasligi(etkinGorunum(), odak_, gunler_);
}

bool TakvimEkrani::yukleniyor() const {
    return veriIzleme_.gecerli() && veriIzleme_.durum().yukleniyor;
}

// isHidden tells whether the line itself was hidden. isVisible would also be false while the
// screen is not shown yet, and the text would be missed. tatilUyarisi works the same way.
QString TakvimEkrani::uyariMetni() const {
    return uyari_->isHidden() ? QString() : uyari_->text();
}

QString TakvimEkrani::tatilUyarisi() const {
    return tatilUyari_->isHidden() ? QString() : tatilUyari_->text();
}

// Builds the widgets once; ciz later only changes their content. The two bars and the warning
// lines enter the layout of the card in call order, so kv must exist before aracCubugu and
// kategoriCubugu, which add themselves through kart->layout().
void TakvimEkrani::kur() {
    auto *dis = dpxDikeyDuzen(this);
    auto *sayfa = dpxDikeyKaydirma(this);
    dis->addWidget(sayfa);
    auto *icerik = new QWidget;
    sayfa->setWidget(icerik);
    auto *dikey = dpxDikeyDuzen(icerik, 14, {20, 16, 20, 20});

    auto *bugunDugmesi =
        new DpxDugme({.etiket = QStringLiteral("Bugün"), .simge = Ikon{0xf783}, .eylem = [this] {
                          bugun();
                      }});
    QList<QWidget *> eylemler{bugunDugmesi};
    eylemler << new TkYetkiliDugme(
        oturum_, QStringLiteral("create"),
        {.etiket = QStringLiteral("Yeni Etkinlik"), .simge = Ikon{0x2b}, .birincil = true, .eylem = [this] {
             yeniEtkinlik({});
         }});
    dikey->addWidget(new TakvimBaslik(oturum_, QStringLiteral("takvim"), eylemler, icerik));

    auto *satir = new QHBoxLayout;
    satir->setSpacing(14);
    kart_ = tkSayfaKarti(QStringLiteral("takvimKarti"), icerik);
    auto *kv = dpxDikeyDuzen(kart_, 10, {16, 14, 16, 16});
    aracCubugu(kart_);
    kategoriCubugu(kart_);
    uyari_ = uyariSatiri(P::kirmizi600, kart_);
    tatilUyari_ = uyariSatiri(P::gri500, kart_);
    tatilUyari_->setText(QStringLiteral("Resmî tatiller ve özel günler yüklenemedi."));
    kv->addWidget(uyari_);
    kv->addWidget(tatilUyari_);

    govde_ = new QStackedWidget(kart_);
    durumYeri_ = new QWidget(govde_);
    // An empty layout that ciz clears and fills with the status card while there is nothing to
    // show.
    new QVBoxLayout(durumYeri_);
    ay_ = new TakvimAyGorunumu(govde_);
    zaman_ = new TakvimZamanGorunumu(govde_);
    liste_ = new TakvimListeGorunumu(govde_);
    for (QWidget *w : {durumYeri_, static_cast<QWidget *>(ay_), static_cast<QWidget *>(zaman_),
                       static_cast<QWidget *>(liste_)})
        govde_->addWidget(w);
    kv->addWidget(govde_);
    kv->addStretch();
    satir->addWidget(kart_, 1);

    yan_ = new TakvimYanSutun(oturum_,
                              {.gunGit = [this](const QDate &g) { gunGit(g); },
                               .detay =
                                   [this](const TkEtkinlik &e) {
                                       detay(e);
                                   }},
                              icerik);
    satir->addWidget(yan_, 0, Qt::AlignTop);
    dikey->addLayout(satir);
    dikey->addStretch();
    // The side column's lists and the assistant at its foot shrink as their cards go: scrolled to
    // the end, the page would slide down under the pointer.
    sayfaYeri_ = new SayfaYeriTutucu(sayfa->verticalScrollBar());
    sayfaYeri_->sonuTut(dikey);
}

void TakvimEkrani::aracCubugu(QWidget *kart) {
    // Two groups that wrap onto two lines when the card is narrow: the period at the left, the
    // tools at the right.
    auto *cubuk = new QWidget(kart);
    auto *sarma = new SarmaliDuzen(12, 8, true, cubuk);
    sarma->setContentsMargins(0, 0, 0, 0);
    sarma->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    auto *donem = new QWidget(cubuk);
    auto *h = dpxYatayDuzen(donem, 6);
    h->addWidget(new DpxDugme({.simge = Ikon{0xf053},
                               .eylem = [this] { kaydir(-1); },
                               .ipucu = QStringLiteral("Önceki (PgUp)"),
                               .ic = {10, 7, 10, 7}},
                              cubuk));
    h->addWidget(new DpxDugme({.etiket = QStringLiteral("Bugün"),
                               .eylem =
                                   [this] {
                                       bugun();
                                   }},
                              cubuk));
    h->addWidget(new DpxDugme({.simge = Ikon{0xf054},
                               .eylem = [this] { kaydir(1); },
                               .ipucu = QStringLiteral("Sonraki (PgDn)"),
                               .ic = {10, 7, 10, 7}},
                              cubuk));
    baslikEtiketi_ = new QLabel(cubuk);
    baslikEtiketi_->setTextFormat(Qt::PlainText);
    baslikEtiketi_->setFont(dpxYazi(18, QFont::ExtraBold));
    h->addSpacing(6);
    h->addWidget(baslikEtiketi_);
    yukleniyorIsareti_ = new DpxDonenSimge(12, P::gri400, cubuk);
    yukleniyorIsareti_->hide();
    h->addWidget(yukleniyorIsareti_);
    sarma->addWidget(donem);
    auto *araclar = new QWidget(cubuk);
    h = dpxYatayDuzen(araclar, 6);

    auto *girdi = new DpxGirdi({.ipucu = QStringLiteral("Etkinlik ara…"),
                                .onEk = new IkonEtiketi(Ikon{0xf002}, 11, renk(P::gri400)),
                                .degisti =
                                    [this](const QString &m) {
                                        aramaDegisti(m);
                                    }},
                               cubuk);
    girdi->setFixedWidth(210);
    aramaKutusu_ = girdi->alan();
    aramaKutusu_->setClearButtonEnabled(true); // "Aramayı temizle"
    h->addWidget(girdi);
    for (qsizetype i = 0; i < kGorunumler.size(); ++i) {
        const QString anahtar = kGorunumler.at(i);
        auto *d = new DpxDugme({.etiket = kGorunumAdlari.at(i),
                                .eylem = [this, anahtar] { gorunumSec(anahtar); },
                                .ic = {12, 6, 12, 6}},
                               araclar);
        // ciz compares this property with the current view key to find the button to mark as
        // chosen.
        d->setProperty("gorunum", anahtar);
        gorunumDugmeleri_ << d;
        h->addWidget(d);
    }
    yanDugmesi_ = new DpxDugme({.simge = Ikon{0xf0db},
                                .eylem =
                                    [this] {
                                        // The first click fixes the choice: from then on yanAcik_
                                        // has a value and the window width no longer decides. The
                                        // lambda may use yan_ although kur creates it later, since
                                        // it runs only on a click.
                                        yanAcik_ = !yan_->isVisible();
                                        yanSutunuYerlestir();
                                    },
                                .ic = {10, 7, 10, 7}},
                               araclar);
    h->addWidget(yanDugmesi_);
    sarma->addWidget(araclar);
    kart->layout()->addWidget(cubuk);
}

void TakvimEkrani::kategoriCubugu(QWidget *kart) {
    auto *cubuk = new QWidget(kart);
    auto *h = new SarmaliDuzen(6, 6, false, cubuk);
    h->setContentsMargins(0, 0, 0, 0);
    h->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    auto *etiket = new QLabel(QStringLiteral("Kategoriler:"), cubuk);
    etiket->setFont(dpxYazi(12.5, QFont::DemiBold));
    h->addWidget(etiket);
    for (const TkKategori &k : tkKategoriler()) {
        auto *cip = new KategoriCipi(k.anahtar, k.ad, cubuk);
        connect(cip, &QAbstractButton::clicked, this, [this, a = k.anahtar] { kategoriDegistir(a); });
        kategoriCipleri_ << cip;
        h->addWidget(cip);
    }
    kart->layout()->addWidget(cubuk);
}

// The way to go after any change that can alter the load key. It compares the wanted key with the
// watched one, replaces the watch only when they differ, and draws in either case, because the
// view or the highlight may have changed under an equal key.
void TakvimEkrani::anahtariIzle() {
    // Another period, view, filter or search is a page the user asked for: no room is kept for
    // the one before.
    if (sayfaYeri_)
        sayfaYeri_->sonuBirak();
    const TkYuklemeAnahtari a = yuklemeAnahtari();
    if (!veriIzleme_.gecerli() || !(veriIzleme_.anahtar() == a)) {
        // The old period's data stays on screen until the new one arrives.
        if (veriIzleme_.gecerli() && veriIzleme_.durum().deger)
            sonVeri_ = veriIzleme_.durum().deger;
        veriIzleme_ = takvimVeriProvider(oturum_).izle(a);
        // The signal belongs to the watch just assigned, so each new watch needs its own
        // connection.
        connect(&veriIzleme_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { ciz(); });
    }
    // Draws at once rather than waiting for the signal: the title, chips and buttons follow the
    // click while the data is still loading.
    ciz();
}

// Redraws everything from the members and the watched data. It can be called at any time after
// kur, and it starts no load itself. With no data at all it shows the status card and returns
// early; otherwise it fills one of the three views and fits the height of the body to it.
void TakvimEkrani::ciz() {
    const TkGorunum g = gorunum();
    const QString v = etkinGorunum();
    const TkDonem donem = tkDonem(v, odak_, g.ilkGun(), g.haftasonu());
    // Must be set before the title, since donemBasligi reads gunler_.
    gunler_ = donem.gunler;
    ozelRenkler_ = takvimOzelRenkler(g.renkler());
    baslikEtiketi_->setText(donemBasligi());
    for (QWidget *d : gorunumDugmeleri_)
        static_cast<DpxDugme *>(d)->setBirincil(d->property("gorunum").toString() == v);
    for (QWidget *w : kategoriCipleri_) {
        auto *c = static_cast<KategoriCipi *>(w);
        // The dereference relies on the chip keys coming from tkKategoriler, the list
        // kategoriCubugu builds the chips from.
        const TkKategori k = *tkKategoriBul(c->anahtar());
        const QRgb r = takvimKategoriRengi(k, ozelRenkler_);
        c->ayarla(r, takvimKategoriZemini(k, ozelRenkler_), takvimKategoriYazisi(k, ozelRenkler_),
                  kategoriler_.contains(k.anahtar));
    }
    yan_->suzgecAyarla(kategoriler_, ozelRenkler_);

    const SaglayiciDurumu<TkTakvimVerisi> &d = veriIzleme_.durum();
    yukleniyorIsareti_->setVisible(d.yukleniyor);
    if (d.deger)
        sonVeri_ = d.deger;
    // Prefers the data of the present key and falls back to the last data received, so stepping to
    // a new period or a failed load does not empty the screen. Only before the first success are
    // both empty.
    const std::optional<TkTakvimVerisi> &veri = d.deger ? d.deger : sonVeri_;
    if (!veri) {
        // The first load: the status card, loading or with its error.
        QLayout *l = durumYeri_->layout();
        // The card is built anew on each draw, so the old one has to go first or the cards would
        // pile up.
        dpxDuzeniBosalt(l);
        l->addWidget(tkDurumKarti(
            d.yukleniyor ? nullptr : d.hata, [this] { tazele(); }, durumYeri_));
        govde_->setCurrentWidget(durumYeri_);
        govde_->setFixedHeight(220);
        uyari_->hide();
        tatilUyari_->hide();
        return;
    }
    // The red line appears over older data only when a load has failed and none is running, so it
    // disappears during a retry.
    uyari_->setVisible(d.hata && !d.yukleniyor);
    if (d.hata)
        uyari_->setText(QStringLiteral("Takvim tazelenemedi: ") + tkHataMetni(d.hata));
    tatilUyari_->setVisible(bool(veri->tatilHatasi));

    // Keep the events alive as long as the views point into them.
    gosterilen_ = veri->etkinlikler;
    // Pointers into the list owned by gosterilen_, not copies. An empty search keeps each event.
    // Otherwise the title must contain the text, with kucukHarfTr applied to both sides so that
    // case does not matter.
    QList<const TkEtkinlik *> secilen;
    for (const TkEtkinlik &e : *gosterilen_)
        if (arama_.isEmpty() || kucukHarfTr(e.baslik().trimmed()).contains(arama_))
            secilen << &e;
    // Spread over the shown days only, under the day keys that daha later looks up with
    // tkGunMetni. The views also get gosterilen_ as sahip, which keeps the events behind these
    // pointers alive on their side.
    gunEtkinlikleri_ = takvimGunlereDagit(secilen, gunler_);
    gunTatilleri_ = takvimTatilleriDagit(veri->tatiller);
    const bool olusturabilir = takvimYetkiProvider(oturum_).deger().create;
    const auto olayAc = [this](const TkEtkinlik &e) {
        detay(e);
    };
    const QDate bugun = bugunTarihi();

    if (v == u"ay") {
        // Without weekends gunler_ holds 30 days, which fill six rows only with five columns; with
        // them it is 42 days in seven. A click on a day or a drag over days opens the form with
        // saatVar false, as a month cell has no time of day.
        ay_->girdiAyarla({.ay = odak_.month(),
                          .gunler = gunler_,
                          .sutun = g.haftasonu() ? 7 : 5,
                          .etkinlikler = gunEtkinlikleri_,
                          .tatiller = gunTatilleri_,
                          .ozelRenkler = ozelRenkler_,
                          .mesaiGunleri = g.mesaiGunleri(),
                          .vurgu = vurgu_,
                          .olusturabilir = olusturabilir,
                          .bugun = bugun,
                          .sahip = gosterilen_,
                          .gunEylemi =
                              [this](const QDate &gun) {
                                  yeniEtkinlik({.tarih = QDateTime(gun, QTime(0, 0)), .saatVar = false});
                              },
                          .aralikEylemi =
                              [this](const QDate &bas, const QDate &son) {
                                  yeniEtkinlik({.tarih = QDateTime(bas, QTime(0, 0)),
                                                .bitis = QDateTime(son, QTime(0, 0)),
                                                .saatVar = false});
                              },
                          .etkinlikEylemi = olayAc,
                          .dahaEylemi =
                              [this](const QDate &gun) {
                                  daha(gun);
                              }});
        govde_->setCurrentWidget(ay_);
    } else if (v == u"liste") {
        liste_->girdiAyarla({.gunler = gunler_,
                             .etkinlikler = gunEtkinlikleri_,
                             .tatiller = gunTatilleri_,
                             .ozelRenkler = ozelRenkler_,
                             .bugun = bugun,
                             .sahip = gosterilen_,
                             .etkinlikEylemi = olayAc});
        govde_->setCurrentWidget(liste_);
    } else {
        // The week and day views share this one widget and differ only in the number of days in
        // gunler_. The business hours are passed as minutes since midnight, so "08:30" arrives as
        // 510.
        zaman_->girdiAyarla(
            {.gunler = gunler_,
             .etkinlikler = gunEtkinlikleri_,
             .tatiller = gunTatilleri_,
             .ozelRenkler = ozelRenkler_,
             .dilimDk = int(g.dilimSuresi().count()),
             .mesaiGunleri = g.mesaiGunleri(),
             .mesaiBas = tkDakika(g.mesaiBaslangic()),
             .mesaiSon = tkDakika(g.mesaiBitis()),
             .simdi = simdi_,
             .vurgu = vurgu_,
             .gorunumYuksekligi = height() - 290,
             .olusturabilir = olusturabilir,
             .sahip = gosterilen_,
             .zamanEylemi = [this](const QDateTime &an,
                                   bool saatVar) { yeniEtkinlik({.tarih = an, .saatVar = saatVar}); },
             .aralikEylemi =
                 [this](const QDateTime &bas, const QDateTime &son) {
                     yeniEtkinlik({.tarih = bas, .bitis = son, .saatVar = true});
                 },
             .etkinlikEylemi = olayAc});
        govde_->setCurrentWidget(zaman_);
    }
    // The stacked body is as tall as its shown page.
    QWidget *sayfa = govde_->currentWidget();
    // A page whose height depends on its width is asked for the height at the present width, the
    // others for their size hint. The height is fixed because a stacked widget would otherwise
    // make room for its tallest page.
    govde_->setFixedHeight(sayfa->hasHeightForWidth() ? sayfa->heightForWidth(govde_->width())
                                                      : sayfa->sizeHint().height());
}

// Until the user has used the button, the side column shows from a width of 1180 on. Its list
// height is 62 percent of the screen's, held between 320 and 640: a height of 800 gives 496, 400
// gives 320 and 1100 gives 640.
void TakvimEkrani::yanSutunuYerlestir() {
    const bool goster = yanAcik_ ? *yanAcik_ : width() >= 1180;
    yan_->setVisible(goster);
    yanDugmesi_->setToolTip(goster ? QStringLiteral("Yan paneli gizle")
                                   : QStringLiteral("Yan paneli göster"));
    yan_->listeYuksekligiAyarla(std::clamp(int(height() * 0.62), 320, 640));
}

// The side column comes first, as showing or hiding it changes the width left for the card. The
// redraw is needed because the height of the body and of the time view depend on the size of the
// screen.
void TakvimEkrani::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    yanSutunuYerlestir();
    ciz();
}

void TakvimEkrani::showEvent(QShowEvent *e) {
    QWidget::showEvent(e);
    setFocus();
}

void TakvimEkrani::gorunumSec(const QString &g) {
    gorunum_ = g;
    anahtariIzle();
}

void TakvimEkrani::kategoriDegistir(const QString &anahtar) {
    // remove returns false when the key was not in the set, so this one test switches the category
    // on or off.
    if (!kategoriler_.remove(anahtar))
        kategoriler_.insert(anahtar);
    anahtariIzle();
}

void TakvimEkrani::aramaDegisti(const QString &) {
    // Starting a running timer begins its 280 ms again, so fast typing leads to a single redraw.
    // The text is read from the box when the timer fires, which is why the argument is not used.
    aramaZamanlayici_->start();
}

// Drops the highlight as well, whereas gunGit moves it to the day it goes to.
void TakvimEkrani::bugun() {
    odak_ = bugunTarihi();
    vurgu_.reset();
    anahtariIzle();
}

void TakvimEkrani::gunGit(const QDate &gun) {
    odak_ = gun;
    vurgu_ = gun;
    anahtariIzle();
}

void TakvimEkrani::kaydir(int adim) {
    vurgu_.reset();
    // The step depends on the view in use: a month step lands on the 1st, a day step skips hidden
    // weekends, and week and list move by seven days.
    odak_ = tkKaydir(etkinGorunum(), odak_, adim, gorunum().haftasonu());
    anahtariIzle();
}

// The load key stays the same on a refresh, so anahtariIzle alone would load nothing. The
// providers are told instead, and the result comes back through the connected signals.
void TakvimEkrani::tazele() {
    takvimYenileProvider(oturum_).artir();
    takvimAyarProvider(oturum_).yenile(tkFirmaNo(oturum_));
}

void TakvimEkrani::detay(const TkEtkinlik &e) {
    etkinlikDetayPenceresi(this, oturum_, e.id());
}

// Only a user with the create right gets the form; the views offer nothing to the others either.
void TakvimEkrani::yeniEtkinlik(EtkinlikFormuAcilisi acilis) {
    // Read at the moment of the call, so a right lost since the last draw counts even when a view
    // still offers the action.
    if (!takvimYetkiProvider(oturum_).deger().create)
        return;
    etkinlikFormuPenceresi(this, oturum_, std::move(acilis));
}

// Opens the list of all events of one day and acts on the answer. The events are copied out of the
// pointers first, because a reload while the window is open can replace the list they point into.
void TakvimEkrani::daha(const QDate &gun) {
    QList<TkEtkinlik> olaylar;
    for (const TkEtkinlik *e : gunEtkinlikleri_.value(tkGunMetni(gun)))
        olaylar << *e;
    const QList<TkTatil> tatiller = gunTatilleri_.value(tkGunMetni(gun));
    QPointer<TakvimEkrani> ben(this);
    // The coroutine gets its values as parameters, which are copied or moved into its frame.
    // Captures would live in the lambda object, a temporary that is gone once this statement ends,
    // while the coroutine is still waiting for the window.
    [](QPointer<TakvimEkrani> ben, QList<TkEtkinlik> olaylar, QDate gun, TkOzelRenkler ozel,
       QList<TkTatil> tatiller) -> QCoro::Task<> {
        const TkGunListesiSonucu s = co_await takvimGunListesiPenceresi(ben, olaylar, gun, ozel, tatiller);
        // The screen can be deleted while the window is open. The QPointer is then null and
        // nothing may be touched.
        if (!ben)
            co_return;
        if (s.etkinlik) {
            // A chosen event opens its detail. Otherwise the user may have asked for the day view,
            // which sets view and focus together so that only one key change and one load follow;
            // a window closed without either changes nothing.
            ben->detay(*s.etkinlik);
        } else if (s.gunGorunumu) {
            ben->gorunum_ = QStringLiteral("gun");
            ben->odak_ = gun;
            ben->vurgu_.reset();
            ben->anahtariIzle();
        }
    }(ben, std::move(olaylar), gun, ozelRenkler_, tatiller);
}

} // namespace tarvix
