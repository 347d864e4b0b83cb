/*
 * Asks the user to confirm and, on yes, goes to the client screen. The question may outlive
 * baglam, so a QPointer taken before the co_await decides whether oturum is still used afterwards.
 */
#include "app/ekranlar/dijital/dj_musteri_gerekli.h"

#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_onay.h"

#include <QPointer>
#include <QWidget>

#include <utility>

namespace tarvix {

QCoro::Task<> djOnceMusteriProfili(QWidget *baglam, Kapsayici &oturum, QString metin) {
    const QPointer<QWidget> ben(baglam);
    const QString baslik = QStringLiteral("Önce müşteri profili açın");
    const QString onay = QStringLiteral("Müşterilere git");
    DpxOnayAyari ayar{.metin = std::move(metin)};
    const bool git = co_await dpxOnay(baglam, baslik, onay, std::move(ayar));
    if (ben && git)
        ekranaGit(oturum, QStringLiteral("/dijital-operasyonlar/musteriler"));
}

} // namespace tarvix
