#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QUrl>

#include <qcoro/qcorotask.h>

class QNetworkAccessManager;

namespace tarvix {

// Pictures of the top bar and the palette (avatars, product pictures) from any host: fetched
// without the session's token, over http(s) only, at most 4 MB each, and kept once loaded.
class UzakGorsel : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kEnFazlaBayt = 4 * 1024 * 1024;

    explicit UzakGorsel(QObject *ust = nullptr);

    // The picture, or a null image when it cannot be had.
    QCoro::Task<QImage> yukle(QUrl adres);
    // A picture loaded before; null when not (yet) there.
    QImage onbellekte(const QUrl &adres) const { return onbellek_.value(adres); }

private:
    QNetworkAccessManager *ag_;
    QHash<QUrl, QImage> onbellek_;
};

} // namespace tarvix
