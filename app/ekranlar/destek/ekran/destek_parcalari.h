#pragma once

// The small pieces every support screen shares: the white card of a panel, the warning or error
// strip, the pill badges of a ticket, the card that takes a panel's place while it loads or after
// it failed, and the short notice.

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QRgb>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>

class QLayout;

namespace tarvix {

// A white card with a thin light border and rounded corners.
class DestekKart : public QFrame {
    Q_OBJECT
public:
    explicit DestekKart(int ic = 16, QWidget *ust = nullptr);
};

// A rounded strip with a warning triangle and the wrapped text, in the error or warning palette.
class DestekSerit : public QFrame {
    Q_OBJECT
public:
    DestekSerit(const QString &metin, bool hata, QWidget *ust = nullptr);
    void metinAyarla(const QString &metin);
    QString metin() const;

private:
    QLabel *etiket_;
};

// A small fully rounded pill; with the dot, a dot in the text colour before the text.
class DestekRozet : public QLabel {
    Q_OBJECT
public:
    DestekRozet(const QString &metin, QRgb zemin, QRgb yazi, bool nokta, QWidget *ust = nullptr);

    static DestekRozet *durum(const QString &durum, const QString &etiket, QWidget *ust = nullptr);
    static DestekRozet *oncelik(const QString &oncelik, const QString &etiket, QWidget *ust = nullptr);
    static DestekRozet *yeni(qint64 n, QWidget *ust = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QRgb zemin_;
    QRgb yazi_;
    bool nokta_;
    QFont yaziTipi_;
};

// A panel's place while it loads (a spinner) or after it failed (the kind's icon, title and text,
// and the ways out the kind allows: back to the list, the web panel, try again).
class DestekDurumKarti : public QWidget {
    Q_OBJECT
public:
    DestekDurumKarti(std::exception_ptr hata, std::function<void()> tekrar, std::function<void()> geri,
                     QString webRotasi, QWidget *ust = nullptr);
};

// The support screens' short notice at the bottom of the window; hata: the red one, shown longer.
void destekBildir(QWidget *baglam, const QString &metin, bool hata = false);

// Whether a send whose outcome is open goes again: the caller's question when one is set (tests
// answer it), else a confirmation with the given title and text.
QCoro::Task<bool> destekYenidenGonderilsinMi(QWidget *baglam, std::function<QCoro::Task<bool>()> soru,
                                             QString baslik, QString metin);

} // namespace tarvix
