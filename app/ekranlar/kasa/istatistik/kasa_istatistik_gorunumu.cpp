/*
 * Builds the statistics screen and keeps it in step with its controller and the user's permission.
 * A stack holds two pages: a card for a missing permission or a failed first load, and a scrolling
 * list with the range chips, the busy line, the error line and the figures. User actions go to the
 * controller, whose signals come back here: the start of a load only refreshes the state through
 * yenile(), while its end first rebuilds the figures through icerikKur().
 */
#include "app/ekranlar/kasa/istatistik/kasa_istatistik_gorunumu.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/cekirdek/kasa_aktarim.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_sayi_oku.h"
#include "app/ekranlar/kasa/istatistik/kasa_istatistik_denetleyici.h"
#include "app/ekranlar/kasa/kasa_yetki.h"
#include "app/ekranlar/kasa/ks_durum_karti.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kTakvim{0xF073};

// Zero counts as a profit and is green.
QColor karRengi(double x) {
    return QColor::fromRgba(x < 0 ? Tema::Palet::kirmizi600 : Tema::Palet::yesil600);
}

DpxHucre para(double x) {
    return DpxHucre::metin(ksPara(x));
}

DpxHucre kar(double x) {
    return DpxHucre::metin(ksPara(x), DpxYaziStili{.agirlik = QFont::DemiBold, .renk = karRengi(x)});
}

// Keeps a cell from looking blank when a user has no name or a product no barcode.
QString yoksaTire(const QString &s) {
    return s.isEmpty() ? QStringLiteral("—") : s;
}

QWidget *kart(Ikon simge, const QString &baslik, QWidget *govde) {
    auto *b = new DpxKartBasligi(simge, QColor::fromRgba(Tema::Palet::mavi600), baslik);
    return new DpxKart(b, govde);
}

// The place of a tile in the list sets both its position in the grid and its object name, so
// inserting one in the middle renames all those after it.
QWidget *kutucuklar(const KasaIstatistikOzet &o) {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("ks-ist-kutucuklar"));
    auto *g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(12);
    // Uses the same limit as karRengi, so the tile's tone and the colour of its value change
    // together.
    const bool zarar = o.tahminiKar < 0;
    const QList<DpxKpi::Ayar> ayarlar{
        {Ikon{0xF543},
         DpxRenk::mavi,
         QStringLiteral("Toplam Satış"),
         QString::number(o.satisAdedi),
         QStringLiteral("fiş"),
         std::nullopt,
         {}},
        {Ikon{0xF0E2},
         DpxRenk::amber,
         QStringLiteral("İade"),
         QString::number(o.iadeAdedi),
         ksPara(o.iadeToplam),
         std::nullopt,
         {}},
        {Ikon{0xF51E},
         DpxRenk::mavi,
         QStringLiteral("Brüt Ciro"),
         ksPara(o.brutToplam),
         {},
         std::nullopt,
         {}},
        {Ikon{0xF555},
         DpxRenk::camgobegi,
         QStringLiteral("Net (KDV dahil)"),
         ksPara(o.netToplam),
         {},
         std::nullopt,
         {}},
        {Ikon{0xF201},
         DpxRenk::mor,
         QStringLiteral("Net Ciro (KDV hariç)"),
         ksPara(o.netCiro),
         {},
         std::nullopt,
         {}},
        {Ikon{0xF291},
         DpxRenk::mavi,
         QStringLiteral("Ortalama Sepet"),
         ksPara(o.ortalamaSepet),
         {},
         std::nullopt,
         {}},
        {Ikon{0xF02C},
         DpxRenk::amber,
         QStringLiteral("Toplam İndirim"),
         ksPara(o.indirimToplam),
         {},
         std::nullopt,
         {}},
        {Ikon{0xF1EC}, DpxRenk::gri, QStringLiteral("Toplam KDV"), ksPara(o.kdvToplam), {}, std::nullopt, {}},
        {Ikon{0xF3D1},
         zarar ? DpxRenk::kirmizi : DpxRenk::yesil,
         QStringLiteral("Tahmini Kâr"),
         ksPara(o.tahminiKar),
         {},
         karRengi(o.tahminiKar),
         {}},
    };
    for (int i = 0; i < ayarlar.size(); ++i) {
        auto *k = new DpxKpi(ayarlar.at(i), w);
        k->setObjectName(QStringLiteral("ks-ist-kpi-%1").arg(i + 1));
        // Three tiles to a row: index 4 is ks-ist-kpi-5 in row 1, column 1, both counted from 0.
        g->addWidget(k, i / 3, i % 3);
    }
    return w;
}

// The body is either an empty notice or a table, and both get the same object name, so a lookup by
// name finds whichever is there.
QWidget *kullaniciKarti(const QList<KasaIstatistikKullanici> &kullanicilar) {
    QWidget *govde;
    if (kullanicilar.isEmpty()) {
        govde = new DpxBos(Ikon{0xF0C0}, QStringLiteral("Bu dönemde satış yok."));
    } else {
        // The order of the columns must match the order of the cells in each DpxSatir below.
        auto *t = new DpxTablo({DpxSutun::esnek(QStringLiteral("Kullanıcı"), 3),
                                DpxSutun::esnek(QStringLiteral("Satış"), 1, true),
                                DpxSutun::esnek(QStringLiteral("İade"), 1, true),
                                DpxSutun::esnek(QStringLiteral("Net (KDV dahil)"), 2, true),
                                DpxSutun::esnek(QStringLiteral("Net Ciro"), 2, true),
                                DpxSutun::esnek(QStringLiteral("Tahmini Kâr"), 2, true)},
                               640);
        QList<DpxSatir> satirlar;
        for (const KasaIstatistikKullanici &k : kullanicilar)
            satirlar.append(DpxSatir{DpxHucre(yoksaTire(k.ad)), DpxHucre(QString::number(k.satisAdedi)),
                                     DpxHucre(QString::number(k.iadeAdedi)), para(k.netToplam),
                                     para(k.netCiro), kar(k.tahminiKar)});
        t->satirlariAyarla(std::move(satirlar));
        govde = t;
    }
    govde->setObjectName(QStringLiteral("ks-ist-kullanicilar"));
    return kart(Ikon{0xF0C0}, QStringLiteral("Kullanıcı Bazlı Performans"), govde);
}

// Built like the user card, but the quantity goes through ksMiktar because it is a double, not a
// count, and the product name is shown even when empty.
QWidget *urunKarti(const QList<KasaIstatistikUrun> &urunler) {
    QWidget *govde;
    if (urunler.isEmpty()) {
        govde = new DpxBos(Ikon{0xF49E}, QStringLiteral("Bu dönemde ürün satışı yok."));
    } else {
        auto *t = new DpxTablo({DpxSutun::esnek(QStringLiteral("Ürün"), 3),
                                DpxSutun::esnek(QStringLiteral("Barkod"), 2),
                                DpxSutun::esnek(QStringLiteral("Miktar"), 1, true),
                                DpxSutun::esnek(QStringLiteral("Ciro"), 2, true),
                                DpxSutun::esnek(QStringLiteral("Net Ciro"), 2, true),
                                DpxSutun::esnek(QStringLiteral("Tahmini Kâr"), 2, true)},
                               680);
        QList<DpxSatir> satirlar;
        for (const KasaIstatistikUrun &u : urunler)
            satirlar.append(DpxSatir{DpxHucre(u.ad), DpxHucre(yoksaTire(u.barkod)),
                                     DpxHucre(ksMiktar(u.miktar)), para(u.ciro), para(u.netCiro),
                                     kar(u.tahminiKar)});
        t->satirlariAyarla(std::move(satirlar));
        govde = t;
    }
    govde->setObjectName(QStringLiteral("ks-ist-urunler"));
    return kart(Ikon{0xF091}, QStringLiteral("En Çok Satan Ürünler"), govde);
}

// The radius of 15 is half the chip's fixed height of 30, which gives round ends; change the two
// together. The numbered places follow the order of the colours in arg(), so %3 is the blue used
// for hover and for the checked state.
QString cipStili() {
    return QStringLiteral(
               "QPushButton { background: %4; color: %1; border: 1px solid %2; border-radius: 15px;"
               " padding: 0 14px; }"
               "QPushButton:hover { border-color: %3; }"
               "QPushButton:checked { background: %3; color: %4; border-color: %3; }")
        .arg(Tema::stilRengi(Tema::Palet::gri700), Tema::stilRengi(Tema::Palet::gri300),
             Tema::stilRengi(Tema::Palet::mavi600), Tema::stilRengi(Tema::Palet::beyaz));
}

} // namespace

// An empty aralikSor falls back to ksTarihAraligiSor, and an empty saat is passed on for the
// controller to replace with the system clock. The controller is a child of this widget and goes
// with it.
KasaIstatistikGorunumu::KasaIstatistikGorunumu(Kapsayici &oturum, QWidget *ust, Saat saat,
                                               AralikSor aralikSor)
    : QWidget(ust), oturum_(oturum),
      aralikSor_(aralikSor ? std::move(aralikSor) : AralikSor(ksTarihAraligiSor)),
      denetleyici_(new KasaIstatistikDenetleyici(kasaAktarimProvider(oturum), std::move(saat), this)) {
    setObjectName(QStringLiteral("KasaIstatistikGorunumu"));

    auto *dis = dpxDikeyDuzen(this);
    yigin_ = new QStackedWidget(this);
    dis->addWidget(yigin_);
    // The card page must be added first and the list second, as yenile() switches between them by
    // index 0 and 1.
    kartYeri_ = new QWidget(yigin_);
    dpxDikeyDuzen(kartYeri_, -1, {16, 16, 16, 16});
    yigin_->addWidget(kartYeri_);

    auto *kaydirma = dpxKaydirmaAlani(yigin_);
    liste_ = new QWidget;
    liste_->setObjectName(QStringLiteral("ks-ist-liste"));
    kaydirma->setWidget(liste_);
    yigin_->addWidget(kaydirma);
    auto *d = dpxDikeyDuzen(liste_, 12, {16, 16, 16, 16});

    auto *filtre = new QHBoxLayout;
    filtre->setSpacing(8);
    for (const auto &[anahtar, etiket] : kKisayollar) {
        auto *c = new QPushButton(etiket, liste_);
        // The name carries the shortcut's key; cip() and cipleriYenile() find the chip by it.
        c->setObjectName(QStringLiteral("ks-ist-") + anahtar);
        c->setCheckable(true);
        c->setCursor(Qt::PointingHandCursor);
        c->setFixedHeight(30);
        c->setFont(dpxYazi(13, QFont::Medium));
        c->setStyleSheet(cipStili());
        // The lambda gets its own copy of the key, since it runs long after the loop has ended.
        const QString a = anahtar;
        connect(c, &QPushButton::clicked, this, [this, a] { kisayolSec(a); });
        filtre->addWidget(c);
        cipler_.append(c);
    }
    aralikDugmesi_ = new DpxDugme(DpxDugmeAyari{.simge = kTakvim,
                                                .eylem =
                                                    [this] {
                                                        // The returned task is dropped: a QCoro task starts
                                                        // when called and runs on without being awaited.
                                                        aralikSec();
                                                    }},
                                  liste_);
    aralikDugmesi_->setObjectName(QStringLiteral("ks-ist-aralik"));
    filtre->addWidget(aralikDugmesi_);
    filtre->addStretch(1);
    d->addLayout(filtre);

    ilerleme_ = dpxMesgulCizgisi(3, liste_);
    ilerleme_->setObjectName(QStringLiteral("ks-ist-yukleniyor"));
    d->addWidget(ilerleme_);
    hataSatiri_ = new QLabel(liste_);
    hataSatiri_->setObjectName(QStringLiteral("ks-ist-hata"));
    // Shows the message literally, so that characters such as < are not read as rich text.
    hataSatiri_->setTextFormat(Qt::PlainText);
    hataSatiri_->setWordWrap(true);
    hataSatiri_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kirmizi600)));
    d->addWidget(hataSatiri_);
    icerikDizi_ = d;
    // The stretch has to stay the last item, because icerikKur() inserts the figures just before
    // it.
    d->addStretch(1);

    connect(&kasaYetkiProvider(oturum_), &KasaYetkiNotifier::degisti, this, [this] { yenile(); });
    connect(denetleyici_, &KasaIstatistikDenetleyici::degisti, this, [this] { yenile(); });
    // Only the end of a load rebuilds the figures, so the old ones stay on screen while a new
    // range is loading.
    connect(denetleyici_, &KasaIstatistikDenetleyici::yuklendi, this, [this] {
        icerikKur();
        yenile();
    });
    // Both loads start after the signals are connected. yukle() emits degisti() before it first
    // waits, so the view is drawn once before the constructor returns.
    kasaSunucuYetkiProvider(oturum_).yukle();
    yukle();
}

// The range, figures and error are kept in the controller alone; this and the getters below read
// them from there, so the view has no copy that could fall behind.
const QString &KasaIstatistikGorunumu::kisayol() const {
    return denetleyici_->kisayol();
}

const QDateTime &KasaIstatistikGorunumu::bas() const {
    return denetleyici_->bas();
}

const QDateTime &KasaIstatistikGorunumu::bit() const {
    return denetleyici_->bit();
}

bool KasaIstatistikGorunumu::yukleniyor() const {
    return denetleyici_->yukleniyor();
}

const std::optional<KasaIstatistik> &KasaIstatistikGorunumu::veri() const {
    return denetleyici_->veri();
}

const std::optional<KsHata> &KasaIstatistikGorunumu::hata() const {
    return denetleyici_->hata();
}

// Picks what to show, in order of weight: a missing report permission hides even loaded figures,
// and an error takes the whole page only while there are no figures. A failed reload after a good
// one therefore stays on "liste", with the message above the old figures.
QString KasaIstatistikGorunumu::gorunum() const {
    if (!kasaYetkiProvider(oturum_).deger().rapor)
        return QStringLiteral("yetki");
    if (hata() && !veri())
        return QStringLiteral("hata");
    return QStringLiteral("liste");
}

// Looks only among the shortcut chips, so the range button is not found here although its name has
// the same prefix; an unknown key gives nullptr.
QPushButton *KasaIstatistikGorunumu::cip(const QString &anahtar) const {
    for (QPushButton *c : cipler_)
        if (c->objectName() == QStringLiteral("ks-ist-") + anahtar)
            return c;
    return nullptr;
}

void KasaIstatistikGorunumu::kisayolSec(const QString &anahtar) {
    denetleyici_->kisayolSec(anahtar);
}

// Asks for a range and loads it. Cancelling leaves the current range and figures untouched, with
// no load.
QCoro::Task<> KasaIstatistikGorunumu::aralikSec() {
    QPointer<KasaIstatistikGorunumu> ben(this);
    // Today comes from the controller's clock, so a clock passed to the constructor also moves the
    // latest day that is offered.
    const QDate bugun = denetleyici_->simdi().date();
    // A local copy lives in the coroutine's frame, so the function being awaited remains even if
    // the view is destroyed while the picker is open.
    auto sor = aralikSor_;
    const Aralik secili{bas().date(), bit().date()};
    const std::optional<Aralik> secilen = co_await sor(this, secili, QDate(2020, 1, 1), bugun);
    // ben comes first, since no member may be touched once the view is gone.
    if (!ben || !secilen)
        co_return;
    co_await ben->denetleyici_->aralikSec(secilen->first, secilen->second);
}

QCoro::Task<> KasaIstatistikGorunumu::yukle() {
    return denetleyici_->yukle();
}

void KasaIstatistikGorunumu::cipleriYenile() {
    // A click toggles a checkable button by itself, even the one already active; setting each chip
    // from kisayol() puts that right. After a picked range the key is empty, so no shortcut chip
    // stays checked.
    for (QPushButton *c : cipler_)
        c->setChecked(c->objectName() == QStringLiteral("ks-ist-") + kisayol());
    aralikDugmesi_->setEtiket(ksGunTr(bas()) + QStringLiteral(" – ") + ksGunTr(bit()));
}

// Replaces the whole block of figures, not single values. After a failed load it is built again
// from the figures still held, and before the first good load there is nothing to build.
void KasaIstatistikGorunumu::icerikKur() {
    if (icerik_)
        delete icerik_;
    const std::optional<KasaIstatistik> &v = veri();
    if (!v)
        return;
    auto *w = new QWidget(liste_);
    auto *d = dpxDikeyDuzen(w, 12);
    d->addWidget(kutucuklar(v->ozet));
    d->addWidget(kullaniciKarti(v->kullanicilar));
    d->addWidget(urunKarti(v->urunler));
    // With the filter row, busy line, error line and stretch the count is 4, so the block goes in
    // at index 3, above the stretch.
    icerikDizi_->insertWidget(icerikDizi_->count() - 1, w);
    icerik_ = w;
}

// Brings the visible state in line with permission, range, load and error. It can be called at any
// time and does not touch the figures, which belong to icerikKur().
void KasaIstatistikGorunumu::yenile() {
    const QString tur = gorunum();
    if (tur == u"liste") {
        yigin_->setCurrentIndex(1);
        cipleriYenile();
        ilerleme_->setVisible(yukleniyor());
        // The text is cleared along with the error, so no old message is left in the hidden label.
        hataSatiri_->setText(hata() ? hata()->mesaj() : QString());
        hataSatiri_->setVisible(bool(hata()));
        return;
    }
    // The permission card has a fixed text and is kept while the kind stays the same; an error
    // card is built anew each time because its message may differ. The list branch leaves
    // kartTuru_ alone, so a permission card is used again when the permission is lost a second
    // time.
    if (tur != kartTuru_ || tur == u"hata") {
        delete kart_;
        if (tur == u"yetki") {
            kart_ = ksYetkisizKarti(
                Ikon{0xF023, IkonStili::Dolu},
                QStringLiteral("İstatistik için kasa raporu yetkisi gerekir. Yöneticinizden izin isteyin."));
        } else {
            // hata() holds a value here, as gorunum() answers "hata" only with an error set. The
            // retry clears that error as it starts, which brings the list page back with its busy
            // line.
            kart_ = ksHataKarti(*hata(), [this] { yukle(); });
        }
        kart_->setObjectName(QStringLiteral("ks-ist-kart"));
        kartYeri_->layout()->addWidget(kart_);
        kartTuru_ = tur;
    }
    // Switched last, when the right card is already in its place.
    yigin_->setCurrentIndex(0);
}

// ---- The range picker ----

} // namespace tarvix
