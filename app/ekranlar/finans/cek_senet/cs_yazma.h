#pragma once

// The writes of the cheques and notes on the finance writer (fin_yazici.h): saving a record, one
// status step and a deletion, each with its pending record before the send. A new record's body
// carries "istek_anahtari"; a step refused with 409 reloads too, as the record moved on.
#include "app/ekranlar/finans/fin_yazici.h"

namespace tarvix {

class Kapsayici;

// What a cheque write answered: the record's id (a save), the status now recorded (a step), the
// message and the warning.
struct CsYazmaSonucu {
    qint64 id = 0;
    QString durum{};
    QString mesaj{};
    QString uyari{};
};

using CsYazmaAkisi = YazmaAkisi<CsYazmaSonucu, FinHata>;
extern template class FinYazici<CsYazmaSonucu>;

class CsYazici : public FinYazici<CsYazmaSonucu> {
public:
    enum class Tur { kayit, durum, sil };

    // kayit with id 0: a new record (its body carries "istek_anahtari"). The pending record's key:
    // "cs:yeni", "cs:<id>", "cs:<id>:durum", "cs:<id>:sil".
    CsYazici(Kapsayici &oturum, Tur tur, qint64 kayitId, QObject *ust = nullptr);
};

} // namespace tarvix
