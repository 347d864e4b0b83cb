#pragma once

// The job cycle of a station's printer computer, written once for every kind of job it prints
// unattended (is_turu.h): shipping labels, kitchen tickets, and the labels still to come.

#include "app/yazdirma/is_dongusu/is_turu.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <memory>

namespace tarvix {

class TekAtisZamanlayici;

// Runs the cycles of one job kind on its timer: the printed but unreported jobs first (their
// reports in the order they were printed, until one does not get through), then the fetch, the
// printer check and, job by job, the lease, the drawing and the print. A printed job is recorded
// as owed before its report goes, so a lost reply, a kill or a restart reports it instead of
// printing it again; a job that is owed when the server hands it out again is reported, not
// printed, unless the server asks for a reprint; a job handed out twice in one cycle prints once.
// One cycle of a kind runs at a time in the process, whichever cycle object started it: a service
// rebuilt while its old cycle still holds a job waits until that job is printed and recorded.
class IsDongusu : public QObject {
    Q_OBJECT
public:
    using ms = std::chrono::milliseconds;

    // The kind owns the cycle and outlives it.
    explicit IsDongusu(IsTuru &tur, std::unique_ptr<TekAtisZamanlayici> zamanlayici = {},
                       QObject *ust = nullptr);
    ~IsDongusu() override;

    // The next cycle after gecikme, replacing a planned one.
    void planla(ms gecikme);
    // A cycle now: at once when idle, right after the one that runs.
    void yoklaSimdi();
    // Idempotent: no more cycles; one under way ends quietly at its next wait.
    void durdur();
    bool canli() const { return !durduruldu_; }
    bool calisiyor() const { return calisiyor_; }

    // Whether a cycle of that kind runs anywhere in the process.
    static bool turSuruyor(const QString &tur);

    // One line of the kind's log, "[tur] " before it; the same line at most every 30 s, since a
    // cycle every few seconds must not fill the log.
    static void logla(const QString &tur, const QString &metin);
    void logla(const QString &metin) const;
    // The text cut at n characters: its first n − 1 and "…".
    static QString kisalt(const QString &metin, int n);
    // The text of any failure.
    static QString hataYazisi(std::exception_ptr hata);
    // A failed print as the user reads it: the printer's own sentence without an exception's
    // name before it, at most 400 characters, "Yazıcıya gönderilemedi." when it says nothing.
    static QString yaziciMesaji(std::exception_ptr hata);

private:
    QCoro::Task<> yokla();
    QCoro::Task<ms> tur();
    QCoro::Task<IsAdimi> birIs(BaskiIsi is, YaziciDenetimSonucu yazici);
    QCoro::Task<> bildirilemeyenleriGonder();
    // Whether the server took (or refused for good) the report; the file forgets the job then,
    // also when the cycle went meanwhile.
    QCoro::Task<bool> raporla(IsKimligi is, QList<ms> aralar);

    IsTuru &tur_;
    std::unique_ptr<TekAtisZamanlayici> zamanlayici_;
    bool durduruldu_ = false;
    bool calisiyor_ = false;
    bool tekrarIstendi_ = false;
};

} // namespace tarvix
