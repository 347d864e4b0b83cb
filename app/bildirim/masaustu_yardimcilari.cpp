/*
 * Brings the main window forward and shows plain information cards through the card centre. The
 * card's source and the key its click handler is registered under are the same string, which ties
 * a click on the card to that handler.
 */
#include "app/bildirim/masaustu_yardimcilari.h"

#include "app/bildirim/ana_pencere_baglantisi.h"
#include "app/bildirim/bildirim_merkezi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "motor/pencere_yonetimi.h"

#include <QDebug>

namespace tarvix {

namespace {

const QString kTepsi = QStringLiteral("tepsi");

QCoro::Task<> hicbirSey() {
    co_return;
}

} // namespace

QCoro::Task<> hatirlatmaPenceresiniOneGetir(Kapsayici &kapsayici) {
    // A container without a window manager is passed over silently; a std::exception is logged and
    // goes no further, so the awaiting caller carries on.
    try {
        if (PencereYonetimi *yonetim = kapsayici.al<AnaPencereBaglantisi>().yonetim())
            yonetim->oneGetir();
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("[hatirlatma] pencere öne getirilemedi: ") +
                                  QString::fromUtf8(e.what());
    }
    co_return;
}

QCoro::Task<bool> masaustuBilgiBildirimi(Kapsayici &kapsayici, QString baslik, QString govde) {
    BildirimMerkezi &merkez = bildirimMerkeziProvider(kapsayici);
    Kapsayici *k = &kapsayici;
    // Registered before the card is shown, so a click finds its handler. The lambda hands back
    // another coroutine's task instead of being a coroutine, so nothing suspended depends on its
    // captures; the container itself must outlive the registration.
    merkez.isleyiciKaydet(kTepsi, [k](BildirimOlayi olay) -> QCoro::Task<> {
        if (olay.eylem == QLatin1String("ac"))
            return hatirlatmaPenceresiniOneGetir(*k);
        return hicbirSey();
    });
    ZelpaBildirim kart;
    kart.id = QStringLiteral("tepsi:bilgi");
    kart.kaynak = kTepsi;
    kart.tur = BildirimTuru::bilgi;
    kart.baslik = std::move(baslik);
    kart.govde = std::move(govde);
    kart.zaman = QDateTime::currentDateTime();
    kart.ses = QStringLiteral("nazik");
    const bool gosterildi = co_await merkez.goster(std::move(kart));
    co_return gosterildi;
}

} // namespace tarvix
