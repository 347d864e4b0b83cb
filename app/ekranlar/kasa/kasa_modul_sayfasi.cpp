/*
 * Builds a back-office page in stages around the cashier's lock. The constructor puts up a blank
 * widget and starts reading the stored lock; the answer goes through durumAyarla, which shows
 * either the lock cover or the content and tells the window lock. Unlocking from the cover takes
 * the same way through kilitAcildi, which then also writes the session record. The cover and the
 * content are each created on first need and kept, and the content's header follows the user's
 * rights from then on.
 */
#include "app/ekranlar/kasa/kasa_modul_sayfasi.h"

#include "app/core/tema.h"
#include "app/ekranlar/cikis_yap.h"
#include "app/ekranlar/pencere_kilidi.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "app/ekranlar/kasa/kasa_yetki.h"
#include "app/ekranlar/kasa/kilit/kasa_kilit_istemci.h"
#include "app/ekranlar/kasa/kilit/kasa_kilit_katmani.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kisalan_etiket.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kSatisIkonu{0xF788, IkonStili::Dolu}; // cash register

// The till's lock is released before the sign-out; if that throws, cikisYap is not reached and the
// error is shown instead. co_await is not allowed inside a catch block, so the dialog comes after
// it, and it is skipped when the page is gone.
QCoro::Task<> cikisYapVeBildir(QPointer<QWidget> ekran, Kapsayici *kapsayici) {
    QString hata;
    try {
        co_await kasaCikistaKilidiBirak(*kapsayici);
        co_await cikisYap(*kapsayici);
    } catch (const std::exception &e) {
        hata = QString::fromUtf8(e.what());
    }
    if (!hata.isEmpty() && ekran)
        co_await dpxHata(ekran, QStringLiteral("Çıkış yapılamadı"), hata);
}

QLabel *yazi(const QString &metin, int boyut, bool kalin, QRgb renk, QWidget *ust) {
    auto *l = dpxDuzEtiket(metin, ust);
    QFont f = l->font();
    f.setPixelSize(boyut);
    f.setWeight(kalin ? QFont::DemiBold : QFont::Normal);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    return l;
}

} // namespace

KasaModulSayfasi::KasaModulSayfasi(Kapsayici &kapsayici, QString baslik, QString altBaslik, Ikon ikon,
                                   GovdeKurucu govde, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici), baslik_(std::move(baslik)), altBaslik_(std::move(altBaslik)),
      ikon_(ikon), govdeKurucu_(std::move(govde)) {
    setObjectName(QStringLiteral("KasaModulSayfasi"));
    // Copied once: reading and writing the lock later use this firm and user even if the session's
    // value changes while the page is open.
    const KasaOturum &oturum = kasaOturumProvider(kapsayici_).deger();
    firma_ = oturum.firma;
    kullanici_ = oturum.kullanici;
    kasiyer_ = oturum.ad;
    yigin_ = new QStackedLayout(this);
    yigin_->addWidget(new QWidget(this)); // nothing until the lock is read
    kilitOku();
}

void KasaModulSayfasi::kilitOku() {
    QPointer<KasaModulSayfasi> ben(this);
    // A lambda coroutine without captures: captures would live in the temporary lambda object,
    // which is gone once this statement ends, whereas parameters are kept in the coroutine's own
    // frame.
    [](QPointer<KasaModulSayfasi> sayfa, KasaYerel *yerel, qint64 firma, qint64 kullanici) -> QCoro::Task<> {
        const bool kilitli = co_await yerel->kilitliMi(firma, kullanici);
        // The page may be gone by now, or its state already decided; a late answer must not
        // overwrite it.
        if (sayfa && sayfa->durum_ == Durum::okunuyor)
            sayfa->durumAyarla(kilitli ? Durum::kilitli : Durum::acik);
    }(ben, &kasaYerelProvider(kapsayici_), firma_, kullanici_);
}

void KasaModulSayfasi::durumAyarla(Durum durum) {
    durum_ = durum;
    // A locked page locks the whole window, as the sale screen does.
    pencereKilidiProvider(kapsayici_).ayarla(this, durum == Durum::kilitli);
    if (durum == Durum::kilitli) {
        // Made on the first lock and reused; building it again would leave another cover in the
        // stack.
        if (!kilitKapagi_)
            yigin_->addWidget(kilitKapagi_ = kilitKapagiKur());
        yigin_->setCurrentWidget(kilitKapagi_);
    } else if (durum == Durum::acik) {
        // govdeKurucu_ runs only through here, so a page that stays locked never builds its view.
        if (!icerik_)
            yigin_->addWidget(icerik_ = icerikKur());
        yigin_->setCurrentWidget(icerik_);
    }
    Q_EMIT durumDegisti(durum);
}

void KasaModulSayfasi::kilitAcildi() {
    // Only a locked page can be unlocked: a repeated call, or one before the lock is read, changes
    // nothing and writes nothing.
    if (durum_ != Durum::kilitli)
        return;
    durumAyarla(Durum::acik);
    // Not awaited: a failed write goes unreported and the page stays open while it is shown.
    kasaYerelProvider(kapsayici_).kilitYaz(firma_, kullanici_);
}

QWidget *KasaModulSayfasi::kilitKapagiKur() {
    KasaAktarim *aktarim = &kasaAktarimProvider(kapsayici_);
    // The unlock and sign-out callbacks reach the page through a QPointer, so one that fires after
    // its destruction does nothing.
    QPointer<KasaModulSayfasi> ben(this);
    auto *kapak = new KasaKilitKatmani(
        kasiyer_, [aktarim](QString pin) { return KasaKilitIstemci(*aktarim).kilitAc(std::move(pin)); },
        [ben] {
            if (ben)
                ben->kilitAcildi();
        },
        [ben] {
            if (ben)
                cikisYapVeBildir(ben.data(), &ben->kapsayici_);
        },
        this);
    kapak->setObjectName(QStringLiteral("kasa-sayfa-kilit"));
    return kapak;
}

QWidget *KasaModulSayfasi::icerikKur() {
    auto *icerik = new QWidget(this);
    auto *dizi = dpxDikeyDuzen(icerik, 12, {16, 16, 16, 16});

    auto *baslikGovde = new QWidget;
    auto *satir = dpxYatayDuzen(baslikGovde, 12, {16, 12, 16, 12});
    satir->addWidget(new IkonEtiketi(ikon_, 22, QColor(Tema::Palet::mavi600), baslikGovde));
    auto *metinler = new QVBoxLayout;
    metinler->setSpacing(2);
    auto *baslik = yazi(baslik_, 17, true, Tema::Palet::gri900, baslikGovde);
    baslik->setObjectName(QStringLiteral("kasa-sayfa-baslik"));
    metinler->addWidget(baslik);
    auto *alt = new DpxKisalanEtiket(altBaslik_, baslikGovde);
    alt->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    metinler->addWidget(alt);
    satir->addLayout(metinler, 1);
    satisDugmesi_ = new DpxDugme(DpxDugmeAyari{.etiket = QStringLiteral("Satış ekranı"),
                                               .simge = kSatisIkonu,
                                               .birincil = true,
                                               .eylem =
                                                   [this] {
                                                       ekranaGit(kapsayici_, QStringLiteral("/kasa-satis"));
                                                   }},
                                 baslikGovde);
    satisDugmesi_->setObjectName(QStringLiteral("kasa-sayfa-satis-ekrani"));
    satir->addWidget(satisDugmesi_);
    dizi->addWidget(new DpxKart(baslikGovde));

    // Without a builder an empty widget stands in, so the card below still has something to hold.
    govde_ = govdeKurucu_ ? govdeKurucu_(kapsayici_, nullptr) : new QWidget;
    auto *govdeKart = new DpxKart(govde_);
    govdeKart->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    dizi->addWidget(govdeKart, 1);

    // The header follows the rights as they change (the server's word arrives later).
    KasaYetkiNotifier &yetki = kasaYetkiProvider(kapsayici_);
    // The content is built once per page, so this connects once; with this as context, Qt drops
    // the connection when the page is destroyed.
    connect(&yetki, &KasaYetkiNotifier::degisti, this, [this](const KasaYetki &y) { yetkiUygula(y); });
    // Applies the rights held now; connecting alone would leave the button as built until the next
    // signal.
    yetkiUygula(yetki.deger());
    return icerik;
}

void KasaModulSayfasi::yetkiUygula(const KasaYetki &yetki) {
    if (satisDugmesi_)
        satisDugmesi_->setVisible(yetki.satis);
}

} // namespace tarvix
