#pragma once

// What the kitchen display places: the ticket card with its line rows, big buttons and position
// box, the cancellation card, the per-product summary panel, the empty state with its key hints,
// and the coloured band between the header and the body. None keeps state of its own: each is
// drawn from what the screen hands it and reports presses through the actions it is given; a
// control without an action is disabled. The two cards are painted whole (the display holds up to
// hundreds of them and repaints them every second); their parts are regions with element keys.

#include "app/ekranlar/kafe/kafe_kds.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/kit/ikon.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QStaticText>
#include <QWidget>

#include <functional>
#include <optional>

class QPainter;
class QScrollArea;
class QVariantAnimation;
class QVBoxLayout;

namespace tarvix {

class KfRenkGecisi;
class KdsTabloYazisi;

namespace kds {
// Font Awesome: the display's icons.
inline constexpr Ikon kTamam{0xF00C};
inline constexpr Ikon kDaireTamam{0xF058};
inline constexpr Ikon kZil{0xF0F3};
inline constexpr Ikon kAtes{0xF06D};
inline constexpr Ikon kKupa{0xF7B6};
inline constexpr Ikon kCatal{0xF2E7};
inline constexpr Ikon kYazici{0xF02F};
inline constexpr Ikon kNot{0xF249};
inline constexpr Ikon kYasak{0xF05E};
inline constexpr Ikon kBasparmak{0xF164};
inline constexpr Ikon kCarpi{0xF00D};
inline constexpr Ikon kGeriAl{0xF2EA};
inline constexpr Ikon kKatmanlar{0xF5FD};
inline constexpr Ikon kListe{0xF03A};
inline constexpr Ikon kYenile{0xF2F1};
inline constexpr Ikon kGenislet{0xF065};
inline constexpr Ikon kDaralt{0xF066};
inline constexpr Ikon kAyar{0xF013};

// The icon of a station: the mug for the bar, the utensils otherwise.
Ikon istasyonSimgesi(KafeIstasyon istasyon);
} // namespace kds

// One big button of a card or panel: rounded 12, filled, a 2 px border when it has one, the icon
// and the bold label centred, at least 52 high; at 50 % and inert without an action.
struct KdsDugmeGorunumu {
    QString etiket;
    Ikon simge{};
    QRgb zemin = KfPalet::beyaz;
    QRgb on = KfPalet::murekkep;
    std::optional<QRgb> kenar{};

    static constexpr qreal kEnAz = 52;
    static qreal yukseklik(qreal olcek);
    void ciz(QPainter &ressam, const QRectF &alan, bool etkin, qreal olcek) const;
};

class KdsKartDugmesi : public QAbstractButton {
    Q_OBJECT
public:
    KdsKartDugmesi(KdsDugmeGorunumu gorunum, std::function<void()> eylem, qreal olcek = 1,
                   QWidget *ust = nullptr);

    const KdsDugmeGorunumu &gorunum() const { return gorunum_; }
    bool etkin() const { return bool(eylem_); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    KdsDugmeGorunumu gorunum_;
    std::function<void()> eylem_;
    qreal olcek_;
};

// A pressable or labelled part of a painted card.
struct KdsBolge {
    QString anahtar;
    QRectF alan;
    std::function<void()> eylem{};
    QString ipucu{};
    QString metin{}; // what it reads, for tests
};

// What the two painted cards share: their parts as regions (hover cursor, press, tooltips), the
// height for a width, and, for tests, the parts by their element keys.
class KdsKart : public QWidget {
    Q_OBJECT
public:
    explicit KdsKart(QWidget *ust = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;

    QStringList anahtarlar() const;
    std::optional<KdsBolge> bolge(const QString &anahtar) const;
    // Runs the part's action as a press would; false when it has none.
    bool bas(const QString &anahtar);
    qreal opaklik() const { return opaklik_; }

protected:
    // The layout for the width: regions, the height; called again whenever width or content change.
    virtual void duzenle(qreal genislik) = 0;
    virtual qreal yukseklikHesapla(qreal genislik) const = 0;
    // The content changed: lay out again and repaint.
    void yenile();
    void duzeniGuncelle();

    void resizeEvent(QResizeEvent *olay) override;
    void mouseMoveEvent(QMouseEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    bool event(QEvent *olay) override;

    QList<KdsBolge> bolgeler_;
    qreal duzenGenisligi_ = -1;
    qreal opaklik_ = 1;

private:
    int bolgeBul(const QPointF &nokta) const;

    mutable qreal olcuGenisligi_ = -1;
    mutable int olcuYuksekligi_ = 0;
    int basili_ = -1;
};

// One line of a ticket card, painted inside it: the quantity, the name (struck through when done),
// the variant, the options, the note chips and the state icon; a stripe while in preparation;
// highlighted for the summary's selected product.
struct KdsKalemSatiri {
    const KafeMutfakKalemi &kalem;
    bool vurgulu = false;
    qreal olcek = 1;

    static constexpr qreal kEnAz = 52;
    bool bitti() const;
    qreal yukseklik(qreal genislik) const;
    // vurgu runs from 0 (white) to 1 (the highlight) while the highlight changes.
    void ciz(QPainter &ressam, const QRectF &alan, qreal vurgu) const;
};

// An order ticket: the header in its waiting colour (position, table, sub line, wait, reprint),
// the info row (step, station, ready count), the live lines, the note and the buttons.
class KdsFisKarti : public KdsKart {
    Q_OBJECT
public:
    struct Ayar {
        KafeMutfakFisi fis;
        int sira = 0;
        QDateTime simdi;
        KdsSure saatFarki{0};
        KfEsik esik{};
        bool bitti = false;
        std::optional<QString> seciliOzet{};
        qreal olcek = 1;
        std::function<void(const KafeMutfakKalemi &)> kalemEylemi{};
        std::function<void()> basla{};
        std::function<void()> bitir{};
        std::function<void()> geriAl{};    // none: disabled
        std::function<void()> tekrarBas{}; // none: no reprint button
    };

    explicit KdsFisKarti(Ayar ayar, QWidget *ust = nullptr);

    const Ayar &ayar() const { return ayar_; }
    // New values; the layout is made again only when what it shows changed.
    void ayarla(Ayar ayar);
    // The clock moved: only the header's wait and colour. A clock in UTC costs no conversion.
    void simdiAyarla(const QDateTime &simdi);

    KdsSeviye seviye() const;
    // How long the ticket has waited, by the clock last given.
    KdsSure bekleme() const { return bekleme_; }
    // The header's background and text.
    std::pair<QRgb, QRgb> baslikRenkleri() const;
    bool vurgulu() const;
    // The live lines shown, in ticket order.
    QList<KafeMutfakKalemi> canliKalemler() const;
    QString sureMetni() const;

protected:
    void duzenle(qreal genislik) override;
    qreal yukseklikHesapla(qreal genislik) const override;
    void paintEvent(QPaintEvent *olay) override;

private:
    qreal baslikYuksekligi(qreal genislik) const;
    bool kalemVurgulu(const KafeMutfakKalemi &k) const;
    void vurguyuYurut(bool vurgulu);

    // The send time converted once per ticket, and the wait once per clock tick.
    void beklemeHesapla();
    void baslikMetinleriniHazirla();

    Ayar ayar_;
    std::optional<qint64> gonderimMs_;
    KdsSure bekleme_{0};
    QString sure_;
    // The header as laid out, so that the clock's repaint every second draws prepared texts: the
    // wait's figures, the title and the sub line cut to their room, and the level the header's
    // key names.
    std::shared_ptr<const KdsTabloYazisi> saatYazisi_;
    QStaticText baslikYazisi_;
    QStaticText altYazisi_;
    QStaticText siraYazisi_;
    QStaticText yaziciSimgesi_;
    int baslikSeviyesi_ = -1;
    QRectF baslikAlani_;
    QRectF sureAlani_;
    QVariantAnimation *vurguGecisi_ = nullptr;
    qreal vurgu_ = 0;
};

// A cancellation ticket: red, "İPTAL · " and the table, what not to prepare, and the acknowledge
// button; dimmed once acknowledged.
class KdsIptalKarti : public KdsKart {
    Q_OBJECT
public:
    struct Ayar {
        KafeMutfakFisi fis;
        int sira = 0;
        bool onaylandi = false;
        qreal olcek = 1;
        std::function<void()> anladim{};
    };

    explicit KdsIptalKarti(Ayar ayar, QWidget *ust = nullptr);

    const Ayar &ayar() const { return ayar_; }
    void ayarla(Ayar ayar);

protected:
    void duzenle(qreal genislik) override;
    qreal yukseklikHesapla(qreal genislik) const override;
    void paintEvent(QPaintEvent *olay) override;

private:
    qreal baslikYuksekligi(qreal genislik) const;

    Ayar ayar_;
};

// The per-product summary on the dark ground, 320 wide: the head with the counts and the close
// area, the rows (a tap selects a row's product, a second tap clears it), and "Vurguyu kaldır"
// while a product is selected.
class KdsOzetPaneli : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QList<KdsOzetSatiri> satirlar;
        std::optional<QString> secili{};
        std::function<void(std::optional<QString>)> sec{};
        std::function<void()> kapat{};
        qreal olcek = 1;
    };

    explicit KdsOzetPaneli(Ayar ayar, QWidget *ust = nullptr);

    // The same rows and selection keep the panel as it is (and its scroll position).
    void ayarla(Ayar ayar);
    const Ayar &ayar() const { return ayar_; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void kur();

    Ayar ayar_;
    QVBoxLayout *dizi_;
    QScrollArea *alan_ = nullptr;
};

// "Bekleyen sipariş yok" on the dark ground, with the four key hints.
class KdsBosDurum : public QWidget {
    Q_OBJECT
public:
    explicit KdsBosDurum(QString istasyonEtiketi, qreal olcek = 1, QWidget *ust = nullptr);
};

// A full-width strip in its colour: the bold white text, a text button when both a label and an
// action are given, and a close cross when a close action is.
class KdsBant : public QWidget {
    Q_OBJECT
public:
    static constexpr int kYukseklik = 44;

    struct Ayar {
        QRgb renk = KfPalet::tehlike;
        QString metin;
        QString eylemEtiketi{};
        std::function<void()> eylem{};
        std::function<void()> kapat{};
    };

    explicit KdsBant(Ayar ayar, QWidget *ust = nullptr);
    const Ayar &ayar() const { return ayar_; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    Ayar ayar_;
};

} // namespace tarvix
