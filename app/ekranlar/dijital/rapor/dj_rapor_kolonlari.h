#pragma once

#include "app/kit/ikon.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tarvix {
struct DjRapor;
}

// The agency reports' columns and readers, without a window: the fixed columns of each report
// type, the columns made from the keys the server sends, how a cell is read, the totals and the
// CSV text. A report's values may be of any kind; nothing here fails on them.
namespace tarvix::dijital {

enum class DjRaporTipi { metin, tutar, sayi, tarih, durum };

struct DjRaporKolonu {
    QString etiket;
    DjRaporTipi tip = DjRaporTipi::metin;
    QStringList anahtarlar; // candidate row keys, in order
    bool toplanir = false;
    // Names a code found under a key other than the first.
    std::function<QString(const QString &)> bicim{};
    std::optional<int> genislik{};
    int esnek = 16;
    bool vurgulu = false;  // semi-bold text
    bool isaretli = false; // a set date in bold red

    const QString &anahtar() const { return anahtarlar.front(); }
    bool sayisal() const { return tip == DjRaporTipi::tutar || tip == DjRaporTipi::sayi; }
};

// The seven report types in tab order: key, title, the empty texts (month, all time), icon.
struct DjRaporTuru {
    QString anahtar;
    QString etiket;
    QString ayBos;
    QString tumBos;
    Ikon ikon;
};
const QList<DjRaporTuru> &djRaporTurleri();
QString djRaporTurAdi(const QString &tur);
QString djRaporBosMetni(const QString &tur, bool tumZamanlar);
// Ikon of the type; the chart for an unknown one.
Ikon djRaporIkonu(const QString &tur);
// The types that cover all time until the server says otherwise.
QSet<QString> djVarsayilanBagimsizlar();

// Status, payment item and content source names.
QString djEnumAdi(const QString &kod);
QString djKalemAdi(const QString &kod);
QString djKaynakAdi(const QString &kod);

// The fixed columns of the type the rows have keys for, then one column per other key in
// first-seen order, unless hidden: "id", "…_id", "efektif_durum", a key whose "_ad" companion was
// seen, an object or list sample, and any key that is no plain identifier.
QList<DjRaporKolonu> djRaporKolonlari(const QString &tur, const QList<Json> &satirlar);
// A column's type from its key and a sample value: a year's key ("yil", "…_yil", "…_yili") is
// text, shown as the server wrote it.
DjRaporTipi djTipTahmini(const QString &anahtar, const Json *ornek);
bool djYilAnahtari(const QString &anahtar);
QString djInsanlastir(const QString &anahtar);

// The first candidate value that is not null and not blank, unchanged; none without one.
std::optional<Json> djHam(const Json &satir, const DjRaporKolonu &kolon);
// The cell's text: "Evet"/"Hayır" for a flag, else the first non-empty trimmed text (named by the
// column's formatter when it came from another key than the first); "" without one.
QString djMetin(const Json &satir, const DjRaporKolonu &kolon);
// The status label: a server's own label as it came, a code named by djEnumAdi.
QString djDurumEtiketi(const Json &satir, const DjRaporKolonu &kolon);
QString djDurumKodu(const Json &satir);

// The report's totals map (the type's own object inside it when there is one) and a summed
// column's total: the server's number, or its text with a decimal point, else the rows' sum.
Json djToplamlar(const DjRapor &rapor);
double djToplamDeger(const DjRapor &rapor, const DjRaporKolonu &kolon);

// The new all-time set from the data's "ay_bagimsiz" (keys read as yes); none when it is no
// object, holds no yes, or names the same keys as simdiki.
std::optional<QSet<QString>> djBagimsizlariOku(const Json &veri, const QSet<QString> &simdiki);
// "2024-05" moved by n months ("2024-01", -1 → "2023-12").
QString djRaporAyKaydir(const QString &ay, int n);

// A number cell: rounded to two decimals when it has a fraction, in Turkish digits.
QString djSayiMetni(double x);
// The CSV's number: no decimals when whole, else two, "," for the point, no grouping.
QString djCsvSayi(double x);
// "dijital-rapor-<type>-<month or tum-zamanlar>.csv".
QString djRaporDosyaAdi(const QString &tur, bool tumZamanlar, const QString &ay);
// The path with ".csv" put on when it does not end so (any letter case).
QString djCsvUzantili(const QString &yol);
// The whole file's text: the BOM, the header, one line per row and the totals line, ";" between
// cells, CR LF after every line, each text guarded against formulas.
QString djRaporCsvMetni(const DjRapor &rapor, const QList<DjRaporKolonu> &kolonlar);

} // namespace tarvix::dijital
