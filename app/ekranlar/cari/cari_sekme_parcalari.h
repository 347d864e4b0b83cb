#pragma once

// The pieces every tab of the account detail screen is built from: the key-value list CariKv,
// and, in cari_sekme, the card, the card grid, the tone chip, the text link and the list row (the
// empty line and the loading or error block are the kit's DpxBos and DpxDurumKarti). They draw
// what they are given and keep no state.

#include "app/core/tema.h"
#include "app/ekranlar/cari/cari_yerlesim.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/ikon.h"

#include <QAbstractButton>
#include <QColor>
#include <QLayout>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QLabel;
class QVBoxLayout;

namespace tarvix {

namespace cari_ikon_sekme {
inline constexpr Ikon kKopyala{0xf0c5, IkonStili::Cizgi};
inline constexpr Ikon kKullanici{0xf007};
inline constexpr Ikon kTelefon{0xf095};
inline constexpr Ikon kKonum{0xf3c5};
inline constexpr Ikon kBelge{0xf15c};
inline constexpr Ikon kKartlar{0xf09d};
inline constexpr Ikon kEtiket{0xf02b};
inline constexpr Ikon kKalkan{0xf3ed};
inline constexpr Ikon kBanka{0xf19c};
inline constexpr Ikon kKisiler{0xf0c0};
inline constexpr Ikon kSube{0xf1ad};
inline constexpr Ikon kSaat{0xf017};
inline constexpr Ikon kNot{0xf249};
inline constexpr Ikon kGrafik{0xf080};
inline constexpr Ikon kKum{0xf252};
inline constexpr Ikon kListe{0xf03a};
inline constexpr Ikon kTerazi{0xf24e};
} // namespace cari_ikon_sekme

// A read-only list of (label, value) lines: the label grey in a 132 px column, the value as
// selectable text. A line whose label is in kopyalanabilir gets a copy button that puts the value
// on the clipboard with the toast "Kopyalandı".
class CariKv : public QWidget {
    Q_OBJECT
public:
    using Satir = std::pair<QString, QString>;
    static constexpr int kEtiketGenisligi = 132;

    CariKv(QList<Satir> satirlar, QSet<QString> kopyalanabilir = {}, QWidget *ust = nullptr);

    const QList<Satir> &satirlar() const { return satirlar_; }
    // The copy buttons, in line order.
    QList<QAbstractButton *> kopyaDugmeleri() const { return kopyaDugmeleri_; }

private:
    QList<Satir> satirlar_;
    QList<QAbstractButton *> kopyaDugmeleri_;
};

// The shared pieces of the detail tabs; only the account module's tabs use them.
namespace cari_sekme {

inline const QColor kGri{Tema::Palet::gri500};
inline const QColor kKoyu{Tema::Palet::gri900};
inline const QColor kCizgi{Tema::Palet::gri200};
inline const QColor kKirmizi{Tema::Palet::kirmizi600};
inline const QColor kLinkMavi{Tema::Palet::mavi600};

// A label in the application's font (fonts are not inherited under the style sheet).
QLabel *yazi(const QString &metin, qreal boyut, int agirlik, const QColor &renk, QWidget *ust = nullptr);
// A label whose text the mouse can select and copy.
QLabel *secilebilirYazi(const QString &metin, qreal boyut, const QColor &renk, QWidget *ust = nullptr);

// One line of text cut with an ellipsis at the end when it does not fit.
class KisaYazi : public QWidget {
    Q_OBJECT
public:
    KisaYazi(QString metin, qreal boyut, int agirlik, QColor renk, QWidget *ust = nullptr);
    QString metin() const { return metin_; }
    void metinAyarla(QString metin);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString metin_;
    QFont yazi_;
    QColor renk_;
};

// A tab card: a header with a small grey icon, the title, an optional grey count pill and,
// at the right end, optional actions; the body under it.
class Kart : public DpxKart {
    Q_OBJECT
public:
    Kart(const QString &baslik, Ikon ikon, QWidget *govde, std::optional<qint64> sayi = std::nullopt,
         QWidget *eylemler = nullptr, QWidget *ust = nullptr);
    QString baslikMetni() const { return baslik_; }
    // The count pill's text ("1.250"); empty when there is none.
    QString sayiMetni() const { return sayiMetni_; }

private:
    QString baslik_;
    QString sayiMetni_;
};

// Lays cards out two per line, each (width − 12) / 2 wide, from 860 px of width; below that one
// per line at full width. 12 px between cards both ways; a line is as tall as its tallest card.
class IzgaraDuzeni : public CariYerlesim {
public:
    static constexpr int kAra = 12;
    static constexpr int kIkiSutun = 860;

    using CariYerlesim::CariYerlesim;

    static int sutunSayisi(int genislik) { return genislik >= kIkiSutun ? 2 : 1; }
    static int kartGenisligi(int genislik) {
        return sutunSayisi(genislik) == 2 ? (genislik - kAra) / 2 : genislik;
    }

    Qt::Orientations expandingDirections() const override { return {}; }
    QSize sizeHint() const override;
    QSize minimumSize() const override;

private:
    int yerlestir(const QRect &alan, bool uygula) const override;
};

class Izgara : public QWidget {
    Q_OBJECT
public:
    explicit Izgara(QList<QWidget *> kartlar, QWidget *ust = nullptr);
    QList<QWidget *> kartlar() const { return kartlar_; }

private:
    QList<QWidget *> kartlar_;
};

// A small pill in a tone: "out", "in", "cash", "pay", "iptal"; any other tone is slate.
class Etiket : public QWidget {
    Q_OBJECT
public:
    Etiket(QString ton, QString metin, QWidget *ust = nullptr);
    // (background, text) of the tone.
    static std::pair<QColor, QColor> renkler(const QString &ton);
    QString ton() const { return ton_; }
    QString metin() const { return metin_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString ton_;
    QString metin_;
};

// A one-line text link in blue, semi-bold, cut with an ellipsis; the pointer is the hand and a
// click runs the action.
class Baglanti : public QAbstractButton {
    Q_OBJECT
public:
    Baglanti(QString metin, std::function<void()> eylem, const QString &ipucu = {}, QWidget *ust = nullptr);
    QString metin() const { return metin_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    QString metin_;
    std::function<void()> eylem_;
    bool uzerinde_ = false;
};

// A padded full-width row with a thin rule under it, for the lists inside cards.
class ListeSatiri : public QWidget {
    Q_OBJECT
public:
    explicit ListeSatiri(QWidget *icerik, QWidget *ust = nullptr);
    QWidget *icerik() const { return icerik_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QWidget *icerik_;
};

// The rows one under another, edge to edge (a card's list of banks, contacts, movements).
QWidget *satirListesi(const QList<QWidget *> &satirlar);

// A small icon button that copies; the tooltip names what it copies.
QAbstractButton *kopyaDugmesi(const QString &ipucu, std::function<void()> eylem, QWidget *ust = nullptr);

// The column of a paged tab's card body, with the thin busy line on top while a newer page is
// read over the one shown.
QVBoxLayout *sayfaGovdesi(QWidget *govde, bool yenileniyor);
// A paged tab's new card in the old one's place (or the first added to dizi): the old card leaves
// the tab at once, so nothing finds it, and is deleted once its click is over.
void kartiDegistir(QVBoxLayout *dizi, QPointer<QWidget> &kart, QWidget *yeni);

} // namespace cari_sekme

} // namespace tarvix
