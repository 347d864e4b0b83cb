/*
 * Cleans the job name, then runs the printer calls as one task on the background pool and awaits
 * its future, so the calling thread is not held while the job is made. Failures become 0 rather
 * than exceptions.
 */
#include "app/yazdirma/dosya_baskisi.h"

#include "app/core/is_havuzlari.h"
#include "platform/yazici_sistemi.h"

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

namespace tarvix {

QCoro::Task<int> dosyaYazdir(QString yol, QString belgeAdi, QByteArray bicim) {
    // The job's name reaches the printer system's queue list: no control characters there.
    QString ad;
    for (const QChar c : belgeAdi)
        if (c.isPrint())
            ad += c;
    const auto is = [yol, ad, bicim]() -> int {
        try {
            const std::shared_ptr<YaziciSistemi> sistem = yaziciSistemi();
            const QString yazici = sistem->varsayilan().trimmed();
            if (yazici.isEmpty())
                return 0;
            return std::max(0, sistem->dosyaIsi(yazici, ad, yol, bicim));
        } catch (...) {
            return 0;
        }
    };
    QFuture<int> gelecek = QtConcurrent::run(arkaPlanHavuzu(), is);
    co_await gelecek;
    // A future cancelled before its task ran holds no result, and result() must not be called on
    // it.
    co_return gelecek.isValid() && gelecek.resultCount() > 0 ? gelecek.result() : 0;
}

} // namespace tarvix
