#pragma once

// What the kitchen display shows, as one immutable state its controller replaces whole after every
// fetch and every action, and the pure functions that derive the screen from it: the cards (the
// server's tickets with the cook's unconfirmed changes laid over them), the counters, each ticket's
// step, the waiting time and its level, the per-product summary and the printer warning.

#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_kds_ayar.h"
#include "app/ekranlar/kafe/kafe_mutfak.h"
#include "app/ekranlar/kafe/kafe_veri.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <utility>

namespace tarvix {

using KdsSure = std::chrono::milliseconds;

// The step of an unfinished order ticket.
enum class KdsAdim { yeni, hazirlaniyor };
// "YENİ", "HAZIRLANIYOR": the card's badge.
QString kdsAdimEtiketi(KdsAdim adim);
// "yeni", "hazirlaniyor": in element keys.
QString kdsAdimAdi(KdsAdim adim);

// A card's waiting level: fresh, then the three thresholds (5, 10 and 15 minutes by default).
enum class KdsSeviye { taze, bes, on, onbes };
// "taze", "bes", "on", "onbes": in element keys.
QString kdsSeviyeAdi(KdsSeviye seviye);

// One action's previous statuses, line id → status, in the order the action listed the lines.
struct KdsGeriAlKaydi {
    QList<std::pair<qint64, KafeKalemDurumu>> onceki;
    quint64 sira = 0; // which action made it, so a refused one takes back its own record

    friend bool operator==(const KdsGeriAlKaydi &a, const KdsGeriAlKaydi &b) { return a.onceki == b.onceki; }
};

// One row of the product summary: everything still to prepare of one product and variant.
struct KdsOzetSatiri {
    QString ad;
    QString varyant;
    double toplam = 0;          // the pending quantity
    double hazirlanan = 0;      // the part of it in preparation
    QStringList fisAnahtarlari; // the contributing tickets' keys, by first contribution

    QString anahtar() const;
    friend bool operator==(const KdsOzetSatiri &, const KdsOzetSatiri &) = default;
};

struct KdsDurumu {
    std::optional<KafeMutfakListesi> liste{}; // none until the first successful fetch
    bool yukleniyor = true;                   // until the first fetch ends, however it ends
    std::optional<KafeHata> hata{};           // of the last failed fetch
    bool durdu = false;                       // polling stopped: the server refused for good
    QString islemHatasi{};                    // the last failed action of the cook
    QHash<qint64, KafeKalemDurumu> yerel{};   // statuses the server has not confirmed yet
    QList<KdsGeriAlKaydi> geriAl{};           // oldest first, at most kEnCokGeriAl
    QSet<qint64> onaylanan{};                 // cancellation tickets the cook acknowledged
    QSet<QString> bekletilen{};               // finished cards kept on screen for the hold
    KdsSure saatFarki{0};                     // the server's clock minus this computer's
    int yeniSayac = 0;                        // fetches that brought new lines or cancellations
    QString yaziciUyari{};                    // the printer warning; empty: none

    static constexpr int kEnCokGeriAl = 10;

    // A missing field keeps its value; for liste and hata an explicit none clears it.
    struct Degisiklik {
        std::optional<std::optional<KafeMutfakListesi>> liste{};
        std::optional<bool> yukleniyor{};
        std::optional<std::optional<KafeHata>> hata{};
        std::optional<bool> durdu{};
        std::optional<QString> islemHatasi{};
        std::optional<QHash<qint64, KafeKalemDurumu>> yerel{};
        std::optional<QList<KdsGeriAlKaydi>> geriAl{};
        std::optional<QSet<qint64>> onaylanan{};
        std::optional<QSet<QString>> bekletilen{};
        std::optional<KdsSure> saatFarki{};
        std::optional<int> yeniSayac{};
        std::optional<QString> yaziciUyari{};
    };
    KdsDurumu copyWith(const Degisiklik &d) const;

    // The cards to show, in list order: finished tickets only while held.
    QList<KafeMutfakFisi> kartlar() const;
    // The ticket with the local statuses laid over its lines.
    KafeMutfakFisi uygula(const KafeMutfakFisi &fis) const;
    // A cancellation ticket once acknowledged, an order ticket once it has nothing pending.
    bool bitti(const KafeMutfakFisi &fis) const;
    // None for a cancellation ticket or a finished one.
    std::optional<KdsAdim> adim(const KafeMutfakFisi &fis) const;

    // The counters, over the cards given (kartlar() when none).
    int bekleyenIptal(const QList<KafeMutfakFisi> &kartlar) const;
    int yeniFis(const QList<KafeMutfakFisi> &kartlar) const;
    int hazirlaniyorFis(const QList<KafeMutfakFisi> &kartlar) const;
    int bekleyenKalem(const QList<KafeMutfakFisi> &kartlar) const;
    // The summary of the order cards that are not finished (held cards do not count).
    QList<KdsOzetSatiri> topluOzet(const QList<KafeMutfakFisi> &kartlar) const;
    int bekleyenIptal() const { return bekleyenIptal(kartlar()); }
    int yeniFis() const { return yeniFis(kartlar()); }
    int hazirlaniyorFis() const { return hazirlaniyorFis(kartlar()); }
    int bekleyenKalem() const { return bekleyenKalem(kartlar()); }
    QList<KdsOzetSatiri> topluOzet() const { return topluOzet(kartlar()); }
};

// hazirlaniyor once any line that is not cancelled has left yeni; yeni otherwise (none too).
KdsAdim kdsAdim(const KafeMutfakFisi &fis);
KdsSeviye kdsSeviye(KdsSure bekleme, const KfEsik &esik);
// How long the ticket has waited by the server's clock: simdi plus the offset, minus the send
// time; zero without a send time.
KdsSure kdsBekleme(const KafeMutfakFisi &fis, const QDateTime &simdi, KdsSure saatFarki);
// The same from instants in milliseconds since the epoch. A local time's conversion looks at the
// zone file each time; a display that ages hundreds of cards every second converts each send time
// once and the clock once a tick, and ages with these.
KdsSure kdsBekleme(std::optional<qint64> gonderimMs, qint64 simdiMs, KdsSure saatFarki);
std::optional<qint64> kdsGonderimMs(const KafeMutfakFisi &fis);
// "07:05" below an hour, "1:02:09" from then on; "00:00" for a negative wait.
QString kdsSure(KdsSure sure);
// The trimmed name, "|", the trimmed variant.
QString kdsOzetAnahtari(const QString &ad, const QString &varyant);
// The pending lines of the order tickets by product and variant, most first, ties by name.
QList<KdsOzetSatiri> kdsTopluOzet(const QList<KafeMutfakFisi> &fisler);
// Per station, in order of the first one counted, the tickets sent at least a minute before zaman
// whose print state is still "bekliyor" or "alindi".
QList<std::pair<KafeIstasyon, int>> kdsBasilmayanlar(const KafeMutfakListesi &liste, const QDateTime &zaman);
// The warning for those counts: stations without a printer computer, and those whose computer was
// last seen two minutes or more before zaman; empty when none.
QString kdsYaziciUyarisi(const QList<std::pair<KafeIstasyon, int>> &sayilar,
                         const KafeYaziciListesi &yazicilar, const QDateTime &zaman);
// The sound of a cancellation: silent only with a silent kitchen, "kisa" after "alarm", else
// "alarm", so it never sounds like new work.
QString kdsIptalSesi(const QString &ses);

} // namespace tarvix
