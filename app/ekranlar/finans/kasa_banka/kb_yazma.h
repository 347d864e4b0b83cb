#pragma once

// A movement or transfer write of one window on the finance writer (fin_yazici.h). A new movement
// and every transfer also carry the window's "istek_anahtari".
#include "app/ekranlar/finans/fin_yazici.h"
#include "app/ekranlar/finans/kasa_banka/kb_veri.h"
#include "app/ekranlar/ortak/modul_aktarim.h"

namespace tarvix {

class Kapsayici;

using KbYazmaAkisi = YazmaAkisi<KbYazmaSonucu, FinHata>;

// The request ids of the writes without a key of their own (an account's delete and activation,
// a movement's delete), per session: kept while the same thing is asked again after an open
// outcome, new otherwise.
struct KbKimlikler {
    static constexpr bool kOturumaAit = true;
    explicit KbKimlikler(Kapsayici &) {}
    YazmaKimligi hesapSil;
    YazmaKimligi hesapAktif;
    YazmaKimligi hareketSil;
};

KbKimlikler &kbKimlikler(Kapsayici &oturum);

extern template class FinYazici<KbYazmaSonucu>;

class KbYazici : public FinYazici<KbYazmaSonucu> {
public:
    enum class Tur { hareket, virman };

    // hareketId above 0: an edit of that movement (no request key in the body). The pending
    // record's key: "kb:virman", "kb:hareket:yeni", "kb:hareket:<id>".
    KbYazici(Kapsayici &oturum, Tur tur, qint64 hareketId = 0, QObject *ust = nullptr);

    // Sends the body: see FinYazici::gonder.
    QCoro::Task<Sonuc> kaydet(Json govde) { return gonder(std::move(govde)); }
};

} // namespace tarvix
