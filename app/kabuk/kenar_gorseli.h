#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

namespace tarvix {

// Pictures the sidebar shows from addresses the server names (the company logo, the software
// logos): fetched without the session's token, only over http(s), at most 2 MB, and kept for
// the sidebar's life.
class KenarGorseli : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kEnFazlaBayt = 2 * 1024 * 1024;

    explicit KenarGorseli(QObject *ust = nullptr);

    // Calls bitti with the picture, or a null image when it cannot be had, unless alici has
    // gone by then. A picture already fetched comes back at once.
    void getir(const QString &adres, QObject *alici, std::function<void(const QImage &)> bitti);

private:
    QNetworkAccessManager *ag_;
    QHash<QString, QImage> hazir_;
};

} // namespace tarvix
