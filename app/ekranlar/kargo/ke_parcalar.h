#pragma once

// The label screens' small widgets: the error row with "Tekrar dene", a section title, an empty
// line, a card with its header, and the three screens' module header with its tabs.

#include "app/kit/ikon.h"

#include <QFont>
#include <QRgb>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QLabel;

namespace tarvix {

class DpxModulBaslik;
class Kapsayici;

// A red warning icon, the message and "Tekrar dene".
class KeHataSatiri : public QWidget {
    Q_OBJECT
public:
    KeHataSatiri(const QString &mesaj, std::function<void()> tekrar, QWidget *ust = nullptr);
    QString mesaj() const;

private:
    QLabel *mesaj_;
};

// A section title, its grey one-line subtitle and trailing widgets (taken over).
QWidget *keAltBaslik(const QString &baslik, const QString &altBaslik, QList<QWidget *> eylemler = {},
                     QWidget *ust = nullptr);
// A wrapping plain-text label in that pixel size, colour and weight, on a clear ground.
QLabel *keYazi(const QString &metin, int px, QRgb renk, QFont::Weight agirlik = QFont::Normal);
// The grey line of an empty section.
QWidget *keBosSatir(const QString &metin, QWidget *ust = nullptr);
// A white card with a title, a grey subtitle and a "Yenile" link (when given) in its header, and
// the body under it.
QWidget *keKart(Ikon simge, const QString &baslik, const QString &altBaslik, std::function<void()> yenile,
                QWidget *govde, QWidget *ust = nullptr);

// The header of the label screens: "Kargo Etiketi", the subtitle, the three tabs with secili
// selected, and "Yenile" (F5).
DpxModulBaslik *keEtiketBasligi(Kapsayici &oturum, const QString &secili, const QString &altBaslik,
                                std::function<void()> yenile, QWidget *ust = nullptr,
                                QList<QWidget *> onEylemler = {});

// F5 anywhere in ekran runs tazele.
void keF5(QWidget *ekran, std::function<void()> tazele);
// Puts yeni (none: nothing) in yer in place of what stood there: the old part goes at once and
// out of sight, so the two never stand together for a frame.
void keBolumuDegistir(QWidget *yer, QWidget *yeni);

// What an action run under a busy key gave back, for the toast after it: the count, or that it
// ended without a failure.
QCoro::Task<> keSayiyaYaz(QCoro::Task<qint64> is, std::shared_ptr<std::optional<qint64>> sayi);
QCoro::Task<> keBayrakla(QCoro::Task<> is, std::shared_ptr<bool> oldu);

} // namespace tarvix
