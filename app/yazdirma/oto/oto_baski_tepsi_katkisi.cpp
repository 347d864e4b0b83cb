#include "app/yazdirma/oto/oto_baski_tepsi_katkisi.h"

#include "app/ekranlar/secili_rota.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/yazdirma/oto/otomatik_baski_servisi.h"

namespace tarvix {

namespace {

QCoro::Task<> bos() {
    co_return;
}

} // namespace

TepsiKatkisi otoBaskiTepsiKatkisi(bool buCihaz, const QString &rozetMetni, bool rozetHatali,
                                  std::function<void(const QString &rota)> git) {
    if (!buCihaz)
        return {};
    const QString durum = QStringLiteral("Etiket yazıcısı: ") + rozetMetni;
    TepsiKatkisi k{.durumlar = {durum},
                   .ogeler = {tepsiOgesi(QStringLiteral("etiket_durum"), tepsiEtiketi(durum), true),
                              tepsiOgesi(QStringLiteral("etiket"), QStringLiteral("Kargo Etiketi’ni aç"))},
                   .dikkat = rozetHatali};
    k.eylem = [git = std::move(git)](const QString &anahtar, const std::function<void()> &oneGetir) {
        if (anahtar == u"etiket") {
            oneGetir();
            if (git)
                git(QStringLiteral("/kargo-etiket"));
        }
        return bos();
    };
    return k;
}

TepsiKatkisi otoBaskiTepsiKatkisi(Kapsayici &oturum) {
    const OtomatikBaskiDurumu durum = oturum.al<OtomatikBaskiKaynagi>().durum();
    Kapsayici *k = &oturum;
    return otoBaskiTepsiKatkisi(durum.buCihaz, durum.rozetMetni(), durum.rozet() == BaskiRozeti::hata,
                                [k](const QString &rota) { ekranaGit(*k, rota); });
}

} // namespace tarvix
