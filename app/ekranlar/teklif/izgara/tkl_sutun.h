#pragma once

// The line grid's columns and the rules of its cells, without a widget: what a cell shows, what
// may be edited, the editor's opening text, the current option, how a typed value becomes the
// change sent to the server (or the Turkish message that refuses it), and where Tab and Enter go.

#include "app/ekranlar/teklif/tkl_kalem.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>
#include <utility>

namespace tarvix {

enum class TklSutun {
    tasi,
    gorsel,
    tip,
    ad,
    kod,
    miktar,
    birim,
    fiyat,
    para,
    iskonto,
    kdv,
    periyot,
    periyotAdet,
    opsiyonel,
    vergiDahil,
    maliyet,
    kar,
    tutar,
    sil,
};
inline constexpr int kTklSutunSayisi = 19;
// The sum of the base widths; the name column takes what is wider.
inline constexpr int kTklTabanGenislik = 1576;
inline constexpr int kTklSatirYuksekligi = 40;
inline constexpr int kTklBaslikYuksekligi = 34;
inline constexpr int kTklGorunurSatir = 12;

enum class TklHucreTuru { yok, metin, sayi, secim, onay };

struct TklSutunBilgisi {
    const char *etiket;
    int genislik;
    const char *alan; // the line field written, null for none
    TklHucreTuru tur;
    bool sayiMi;
};

const TklSutunBilgisi &tklSutunBilgisi(TklSutun s);
QString tklSutunEtiketi(TklSutun s);
// The (key, label) choices of a choice column; empty for the others.
const QList<std::pair<QString, QString>> &tklSecenekler(TklSutun s);
// tip … maliyet, the columns arrows and Tab reach.
const QList<TklSutun> &tklGezilenSutunlar();

int tklIzgaraGenisligi(int kullanilabilir);
int tklSutunGenisligi(TklSutun s, int genislik);
int tklSutunSolu(TklSutun s, int genislik);

// A refused cell value, with its Turkish message.
class TklHucreHatasi : public std::runtime_error {
public:
    explicit TklHucreHatasi(QString mesaj) : std::runtime_error("hucre"), mesaj_(std::move(mesaj)) {}
    const QString &mesaj() const { return mesaj_; }

private:
    QString mesaj_;
};

bool tklDuzenlenir(TklSutun s, const TeklifKalem &k);
QString tklSayiGirdisi(double x);
QString tklHucreGirdisi(TklSutun s, const TeklifKalem &k);
QString tklHucreSecimi(TklSutun s, const TeklifKalem &k);
// The change to send, none when the value stays; throws TklHucreHatasi.
std::optional<Json> tklHucreGovdesi(TklSutun s, const TeklifKalem &k, const QString &metin);

// "1.234,50 ₺".
QString tklPara(double tutar, const QString &para);
// The profit over cost in percent, unrounded; none without a cost or a calculation.
std::optional<double> tklKarYuzdesi(const TeklifKalem &k, const std::optional<TeklifSatirHesap> &h);
// The plain text of a cell (what Ctrl+C copies).
QString tklHucreMetni(TklSutun s, const TeklifKalem &k, const std::optional<TeklifSatirHesap> &h);

// The currency a new line gets: the most frequent among the lines with amounts, the first met on
// a tie, "TRY" without any.
QString tklVarsayilanPara(const QList<TeklifKalem> &kalemler);

// A cell of the grid; the row n of n lines is the draft row.
struct TklHucre {
    int satir = 0;
    TklSutun sutun = TklSutun::ad;
    bool operator==(const TklHucre &) const = default;
};
std::optional<TklHucre> tklSonrakiHucre(const QList<TeklifKalem> &kalemler, int satir, TklSutun sutun,
                                        bool geri);
std::optional<TklHucre> tklAsagiHucre(const QList<TeklifKalem> &kalemler, int satir, TklSutun sutun,
                                      bool yukari);

} // namespace tarvix
