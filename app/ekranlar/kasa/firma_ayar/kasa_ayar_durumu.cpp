/*
 * Runs the life of a settings view around the form, preview and values that a subclass supplies.
 * baslat builds the pages, follows the till rights and starts a load; yukle hands the answer to
 * doldur, and kaydet sends what degerler returns. gorunumGuncelle alone picks the shown page, from
 * yetkili_, hata_ and yukleniyor_, so a change to one of these shows only once it is called. The
 * view can be destroyed while a request or a notice is open, so both coroutines check a QPointer
 * after each co_await before they touch a member.
 */
#include "app/ekranlar/kasa/firma_ayar/kasa_ayar_durumu.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/firma_ayar/kasa_firma_ayar_servisi.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_yetki.h"
#include "app/ekranlar/kasa/ks_durum_karti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_iki_sutun.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kKilit{0xF023, IkonStili::Dolu};
constexpr Ikon kOnay{0xF00C, IkonStili::Dolu};

const QString kKaydet = QStringLiteral("Kaydet");
const QString kKaydediliyor = QStringLiteral("Kaydediliyor");

} // namespace

KasaAyarDurumu::KasaAyarDurumu(Kapsayici &kapsayici, QString tur, QString webYolu, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici), istemci_(kasaIstemciProvider(kapsayici)), tur_(std::move(tur)),
      webYolu_(std::move(webYolu)) {}

KasaAyarDurumu::~KasaAyarDurumu() = default;

// Reaches the pure virtual formKur and onizlemeKur through formSayfasiKur, so it can run only once
// the subclass part exists: from the subclass's constructor body, not from this class's
// constructor.
void KasaAyarDurumu::baslat() {
    yigin_ = new QStackedLayout(this);
    bekleme_ = new QWidget(this);
    auto *b = new QVBoxLayout(bekleme_);
    b->addStretch();
    b->addWidget(DpxDonenSimge::halka(bekleme_), 0, Qt::AlignHCenter);
    b->addStretch();
    yigin_->addWidget(bekleme_);
    formSayfasi_ = formSayfasiKur();
    yigin_->addWidget(formSayfasi_);

    KasaYetkiNotifier &yetki = kasaYetkiProvider(kapsayici_);
    const auto uygula = [this](const KasaYetki &y) {
        yetkili_ = y.yonetim;
        gorunumGuncelle();
    };
    connect(&yetki, &KasaYetkiNotifier::degisti, this, uygula);
    // Set without going through uygula: yukle below refreshes the view before its first wait, and
    // by then the flag must hold the current right.
    yetkili_ = yetki.deger().yonetim;
    // The rights and the settings load side by side; without the right the settings are still
    // asked for, the card shows either way.
    kasaSunucuYetkiProvider(kapsayici_).yukle();
    yukle();
}

QWidget *KasaAyarDurumu::formSayfasiKur() {
    auto *sol = new QWidget;
    auto *dikey = dpxDikeyDuzen(sol, 0);
    auto *kaydirma = dpxKaydirmaAlani(sol);
    // formKur runs before onizlemeKur, so a subclass's form must not touch preview widgets while
    // it is being built.
    kaydirma->setWidget(formKur());
    dikey->addWidget(kaydirma, 1);

    auto *cizgi = new QFrame(sol);
    cizgi->setFrameShape(QFrame::HLine);
    cizgi->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri200)));
    dikey->addWidget(cizgi);
    auto *bar = new QWidget(sol);
    auto *barDizi = dpxYatayDuzen(bar, -1, {16, 10, 16, 10});
    barDizi->addStretch();
    kaydet_ = new DpxDugme({.etiket = kKaydet, .simge = kOnay, .birincil = true}, bar);
    kaydet_->setObjectName(QStringLiteral("ks-ayar-kaydet"));
    kaydet_->setEylem([this] { kaydet(); });
    barDizi->addWidget(kaydet_);
    dikey->addWidget(bar);

    onizlemeAlani_ = new QWidget;
    auto *onDizi = dpxYatayDuzen(onizlemeAlani_, 0);
    auto *dik = new QFrame(onizlemeAlani_);
    dik->setFrameShape(QFrame::VLine);
    dik->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri200)));
    onDizi->addWidget(dik);
    auto *onKaydirma = dpxKaydirmaAlani(onizlemeAlani_);
    onKaydirma->setWidget(onizlemeKur());
    onDizi->addWidget(onKaydirma, 1);
    return new DpxIkiSutun(
        {.ana = sol, .yan = onizlemeAlani_, .esik = kOnizlemeEsigi, .yanGenislik = kOnizlemeGenisligi}, this);
}

// isHidden asks about the panel's own state; isVisible would also be false whenever the whole view
// is off screen.
bool KasaAyarDurumu::onizlemeGorunur() const {
    return onizlemeAlani_ && !onizlemeAlani_->isHidden();
}

// Does nothing until baslat has made the stack.
void KasaAyarDurumu::gorunumGuncelle() {
    if (!yigin_)
        return;
    Gorunum yeni = Gorunum::form;
    if (!yetkili_)
        yeni = Gorunum::yetkisiz;
    else if (hata_)
        yeni = Gorunum::hata;
    else if (yukleniyor_)
        yeni = Gorunum::yukleniyor;
    // An error card is rebuilt on every refresh, since the failure it shows may be a new one; the
    // rights card is kept while the view stays without the right.
    const bool kartDegisir = yeni != gorunum_ || yeni == Gorunum::hata;
    gorunum_ = yeni;
    if (yeni == Gorunum::yetkisiz || yeni == Gorunum::hata) {
        if (!kartDegisir && kart_)
            return;
        QWidget *yeniKart =
            yeni == Gorunum::yetkisiz
                ? ksYetkisizKarti(kKilit, QStringLiteral("Bu ayarlar için kasa yönetim yetkisi gerekir."),
                                  this)
                : ksHataKarti(
                      *hata_, [this] { yukle(); }, webYolu_, this);
        ksKartDegistir(yigin_, kart_, yeniKart);
        return;
    }
    yigin_->setCurrentWidget(yeni == Gorunum::yukleniyor ? bekleme_ : formSayfasi_);
}

QCoro::Task<> KasaAyarDurumu::yukle() {
    // Numbers this load so that only the latest one counts. If a second load starts while the
    // first waits, yuklemeNo_ is 2, and the first, holding 1, ends without filling the form or
    // emitting yuklemeBitti.
    const quint64 no = ++yuklemeNo_;
    yukleniyor_ = true;
    // Cleared before the refresh, as hata_ outranks yukleniyor_ and the old error card would
    // otherwise stay up instead of the spinner.
    hata_.reset();
    gorunumGuncelle();
    QPointer<KasaAyarDurumu> ben(this);
    KasaFirmaAyarServisi servis(istemci_);
    const KasaFirmaAyarServisi::Okuma okuma = co_await servis.oku(tur_);
    // ben is tested first, because yuklemeNo_ is itself a member of the view.
    if (!ben || no != yuklemeNo_)
        co_return;
    if (okuma.ayarlar)
        doldur(*okuma.ayarlar);
    // Empty after a good answer. On a failure doldur was not called, so the form still holds its
    // earlier values behind the error card.
    hata_ = okuma.hata;
    yukleniyor_ = false;
    gorunumGuncelle();
    Q_EMIT yuklemeBitti();
}

QCoro::Task<> KasaAyarDurumu::kaydet() {
    // Saving needs the form in view, so fields that are still loading, or hidden behind a card,
    // are never sent; a second call during a save returns at once.
    if (kaydediliyor_ || gorunum_ != Gorunum::form)
        co_return;
    kaydediliyor_ = true;
    kaydet_->setEtiket(kKaydediliyor);
    kaydet_->setEylem({});
    QPointer<KasaAyarDurumu> ben(this);
    KasaFirmaAyarServisi servis(istemci_);
    // The values are taken before the wait, so what is typed during the request is not part of it.
    Json govde = degerler();
    const KasaFirmaAyarServisi::Yazma yazma = co_await servis.kaydet(tur_, std::move(govde));
    if (!ben)
        co_return;
    if (yazma.ayarlar) {
        doldur(*yazma.ayarlar);
        bildir(QStringLiteral("Ayarlar kaydedildi"));
    } else {
        // The form keeps the user's edits; the button returns once the notice is read.
        co_await dpxHata(this, QStringLiteral("Ayarlar kaydedilemedi"), yazma.hata);
        // The view may have been closed while the notice was open, so the earlier check no longer
        // holds here.
        if (!ben)
            co_return;
    }
    // Reached after success and failure alike; without it the guard at the top would refuse every
    // later save.
    kaydediliyor_ = false;
    kaydet_->setEtiket(kKaydet);
    kaydet_->setEylem([this] { kaydet(); });
    Q_EMIT kaydetmeBitti();
}

void KasaAyarDurumu::bildir(const QString &mesaj, const QString &alt, bool hata) {
    dpxBildirim(this, mesaj, {.alt = alt, .hata = hata});
    Q_EMIT bildirildi(mesaj, alt, hata);
}

} // namespace tarvix
