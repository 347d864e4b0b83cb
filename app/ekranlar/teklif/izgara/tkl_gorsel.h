#pragma once

// A line's picture: the checks of a chosen file (its name's type, its bytes' type and size, the
// messages the cell shows), and the pictures the cells show, loaded once per address for the
// editor's life. A picture comes only from the company's own server (the API's scheme, host and
// port, redirects within it), through the tokenless client, so neither the session's token nor a
// request to another host leaves for an address a line carries; a "data:" picture is decoded
// here under the same limit; anything else shows the cell's icon.

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class TokensizIstemci;

inline constexpr qint64 kTklGorselEnCok = 5 * 1024 * 1024;
// The cell's box; pictures are kept at twice its size for dense screens.
inline constexpr int kTklGorselKutusu = 30;

// The name's type first ("<name>: JPG, PNG ya da WEBP olmalı"), then the size ("<name>: en fazla
// 5 MB olabilir"); none when acceptable.
std::optional<QString> tklGorselDenetle(const QString &ad, qint64 boyut);
// The bytes themselves: the name and size rule, then a JPEG, PNG or WEBP by their first bytes
// (a renamed file of another kind gets the type message).
std::optional<QString> tklGorselBaytDenetle(const QString &ad, const QByteArray &bayt);
// A picture scaled to cover a square of kenar pixels, its middle kept; null when unreadable.
QImage tklGorselKapla(const QByteArray &bayt, int kenar);

class TklGorselKaynagi : public QObject {
    Q_OBJECT
public:
    // sunucu: the API's address; only its scheme, host and port count.
    TklGorselKaynagi(TokensizIstemci *istemci, QUrl sunucu, QObject *ust = nullptr);

    const QUrl &sunucu() const { return sunucu_; }
    // The absolute address a line's picture is fetched from; none when it is not the server's
    // own (another host, another scheme) or no web address at all.
    std::optional<QUrl> adres(const QString &gorselUrl) const;
    // The picture at the cell's size: null while it loads (geldi follows) or when it cannot be
    // had (then yok is true and nothing is asked again).
    QImage gorsel(const QString &gorselUrl);
    bool yok(const QString &gorselUrl) const { return yok_.contains(gorselUrl); }

Q_SIGNALS:
    void geldi();

private:
    static QCoro::Task<> getir(QPointer<TklGorselKaynagi> ben, QPointer<TokensizIstemci> istemci,
                               QString anahtar, QUrl adres);

    QPointer<TokensizIstemci> istemci_;
    QUrl sunucu_;
    QHash<QString, QImage> resimler_;
    QSet<QString> yok_;
    QSet<QString> suren_;
};

} // namespace tarvix
