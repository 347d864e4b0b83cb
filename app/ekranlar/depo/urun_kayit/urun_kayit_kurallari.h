#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace tarvix {

// One kind of stock a card can be: the key the server stores in "stok_tipi", its label and
// description, its colour and the Font Awesome glyph of its picture.
struct StokTipi {
    QString anahtar;
    QString etiket;
    QString aciklama;
    QRgb renk;
    char16_t simge;
    bool cizgi; // the outline style of the glyph
};

// The six stock types in the order the wizard offers them.
const QList<StokTipi> &stokTipleri();
// The label of the type with that key, or the key itself when no type has it.
QString stokTipiAdi(const QString &anahtar);

// The units of the "Birim" selector, "Adet" first; and the VAT rates, 20 being the default.
const QStringList &urunBirimleri();
const QList<int> &kdvOranlari();

// A new stock code: 8 symbols drawn from the capital letters and digits that cannot be misread
// (no I, O, 0 or 1), from the system's secure source. Whether it is in use is not looked at.
QString kodUret();
// A new barcode: 12 digits, the first 1–9. A plain number, no check digit.
QString barkodUret();
inline constexpr QStringView kKodAlfabesi = u"ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

// The shipping measures as typed: width, length, height (cm), weight (kg), the volumetric desi,
// and whether the desi was typed by hand.
struct UrunOlcuMetinleri {
    QString en{}, boy{}, yukseklik{}, agirlik{}, desi{};
    bool desiManuel = false;
    bool operator==(const UrunOlcuMetinleri &) const = default;
};

// A measure counts only when it reads as a number above 0.
std::optional<double> olcuPozitif(const QString &metin);
// The desi of three lengths (w × l × h ÷ 3000, three decimals, halves away from zero) in the edit
// form; empty when one of them is missing.
QString desiHesapla(const QString &en, const QString &boy, const QString &yukseklik);
// The values after a change of a length or the weight: the desi follows unless it was typed.
UrunOlcuMetinleri olculeriHesapla(UrunOlcuMetinleri olculer);
// The basis a carrier charges: the larger of weight and desi with its reason, "—" without both.
QString kargoEsasi(const QString &agirlik, const QString &desi);

// Everything the new-card form holds apart from its pictures.
struct UrunKayitGirdisi {
    QString stokTipi = QStringLiteral("satis_stok");
    QString ad{}, kod{}, barkod{}, kategori{}, marka{};
    QString birim = QStringLiteral("Adet");
    QString minStok = QStringLiteral("0");
    QString birimMaliyet = QStringLiteral("0");
    int kdvOrani = 20;
    UrunOlcuMetinleri olculer{};
    QString acilisMiktari = QStringLiteral("0");
    std::optional<qint64> depoId{};
    QString belgeNo{};
    QString aciklama{};
    bool operator==(const UrunKayitGirdisi &) const = default;
};

// Why a form cannot be sent: the error box's title and text.
struct UrunKayitHatasi {
    QString baslik;
    QString mesaj;
};

// The checks before sending, in order; depo is the warehouse the opening stock would go to.
std::optional<UrunKayitHatasi> urunKayitDenetle(const UrunKayitGirdisi &g, std::optional<qint64> depo);
// The text fields of the create request, in the order the server reads them.
QList<std::pair<QString, QString>> urunKayitAlanlari(const UrunKayitGirdisi &g, std::optional<qint64> depo);

} // namespace tarvix
