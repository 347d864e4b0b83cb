#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include "platform/yazici_adi.h"

#include <memory>
#include <optional>

namespace tarvix {

// One print queue of this computer as the printer system lists it.
struct YaziciKaydi {
    QString ad;
    bool ag = false; // reached over the network (a shared or network printer)

    bool operator==(const YaziciKaydi &) const = default;
};

// What the printer system knows of a queue's condition: the queue's state, whether it takes new
// jobs and its state reasons without their "-report", "-warning" or "-error" ending.
struct YaziciDurumBilgisi {
    enum class Durum { Bos, Calisiyor, Durdu };
    Durum durum = Durum::Bos;
    bool isKabulEdiyor = true;
    QStringList nedenler;
};

// A queue lookup: found, not found (no such queue, or a name the printer system could never
// hold), or the printer system itself did not answer.
enum class YaziciBulma { Bulundu, Bulunamadi, SistemYanitsiz };

// One page of a page job: the picture and the size in device pixels it is drawn at from the
// page's top-left corner.
struct BaskiSayfasi {
    QImage goruntu;
    QSize hedef;
};

// How a job ended.
enum class IsSonucu {
    Tamam,
    Bulunamadi,         // no such queue
    CozunurlukYok,      // the device reported no resolution
    Baslatilamadi,      // the job could not be started
    SayfaKabulEdilmedi, // a new page was refused
    Aktarilamadi,       // the picture could not be drawn
    Tamamlanamadi       // the job could not be finished
};

// The printers of this computer: list, default, condition, resolution and jobs. The real one
// speaks to the print scheduler; tests of the code above it use a recording fake. Every member
// may be called from any thread at the same time, and may block.
class YaziciSistemi {
public:
    virtual ~YaziciSistemi() = default;

    // The queues; none when the list could not be read.
    virtual std::optional<QList<YaziciKaydi>> yazicilar() = 0;
    // The default queue's name; empty when there is none or it could not be read.
    virtual QString varsayilan() = 0;
    virtual YaziciBulma durum(const QString &ad, YaziciDurumBilgisi *bilgi) = 0;
    // The queue's resolution in dots per inch: its default resolution, else its driver
    // description's default, else 203 (a common label printer). None when the queue is unknown.
    virtual std::optional<int> dpi(const QString &ad) = 0;
    // Sends the bytes unchanged (the raw format) as one job.
    virtual IsSonucu hamIs(const QString &ad, const QString &belgeAdi, const QByteArray &veri) = 0;
    // One job of pages of olcuMm at dpi, each drawn from the sheet's physical corner.
    virtual IsSonucu sayfaIsi(const QString &ad, const QString &belgeAdi, QSizeF olcuMm, int dpi,
                              const QList<BaskiSayfasi> &sayfalar) = 0;
    // Prints the file at yol, of the content type bicim ("application/pdf"), as one job that the
    // printer system converts for the printer itself. The job's number, 0 when no job was made or
    // it could not be finished.
    virtual int dosyaIsi(const QString &ad, const QString &belgeAdi, const QString &yol,
                         const QByteArray &bicim) = 0;
};

// The printer system the program uses: the scheduler's unless one was set. Shared, so a job
// that runs keeps the one it started on.
std::shared_ptr<YaziciSistemi> yaziciSistemi();
// Puts another printer system in place (tests); nullptr brings back the scheduler's.
void yaziciSisteminiAyarla(std::shared_ptr<YaziciSistemi> sistem);

} // namespace tarvix
