/*
 * Moves a reply's body, slice by slice, into one array or on to a stream. The reply's signals and
 * a timer all lead to oku, which takes one slice, then either schedules itself again or, once the
 * reply has finished and is drained, emits tamamlandi. al takes whatever is left at once.
 */
#include "app/tarvix_shared/core/api/yanit_govdesi.h"

#include "app/tarvix_shared/core/api/http_govde_akisi.h"

#include <QNetworkReply>
#include <QTimer>

#include <algorithm>

namespace tarvix {

YanitGovdesi::YanitGovdesi(QNetworkReply *yanit, std::shared_ptr<HttpGovdeAkisi> akis)
    : QObject(yanit), yanit_(yanit), akis_(std::move(akis)), sonraki_(new QTimer(this)) {
    sonraki_->setSingleShot(true);
    sonraki_->setInterval(0);
    // Unbounded, the reply would take in the whole answer while the stream's reader is behind.
    if (akis_)
        yanit->setReadBufferSize(kAkisTamponu);
    connect(sonraki_, &QTimer::timeout, this, &YanitGovdesi::oku);
    connect(yanit, &QNetworkReply::readyRead, this, &YanitGovdesi::oku);
    connect(yanit, &QNetworkReply::finished, this, &YanitGovdesi::oku);
}

bool YanitGovdesi::okundu() const {
    return yanit_->isFinished() && yanit_->bytesAvailable() <= 0;
}

void YanitGovdesi::oku() {
    // A slice is already scheduled; without this check, a readyRead or finished arriving meanwhile
    // would take a second one in the same turn.
    if (sonraki_->isActive())
        return;
    if (akis_ && akis_->dolu() && yanit_->bytesAvailable() > 0) {
        // Starting with a time also changes the timer's interval, so the start for the next slice
        // has to give its 0 again.
        sonraki_->start(kDoluBekleme);
        return;
    }
    dilimOku(kDilim);
    if (yanit_->bytesAvailable() > 0) {
        // The rest on the next turns: what else waits (paints, input) goes first.
        sonraki_->start(0);
        return;
    }
    if (yanit_->isFinished())
        Q_EMIT tamamlandi();
}

void YanitGovdesi::dilimOku(qsizetype enFazla) {
    if (akis_) {
        const qsizetype hazir = qsizetype(std::min<qint64>(yanit_->bytesAvailable(), enFazla));
        if (hazir <= 0)
            return;
        // The status and content type go out once, ahead of the first bytes.
        if (!basladi_) {
            basladi_ = true;
            akis_->basladi(yanit_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                           yanit_->rawHeader("Content-Type"));
        }
        QByteArray dilim = yanit_->read(hazir);
        if (!dilim.isEmpty())
            akis_->parca(std::move(dilim));
        return;
    }
    if (!ayrildi_) {
        ayrildi_ = true;
        bool sayi = false;
        const qlonglong uzunluk = yanit_->header(QNetworkRequest::ContentLengthHeader).toLongLong(&sayi);
        if (sayi && uzunluk > 0)
            govde_.reserve(qsizetype(std::min<qlonglong>(uzunluk, kEnFazlaAyirma)));
    }
    const qsizetype hazir = qsizetype(std::min<qint64>(yanit_->bytesAvailable(), enFazla));
    if (hazir <= 0)
        return;
    const qsizetype once = govde_.size();
    // The array grows first so that read writes straight into it, then shrinks to what really
    // came: with 1000 bytes held, 500 ready and 200 read it ends at 1200, and a failed read (-1)
    // leaves it at 1000.
    govde_.resize(once + hazir);
    const qint64 okunan = yanit_->read(govde_.data() + once, hazir);
    govde_.resize(once + qsizetype(std::max<qint64>(okunan, 0)));
}

QByteArray YanitGovdesi::al() {
    while (yanit_->bytesAvailable() > 0)
        dilimOku(yanit_->bytesAvailable());
    return std::exchange(govde_, QByteArray());
}

} // namespace tarvix
