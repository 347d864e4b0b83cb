#pragma once

#include "app/yazdirma/yazici_hatasi.h"

#include <QImage>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

// One printer of this computer.
struct YaziciBilgisi {
    QString ad;
    bool varsayilan = false;
    bool ag = false; // a network printer

    bool operator==(const YaziciBilgisi &) const = default;
    // "Kasa (varsayılan) [ağ]"
    QString metin() const;
};

// What a screen shows when the printer list could not be read: the reason after "Yazıcı listesi
// alınamadı: ", or the reason alone when it already says so (the list's own failure does), so the
// sentence never comes twice.
QString yaziciListesiHataMetni(const QString &neden);

// The program's one door to the printers of this computer for page printing (labels, page-mode
// receipts): the list, the default, a printer's problem as a Turkish text, its resolution and
// the printing of rendered page images as one job. No instances and no state. Every failure is
// a YaziciHatasi. The calls that may block run on the background pool and are awaited; each
// takes copies of what it needs, so several may run at once (the scheduler orders the jobs).
// A printer name is trimmed first; a blank one fails with "Yazıcı seçilmedi.".
class WindowsYazici {
public:
    WindowsYazici() = delete;

    // The printers: the default first, then by name, case ignored. Fails only with
    // "Yazıcı listesi alınamadı.".
    static QList<YaziciBilgisi> yazicilar();
    // The default printer's trimmed name; none when there is none. Never fails.
    static std::optional<QString> varsayilanYazici();

    // None when the printer looks ready, otherwise the first problem that applies.
    static QCoro::Task<std::optional<QString>> durumSorunu(QString yazici);
    // Dots per inch; 203 when the printer reports none.
    static QCoro::Task<int> yaziciDpi(QString yazici);
    // Prints every image as a page of genislikMm × yukseklikMm, the whole list kopya times
    // (clamped to 1..99) as one job, in black and white. Ends when the printer system has
    // accepted the job. An empty list prints nothing.
    static QCoro::Task<> yazdir(QString yazici, QList<QImage> goruntuler, QString belgeAdi,
                                double yukseklikMm, double genislikMm, int kopya = 1);
    // The test print: one label of yukseklikMm × genislikMm drawn for the printer's resolution
    // (frame, time, the printer's name, the size, a barcode) and printed once as the document
    // "Tarvix test sayfası". Defined beside the label renderer it uses (test_sayfasi_baskisi.cpp).
    static QCoro::Task<> testSayfasi(QString yazici, double yukseklikMm, double genislikMm);
};

} // namespace tarvix
