#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tarvix::test {

// A print scheduler of the test's own: cupsd in a temporary folder (its configuration, spool,
// logs and programs), listening only on a Unix socket there, with CUPS_SERVER pointing at it
// while the object lives. Queues print into folders: each job's bytes land, as the scheduler
// hands them to the printer, in a file named after the job's number. The scheduler is ended by
// its process id when the object goes.
class OzelYaziciSunucusu {
public:
    OzelYaziciSunucusu();
    ~OzelYaziciSunucusu();
    OzelYaziciSunucusu(const OzelYaziciSunucusu &) = delete;
    OzelYaziciSunucusu &operator=(const OzelYaziciSunucusu &) = delete;

    // Starts the scheduler and waits until it answers. Empty on success, else why not: a test
    // fails on it rather than skipping.
    QString baslat();

    // Ends the scheduler (by its process id) and waits for it; CUPS_SERVER keeps pointing at its
    // socket, so the program sees a scheduler that does not answer.
    void durdur();

    // Adds an enabled queue that takes raw jobs, or one with the given driver description.
    QString kuyrukEkle(const QString &ad, const QString &ppdYolu = {});
    // Runs one of the scheduler's administration programs (lpadmin, cupsdisable, cupsreject …)
    // against this scheduler, with an argument list. Empty on success, else its output.
    QString yonet(const QString &program, const QStringList &argumanlar);

    // The finished jobs' bytes of a queue, oldest first.
    QList<QByteArray> ciktilar(const QString &kuyruk) const;
    // Waits until the queue has printed at least adet jobs; false after ms.
    bool ciktiBekle(const QString &kuyruk, int adet, int ms = 60000) const;

    QString klasor() const { return dizin_.path(); }

private:
    QTemporaryDir dizin_;
    QProcess surec_;
    QByteArray eskiSunucu_;
    bool eskiSunucuVardi_ = false;
    bool ortamAyarlandi_ = false;

    QString ciktiKlasoru(const QString &kuyruk) const;
};

} // namespace tarvix::test
