/*
 * Reads a JSON object from a file and writes one back through a pool of one thread. A failed write
 * leaves the pool as a text, which kafeDosyasiniYaz throws in the awaiting coroutine;
 * kafeAyarYazimi can wrap such a task to record its outcome in the owner's flag.
 */
#include "app/ekranlar/kafe/kafe_dosya.h"

#include "app/core/uygulama_veri_klasoru.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/tarvix_shared/core/json.h"

#include <QDebug>
#include <QFuture>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include <exception>
#include <stdexcept>

namespace tarvix {

namespace {

// One writer for every cafe file: a write starts once the one before it has ended.
Q_GLOBAL_STATIC(QThreadPool, yazmaKuyrugu)

QThreadPool &kuyruk() {
    QThreadPool *havuz = yazmaKuyrugu();
    // More than one thread would let two writes overlap or finish out of order.
    havuz->setMaxThreadCount(1);
    return *havuz;
}

// Runs on the queue. The reason it failed, else empty.
QString dosyayaYaz(const QString &yol, const QByteArray &icerik) {
    QString hata;
    // An empty text means success to the caller, so a failure without a reason still needs one.
    if (!ozelDosyayiDegistir(yol, icerik, &hata))
        return hata.isEmpty() ? QStringLiteral("yazılamadı") : hata;
    return {};
}

} // namespace

std::optional<Json> kafeDosyasiniOku(const QString &yol, const QString &etiket) {
    const DosyaIcerigi icerik = dosyaIcerigiOku(yol);
    if (!icerik.var)
        return std::nullopt;
    if (!icerik.hata.isEmpty()) {
        qDebug().noquote() << etiket + QStringLiteral("okunamadı: ") + icerik.hata;
        return std::nullopt;
    }
    const Json j = jsonOku(std::string_view(icerik.icerik.constData(), size_t(icerik.icerik.size())));
    if (j.is_discarded() || !j.is_object()) {
        qDebug().noquote() << etiket + QStringLiteral("okunamadı: dosya bir JSON nesnesi değil");
        return std::nullopt;
    }
    return j;
}

QCoro::Task<> kafeDosyasiniYaz(QString yol, Json nesne, QString etiket) {
    // Serialised before queueing, so the job carries finished bytes and shares no Json with the
    // caller.
    const QByteArray icerik = QByteArray::fromStdString(nesne.dump(2));
    QFuture<QString> is = QtConcurrent::run(&kuyruk(), dosyayaYaz, yol, icerik);
    const QString hata = co_await is;
    if (!hata.isEmpty()) {
        qDebug().noquote() << etiket + QStringLiteral("yazılamadı: ") + hata;
        throw std::runtime_error(hata.toStdString());
    }
}

QCoro::Task<> kafeAyarYazimi(QObject *sahip, bool &yazilamadi, QCoro::Task<> yazma) {
    QPointer<QObject> ben(sahip);
    bool *bayrak = &yazilamadi;
    QCoro::Task<IstekYaniti<void>> gorev = yanitiBekle(std::move(yazma));
    const auto [hata] = co_await std::move(gorev);
    // The owner may be gone after the wait, and the flag with it. Success clears the flag too, and
    // it is set before the rethrow so that a catching caller sees the new value.
    if (ben)
        *bayrak = bool(hata);
    if (hata)
        std::rethrow_exception(hata);
}

} // namespace tarvix
