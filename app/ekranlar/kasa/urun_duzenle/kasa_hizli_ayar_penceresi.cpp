#include "app/ekranlar/kasa/urun_duzenle/kasa_hizli_ayar_penceresi.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_hata_metni.h"
#include "app/ekranlar/kasa/firma_ayar/kasa_firma_ayar_istemci.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_ikili.h"
#include "app/ekranlar/kasa/cekirdek/ks_sayi_oku.h"

#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

// The settings' save as the one save's write; the client lives as long as its request.
QCoro::Task<std::optional<bool>> ayarYaz(KasaAktarim *aktarim, QString tur, Json govde) {
    KasaFirmaAyarIstemci istemci(*aktarim);
    co_await istemci.ayarKaydet(std::move(tur), std::move(govde));
    co_return true;
}

} // namespace

KasaHizliAyarPenceresi::KasaHizliAyarPenceresi(KasaIstemci &istemci, QWidget *ust)
    : KasaFormGovdesi(ust), istemci_(istemci), kdv_(new DpxGirdi({.sayisal = true})), para_(new DpxGirdi()) {
    kdv_->setObjectName(QStringLiteral("ks-hz-ayar-kdv"));
    para_->setObjectName(QStringLiteral("ks-hz-ayar-para"));
    auto *dizi = dpxDikeyDuzen(this, 12);
    auto *kdvAlani = new DpxAlan(QStringLiteral("Varsayılan KDV %"), false, kdv_);
    auto *paraAlani = new DpxAlan(QStringLiteral("Para birimi"), false, para_);
    dizi->addWidget(new DpxIkili(kdvAlani, paraAlani));
    kayitlar_ = {{QStringLiteral("kdv_orani"), kdvAlani}, {QStringLiteral("para_birimi"), paraAlani}};
    dizi->addWidget(hataEtiketi());
    oku();
}

KasaHizliAyarPenceresi::~KasaHizliAyarPenceresi() = default;

QCoro::Task<> KasaHizliAyarPenceresi::oku() {
    QPointer<KasaHizliAyarPenceresi> ben(this);
    KasaIstemci *istemci = &istemci_;
    const QString tur = QStringLiteral("hizli");
    std::optional<Json> ayarlar;
    QString hata;
    try {
        ayarlar = co_await istemci->ayarOku(tur);
    } catch (const std::exception &e) {
        hata = ksHataMetni(e);
    }
    if (!ben)
        co_return;
    if (ayarlar) {
        const std::optional<double> kdv = ksDn(azAlan(*ayarlar, "kdv_orani"));
        kdv_->setMetin(QString::number(qint64(std::round(kdv.value_or(20)))));
        para_->setMetin(ksS(azAlan(*ayarlar, "para_birimi")));
        okunan_ = *ayarlar;
        // The values read in are what the form opened with.
        acilisiTut();
    } else {
        hataGoster(hata);
    }
    Q_EMIT okumaBitti();
}

QCoro::Task<> KasaHizliAyarPenceresi::kaydet() {
    if (!okunan_ || mesgul())
        co_return;
    // The VAT rate by the kit's reader (0 to 100 %), sent in the machine form.
    const DpxSayiKurali oran = ksSayiKurali(2, QStringLiteral("%"), 100);
    if (const std::optional<QString> red = ksSayiHatasi(kdv_->metin(), oran)) {
        hataGoster(*red);
        co_return;
    }
    const std::optional<double> kdv = ksSayiOku(kdv_->metin(), oran);
    const Json &lokasyon = azAlan(*okunan_, "lokasyon_id");
    Json govde{{"kdv_orani", kdv ? dpxSayiMetni(*kdv).toStdString() : std::string()},
               {"para_birimi", para_->metin().trimmed().toStdString()},
               {"lokasyon_id", lokasyon.is_null() ? Json(0) : lokasyon}};
    QPointer<KasaHizliAyarPenceresi> ben(this);
    KasaAktarim *aktarim = &istemci_.aktarim();
    Kayit::Yazma yazma = [aktarim, govde] {
        return ayarYaz(aktarim, QStringLiteral("hizli"), govde);
    };
    QCoro::Task<Kayit::Sonuc> kayit = gonder(std::move(yazma));
    const Kayit::Sonuc s = co_await std::move(kayit);
    if (!ben || s.gonderilmedi)
        co_return;
    if (s.sonuc)
        dpxBildirim(ben, QStringLiteral("Ayarlar kaydedildi"));
    ben->sonuclandir(s);
}

} // namespace tarvix
