#pragma once

// The chooser of one event colour in the calendar settings: the type's preview pill as it will be
// painted, ten ready colours as round swatches (the chosen one ticked, a custom colour as an
// eleventh), and the hex box with a square of the chosen colour in front of it.

#include "app/ekranlar/takvim/ortak/tk_palet.h"

#include <QAbstractButton>
#include <QRgb>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QHBoxLayout;

namespace tarvix {

// The ten ready colours, in their order ("#5b4af5" …).
const QStringList &tkRenkOrnekleri();

// One round swatch; its tick says it is the chosen colour.
class TkRenkYuvarlagi : public QAbstractButton {
    Q_OBJECT
public:
    TkRenkYuvarlagi(const QString &renk, QWidget *ust = nullptr);
    QString renk() const { return renk_; }
    void renkAyarla(const QString &renk);
    QSize sizeHint() const override { return {26, 26}; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString renk_;
};

// An event of the type as the calendar shows it: the type's name on the colour at 13 % with a
// 3 px border in the colour on its left, the text in the colour's darker tone.
class TkOnizlemePili : public QWidget {
    Q_OBJECT
public:
    TkOnizlemePili(const QString &metin, QWidget *ust = nullptr);
    void renkAyarla(QRgb renk);
    QRgb renk() const { return renk_; }
    QString metin() const { return metin_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString metin_;
    QRgb renk_ = TkPalet::gorunumHatirlatma;
};

class TkRenkSecici : public QWidget {
    Q_OBJECT
public:
    // anahtar: the colour key, the hex box's object name; tur: the event type of the pill.
    TkRenkSecici(const QString &anahtar, const QString &tur, QWidget *ust = nullptr);

    // secili: the chosen colour as "#rrggbb", none while the typed text is no colour; onizleme:
    // the pill's colour.
    void goster(const std::optional<QString> &secili, QRgb onizleme, bool duzenler);
    QLineEdit *kutu() const { return kutu_; }
    TkOnizlemePili *pil() const { return pil_; }
    // The swatches as shown, the custom one last when it is shown.
    QList<TkRenkYuvarlagi *> yuvarlaklar() const;

Q_SIGNALS:
    void secildi(const QString &renk);
    void yazildi(const QString &metin);

private:
    QLineEdit *kutu_;
    QLabel *kare_;
    TkOnizlemePili *pil_;
    QList<TkRenkYuvarlagi *> hazir_;
    TkRenkYuvarlagi *ozel_;
};

} // namespace tarvix
