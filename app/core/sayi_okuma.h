#pragma once

#include <QString>

#include <optional>

namespace tarvix {

// Turkish number text, in four forms (pure logic, below the kit: the kit's fields and the modules'
// cores without widgets use the same reader):
// - what the user types into a number field, read by one reader (dpxSayiCoz): "," is the decimal
//   comma and "." groups thousands, so "2.000" is two thousand and "1.234,56" is 1234,56;
// - the edit form a field is filled with (dpxSayiYaz): the decimal comma, no grouping, so that a
//   field filled from a record and saved unchanged reads back as the record's value;
// - the display form (dpxSay, dpxSayiGoster): grouped thousands and the decimal comma;
// - the machine form of request bodies and stored files (dpxSayiMetni): "." as the point.

// How a field takes a point followed by one or two digits and no comma ("12.50"): typed the
// Turkish way it is no number, so a field asks (sor) which of the two readings is meant, the
// point as a decimal point (12,50) or the point dropped (1250). A field whose screen has always
// read it one way keeps that way.
enum class DpxNokta { sor, ondalik, binlik };

// What a field does with more decimals than it keeps: refuses the text (reddet: "2,345" where two
// decimals are kept); takes it when the extra decimals are all zeros, the value unchanged
// (sifirsa: "2,0" in a field of whole days is 2, "2,5" is still refused); or rounds the value to
// the decimals kept, halves away from zero (yuvarla: "1.234,567" is 1.234,57), where the screen
// has always rounded an amount typed with a third decimal.
enum class DpxFazlaOndalik { reddet, sifirsa, yuvarla };

// What a field accepts: at most `ondalik` decimals, a value from enAz up to enCok (enCok itself
// only when enCokDahil), shown with its unit. The default is an amount of money: 0 up to (not
// including) 10^12 ₺ with two decimals.
struct DpxSayiKurali {
    int ondalik = 2;
    double enAz = 0;
    double enCok = 1e12;
    bool enCokDahil = false;
    DpxNokta nokta = DpxNokta::sor;
    DpxFazlaOndalik fazlaOndalik = DpxFazlaOndalik::reddet;
    // "₺", "$" … after the value, "%" before it, any other unit after it; empty: none.
    QString birim = QStringLiteral("₺");
    // Money shows all its decimals (2.000,00 ₺); other values drop trailing zeros (1,5 kg).
    bool sabitOndalik = true;

    // A rate in percent: 0 to 100 with two decimals (a discount, a VAT rate, a commission).
    static DpxSayiKurali oran();
    // A quantity with its decimals (a weight in kg with three), from 0 below enCok.
    static DpxSayiKurali miktar(int ondalik, QString birim = {}, double enCok = 1e12);
};

// What a field's text reads as under its rule.
struct DpxSayiOkumasi {
    enum class Durum {
        bos,      // nothing typed
        tamam,    // deger is the value
        belirsiz, // "12.50": ondalikOkunus and/or binlikOkunus are the readings that fit the rule
        hatali    // hata says what is wrong with the text as typed
    };
    Durum durum = Durum::bos;
    double deger = 0;
    std::optional<double> ondalikOkunus, binlikOkunus;
    QString metin; // the text as typed, trimmed
    QString hata;  // hatali and belirsiz: the sentence a field shows

    bool tamam() const { return durum == Durum::tamam; }
    bool bos() const { return durum == Durum::bos; }
    std::optional<double> sayi() const { return tamam() ? std::optional<double>(deger) : std::nullopt; }
};

// The one reader of typed numbers. Spaces at both ends are dropped; then an optional "-", digits
// with "." between groups of three and at most one ",". "2.000" and "2.000,00" are 2000, "12,5"
// is 12,5; "1,234,56", a second comma, a letter, a misplaced point or more decimals than the rule
// allows are refused with a sentence that quotes the text; a "-" where the rule takes no negative
// value is refused as such; a value outside the rule's range is refused with the range (a range of
// money in two decimals).
DpxSayiOkumasi dpxSayiCoz(const QString &metin, const DpxSayiKurali &kural = {});
// The value when the text reads as one, else none (empty, refused or ambiguous).
std::optional<double> dpxSayiOku(const QString &metin, const DpxSayiKurali &kural = {});
// The refusal of a field's text: the reader's sentence when the text is refused or ambiguous;
// none when it reads or is empty.
std::optional<QString> dpxSayiHatasi(const QString &metin, const DpxSayiKurali &kural = {});

// A value as the field's rule shows it: grouped, the decimal comma, the unit ("2.000,00 ₺",
// "%12,5", "1,234 kg").
QString dpxSayiGoster(double sayi, const DpxSayiKurali &kural = {});
// The text a field takes once it is left with a value that reads: dpxSayiGoster without the unit
// ("1.250,00"), which the reader reads back as the same value.
QString dpxSayiAlanMetni(double sayi, const DpxSayiKurali &kural = {});
// The line beside a field before saving: "Kaydedilecek: 2.000,00 ₺", the question of an
// ambiguous text, the refusal, or empty for an empty field.
QString dpxKaydedilecek(const DpxSayiOkumasi &okuma, const DpxSayiKurali &kural = {});
// The text that settles an ambiguous reading (the edit form of the value).
QString dpxSecilenMetin(double sayi);

// For an edit field: at most 4 decimals, the decimal comma, no grouping, no trailing zeros
// (1234.5 → "1234,5", 1.234 → "1,234").
QString dpxSayiYaz(double sayi);

// The machine form for request bodies and files: dpxSayiYaz with "." as the point ("1234.5").
QString dpxSayiMetni(double sayi);
// Reads a machine or server text, never a field: "." is the point unless a "," is present,
// which makes "." thousands and "," the point; an exponent, NaN and Infinity are read; "1,2,3",
// "12,50 TL" and "" give none.
std::optional<double> dpxSayiMetniOku(const QString &metin);

// For display: rounded to 4 decimals (halves away from zero), "." between thousands, "," before
// the decimals. Callers pass finite amounts; anything else comes back in the machine form.
QString dpxSay(double sayi);

} // namespace tarvix
