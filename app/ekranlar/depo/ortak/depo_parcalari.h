#pragma once

#include "app/core/tema.h"
#include "app/kit/dpx_hucre.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QWidget>

#include <functional>
#include <optional>

namespace tarvix {

// A label in one size, weight and colour (set through its palette: the result boxes of a scan are
// built anew for every answer, and a style sheet per label would cost more than the rest).
QLabel *depoEtiket(const QString &metin, qreal boyut, QFont::Weight agirlik, QRgb renk,
                   QWidget *ust = nullptr);

class DpxBos;

// A note of at most two lines in simple markup ("<b>"), drawn at the width it is given in a fixed
// height: a change of text is a repaint, never a layout.
class DepoKisaNot : public QWidget {
    Q_OBJECT
public:
    DepoKisaNot(qreal boyut, QRgb renk, QWidget *ust = nullptr);
    void notAyarla(const QString &isaretli);
    const QString &metin() const { return metin_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString metin_;
    QRgb renk_;
};

// A one-line label that shortens its text with "…" to the width it is given (the whole text as its
// tooltip then) and asks for no width of its own: a change of text never lays its window out anew.
class DepoKisaEtiket : public QLabel {
    Q_OBJECT
public:
    DepoKisaEtiket(qreal boyut, QFont::Weight agirlik, QRgb renk, QWidget *ust = nullptr);
    void metinAyarla(const QString &metin);
    const QString &tamMetin() const { return tam_; }

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void kisalt();
    QString tam_;
};

// Gives an empty state's explanation the room of a line up to genislik px wide: the kit's centred
// block is as narrow as its text's own hint, which leaves a long explanation too little height.
DpxBos *depoBosGenislet(DpxBos *bos, int genislik = 460);

// Empties a panel's layout so it can be filled again: nested layouts too, the widgets deleted at
// the next turn of the event loop (one of them may be running the click that refills it).
void depoDuzeniBosalt(QLayout *duzen);

// A table cell's text style: size and weight, a colour when given (else the table's), wrapping up
// to satir lines.
DpxYaziStili depoYaziStili(qreal boyut, int agirlik, QRgb renk = 0, int satir = 1);

// A rounded box in a fill and a border colour around whatever is laid out in it. With an action it
// is clickable (hand cursor), and with a hover colour its border takes that colour under the mouse.
class DepoKutu : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QRgb zemin = Tema::Palet::beyaz;
        QRgb kenar = Tema::Palet::gri200;
        qreal kose = 10;
        std::optional<QRgb> uzerindeKenar{};
        std::optional<QRgb> uzerindeZemin{};
        std::function<void()> tikla{};
    };

    explicit DepoKutu(Ayar ayar, QWidget *ust = nullptr);

    void renklerAyarla(QRgb zemin, QRgb kenar);
    void tiklaAyarla(std::function<void()> tikla);
    bool uzerinde() const { return uzerinde_; }
    QRgb zemin() const { return ayar_.zemin; }
    QRgb kenar() const { return ayar_.kenar; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    Ayar ayar_;
    bool uzerinde_ = false;
    bool basili_ = false;
};

} // namespace tarvix
