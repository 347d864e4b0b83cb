#include "app/tarvix_shared/core/api/yanit_govdesi.h"

#include <QNetworkReply>
#include <QTimer>

#include <algorithm>

namespace tarvix {

YanitGovdesi::YanitGovdesi(QNetworkReply *yanit) : QObject(yanit), yanit_(yanit), sonraki_(new QTimer(this)) {
    sonraki_->setSingleShot(true);
    sonraki_->setInterval(0);
    connect(sonraki_, &QTimer::timeout, this, &YanitGovdesi::oku);
    connect(yanit, &QNetworkReply::readyRead, this, &YanitGovdesi::oku);
    connect(yanit, &QNetworkReply::finished, this, &YanitGovdesi::oku);
}

bool YanitGovdesi::okundu() const {
    return yanit_->isFinished() && yanit_->bytesAvailable() <= 0;
}

void YanitGovdesi::oku() {
    if (sonraki_->isActive())
        return;
    dilimOku(kDilim);
    if (yanit_->bytesAvailable() > 0) {
        // The rest on the next turns: what else waits (paints, input) goes first.
        sonraki_->start();
        return;
    }
    if (yanit_->isFinished())
        Q_EMIT tamamlandi();
}

void YanitGovdesi::dilimOku(qsizetype enFazla) {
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
