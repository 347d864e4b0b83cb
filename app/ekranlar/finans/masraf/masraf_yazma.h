#pragma once

// The writes of the expenses on the finance writer (fin_yazici.h): saving an expense (with or
// without its document), marking it paid and taking the payment back, deleting it and its
// document, the category writes and the recurring-template writes. Each has its pending record in
// the module's private file before the send and carries its request id in "X-Istek-Kimligi",
// kept while the same body follows an open outcome: a second press of "paid" after a lost answer
// goes under the first one's id, so the server pays once. A new expense also carries the form's
// "istek_anahtari", kept while the body and the chosen document are unchanged and new when they
// change. An open outcome and a success step FinTazeleme at once, so the list and the summary
// behind show whether it was stored.
#include "app/ekranlar/finans/fin_yazici.h"
#include "app/ekranlar/finans/masraf/masraf_veri.h"

#include <optional>

namespace tarvix {

class Kapsayici;

// What an expense write answered; kalem: the category a new one made.
struct MasrafYazmaSonucu {
    QString mesaj{};
    QString uyari{};
    std::optional<MasrafKalemi> kalem{};
};

using MasrafYazmaAkisi = YazmaAkisi<MasrafYazmaSonucu, FinHata>;

extern template class FinYazici<MasrafYazmaSonucu>;

// A read of the list settles what it shows of the pending payments: a payment's record whose row
// shows "Ödendi" (its undo's, whose row shows it unpaid) was stored and goes, so a later payment
// of the row after an undo goes under a new id instead of the stored one's.
void masrafBekleyenleriSonuclandir(Kapsayici &oturum, const MasrafListesi &liste);

class MasrafYazici : public FinYazici<MasrafYazmaSonucu> {
public:
    enum class Tur {
        kayit, // id 0: a new expense
        sil,
        odendi, // {"hesap_id", "odeme_tarihi", "odeme_yontemi"}
        odenmedi,
        belgeSil,
        kalemEkle,     // {"ad"}
        kalemGuncelle, // {"ad"}
        kalemSil,
        tekrarKaydet,  // MasrafTekrarTaslagi::govde
        tekrarDuzenle, // {"ad", "bitis", "tutar"}
        tekrarDurum,   // {"aktif": 0 or 1}
        tekrarSil,
    };

    // The pending record's key: "masraf:yeni", "masraf:<id>", "masraf:<id>:odendi",
    // "masraf-kalem:<id>:sil", "masraf-tekrar:yeni" …
    MasrafYazici(Kapsayici &oturum, Tur tur, qint64 kayitId, QObject *ust = nullptr);

    // Sends the body (a new expense's without "istek_anahtari"); a save's document goes with it,
    // so a changed file is a changed write.
    QCoro::Task<Sonuc> gonder(Json govde, std::optional<MasrafBelgesi> belge = std::nullopt);

private:
    Tur tur_;
};

} // namespace tarvix
