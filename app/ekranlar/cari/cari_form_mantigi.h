#pragma once

#include "app/kit/dpx_sayi.h"

// The account form's values and the rules over them: the snapshot that both the save body and
// the dirty check come from, the body itself, the client-side checks and where a field error
// belongs (field, tab, row). Pure functions without I/O or screen state.

#include "app/ekranlar/cari/cari_veri.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <utility>

namespace tarvix {

// The form's tabs, in the order the strip shows them; the indices cariAlanSekmesi gives.
namespace cari_sekme {
inline constexpr int kimlik = 0;
inline constexpr int iletisim = 1;
inline constexpr int cari = 2;
inline constexpr int siniflandirma = 3;
inline constexpr int yetkiler = 4;
inline constexpr int subeler = 5;
inline constexpr int sayi = 6;
} // namespace cari_sekme

// "Kimlik", "İletişim", "Cari", "Sınıflandırma", "Yetkiler", "Şubeler".
const QStringList &cariFormSekmeAdlari();

// What the form holds, one field per body key. Texts are kept exactly as typed (untrimmed): the
// snapshot reads and cleans them, so a field shows back what the user wrote.
struct CariFormDegerleri {
    QString tip = QStringLiteral("musteri");
    QString baslik{};
    QString unvan{};
    QString adiSoyadi{};
    QString vergiNo{};
    QString vergiDairesi{};
    QString cariKodu{};
    QString resim{}; // a web address or a "data:" address
    QString yetkiliAdi{};
    QString email{};
    QString telefon{};
    QString telefon2{};
    QString sabitTelefon{};
    QString faks{};
    QString digerIletisim{};
    QString website{};
    QString adres{};
    QString sevkAdresi{};
    QString ilce{};
    QString sehir{};
    QString ulke{};
    QString postaKodu{};
    bool vergidenMuaf = false;
    QString paraBirimi = QStringLiteral("TRY");
    QString riskLimiti{};      // typed amount
    QString acilisBakiyesi{};  // typed amount
    QString vadeGun{};         // typed whole number of days
    QString sabitIskonto{};    // typed percentage
    qint64 siniflandirma1 = 0; // 0: none
    qint64 siniflandirma2 = 0;
    QString notlar{};
    QList<CariBanka> bankalar{};
    QList<CariIletisimKisisi> iletisimKisileri{};
    QList<CariSube> subeler{};
    QList<qint64> yetkiliCalisanlar{}; // user ids, in the order chosen

    // An empty form for the requested type (any spelling cariTipNormal knows; else "musteri").
    static CariFormDegerleri bos(const QString &tip);
    // The values of a loaded account; amounts written as an input field shows them.
    static CariFormDegerleri detaydan(const CariDetay &detay);

    // The text of a plain text field by its body key (the keys of cariFormMetinAnahtarlari);
    // an empty text for any other key.
    QString metin(const QString &anahtar) const;
    // A copy with that text field set; unchanged for a key that is no text field.
    CariFormDegerleri metinle(const QString &anahtar, const QString &deger) const;
};

// The 25 body keys of the form's plain text fields, in the form's order: baslik … notlar.
const QStringList &cariFormMetinAnahtarlari();

// The form's field errors: key (a body key or whatever key the server used, such as
// "bankalar.0.iban") → a non-empty message, in the order they were found.
class CariHatalar {
public:
    using Satir = std::pair<QString, QString>;

    CariHatalar() = default;
    CariHatalar(std::initializer_list<Satir> satirlar);
    // The server's errors in the order its answer lists them ("data"."hatalar", else the root's).
    static CariHatalar sunucudan(const Json &veri);

    bool bos() const { return satirlar_.isEmpty(); }
    qsizetype boyut() const { return satirlar_.size(); }
    bool var(const QString &anahtar) const;
    // The message under the key; empty when there is none.
    QString deger(const QString &anahtar) const;
    QStringList anahtarlar() const;
    const QList<Satir> &satirlar() const { return satirlar_; }
    // Replaces the message of a present key in place, else appends; an empty message removes.
    void koy(const QString &anahtar, const QString &mesaj);
    // Whether anything was removed.
    bool sil(const QString &anahtar);

    auto begin() const { return satirlar_.cbegin(); }
    auto end() const { return satirlar_.cend(); }
    bool operator==(const CariHatalar &) const = default;

private:
    QList<Satir> satirlar_;
};

// The normalised values: always the same 35 keys in the same order, from cari_tipi to
// yetkili_calisanlar. Amounts are reals and the term and ids integers; an amount or term that
// cannot be read stays as its trimmed text, so a change of it still counts as a change.
Json cariAnlik(const CariFormDegerleri &degerler);

// What is sent to save: for a new account (no initial values) the whole snapshot, for an edit the
// keys whose value differs from the initial snapshot; with "baslik" in it, "ad" follows last
// with the same value. An unchanged edit gives an empty object.
Json cariKayitGovdesi(const CariFormDegerleri &degerler,
                      const std::optional<CariFormDegerleri> &ilk = std::nullopt);

// Whether cariKayitGovdesi gives anything to send.
bool cariFormDegisti(const CariFormDegerleri &degerler,
                     const std::optional<CariFormDegerleri> &ilk = std::nullopt);

// The client's checks, in a fixed order; empty when the values may be sent. A stored tax number
// or e-mail the user left as it was never blocks an edit.
CariHatalar cariFormDogrula(const CariFormDegerleri &degerler,
                            const std::optional<CariFormDegerleri> &ilk = std::nullopt);

// The message to show under a form field: its own key's, or one the server filed under another
// name for it ("ad" for baslik, "kredi_limiti" for risk_limiti, …).
std::optional<QString> cariAlanHatasi(const CariHatalar &hatalar, const QString &formAnahtari);

// The accounts' typed amounts and rates, read by the kit's one reader: two decimals below 10^12
// (eksi: a minus too) or a rate of 0 to 100 %; "1.500" is 1500, and a point before one or two
// digits stays the decimal point ("1.5" is 1,5), as these screens have always read it.
DpxSayiKurali cariTutarKurali(bool eksi = false);
DpxSayiKurali cariOranKurali();
// The payment term's days: a whole number that takes a zero fraction ("2,0" is 2 days).
DpxSayiKurali cariVadeKurali();
// A typed value: 0 for an empty field, none while the text is refused.
std::optional<double> cariSayiOku(const QString &metin, const DpxSayiKurali &kural);

// The tab (cari_sekme) that shows the field of an error key: its head before the first "." or
// "[" decides; a key the form does not know belongs to "Kimlik".
int cariAlanSekmesi(const QString &hataAnahtari);

// Tab index → how many error keys it holds; tabs without errors are absent.
QMap<int, int> cariSekmeHatalari(const CariHatalar &hatalar);

// The lines of one repeated group's error box, in the errors' order: "Banka 1: …" for an error of
// a row, the bare message for one of the whole group.
QStringList cariDiziHatalari(const CariHatalar &hatalar, const QString &onek, const QString &etiket);

} // namespace tarvix
