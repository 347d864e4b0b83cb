#include "platform/korumali_depo.h"

#include "platform/bellek_korumali_depo.h"
#include "platform/keychain_korumali_depo.h"

#include <QDebug>

namespace tarvix {

KorumaliDepo::~KorumaliDepo() = default;

QCoro::Task<KorumaliSaklama> KorumaliDepo::saklamaBelirle() {
    if (saklama() == KorumaliSaklama::bilinmiyor)
        co_await oku(QStringLiteral("tvx_saklama_yoklamasi"));
    co_return saklama();
}

std::unique_ptr<KorumaliDepo> KorumaliDepo::olustur(Kapsayici &) {
    if (qEnvironmentVariable("TARVIX_KORUMALI_DEPO") == QLatin1String("bellek")) {
        qInfo() << "[korumali-depo] TARVIX_KORUMALI_DEPO=bellek: gizli bilgiler yalnızca bellekte tutulacak";
        // One set of values per process, standing in for the keyring: an application started
        // again in the same process (the tests' host does that) finds what the last one stored.
        static const auto ortak = std::make_shared<BellekKorumaliDepo::Ortak>();
        return std::make_unique<BellekKorumaliDepo>(ortak);
    }
    return std::make_unique<KeychainKorumaliDepo>();
}

QCoro::Task<std::optional<QString>> depodanOku(KorumaliDepo &depo, QString anahtar) {
    const KorumaliOkuma okuma = co_await depo.oku(std::move(anahtar));
    if (!okuma.basarili())
        throw KorumaliDepoHatasi(okuma.hata);
    co_return okuma.deger;
}

QCoro::Task<> depoyaYaz(KorumaliDepo &depo, QString anahtar, QString deger) {
    const QString hata = co_await depo.yaz(std::move(anahtar), std::move(deger));
    if (!hata.isEmpty())
        throw KorumaliDepoHatasi(hata);
}

QCoro::Task<> depodanSil(KorumaliDepo &depo, QString anahtar) {
    const QString hata = co_await depo.sil(std::move(anahtar));
    if (!hata.isEmpty())
        throw KorumaliDepoHatasi(hata);
}

} // namespace tarvix
