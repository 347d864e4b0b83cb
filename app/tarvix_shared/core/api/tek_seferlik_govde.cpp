#include "app/tarvix_shared/core/api/tek_seferlik_govde.h"

#include <QNetworkReply>

#include <cstring>

namespace tarvix {

TekSeferlikGovde::TekSeferlikGovde(QByteArray veri, QObject *ust) : QIODevice(ust), veri_(std::move(veri)) {
    // Unbuffered: Qt reads straight from veri_, and pos() inside readData is where the reading is.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void TekSeferlikGovde::yanitaBagla(QNetworkReply *yanit) {
    setParent(yanit);
    connect(yanit, &QNetworkReply::metaDataChanged, this, [this, yanit] {
        const int durum = yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A later head of any other status takes back a rewind that was not used.
        basaDonebilir_ = durum == 307 || durum == 308;
    });
}

bool TekSeferlikGovde::seek(qint64 konum) {
    if (konum != pos())
        return false;
    return QIODevice::seek(konum);
}

// Qt asks for this to send the request again. Without a redirect to follow that is a resend
// after a lost connection, which an empty body must not get either.
bool TekSeferlikGovde::reset() {
    if (!basaDonebilir_)
        return false;
    basaDonebilir_ = false;
    return QIODevice::seek(0);
}

qint64 TekSeferlikGovde::readData(char *veri, qint64 enFazla) {
    const qint64 adet = qMin(enFazla, veri_.size() - pos());
    if (adet <= 0)
        return 0;
    std::memcpy(veri, veri_.constData() + pos(), size_t(adet));
    return adet;
}

} // namespace tarvix
