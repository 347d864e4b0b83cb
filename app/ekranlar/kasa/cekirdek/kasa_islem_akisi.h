#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_akis_temeli.h"
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/ortak/yazma_akisi.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>

namespace tarvix {

class Kapsayici;
class KasaAktarim;

// What asking the server about an unclear write found.
using KsSorguSonucu = YazmaSorgusu;

// The write flow's retry: one automatic resend after a pause.
using KsAkisAyari = YazmaAkisiAyari;

// The till's retry: its server keeps the "islem_id" and answers a repeat with the first
// result, so one automatic resend after 2 s (the shared flow's default makes none).
inline KsAkisAyari kasaAkisAyari() {
    return KsAkisAyari{.gecikme = std::chrono::milliseconds(2000), .otomatikTekrar = 1};
}

// The process's retry settings of the write flows.
const KsAkisAyari &kasaAkisAyariProvider(Kapsayici &kapsayici);

// The status question of a write of that kind ("satis", "iade", "kapanis"): the reply the first
// write would have given ("yanit") when the server recorded it as that kind, none when it did not;
// throws KsHata when it cannot tell. Each kind's flow reads its own result from that reply.
QCoro::Task<std::optional<Json>> ksIslemSonucuSor(KasaAktarim &aktarim, QString islemId, QString tur);

// The text of an unclear write whose id the server already holds.
extern const QString kKsKimlikCakismasi;
// The till's reading of a failed send before the shared outcome table: "ISLEM_ID_CAKISMA" (the
// server holds something under the id) is unclear with its own text. None for anything else.
std::optional<KsHata> ksKimlikCakismasi(const std::exception_ptr &hata);

// The till's idempotent writes (a sale, a return, a day-end close) on the shared uncertain-write
// flow: its id and body are stored before it is sent, and a write whose outcome is unclear keeps
// them until the server is asked ("/kasa/islem", the read-back) or the same write is sent again.
// The flow knows its kind (KsYazma), so its unclear texts name a sale, a return or a close; a
// refusal of an id already sent unclear settles nothing unless KsHata::yazilmadiginaKanit, and
// "ISLEM_ID_CAKISMA" asks the server at once instead of sending again.
template <class T> class KsIslemAkisi : public YazmaAkisi<T, KsHata> {
    using Taban = YazmaAkisi<T, KsHata>;

public:
    using Kalicilik = typename Taban::Kalicilik;
    using Gonderim = typename Taban::Gonderim;
    // Asks the server about the id: the write's result when it was recorded, none when not;
    // throws when it cannot tell.
    using DurumSorgusu = typename Taban::Sonuclandirma;

    KsIslemAkisi(Kalicilik kalicilik, DurumSorgusu durumSorgusu, KsYazma yazma = KsYazma::satis,
                 KsAkisAyari ayar = kasaAkisAyari(), QObject *ust = nullptr)
        : Taban(std::move(kalicilik), std::move(durumSorgusu), ayar, ust), yazma_(yazma) {}

    // Which write this flow carries (sale, return, day-end close): its unclear texts name it.
    KsYazma yazma() const { return yazma_; }

    // Takes up a write found on disk at start, as unclear: the id and how to send it again. Also
    // in place of another unclear write: the till's files are shared by the copies of its screen,
    // and a file that names another write means another copy settled this one.
    void geriYukle(QString islemId, Gonderim gonderim) {
        KsHata hata = kendiHatasi(belirsizMetni(), ApiErrorKind::unknown, true);
        this->geriYukleIc(std::move(islemId), std::move(gonderim), std::nullopt, Json::object(), QVariant(),
                          std::move(hata), true);
    }

protected:
    KsHata kendiHatasi(QString mesaj, ApiErrorKind tur, bool belirsiz) const override {
        return KsHata(std::move(mesaj), std::nullopt, tur, Json::object(), QString(), belirsiz,
                      /*ucYok=*/false, yazma_);
    }
    QString belirsizMetni() const override { return ksBelirsizMetni(yazma_); }
    KsHata siniflandir(std::exception_ptr hata) const override {
        if (std::optional<KsHata> cakisma = ksKimlikCakismasi(hata))
            return std::move(*cakisma);
        return Taban::siniflandir(std::move(hata));
    }
    bool kimlikSunucuda(const KsHata &hata) const override {
        return hata.sunucuKodu() == u"ISLEM_ID_CAKISMA";
    }

private:
    KsYazma yazma_;
};

} // namespace tarvix
