#pragma once

// The product card's rules without a window: the stock level, the history of movements and sales
// merged by date, the key figures, the missing-information strip, the identity rows, the settings
// card's choices and checks, and the card information dialog's checks and request.

#include "app/ekranlar/depo/depo_karti.h"
#include "app/ekranlar/depo/urun_kayit/urun_kayit_kurallari.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_secici.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>
#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <variant>

namespace tarvix {

// The stock level pill: "Kritik", "Azalıyor", "Tükendi" or "Yeterli" from the total stock and
// the warning level, in that order (a card with a warning level and no stock is "Kritik").
struct StokSeviyesi {
    QString etiket;
    QRgb arka;
    QRgb yazi;
};
StokSeviyesi stokSeviyesi(double stok, double uyari);

// A date of the card's history: the first blank turned into "T", read as an ISO date and time;
// none when it cannot be read.
std::optional<QDateTime> kartTarihi(const QString &metin);

// One event of the card's history: a movement or a sale, with its date.
struct KartOlayi {
    std::variant<DepoHareketi, DepoSatisFaturasi> kayit;
    std::optional<QDateTime> tarih;

    const DepoHareketi *hareket() const { return std::get_if<DepoHareketi>(&kayit); }
    const DepoSatisFaturasi *fatura() const { return std::get_if<DepoSatisFaturasi>(&kayit); }
};

// The movements in the order received, then the sales; newest first, the undated last (each
// group keeping its order).
QList<KartOlayi> kartOlaylari(const UrunKartiDetayi &detay);

inline constexpr int kOzetOlaySiniri = 8;   // the summary tab's card
inline constexpr int kSekmeOlaySiniri = 40; // the movements tab's card

// "12 hareket · 3 fatura · 1 faturasız": the movement total, then the sales with and without an
// invoice when there are any.
QString hareketAltBasligi(const UrunKartiDetayi &detay);
// Whether the card shows "Tümü →": more events than the summary shows, or fewer movements in the
// card than the server has.
bool tumuGosterilir(const UrunKartiDetayi &detay, bool ozet, qsizetype olaySayisi);
// The line under the movements tab's table about the events left out.
QString kalanKayitMetni(qsizetype kalan);
// "Depo / Kanal" of a movement: a transfer as "A → B" ("?" for a missing side), else the first
// warehouse name it carries, "—" without one.
QString hareketDeposu(const DepoHareketi &hareket);
// "Neden / Müşteri" of a movement: the reason, else the source's label, else "—".
QString hareketNedeni(const DepoHareketi &hareket);
// The colours (background, text) of a movement's meaning pill by its tone.
std::pair<QRgb, QRgb> anlamRenkleri(const QString &ton);
// The "Tip" cell of a sale: its pill by state and, for a cancelled or rejected invoice, a red
// second pill.
struct SatisTipi {
    DpxPill::Veri ana;
    std::optional<DpxPill::Veri> ek;
};
SatisTipi satisTipi(const QString &durum);
// A date cell: "05.03.2025" and "14:07"; "—" and nothing without a date.
std::pair<QString, QString> tarihHucresi(const std::optional<QDateTime> &tarih);
inline const QString kTahminiEslesme =
    QStringLiteral("Sipariş numarası faturada kayıtlı değil; müşteri adı + tutar + tarihle eşleştirildi");

// Where the card leads: an invoice's detail, and the product's movements in the movement list
// (filtered by its code, else its name).
QString faturaRotasi(qint64 faturaId);
QString tumHareketlerRotasi(const UrunKarti &kart);
// The web panel's page of the card, with its tab ("ozet", "eticaret", "pazaryeri").
QString panelYolu(qint64 kartId, const QString &sekme);

// The stock card of the movements tab: total, warning level, stock value and whether the strip
// "Stok uyarı adedinin altında." shows.
struct StokOzeti {
    QString toplam;
    QRgb toplamRengi;
    QString uyari;
    QString deger;
    bool uyariSeridi;
};
StokOzeti stokOzeti(const UrunKarti &kart);

// The movements in the card counted for the key figures: entries and exits of the last 30 days
// (absolute quantities), whether those amounts may be too low ("≥ "), and the entries and exits
// of the whole card.
struct HareketOzeti {
    double giris = 0;
    double cikis = 0;
    bool enAz = false;
    qint64 girisSayisi = 0;
    qint64 cikisSayisi = 0;
    bool hepsiKartta = false;
};
HareketOzeti hareketOzeti(const UrunKartiDetayi &detay, const QDateTime &simdi);

// One key-figure box.
struct StatKutusu {
    enum class Eylem { yok, hareket, ayar };
    QString baslik{};
    QString deger{};
    QRgb degerRengi = 0; // 0: the dark text colour
    // "Son 30 Gün" writes its value in two colours: the prefix and entries in green, the exits in red.
    QString girisMetni{};
    QString cikisMetni{};
    QString birim{};
    QString altSatir{};
    QRgb vurgu = 0;
    Eylem eylem = Eylem::yok;
    QString ipucu{};
};
QList<StatKutusu> statKutulari(const UrunKartiDetayi &detay, const QDateTime &simdi);
// ⌊width / 190⌋ columns, at least 2 and at most one per box.
int statSutunSayisi(int genislik, int kutuSayisi);

// An item the strip asks for: the card information dialog opens for it, or the settings tab.
struct EksikBilgi {
    QString etiket;
    bool bilgiPenceresi;
};
QList<EksikBilgi> eksikBilgiler(const UrunKarti &kart);

// The description as the card shows it: tags out, white space folded, at most 400 characters.
QString aciklamaMetni(const QString &ham);
// A measure: "—" when missing or zero, else the number and the unit.
QString olcuMetni(std::optional<double> deger, const QString &birim);
// The identity card's rows, caption and value.
QList<std::pair<QString, QString>> kunyeSatirlari(const UrunKarti &kart);

// The settings card of the edit tab. The VAT rate and the currency start on the stored value;
// one the selector does not list is offered as an extra entry, so saving the cost alone sends
// back what is stored.
struct AyarBaslangici {
    QString maliyet;
    QString minStok;
    int kdv;
    QString pb;
    QList<DpxSecenek<int>> kdvSecenekleri;
    QList<DpxSecenek<QString>> pbSecenekleri;
};
AyarBaslangici ayarBaslangici(const UrunKarti &kart);
// Unit cost, warning level, VAT rate and currency as stored: a reload that changes one of them
// makes the settings card anew.
QString ayarAnahtari(const UrunKarti &kart);

// A check that failed: the error box's title and text.
struct KartHatasi {
    QString baslik;
    QString metin;
};
// The cost first, then the warning level: each must read as a number of 0 or more.
std::optional<KartHatasi> ayarHatasi(const QString &maliyet, const QString &minStok);

// The confirmation of a status change.
struct KartSorusu {
    QString baslik;
    QString onay;
    QString metin;
    QStringList maddeler;
    bool tehlike;
};
KartSorusu durumSorusu(const UrunKarti &kart);

// The card information dialog's values.
struct KartBilgiGirdisi {
    QString ad{}, kod{}, barkod{}, stokTipi{}, birim{}, kategori{}, marka{}, aciklama{};
    UrunOlcuMetinleri olculer{};
    bool operator==(const KartBilgiGirdisi &) const = default;
};
// A stored measure as the field shows it: empty for none or 0, else "12,5".
QString olcuAlani(std::optional<double> deger);
KartBilgiGirdisi kartBilgiBaslangici(const UrunKarti &kart);
// The 13 units and, when the card's own is not among them, that one last.
QList<DpxSecenek<QString>> birimSecenekleri(const QString &birim);
// Name, then code, then barcode.
std::optional<KartHatasi> kartBilgiHatasi(const KartBilgiGirdisi &girdi);
// The question before the barcode changes or goes; none when the card had none or it stays.
std::optional<KartSorusu> barkodSorusu(const QString &eski, const QString &yeni);
Json kartBilgiGovdesi(qint64 kartId, const KartBilgiGirdisi &girdi);

} // namespace tarvix
