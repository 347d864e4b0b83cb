#pragma once

// The pieces the calendar assistant's panel is built from: a suggestion's card with its two
// bottom buttons, a history row and the centred state block. None of them talks to the server;
// every effect goes through the actions the panel gives them.

#include "app/ekranlar/takvim/tk_kayitlar.h"
#include "app/kit/ikon.h"

#include <QAbstractButton>
#include <QDate>
#include <QFont>
#include <QRgb>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;

namespace tarvix {

// The colour of a suggestion's priority (critical red, high amber, low grey, any other blue), the
// icon of its type, and the points the apply confirmation lists for it.
QRgb tkAiOncelikRengi(const QString &oncelik);
Ikon tkAiIkon(const QString &tur);
QStringList tkAiOnayMaddeleri(const TkAiOneri &oneri);
// The title shown: the suggestion's own, else its type's name.
QString tkAiGorunenBaslik(const TkAiOneri &oneri);

// A label of the assistant's panel and windows: plain text (the server's texts never as markup)
// in dpxYazi(boyut, agirlik) and the colour.
QLabel *tkAiEtiket(const QString &metin, qreal boyut, QFont::Weight agirlik, QRgb renk, QWidget *ust);

// A bottom button of a suggestion card: icon (or a small spinner while busy) and label in the
// colour, the hover colour and background under the pointer; no action, no hand and no click.
// A button to whatever keeps clear of the window's buttons (toasts, notification cards); the press
// still goes on to the card under it, as a plain widget's, and it takes no focus.
class TkAiAltDugme : public QAbstractButton {
    Q_OBJECT
public:
    struct Ayar {
        QString etiket{};
        Ikon simge{};
        QRgb renk = 0;
        QRgb uzerindeRenk = 0; // 0: the colour stays
        QRgb uzerindeZemin = 0;
        bool mesgul = false;
        std::function<void()> eylem{};
    };
    explicit TkAiAltDugme(Ayar ayar, QWidget *ust = nullptr);
    bool eylemVar() const { return bool(ayar_.eylem); }
    bool mesgul() const { return ayar_.mesgul; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    Ayar ayar_;
    bool uzerinde_ = false;
    QWidget *donen_ = nullptr;
};

// One active suggestion: its type and priority, the related day (a click on the card goes there),
// the title and the description as plain text; with the edit right "Uygula" and "Yoksay", both
// without an action while busy. belirsiz marks a suggestion whose last apply has no known outcome.
class TkAiOneriKarti : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        TkAiOneri oneri{};
        bool mesgul = false;
        bool duzenleyebilir = false;
        bool belirsiz = false;
        std::function<void()> uygula{};
        std::function<void()> yoksay{};
        std::function<void(const QDate &)> gunGit{};
    };
    explicit TkAiOneriKarti(Ayar ayar, QWidget *ust = nullptr);
    const TkAiOneri &oneri() const { return ayar_.oneri; }

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    Ayar ayar_;
    bool uzerinde_ = false;
};

// One applied or dismissed suggestion of the history; "Geri al" (a spinner while busy) when it may
// be restored.
class TkAiGecmisSatiri : public QWidget {
    Q_OBJECT
public:
    TkAiGecmisSatiri(const TkAiOneri &oneri, bool mesgul, bool geriAlinabilir, std::function<void()> geriAl,
                     QWidget *ust = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;
};

// The centred state of a part of the panel: a spinner, a green check, a red warning or a grey
// light bulb over the text, and "Tekrar dene" when a retry is given.
class TkAiBosDurum : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString metin{};
        bool yukleniyor = false;
        bool hata = false;
        bool basari = false;
        std::function<void()> yeniden{};
    };
    explicit TkAiBosDurum(Ayar ayar, QWidget *ust = nullptr);
    QString metin() const;

private:
    QLabel *metin_;
};

} // namespace tarvix
