#pragma once

// What the employee form holds and sends, apart from its widgets: the fields filled from a
// person's card (or empty for a new one), the checks made before a save, and the body that goes.
// The national id, IBAN, birth date and address are personal data: they are checked and sent only
// when the salary right applies and the card does not hide them, and a body without that right
// never holds their keys, whatever the fields hold. A person linked to a login keeps the name,
// surname, e-mail and phone of the account: those keys are left out, so the server keeps them.

#include "app/ekranlar/personel/personel_izinleri.h"
#include "app/ekranlar/personel/personel_kisi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

class PersonelHata;

// Field key → message, in the order of the form.
using PrAlanHatalari = QList<std::pair<QString, QString>>;

struct PersonelFormVerisi {
    std::optional<qint64> id; // none for a new person
    bool hesapli = false;     // linked to a login account
    bool kvkk = false;        // personal data shown and sent

    QString ad, soyad, eposta, telefon, sicilNo;
    std::optional<QDate> iseGiris, istenCikis;
    std::optional<qint64> departmanId, pozisyonId;
    QString tcNo, iban, adres, acilDurum, notlar;
    std::optional<QDate> dogumTarihi;

    // The fields of a person's card (none: a new person) for the rights that apply.
    static PersonelFormVerisi doldur(const std::optional<PersonelKarti> &kart, const PersonelIzinleri &izin);

    // The checks before a save: empty when it may go.
    PrAlanHatalari dogrula() const;
    // The request body, its keys in the server's order.
    Json govde() const;

    bool operator==(const PersonelFormVerisi &) const = default;
};

// The server's field errors as the form shows them: "sicil" under "sicil_no".
PrAlanHatalari prFormHatalari(const PersonelHata &hata);

} // namespace tarvix
