#include "app/ekranlar/kasa/gunsonu/kasa_gun_sonu_penceresi.h"

#include "app/ekranlar/kasa/gunsonu/kasa_gun_sonu_gorunumu.h"
#include "app/ekranlar/kasa/ks_pencere.h"
#include "app/kit/dpx_diyalog.h"

#include <QPointer>

namespace tarvix {

QCoro::Task<> ksGunSonuAc(QWidget *baglam, Kapsayici &kapsayici, QString kasaAdi, qint64 kasaId) {
    QPointer<QWidget> ust(baglam);
    if (!ust)
        co_return;
    KsPencere::Ayar ayar;
    ayar.baslik = QStringLiteral("Gün sonu");
    ayar.simge = Ikon{0xF133};
    ayar.govde = new KasaGunSonuGorunumu(kapsayici, kasaId, std::move(kasaAdi));
    ayar.genislik = 820;
    ayar.yukseklik = 640;
    auto *pencere = new KsPencere(std::move(ayar));
    pencere->setObjectName(QStringLiteral("kasa-gunsonu-penceresi"));
    const DpxDiyalogAyari diyalog;
    co_await dpxDiyalogAc(ust, pencere, diyalog);
}

} // namespace tarvix
