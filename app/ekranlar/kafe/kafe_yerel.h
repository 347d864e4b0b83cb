#pragma once

// What the cafe remembers on this computer, one record kept in "kafe_ayar.json": the kitchen and
// receipt printers and how they print, the kitchen display's station, sound and scale, the
// companies this computer prints kitchen tickets for, the printed tickets whose report is still
// owed, and the point of sale's favourites and add counters, per company.

#include "app/ekranlar/kafe/kafe_veri.h"
#include "app/ekranlar/kasa/cekirdek/kasa_ayar.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// One company's add counters in the order products were first counted: product id → count.
using KafeSayaclar = QList<std::pair<qint64, qint64>>;
// One company's printed tickets whose report is owed: ticket id → when it was recorded.
using KafeBildirilecekler = QMap<qint64, QDateTime>;

class KafeYerelAyar {
public:
    static constexpr const char *kDosyaAdi = "kafe_ayar.json";
    static constexpr int kSurum = 3;
    // An owed report is kept this long after it was recorded.
    static constexpr qint64 kBildirimOmruSn = 6 * 60 * 60;
    static constexpr int kEnCokSayac = 60;
    static constexpr int kSikEklenenSayisi = 12;

    // Fields a copy replaces; the kitchen code table has none.
    struct Degisiklik {
        std::optional<bool> yaziciPc{};
        std::optional<QSet<qint64>> yaziciFirmalar{};
        std::optional<QMap<qint64, KafeBildirilecekler>> bildirilecek{};
        std::optional<QString> mutfakYazici{};
        std::optional<int> kagitMm{};
        std::optional<KasaBaskiKipi> kip{};
        std::optional<bool> kes{};
        std::optional<QString> fisYazici{};
        std::optional<int> fisKagitMm{};
        std::optional<KasaBaskiKipi> fisKip{};
        std::optional<bool> fisKes{};
        std::optional<int> fisKodSayfasi{};
        std::optional<KafeEkran> kdsEkrani{};
        std::optional<QString> kdsSes{};
        std::optional<double> kdsOlcek{};
        std::optional<QMap<qint64, QList<qint64>>> posFavori{};
        std::optional<QMap<qint64, KafeSayaclar>> posSayac{};
    };

    // The record without a file.
    KafeYerelAyar() = default;
    // Reads the file's object leniently; nothing in it makes reading fail. Owed reports recorded
    // more than six hours before simdi, and those without a company, are dropped.
    static KafeYerelAyar json(const Json &m, const QDateTime &simdi);
    // The file's object, keys in their fixed order, ids ascending.
    Json toJson() const;

    // Printer names trimmed, the scale snapped to 1.0, 1.25 or 1.5; the rest taken as given.
    KafeYerelAyar copyWith(const Degisiklik &d) const;

    // Whether this computer prints the company's kitchen tickets.
    bool yaziciPcMi(qint64 firma) const;
    QList<qint64> favoriler(qint64 firma) const { return posFavori_.value(firma); }
    // Products added at least twice, most added first (then by id), at most twelve.
    QList<qint64> sikEklenenler(qint64 firma) const;
    // The receipt printer as the till's print settings.
    KasaAyar fisBaskiAyari() const;
    // The company's owed reports.
    KafeBildirilecekler bildirilecekler(qint64 firma) const { return bildirilecek_.value(firma); }

    bool yaziciPc() const { return yaziciPc_; }
    const QSet<qint64> &yaziciFirmalar() const { return yaziciFirmalar_; }
    const QMap<qint64, KafeBildirilecekler> &bildirilecek() const { return bildirilecek_; }
    const QString &mutfakYazici() const { return mutfakYazici_; }
    int kagitMm() const { return kagitMm_; }
    KasaBaskiKipi kip() const { return kip_; }
    bool kes() const { return kes_; }
    int kodSayfasi() const { return kodSayfasi_; }
    const QString &fisYazici() const { return fisYazici_; }
    int fisKagitMm() const { return fisKagitMm_; }
    KasaBaskiKipi fisKip() const { return fisKip_; }
    bool fisKes() const { return fisKes_; }
    int fisKodSayfasi() const { return fisKodSayfasi_; }
    KafeEkran kdsEkrani() const { return kdsEkrani_; }
    const QString &kdsSes() const { return kdsSes_; }
    double kdsOlcek() const { return kdsOlcek_; }
    const QMap<qint64, QList<qint64>> &posFavori() const { return posFavori_; }
    const QMap<qint64, KafeSayaclar> &posSayac() const { return posSayac_; }

    // Equal when the serialised forms are: the order of sets and maps never matters, the order
    // of a favourites list does.
    bool operator==(const KafeYerelAyar &o) const;

    // The scale nearest to the value among 1.0, 1.25 and 1.5; a tie goes to the smaller.
    static double olcek(double deger);

private:
    bool yaziciPc_ = false;
    QSet<qint64> yaziciFirmalar_;
    QMap<qint64, KafeBildirilecekler> bildirilecek_; // company → its owed reports
    QString mutfakYazici_;
    int kagitMm_ = 80;
    KasaBaskiKipi kip_ = KasaBaskiKipi::surucu;
    bool kes_ = false;
    int kodSayfasi_ = 13;
    QString fisYazici_;
    int fisKagitMm_ = 80;
    KasaBaskiKipi fisKip_ = KasaBaskiKipi::surucu;
    bool fisKes_ = false;
    int fisKodSayfasi_ = 13;
    KafeEkran kdsEkrani_ = KafeEkran::tumu;
    QString kdsSes_ = QStringLiteral("zil");
    double kdsOlcek_ = 1.0;
    QMap<qint64, QList<qint64>> posFavori_;
    QMap<qint64, KafeSayaclar> posSayac_;
};

// The company's counters with one more addition of the product, the least added others dropped
// past sixty; the counted product always stays.
KafeSayaclar kafeSayacArtir(KafeSayaclar sayaclar, qint64 urun);

} // namespace tarvix
