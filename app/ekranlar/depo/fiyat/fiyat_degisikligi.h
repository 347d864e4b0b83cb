#pragma once

// Price changes as the server takes them: the change map (a JSON object whose first key is
// "tur", then that kind's keys in a fixed order), the checks of the three price dialogs that
// build one, and the texts every price view writes numbers and kinds with.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <optional>

namespace tarvix {

struct FiyatGrubu;

// The change map as it goes out under "degisiklik": encoded once, so a preview and its apply
// carry the same bytes.
QString fiyatDegisiklikMetni(const Json &degisiklik);

// What a dialog's confirm gives: the change map, or a check failure (title and text for the
// error box), or nothing changed (the "Değişiklik yok" toast). The dialog stays open unless a
// map came.
struct FiyatFormSonucu {
    std::optional<Json> degisiklik{};
    QString hataBasligi{};
    QString hataMetni{};
    bool degisiklikYok = false;
};

// A purchase chain: spaces dropped, "," read as ".", then one or more percentages joined by
// single "+". The empty text for no chain; none for an invalid one.
std::optional<QString> fiyatZincirNormal(const QString &metin);

// A percent field: {valid, value}; an empty field is valid and none.
struct FiyatYuzdeOkumasi {
    bool gecerli = true;
    std::optional<double> deger{};
};
FiyatYuzdeOkumasi fiyatYuzdeOku(const QString &metin);
// A rate field's initial text: none empty, else the kit's number text with "," for ".".
QString fiyatYuzdeMetni(std::optional<double> deger);
// Two nones, or two numbers closer than 0.00005.
bool fiyatAyniDeger(std::optional<double> a, std::optional<double> b);

// The group form of a new group.
FiyatFormSonucu fiyatYeniGrup(qint64 markaId, const QString &ad, const QString &kod, const QString &tedarikci,
                              const QString &notlar, const QString &alis, const QString &zincir,
                              const QString &satis);
// The group form of an existing group: only the texts that changed.
FiyatFormSonucu fiyatGrupBilgisi(const FiyatGrubu &grup, const QString &ad, const QString &kod,
                                 const QString &tedarikci, const QString &notlar);
// The rate dialog: only the rates that changed.
FiyatFormSonucu fiyatGrupOrani(const FiyatGrubu &grup, const QString &alis, const QString &zincir,
                               const QString &satis);
// The list-percentage dialog: yon (1 or -1) times the typed percentage; the map's "yuzde".
struct FiyatYuzdeSonucu {
    std::optional<double> yuzde{};
    QString hataBasligi{};
    QString hataMetni{};
};
FiyatYuzdeSonucu fiyatListeYuzdesiOku(int yon, const QString &metin);
// "liste_yuzde" for one group (grupId) or a whole brand (markaId).
Json fiyatListeYuzdeDegisikligi(std::optional<qint64> grupId, qint64 markaId, double yuzde);
Json fiyatGrupSilDegisikligi(qint64 grupId);

// A product's own price ("kart_kural"). Without a currency the product's prices are removed.
struct FiyatKartKurali {
    qint64 kartId = 0;
    QString pb{};
    double liste = 0;
    bool fiyatKurali = false;
    bool grupGonder = false; // the group changed, or a suggested one is being verified
    std::optional<qint64> grupId{};
    bool satisNetile = false; // with the rule on: a net sale amount instead of a percentage
    std::optional<double> satis{};
    std::optional<double> indirimli{}; // with the rule off
    bool alisNetile = false;
    std::optional<double> alis{};
};
Json fiyatKartKuraliDegisikligi(const FiyatKartKurali &k);

// The label of an operation kind; an unknown kind as it is.
QString fiyatTurEtiketi(const QString &tur);
// The text of a second-confirmation reason code; an unknown code as it is.
QString fiyatNedenMetni(const QString &kod);

// "—" for none, else "%" and the kit's number text (%12,5).
QString fiyatYuzdesi(std::optional<double> deger);
// "—" for none, else two decimals (1.234,50) and, with a currency, its label.
QString fiyatTutari(std::optional<double> deger, const QString &pb = {});
// "—" for none, else a sign, "%" and two decimals (+%12,50, −%3,00, %0,00).
QString fiyatDegisimi(std::optional<double> deger);
// "—" for none, else two decimals and " ₺".
QString fiyatTl(std::optional<double> deger);
// An operation's time: "2025-03-07T14:05:00" → "07.03.2025 14:05"; short texts as they are,
// empty "—".
QString fiyatTarihSaat(const QString &metin);
// A count: "." between thousands (12.500).
QString fiyatSayi(qint64 sayi);

} // namespace tarvix
