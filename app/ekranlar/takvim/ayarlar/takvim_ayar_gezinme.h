#pragma once

// The calendar settings page's section navigation: one entry per section (its icon, its short
// title, the "Değişti" pill while it holds a change, the count of its errors), the section in view
// highlighted; a column beside the page, or a wrapping strip over it when the page is narrow. It
// never scrolls with the page and keeps its place: only the highlight follows the scroll.
// TkBolumKaydirici ties it to the page's scroll box: the scroll moves the highlight, an entry
// clicked scrolls its card to the top.

#include "app/kit/ikon.h"

#include <QAbstractButton>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRgb>
#include <QString>
#include <QWidget>

#include <optional>
#include <utility>

class QLabel;
class QPropertyAnimation;
class QScrollArea;
class QVariantAnimation;

namespace tarvix {

// A section's icon and the accent of its icon tile.
struct TkBolumGorunumu {
    Ikon simge;
    QRgb vurgu;
};
TkBolumGorunumu tkBolumGorunumu(const QString &bolum);

// The section in view, by the cards' tops measured from the top of the scroll box's viewport (none
// for a card not laid out yet) and the scroll position with its end: the last section when the
// page can scroll and stands within 4 px of its end, else the last card whose top is at most 90 px
// below the viewport's top (the walk ends at the first card lower than that), else the first.
int tkKaydirmaBolumu(const QList<std::optional<int>> &kartUstleri, int deger, int enFazla);

// What an entry shows beside its title.
struct TkBolumIsareti {
    bool degisti = false;
    int hata = 0;
    friend bool operator==(const TkBolumIsareti &, const TkBolumIsareti &) = default;
};

class TkGezinmeSatiri : public QAbstractButton {
    Q_OBJECT
public:
    TkGezinmeSatiri(const QString &bolum, const QString &baslik, QWidget *ust = nullptr);

    const QString &bolum() const { return bolum_; }
    bool secili() const { return secili_; }
    void seciliAyarla(bool secili);
    const TkBolumIsareti &isaret() const { return isaret_; }
    void isaretAyarla(const TkBolumIsareti &isaret);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;

private:
    std::pair<QColor, QColor> hedefRenkler() const; // background, text
    void renkleriGecir();

    QString bolum_;
    QString baslik_;
    TkBolumGorunumu gorunum_;
    bool secili_ = false;
    bool uzerinde_ = false;
    TkBolumIsareti isaret_;
    QColor zemin_, yazi_, eskiZemin_, eskiYazi_;
    QVariantAnimation *gecis_;
};

class TkAyarGezinme : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSutunGenisligi = 236;
    static constexpr int kSeritSatiri = 176;
    // The page's width from which the navigation stands beside it.
    static constexpr int kYanGenisligi = 820;

    explicit TkAyarGezinme(QWidget *ust = nullptr);

    bool yanda() const { return yanda_; }
    void yandaAyarla(bool yanda);
    const QString &aktif() const { return aktif_; }
    void aktifAyarla(const QString &bolum);
    void isaretleriAyarla(const QMap<QString, TkBolumIsareti> &isaretler);
    TkBolumIsareti isaret(const QString &bolum) const;
    TkGezinmeSatiri *satir(const QString &bolum) const;
    const QList<TkGezinmeSatiri *> &satirlar() const { return satirlar_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void secildi(const QString &bolum);

protected:
    void resizeEvent(QResizeEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;

private:
    int yerlestir(int genislik, bool uygula);

    bool yanda_ = true;
    QString aktif_;
    QLabel *baslik_;
    QLabel *aciklama_;
    QList<TkGezinmeSatiri *> satirlar_;
};

// The page's scroll box and its section cards, in the sections' order, with the navigation: a
// scroll moves the highlight (not while a chosen section is being scrolled to); bolumeGit makes
// the section current at once and scrolls its card's top to the viewport's top in 280 ms, as far
// as the page goes. A page that is not laid out yet takes the section once it is, at once. When a
// card above the one in view grows or shrinks (the sound boxes arriving) the page keeps the card
// in view where it was, so nothing moves under the pointer.
class TkBolumKaydirici : public QObject {
    Q_OBJECT
public:
    TkBolumKaydirici(QScrollArea *kaydirma, TkAyarGezinme *gezinme, QObject *ust = nullptr);

    void kartlariAyarla(QList<std::pair<QString, QWidget *>> kartlar);
    void bolumeGit(const QString &bolum);
    // A chosen section is being scrolled to.
    bool kayiyor() const { return kilit_; }
    // The cards' tops from the viewport's top, in order (none for a card not laid out).
    QList<std::optional<int>> kartUstleri() const;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void kaydirmaDegisti();
    void capayiTut();
    void bekleyeniUygula();
    void hedefeTutun(const QString &bolum);
    void yerineKoy();
    std::optional<int> kartUstu(QWidget *kart) const;         // in the page, from its top
    std::optional<int> bolumUstu(const QString &bolum) const; // its card's (the last of the name)
    bool dizildi() const;

    QPointer<QScrollArea> kaydirma_;
    QPointer<TkAyarGezinme> gezinme_;
    QList<std::pair<QString, QPointer<QWidget>>> kartlar_;
    QPropertyAnimation *kayma_;
    bool kilit_ = false;
    QString hedef_;    // the section being scrolled to
    QString bekleyen_; // asked for before the page was laid out
    // The card in view and its top's distance from the viewport's top, kept while the page stands.
    QString capaBolum_;
    int capaUzaklik_ = 0;
};

} // namespace tarvix
