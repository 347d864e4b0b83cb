#pragma once

// The small display pieces the order screen, its list, detail panel and re-shipment cards share:
// a badge, a section heading, an information line, the white card, the message strip.

#include <QColor>
#include <QFrame>
#include <QString>
#include <QWidget>

class QLabel;

namespace tarvix {

// A pill-shaped badge: the text bold in the colour on a 10 % tint of it, one line.
QWidget *ssRozet(const QString &metin, const QColor &renk, QWidget *ust = nullptr);
// A section heading in small bold grey capitals, with an optional element at its right end.
QWidget *ssBaslik(const QString &metin, QWidget *sondaki = nullptr, QWidget *ust = nullptr);
// An information line: the label in a 130 px grey column, the value selectable ("—" when empty).
QWidget *ssBilgi(const QString &etiket, const QString &deger, bool kalin = false, QColor renk = {},
                 QWidget *ust = nullptr);
// The screen's white card (14 px corners, a soft line) around a body.
class SsKart : public QFrame {
    Q_OBJECT
public:
    explicit SsKart(QWidget *govde = nullptr, QWidget *ust = nullptr);
};
// A plain label of data in that pixel size, weight and colour.
QLabel *ssEtiket(const QString &metin, int piksel, int agirlik, QRgb renk, QWidget *ust = nullptr);

// The message strip: a warning icon and the text, red for an error, amber otherwise.
class SsUyari : public QFrame {
    Q_OBJECT
public:
    SsUyari(const QString &metin, bool hata, QWidget *ust = nullptr);
    void metinAyarla(const QString &metin);
    QString metin() const;

private:
    QLabel *metin_;
};

} // namespace tarvix
