#pragma once

// The sound boxes of the notification sound section: one box per sound (a radio mark, or a
// spinner while it is being saved; its name and "varsayılan" / "ses çalmaz" under it) with its
// listen button, which only plays the sound; and the holder that wraps chips and boxes into rows.

#include <QAbstractButton>
#include <QPushButton>
#include <QString>
#include <QWidget>

class QVariantAnimation;

namespace tarvix {

class DpxDonenSimge;

// A round play button: it only reports the click (the box plays the sound through the program's
// sound layer).
class SesDinleDugmesi : public QAbstractButton {
    Q_OBJECT
public:
    // ad: the sound's name, for the tooltip.
    SesDinleDugmesi(const QString &ad, QWidget *ust = nullptr);
    QSize sizeHint() const override { return {30, 30}; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;

private:
    qreal uzerinde_ = 0; // 0 … 1, animated
    QVariantAnimation *gecis_;
};

class SesKutusu : public QPushButton {
    Q_OBJECT
public:
    struct Ayar {
        QString kod;
        QString ad;
        bool secili = false;
        bool kaydediliyor = false; // this box's sound is being saved
        bool varsayilan = false;   // the kind's default
        bool tiklanir = true;      // no save runs: a click chooses
    };
    static constexpr int kGenislik = 196;
    static constexpr int kYukseklik = 48;

    explicit SesKutusu(Ayar ayar, QWidget *ust = nullptr);

    const Ayar &ayar() const { return ayar_; }
    // None for "sessiz", which plays nothing.
    SesDinleDugmesi *dinle() const { return dinle_; }
    // The second line: "ses çalmaz", "varsayılan" or empty.
    QString altSatir() const;

    QSize sizeHint() const override { return {kGenislik, kYukseklik}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void dinlendi();

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    // The box shows the choice it was made with; a click only asks for another.
    void nextCheckState() override {}

private:
    Ayar ayar_;
    bool uzerinde_ = false;
    SesDinleDugmesi *dinle_ = nullptr;
    DpxDonenSimge *donen_ = nullptr;
};

// Its widgets in rows (the kit's SarmaliDuzen), as tall as the rows need at its width: asked of
// its size rather than its height for a width, which the card around it does not pass on.
class SarmaliAlan : public QWidget {
    Q_OBJECT
public:
    explicit SarmaliAlan(QWidget *ust = nullptr);
    void ekle(QWidget *oge);
    // Every widget taken away; they go on the next turn (this may run inside one's own click).
    void bosalt();

protected:
    bool event(QEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    void boyAyarla();
};

} // namespace tarvix
