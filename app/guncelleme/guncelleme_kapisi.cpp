#include "app/guncelleme/guncelleme_kapisi.h"

#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QDebug>
#include <QPointer>

#include <qcoro/qcorosignal.h>

namespace tarvix {

void GuncellemeKapisi::guncellemeGerekliBildir(const Json &data) {
    if (!(durum_.zorunlu && durum_.bilgi.guncellemeVar)) {
        QString surum;
        if (const Json &v = azAlan(data, "version"); v.is_string() || v.is_number())
            surum = azS(v).trimmed();
        GuncellemeDurumu yeni = durum_;
        if (!yeni.bilgi.guncellemeVar || (!surum.isEmpty() && surum != yeni.bilgi.version))
            yeni.bilgi = GuncellemeBilgisi{.guncellemeVar = true, .version = surum};
        yeni.zorunlu = true;
        yeni.ertelendi = false;
        ayarla(std::move(yeni));
    }
    Q_EMIT guncellemeGerekli(data);
}

void GuncellemeKapisi::asamaAyarla(std::optional<GuncellemeAsamasi> asama) {
    GuncellemeDurumu yeni = durum_;
    yeni.asama = asama;
    ayarla(std::move(yeni));
}

void GuncellemeKapisi::ayarla(GuncellemeDurumu durum) {
    if (durum == durum_)
        return;
    durum_ = std::move(durum);
    Q_EMIT durumDegisti(durum_);
}

QCoro::Task<ElleDenetimSonucu> GuncellemeKapisi::elleDenetle() {
    QPointer<GuncellemeKapisi> ben(this);
    if (durum_.asama)
        co_return ElleDenetimSonucu::yeniSurum;
    while (ben && ben->durum_.denetleniyor)
        co_await qCoro(ben.data(), &GuncellemeKapisi::denetimBitti);
    if (!ben)
        co_return ElleDenetimSonucu::denetlenemedi;
    // Not a failed check: telling the user to look at the connection would send them after a
    // fault that is not there.
    if (!denetleyici_)
        co_return ElleDenetimSonucu::servisYok;

    GuncellemeDurumu basla = durum_;
    basla.denetleniyor = true;
    ayarla(std::move(basla));
    const Denetleyici denetleyici = denetleyici_;
    std::optional<GuncellemeBilgisi> bilgi;
    try {
        bilgi = co_await denetleyici();
    } catch (const std::exception &hata) {
        qWarning().noquote() << "[guncelleme] güncelleme denetlenemedi:" << QString::fromUtf8(hata.what());
    } catch (...) {
        qWarning().noquote() << "[guncelleme] güncelleme denetlenemedi";
    }
    if (!ben)
        co_return ElleDenetimSonucu::denetlenemedi;
    GuncellemeDurumu son = ben->durum_;
    son.denetleniyor = false;
    ElleDenetimSonucu sonuc = ElleDenetimSonucu::denetlenemedi;
    if (bilgi) {
        son.bilgi = *bilgi;
        if (bilgi->guncellemeVar) {
            son.ertelendi = false;
            sonuc = ElleDenetimSonucu::yeniSurum;
        } else {
            sonuc = ElleDenetimSonucu::guncel;
        }
    }
    ben->ayarla(std::move(son));
    Q_EMIT ben->denetimBitti();
    co_return sonuc;
}

} // namespace tarvix
