#include "app/ekranlar/kasa/gunsonu/kasa_gun_sonu_penceresi.h"

#include "app/ekranlar/kasa/gunsonu/kasa_gun_sonu_gorunumu.h"
#include "app/ekranlar/kasa/ks_pencere.h"
#include "app/ekranlar/ortak/form_penceresi.h"

#include <QPointer>

namespace tarvix {

QCoro::Task<> ksGunSonuAc(QWidget *baglam, Kapsayici &kapsayici, QString kasaAdi, qint64 kasaId) {
    QPointer<QWidget> ust(baglam);
    if (!ust)
        co_return;
    KsPencere::Ayar ayar;
    ayar.baslik = QStringLiteral("Gün sonu");
    ayar.simge = Ikon{0xF133};
    auto *gorunum = new KasaGunSonuGorunumu(kapsayici, kasaId, std::move(kasaAdi));
    ayar.govde = gorunum;
    ayar.genislik = 820;
    ayar.yukseklik = 640;
    auto *pencere = new KsPencere(std::move(ayar));
    pencere->setObjectName(QStringLiteral("kasa-gunsonu-penceresi"));
    // The till's frame stays (its icon heading, the day's several stages and its own "Günü kapat");
    // it opens as an editor: a count or note typed is asked about before Esc or × drop it, and
    // nothing closes it while the close is sent or unclear.
    const QPointer<KasaGunSonuGorunumu> g(gorunum);
    FormKutusuAyari kutu{.kirli = [g] { return g && g->girdiVar(); },
                         .kaydet = {},
                         .mesgul =
                             [g] {
                                 return g && g->denetleyici()->mesgul();
                             }};
    co_await formKutusuAc(ust, pencere, std::move(kutu));
}

} // namespace tarvix
