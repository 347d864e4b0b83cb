/*
 * Supplies what the till adds to the shared write flow: the reading of an id conflict, the status
 * question and the retry settings kept in the container.
 */
#include "app/ekranlar/kasa/cekirdek/kasa_islem_akisi.h"

#include "app/ekranlar/kasa/cekirdek/kasa_aktarim.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

const QString kKsKimlikCakismasi = QStringLiteral(
    "Bu işlem numarasıyla sunucuda zaten bir kayıt var — işlem yapılmış olabilir. Fiş geçmişine "
    "bakın; aynı işlem numarasıyla tekrar denemek çift kayıt oluşturmaz.");

// The exception is rethrown here just to see its type; a null pointer, another type or another
// server code gives none.
std::optional<KsHata> ksKimlikCakismasi(const std::exception_ptr &hata) {
    try {
        if (hata)
            std::rethrow_exception(hata);
    } catch (const KsHata &h) {
        if (h.sunucuKodu() == u"ISLEM_ID_CAKISMA")
            return h.belirsizOlarak(kKsKimlikCakismasi);
    } catch (...) {
    }
    return std::nullopt;
}

QCoro::Task<std::optional<Json>> ksIslemSonucuSor(KasaAktarim &aktarim, QString islemId, QString tur) {
    const KasaIslemDurumu durum = co_await aktarim.islemDurumu(std::move(islemId));
    // None means the server answered and holds no such write; a failed question leaves as an
    // exception, so the two stay distinct.
    if (!durum.tamamlandiMi(tur))
        co_return std::nullopt;
    co_return durum.yanit;
}

namespace {

// The container's entry: built with the till's values, not the shared flow's defaults.
struct KasaAkisAyariKaydi {
    KsAkisAyari ayar = kasaAkisAyari();
};

} // namespace

const KsAkisAyari &kasaAkisAyariProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KasaAkisAyariKaydi>().ayar;
}

} // namespace tarvix
