#pragma once

// The cafe kit's panels, whole-area states and dialog frame. They hold no state: the screen that
// builds them gives every value and action.

#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/kit/ikon.h"

#include <QList>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace tarvix {

class KfDugme;
class KfYazi;

// A section header at least 32 high: the icon in brand colour, the bold title and the muted
// subtitle (sharing the room left by the trailing elements two to three, each cut with "…"),
// then the trailing elements.
class KfBolumBasligi : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString baslik{};
        QString altBaslik{}; // empty: none
        Ikon simge{};
        QList<QWidget *> sondakiler{}; // taken over
    };

    explicit KfBolumBasligi(Ayar ayar, QWidget *ust = nullptr);

    KfYazi *baslik() const { return baslik_; }
    KfYazi *altBaslik() const { return altBaslik_; }

private:
    KfYazi *baslik_;
    KfYazi *altBaslik_ = nullptr;
};

// A white card with a line border, 16 px corners and a faint shadow, clipping its content: the
// header (when given) in a strip over a line, then the body inside its padding. With dolgu the
// card takes the height it is given and the body the rest of it; else it is as tall as its content.
class KfKart : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QWidget *govde = nullptr;             // taken over
        KfBolumBasligi *baslik = nullptr;     // taken over; none: no header
        QMargins dolguBosluk{16, 16, 16, 16}; // the body's padding
        bool dolgu = false;
    };

    explicit KfKart(Ayar ayar, QWidget *ust = nullptr);

    QWidget *govde() const { return govde_; }

    static constexpr int kKose = 16;
    static constexpr int kGolge = 2; // room around the card for its shadow

    // The card's look around any rectangle, for the kit's other card-like elements.
    static void zeminCiz(QPainter &ressam, const QRectF &alan);

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QWidget *govde_;
};

// The card's ground alone, drawn inside the room KfKart::kGolge leaves for the shadow on every
// side (one more at the bottom); what stands on it, and the layout that keeps that room, are its
// owner's.
class KfKartZemini : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *olay) override;
};

// The empty state: centred and scrollable, at most 420 wide: the icon in a brand-soft circle, the
// bold title, the muted explanation and the action element, each when given.
class KfBos : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        Ikon simge{};
        QString baslik{};
        QString aciklama{};       // empty: none
        QWidget *eylem = nullptr; // taken over
    };

    explicit KfBos(Ayar ayar, QWidget *ust = nullptr);
};

// Loading: a brand spinner, centred, with the muted text under it when given.
class KfYukleniyor : public QWidget {
    Q_OBJECT
public:
    explicit KfYukleniyor(QString metin = {}, QWidget *ust = nullptr);
};

// The error state, centred: a warning triangle in a pale red circle, the bold title, the muted
// message, and "Tekrar dene" when a retry action is given.
class KfHataDurumu : public QWidget {
    Q_OBJECT
public:
    KfHataDurumu(QString baslik, QString mesaj, std::function<void()> tekrar = {}, QWidget *ust = nullptr);

    KfDugme *tekrarDugmesi() const { return tekrar_; }

private:
    KfDugme *tekrar_ = nullptr;
};

// The status card of a whole screen that cannot be used (no right, not set up, nothing to show):
// the card look, at most 480 wide, centred and scrollable; the icon in a circle of the tone, the
// larger bold title, the muted text, and the action elements wrapped and centred, 8 apart.
class KfDurumKarti : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        Ikon simge{};
        QString baslik{};
        QString metin{};
        KfTon ton = kfTonNotr;
        QList<QWidget *> eylemler{}; // taken over
    };

    explicit KfDurumKarti(Ayar ayar, QWidget *ust = nullptr);

    const QString &baslik() const { return baslik_; }
    const QString &metin() const { return metin_; }
    const KfTon &ton() const { return ton_; }
    const QList<QWidget *> &eylemler() const { return eylemler_; }
    Ikon simge() const { return simge_; }

private:
    QString baslik_;
    QString metin_;
    KfTon ton_;
    Ikon simge_;
    QList<QWidget *> eylemler_;
};

// The frame of the cafe's dialogs that are no editor (an editor opens in DpxFormPenceresi, with
// its leave guard), shown with dpxDiyalogAc: white, 16 px corners, at most the
// given width. The heading (a rounded square in the tone with its icon, the larger bold title,
// the muted subtitle under it), the content, and the action elements wrapped and aligned to the
// right, 8 apart. It never closes itself: its buttons do what the dialog gives them.
class KfPencere : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString baslik{};
        QString altBaslik{}; // empty: none
        Ikon simge{};
        KfTon ton = kfTonMarka;
        QWidget *icerik = nullptr;       // taken over; none: no content
        QList<QWidget *> eylemler{};     // taken over
        int enGenis = 460;               // 440 to 720 in use
        QList<QWidget *> basEylemleri{}; // taken over: at the heading's right end (a close control)
    };

    explicit KfPencere(Ayar ayar, QWidget *ust = nullptr);

    const QString &baslik() const { return baslik_; }
    const KfTon &ton() const { return ton_; }
    Ikon simge() const { return simge_; }
    QWidget *icerik() const { return icerik_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString baslik_;
    KfTon ton_;
    Ikon simge_;
    QWidget *icerik_;
    int enGenis_;
};

} // namespace tarvix
