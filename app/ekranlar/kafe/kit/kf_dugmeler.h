#pragma once

// The cafe kit's pressable and labelling controls: the button, the square icon button, the pill,
// the key-cap hint and the two badges. They hold nothing but a hover flag; every value and
// action comes from the screen that builds them, which builds them again when its state changes.

#include "app/ekranlar/kafe/kit/kf_gecis.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/kit/ikon.h"

#include <QAbstractButton>
#include <QPointer>

#include <functional>
#include <optional>

class QDebug;
class QPainter;
class QVariantAnimation;

namespace tarvix {

class DpxKoseTakibi;

enum class KfDugmeTuru { birincil, ikincil, tehlike, hayalet };
QDebug operator<<(QDebug d, KfDugmeTuru tur); // "KfDugmeTuru.birincil"

// A key name in a small box, the hint of a shortcut: light (soft, line border, muted text) or
// dark for a dark or coloured ground (white at 18 %, border white at 30 %, white text).
class KfTus : public QWidget {
    Q_OBJECT
public:
    explicit KfTus(QString metin, bool koyu = false, QWidget *ust = nullptr);

    const QString &metin() const { return metin_; }
    bool koyu() const { return koyu_; }

    static QSize olcu(const QString &metin);
    static void ciz(QPainter &ressam, const QRectF &alan, const QString &metin, bool koyu);

    QSize sizeHint() const override { return olcu(metin_); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString metin_;
    bool koyu_;
};

// A count in a capsule at least 20 wide: the count below 100, "99+" from there on; white text
// on the given colour (danger when none), or on white at 25 % over a dark ground. Attached to a
// widget with koseyeBagla it stands over that widget's top-right corner, beside it in its
// parent, so it may reach over the widget's edge; it follows the widget and goes with it.
class KfSayiRozeti : public QWidget {
    Q_OBJECT
public:
    explicit KfSayiRozeti(int sayi, bool koyuZeminde = false, std::optional<QRgb> renk = {},
                          QWidget *ust = nullptr);

    static QString metinOlarak(int sayi);
    QString metin() const { return metinOlarak(sayi_); }
    int sayi() const { return sayi_; }
    QRgb zemin() const;
    void koseyeBagla(QWidget *hedef);
    QWidget *hedef() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr int kYukseklik = 18;
    static constexpr int kTasma = 6; // how far over the corner, right and up

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    int sayi_;
    bool koyuZeminde_;
    std::optional<QRgb> renk_;
    QPointer<DpxKoseTakibi> takip_;
};

// The kit's button. Enabled with an action while not busy; a busy button shows a spinner at full
// opacity and takes no press; a button neither enabled nor busy is drawn at 45 %. Heights: 44
// ordinary, 52 dialog buttons, 56 the largest; from 52 up the label and icon are larger.
class KfDugme : public KfUzerindeDugme {
    Q_OBJECT
public:
    struct Ayar {
        QString etiket{};
        Ikon simge{};
        std::function<void()> eylem{};
        KfDugmeTuru tur = KfDugmeTuru::birincil;
        qreal yukseklik = 44;
        QString tusIpucu{}; // "Ctrl+Enter", "F10", "↵"…; empty: none
        bool mesgul = false;
        bool tamGenislik = false;
        QString ipucu{}; // tooltip; empty: none
    };

    explicit KfDugme(Ayar ayar, QWidget *ust = nullptr);
    ~KfDugme() override;

    const Ayar &ayar() const { return ayar_; }
    void eylemAyarla(std::function<void()> eylem);
    void mesgulAyarla(bool mesgul);
    void etiketAyarla(const QString &etiket);

    bool etkin() const { return ayar_.eylem && !ayar_.mesgul; }
    bool buyuk() const { return ayar_.yukseklik >= 52; }
    qreal opaklik() const { return etkin() || ayar_.mesgul ? 1.0 : 0.45; }
    // The colours the button is on its way to (the animation's end).
    const KfRenkler &renkler() const { return gecis_->hedef(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void durumuUygula() override;
    qreal icerikGenisligi() const;
    int yanBosluk() const;

    Ayar ayar_;
    KfRenkGecisi *gecis_;
    QVariantAnimation *donus_;
};

// A 44 × 44 square with an icon, enabled with an action; the tooltip always shows. A count above 0
// stands over its top-right corner.
class KfIkonDugme : public KfUzerindeDugme {
    Q_OBJECT
public:
    struct Ayar {
        Ikon simge{};
        QString ipucu{};
        std::function<void()> eylem{};
        std::optional<QRgb> renk{}; // the icon's; muted when none
        int sayi = 0;
        QString sayiAnahtari{}; // the count badge's element key
        bool kenarli = false;
    };

    explicit KfIkonDugme(Ayar ayar, QWidget *ust = nullptr);

    const Ayar &ayar() const { return ayar_; }
    bool etkin() const { return bool(ayar_.eylem); }
    KfSayiRozeti *rozet() const { return rozet_; }
    const KfRenkler &renkler() const { return gecis_->hedef(); }

    QSize sizeHint() const override { return QSize(44, 44); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void durumuUygula() override;

    Ayar ayar_;
    KfRenkGecisi *gecis_;
    QPointer<KfSayiRozeti> rozet_;
};

// A capsule for filter and choice chips: white with a line border (hover colour under the
// pointer), ink with white text when selected. A tone puts a dot in its colour before the label
// of an unselected pill; a count sits in a small capsule after the label. No disabled look.
class KfHap : public KfUzerindeDugme {
    Q_OBJECT
public:
    struct Ayar {
        QString etiket{};
        bool secili = false;
        std::function<void()> eylem{};
        Ikon simge{};
        std::optional<int> sayi{};
        std::optional<KfTon> ton{};
        qreal yukseklik = 44; // 36 in the product window's option lists
    };

    explicit KfHap(Ayar ayar, QWidget *ust = nullptr);

    const Ayar &ayar() const { return ayar_; }
    void seciliAyarla(bool secili);
    bool secili() const { return ayar_.secili; }
    bool tonNoktasi() const { return ayar_.ton && !ayar_.secili; }
    const KfRenkler &renkler() const { return gecis_->hedef(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void durumuUygula() override;
    QString sayiMetni() const;

    Ayar ayar_;
    KfRenkGecisi *gecis_;
};

// A badge: the tone's background and border, an optional dot and icon, and the text small and
// bold in the tone's foreground, one line cut with "…"; as wide as its content.
class KfRozet : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString metin{};
        KfTon ton = kfTonNotr;
        Ikon simge{};
        bool nokta = false;
    };

    explicit KfRozet(Ayar ayar, QWidget *ust = nullptr);

    const Ayar &ayar() const { return ayar_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    qreal onGenislik() const;

    Ayar ayar_;
};

} // namespace tarvix
