#pragma once

// The small display pieces every invoice screen and dialog shares: the notice box, the label and
// value row, the information card, the badges, the chart's legend item, a screen's scrolling
// column and its F5. They hold no state and read nothing from the server.

#include "app/kit/dpx_pill.h"
#include "app/kit/ikon.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRgb>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QKeyEvent;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
struct FatDurumu;

// (pill background, dot / icon / text) of a tone word: "ok", "err", "warn", "info"; any other,
// "muted" and "OK" included, the grey pair. Matched exactly.
std::pair<QRgb, QRgb> fatTonRenkleri(const QString &ton);

// The days-left wording: "" for none, "süresi doldu" below 0, "bugün son gün" at 0, else
// "<n> gün kaldı".
QString fatKalanGunMetni(std::optional<qint64> gun);

// A plain text of the invoice screens and dialogs: the kit's type at boyut and agirlik in renk, on
// no background of its own; it wraps unless sarar is false.
QLabel *fatYazi(const QString &metin, qreal boyut, QRgb renk, QWidget *ust = nullptr,
                QFont::Weight agirlik = QFont::Normal, bool sarar = true);

// The labels of the buttons, in order, and the one with that label (null when none): what a card
// tells of the actions it offers.
QStringList fatDugmeEtiketleri(const QList<DpxDugme *> &dugmeler);
DpxDugme *fatDugmeBul(const QList<DpxDugme *> &dugmeler, const QString &etiket);

// A notice box in the tone "uyari", "hata", "basari" or, for any other word, the blue "bilgi".
class FatNot : public QWidget {
    Q_OBJECT
public:
    FatNot(const QString &metin, const QString &ton, QWidget *ust = nullptr);
    QString metin() const;
    void metinAyarla(const QString &metin);
    const QString &ton() const { return ton_; }
    // The colours the box is drawn in: background, border, text and icon.
    struct Renkler {
        QRgb arka, kenar, yazi;
        Ikon simge;
    };
    static Renkler renkler(const QString &ton);

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString ton_;
    QLabel *metin_;
};

// A label and its value: the label in a fixed 118 px column, the value (or the custom part, which
// replaces it) beside it, "—" for an empty value; long values wrap.
class FatKv : public QWidget {
    Q_OBJECT
public:
    FatKv(const QString &etiket, const QString &deger, QWidget *ozel = nullptr, bool kalin = false,
          QWidget *ust = nullptr);
    QString degerMetni() const; // the text shown, "" with a custom part
    static constexpr int kEtiketGenisligi = 118;

private:
    QLabel *deger_ = nullptr;
};

// A card without header, centred and at most 620 wide: the large icon in the colour, the bold
// title, the grey text and, when given, the buttons in a centred wrapping row.
class FatBilgiKarti : public QWidget {
    Q_OBJECT
public:
    FatBilgiKarti(Ikon simge, QRgb renk, const QString &baslik, const QString &metin,
                  QList<QWidget *> eylemler = {}, QWidget *ust = nullptr);
    const QString &baslik() const { return baslik_; }
    const QString &metin() const { return metin_; }
    const QRgb &renk() const { return renk_; }
    // The labels of the kit buttons among the actions, in order.
    QStringList eylemEtiketleri() const;

private:
    QString baslik_, metin_;
    QRgb renk_;
};

// A fully rounded badge: the icon, or without one a dot, then the small bold text, on one line and
// cut with an ellipsis when the space is short; the tooltip shows on hover.
class FatRozet : public QWidget {
    Q_OBJECT
public:
    struct Veri {
        QString metin{};
        QRgb arka = 0;
        QRgb yazi = 0;
        Ikon ikon{};
        QString ipucu{};
        bool operator==(const Veri &) const = default;
    };

    explicit FatRozet(Veri veri, QWidget *ust = nullptr);
    const Veri &veri() const { return veri_; }

    // The badge of a tone word (fatTonRenkleri).
    static Veri ton(const QString &etiket, const QString &ton, Ikon ikon = {}, const QString &ipucu = {});
    // An invoice status: its label and tone, the tooltip of its codes ("Kod: …", "Yanıt: …",
    // "GİB: …", those present, joined by " · ").
    static Veri durum(const FatDurumu &durum);
    // Red "Reddedildi" (ban) for "red", "İptal" (cross) otherwise; "Toplamlara dahil değil".
    static Veri gecersiz(const QString &neden);
    // The stock type's colours, its label or fatStokTipAdi, a tag icon.
    static Veri stokTipi(const QString &kod, const QString &etiket);
    // The violet badge of an invoice issued by a marketplace rule.
    static Veri otomatik(const QString &pazaryeri);
    // The same badge as a kit pill, for table cells (the dot as a small circle).
    static DpxPill::Veri pill(const Veri &veri);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    Veri veri_;
};

// The chart's legend item: a small square in the colour and the label in small grey text.
class FatLejant : public QWidget {
    Q_OBJECT
public:
    FatLejant(QRgb renk, const QString &etiket, QWidget *ust = nullptr);
};

// F5 without a modifier on a screen: yenile runs and the key is taken; true then.
bool fatF5Tazele(QKeyEvent *olay, const std::function<void()> &yenile);
// The column a screen scrolls in: no frame, no sideways scroll, the page's ground behind it.
QScrollArea *fatKaydirma(QWidget *ust);
// Such a column put in dizi with all the height left: its plain layout without margins (its
// widget is the layout's parent).
QVBoxLayout *fatKaydirmaSutunu(QWidget *ust, QVBoxLayout *dizi);
// Paints a panel's card over its whole rectangle (from its paintEvent): the surface, the card's
// border, corners of 14.
void fatKartZemini(QWidget *kart);

} // namespace tarvix
