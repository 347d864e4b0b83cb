#pragma once

// A kind of job for the job cycle of a station's printer computer (is_dongusu.h): shipping labels,
// kitchen tickets, and whatever else a station prints unattended. The cycle runs the steps every
// kind shares, in this order: the printed but unreported jobs reported again, the fetch of what
// waits, the printer check, then job by job the lease, the drawing, the print, the job recorded
// as owed and its report. The kind answers the requests of its server, draws its output and keeps
// its own state; where a step failed it tells the cycle whether to go on or when to try again.

#include "app/tarvix_shared/core/json_fwd.h"
#include "app/yazdirma/is_dongusu/baski_ciktisi.h"

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <any>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>

namespace tarvix {

// What names a job to the server when its printed report goes, then or after a restart.
struct IsKimligi {
    QString anahtar{}; // one job among the company's jobs of this kind ("trendyol|1001", "17")
    QString ad{};      // how the log names it
    Json veri{};       // what the report needs besides the key, kept with an owed report
};

// A job in hand: leased to this computer and not printed yet.
struct BaskiIsi {
    IsKimligi kimlik{};
    // The server asks for it to be printed again: it prints even while its report is owed.
    bool yenidenBasim = false;
    // What the kind draws it from (a label's data and template, a kitchen ticket).
    std::any icerik{};
};

// What a step tells the cycle: go on, or end the cycle and start the next after bitir.
struct IsAdimi {
    std::optional<std::chrono::milliseconds> bitir{};
    static IsAdimi devam() { return {}; }
    static IsAdimi dur(std::chrono::milliseconds sonraki) { return {sonraki}; }
};

// What the fetch found.
struct TurPlani {
    // The cycle ends here, the next after this (the fetch failed, this computer may not print).
    std::optional<std::chrono::milliseconds> bitir{};
    bool yaziciDenetle = false; // check the printer now
    bool al = false;            // lease jobs now
    int enFazla = 1000;         // the jobs of one cycle; the next follows at once when it took that many
    std::chrono::milliseconds aralik{30000}; // the pause when a job came twice in one cycle
};

// The result of asking for the next job.
struct Kiralama {
    std::optional<BaskiIsi> is{};
    // None leased and the cycle ends, the next after this.
    std::optional<std::chrono::milliseconds> bitir{};
    // None leased: go on with the next (a job refused or skipped). Neither: nothing more waits.
    bool atlandi = false;
};

// What the check of the printer found: the printer to print on and its resolution, or a problem.
struct YaziciDenetimSonucu {
    QString yazici{};
    int dpi = 0;
    QString sorun{};
};

// How a printed report ended.
struct RaporSonucu {
    enum class Durum {
        alindi,     // the server took it
        reddedildi, // the server refused it for good: nothing is owed any more
        gitmedi,    // no clear answer: owed, tried again
        vazgec,     // no use trying again now (the session is over): owed
    };
    Durum durum = Durum::gitmedi;
    QString metin{}; // why, for the log
};

// How one job in hand ended, for the kind's bookkeeping.
enum class IsSonu { basildi, raporlandi, cizilemedi, basilamadi, hata };

// This computer's printed but unreported jobs of one company and kind, kept in a file that
// outlives a crash: a job enters once the printer took it and leaves once its report was taken or
// refused, so it is never printed twice and its report is never lost. The cycle holds it across
// its waits, so a print that ends after the cycle went records its job all the same.
class BildirilecekIsler {
public:
    virtual ~BildirilecekIsler() = default;
    // Oldest first.
    virtual QList<IsKimligi> kayitlar() = 0;
    virtual bool iceriyor(const QString &anahtar) = 0;
    // Ends when the file holds it.
    virtual QCoro::Task<> ekle(IsKimligi is, QDateTime zaman) = 0;
    virtual void cikar(const QString &anahtar) = 0;
};

class IsTuru {
public:
    using ms = std::chrono::milliseconds;
    virtual ~IsTuru() = default;

    // Its name in the log ("[ad] …") and in the rule of one cycle of a kind at a time in the
    // process.
    virtual QString ad() const = 0;
    // The pause when another cycle of the kind runs in the process (a service being replaced).
    virtual ms baskaTurSururken() const { return ms(1000); }
    // The pause after an unexpected failure of a cycle.
    virtual ms beklenmeyenHata(std::exception_ptr hata) = 0;
    virtual QDateTime simdi() const { return QDateTime::currentDateTime(); }

    // The company's owed reports, the same object for the kind's life.
    virtual std::shared_ptr<BildirilecekIsler> bildirilecekIsler() = 0;
    // Reports the job printed. The task runs on when the kind goes while it waits: it touches the
    // kind only until its first wait.
    virtual QCoro::Task<RaporSonucu> bildir(IsKimligi is) = 0;
    // The pauses between the tries of a fresh job's report; none: one try.
    virtual QList<ms> raporAralari() const { return {}; }
    // Those pauses (QCoro::sleepFor; tests go faster).
    virtual QCoro::Task<> bekle(ms sure);

    // What waits on the server.
    virtual QCoro::Task<TurPlani> getir() = 0;
    // The printer the jobs go to, its resolution and its problem.
    virtual QCoro::Task<YaziciDenetimSonucu> yaziciyiDenetle() = 0;
    // The check found a problem: the pause before the next cycle.
    virtual ms yaziciSorunu(const QString &sorun) = 0;
    // The check found the printer usable.
    virtual IsAdimi yaziciHazir() { return IsAdimi::devam(); }
    // Leases the next job.
    virtual QCoro::Task<Kiralama> kirala() = 0;
    // A job in hand is about to be drawn and printed.
    virtual void basliyor(const BaskiIsi &) {}
    // Draws the job for the printer that was checked; throws when it cannot.
    virtual QCoro::Task<BaskiCiktisi> ciz(BaskiIsi is, YaziciDenetimSonucu yazici) = 0;
    virtual QCoro::Task<IsAdimi> cizilemedi(BaskiIsi is, std::exception_ptr hata) = 0;
    // The printer did not take the job (mesaj says why): the pause before the next cycle.
    virtual QCoro::Task<ms> basilamadi(BaskiIsi is, QString mesaj) = 0;
    // The job is printed and owed; its report goes next.
    virtual void basildi(const BaskiIsi &) {}
    // The report of a job did not get through.
    virtual IsAdimi raporGitmedi(const IsKimligi &) { return IsAdimi::devam(); }
    // Whatever became of a job in hand, after the cycle is done with it.
    virtual void isBitti(const BaskiIsi &, IsSonu) {}
    // Nothing more waits, or the fetch leased nothing: the pause before the next cycle.
    virtual QCoro::Task<ms> turSonu() = 0;
};

} // namespace tarvix
