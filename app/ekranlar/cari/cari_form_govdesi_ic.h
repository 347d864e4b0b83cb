/*
 * Each struct ties the card of one repeated row to the text inputs shown in it. The inputs hold
 * the row's state; deger() reads their current texts into a record when it is called, without
 * trimming or checking them. The input pointers must therefore be set before deger() runs.
 */
#pragma once

// The row inputs of the account form's repeated groups; only the form's own files use them.

#include "app/ekranlar/cari/cari_form_govdesi.h"
#include "app/ekranlar/cari/cari_form_parcalari.h"
#include "app/ekranlar/cari/cari_veri.h"

namespace tarvix {

// A row's card owns its fields; deleting the row takes the card (and the fields) with it.
struct CariFormGovdesi::BankaSatiri {
    CariTekrarKarti *kart = nullptr;
    CariMetinKutusu *ad = nullptr;
    CariMetinKutusu *iban = nullptr;
    CariMetinKutusu *sahip = nullptr;

    // The row is the one owner of its card, so it must not be copied, and it must go before a
    // parent widget that would delete the card as well.
    ~BankaSatiri() { delete kart; }
    // The braces fill the record by position, so this order has to follow the member order of
    // CariBanka.
    CariBanka deger() const { return {ad->metin(), iban->metin(), sahip->metin()}; }
};

struct CariFormGovdesi::KisiSatiri {
    // No input edits the id; deger() hands it back as it was set, 0 by default.
    qint64 id = 0;
    CariTekrarKarti *kart = nullptr;
    CariMetinKutusu *adSoyad = nullptr;
    CariMetinKutusu *gorev = nullptr;
    CariMetinKutusu *eposta = nullptr;
    CariMetinKutusu *telefon = nullptr;
    CariMetinKutusu *telefon2 = nullptr;
    CariMetinKutusu *notlar = nullptr;

    ~KisiSatiri() { delete kart; }
    CariIletisimKisisi deger() const {
        return {id,
                adSoyad->metin(),
                gorev->metin(),
                eposta->metin(),
                telefon->metin(),
                telefon2->metin(),
                notlar->metin()};
    }
};

struct CariFormGovdesi::SubeSatiri {
    qint64 id = 0;
    CariTekrarKarti *kart = nullptr;
    CariMetinKutusu *subeAdi = nullptr;
    CariMetinKutusu *subeKodu = nullptr;
    CariMetinKutusu *yetkiliKisi = nullptr;
    CariMetinKutusu *telefon = nullptr;
    CariMetinKutusu *eposta = nullptr;
    CariMetinKutusu *postaKodu = nullptr;
    CariMetinKutusu *sehir = nullptr;
    CariMetinKutusu *ilce = nullptr;
    CariMetinKutusu *adres = nullptr;

    ~SubeSatiri() { delete kart; }
    CariSube deger() const {
        return {id,
                subeAdi->metin(),
                subeKodu->metin(),
                yetkiliKisi->metin(),
                telefon->metin(),
                eposta->metin(),
                postaKodu->metin(),
                sehir->metin(),
                ilce->metin(),
                adres->metin()};
    }
};

} // namespace tarvix
