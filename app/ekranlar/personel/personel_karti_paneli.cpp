#include "app/ekranlar/personel/personel_karti_paneli.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/personel/organizasyon_ortak.h"
#include "app/ekranlar/personel/personel_bicim.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/ekranlar/personel/personel_ogeleri.h"
#include "app/ekranlar/personel/personel_ortak.h"
#include "app/ekranlar/personel/personel_oturum_izinleri.h"
#include "app/ekranlar/personel/personel_parcalari.h"
#include "app/ekranlar/personel/personel_yazmalar.h"
#include "app/ekranlar/personel/personeller_ekrani.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_yazi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

QString yaDaTire(const QString &s) {
    return s.trimmed().isEmpty() ? QStringLiteral("—") : s;
}

} // namespace

PersonelKartiPaneli::PersonelKartiPaneli(Kapsayici &oturum, qint64 kisiId, std::function<void()> kapat,
                                         QString sekme, QWidget *ust)
    : QWidget(ust), oturum_(oturum), kisiId_(kisiId), kapat_(std::move(kapat)), sekme_(std::move(sekme)),
      kart_(personelKartiProvider(oturum).izle(kisiId)), govde_(new QWidget(this)) {
    setObjectName(QStringLiteral("kart-%1").arg(kisiId));
    auto *d = new QVBoxLayout(this);
    d->setContentsMargins(0, 0, 0, 0);
    d->addWidget(govde_);
    auto *g = new QVBoxLayout(govde_);
    g->setContentsMargins(0, 0, 0, 0);
    g->setAlignment(Qt::AlignTop);
    connect(&kart_.sinyal(), &SaglayiciSinyali::degisti, this, &PersonelKartiPaneli::ciz);
    connect(&personelOturumIzinleriProvider(oturum), &PersonelOturumIzinleri::degisti, this,
            &PersonelKartiPaneli::ciz);
    ciz();
}

PersonelKartiPaneli::~PersonelKartiPaneli() = default;

void PersonelKartiPaneli::ciz() {
    orgBosalt(govde_);
    durumDugmesi_ = nullptr;
    const auto &durum = kart_.durum();
    const QString webYolu = QStringLiteral("/personel/personeller?id=%1").arg(kisiId_);
    if (!durum.deger) {
        Kapsayici *k = &oturum_;
        std::function<void()> tekrar;
        if (durum.hata)
            tekrar = [k] {
                prTazele(*k);
            };
        govde_->layout()->addWidget(personelDurumKarti(durum.yukleniyor ? nullptr : durum.hata,
                                                       personelSahipMi(oturum_), std::move(tekrar), webYolu));
        return;
    }
    const PersonelKarti &kart = *durum.deger;
    const PersonelSatiri &s = kart.satir;
    const PersonelIzinleri izin =
        prIzinler(kart.izinler, std::nullopt, personelOturumIzinleriProvider(oturum_).deger());

    auto *icerik = new QWidget;
    auto *d = new QVBoxLayout(icerik);
    d->setContentsMargins(16, 16, 16, 16);
    d->setSpacing(12);

    auto *bas = new QHBoxLayout;
    bas->setSpacing(12);
    bas->addWidget(prAvatar(s.adSoyad(), 44, icerik), 0, Qt::AlignTop);
    auto *kimlik = new QVBoxLayout;
    kimlik->setSpacing(2);
    auto *ad = dpxPikselEtiketi(s.adSoyad(), 16, QFont::Bold, P::gri900, icerik);
    ad->setObjectName(QStringLiteral("kart-ad"));
    ad->setWordWrap(true);
    kimlik->addWidget(ad);
    auto *hesap = dpxPikselEtiketi(prHesapSatiri(s), 12, QFont::Normal, P::gri500, icerik);
    hesap->setObjectName(QStringLiteral("kart-hesap"));
    kimlik->addWidget(hesap);
    auto *pil = new QHBoxLayout;
    pil->setSpacing(6);
    pil->addWidget(prAktifPili(s.durum, icerik));
    pil->addStretch(1);
    kimlik->addLayout(pil);
    bas->addLayout(kimlik, 1);
    bas->addWidget(prIkonDugme(kOrgCarpi, QStringLiteral("Kapat"), kapat_, 0, icerik), 0, Qt::AlignTop);
    d->addLayout(bas);

    auto *bilgi = new QGridLayout;
    bilgi->setHorizontalSpacing(12);
    bilgi->setVerticalSpacing(6);
    const QList<std::pair<QString, QString>> satirlar{
        {QStringLiteral("Sicil"), yaDaTire(s.sicilNo)},
        {QStringLiteral("Departman"), yaDaTire(s.departman)},
        {QStringLiteral("Pozisyon"), yaDaTire(s.pozisyon)},
        {QStringLiteral("E-posta"), yaDaTire(s.eposta)},
        {QStringLiteral("Telefon"), yaDaTire(s.telefon)},
        {QStringLiteral("İşe giriş"), prTarih(s.iseGiris)},
    };
    int r = 0;
    for (const auto &[etiket, deger] : satirlar) {
        bilgi->addWidget(prBolumBasligi(etiket, icerik), r, 0);
        auto *l = dpxPikselEtiketi(deger, 13, QFont::Normal, P::gri800, icerik);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        bilgi->addWidget(l, r++, 1);
    }
    bilgi->setColumnStretch(1, 1);
    d->addLayout(bilgi);

    // The owner stays active whatever: the server refuses it too.
    if (izin.duzenle && !s.sahip) {
        const bool aktif = s.durum == u"aktif";
        durumDugmesi_ =
            new DpxDugme({.etiket = aktif ? QStringLiteral("Pasife Al") : QStringLiteral("Aktifleştir"),
                          .simge = aktif ? Ikon{0xf503} : Ikon{0xf4fc},
                          .eylem =
                              [this] {
                                  _durumDegistir();
                              }},
                         icerik);
        durumDugmesi_->setObjectName(QStringLiteral("durum-degistir"));
        durumDugmesi_->setEnabled(!gonderiliyor_);
        d->addWidget(durumDugmesi_, 0, Qt::AlignLeft);
    }
    d->addWidget(prSerit(
        QStringLiteral("Özlük, kayıtlar ve zimmet ayrıntıları web panelinde."), false,
        QStringLiteral("Web'de aç"), [webYolu] { siteyiAc(webYolu); }, icerik));
    d->addStretch(1);
    auto *k = new DpxKart(icerik);
    govde_->layout()->addWidget(k);
}

void PersonelKartiPaneli::_durumDegistir() {
    const auto &kart = kart_.durum().deger;
    if (!kart || gonderiliyor_ || kart->satir.sahip)
        return;
    durumGonder(kart->satir.durum != u"aktif", kart->satir.adSoyad());
}

QCoro::Task<> PersonelKartiPaneli::durumGonder(bool aktif, QString ad) {
    QPointer<PersonelKartiPaneli> ben(this);
    gonderiliyor_ = true;
    const QString baslik = aktif ? QStringLiteral("Personel aktifleştirilsin mi?")
                                 : QStringLiteral("Personel pasife alınsın mı?");
    const QString onay = aktif ? QStringLiteral("Evet, aktifleştir") : QStringLiteral("Evet, pasife al");
    DpxOnayAyari ayar{
        .metin = ad,
        .maddeler = {aktif ? QStringLiteral("Personel yeniden aktif listede görünür.")
                           : QStringLiteral("Personel pasif listeye taşınır; kayıtları silinmez.")},
        .tehlike = !aktif};
    QCoro::Task<bool> soru = dpxOnay(this, baslik, onay, ayar);
    const bool evet = co_await std::move(soru);
    if (!ben)
        co_return;
    if (!evet) {
        gonderiliyor_ = false;
        co_return;
    }
    ciz();
    QCoro::Task<bool> islem =
        prYazimla(QPointer<QWidget>(this), oturum_, PersonelIstemci::personelDurumu(kisiId_, aktif));
    co_await std::move(islem);
    if (!ben)
        co_return;
    gonderiliyor_ = false;
    ciz();
}

} // namespace tarvix
