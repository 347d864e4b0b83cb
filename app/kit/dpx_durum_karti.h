#pragma once

#include "app/kit/ikon.h"

#include <QEvent>
#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace tarvix {

// What a view shows in place of content that is loading or could not be loaded: a busy bar, or
// an icon in a circle of the tone, a title, the explanation and a row of actions ("Tekrar dene"),
// the icon and title in every frame (a refused right's lock and "Bu bölüm için yetkiniz yok").
// Without a title the explanation itself is drawn in the tone. Three frames:
//   - kart: a card of its own in the page's column;
//   - yok: no frame, a smaller block inside a card that is already there;
//   - ortali: a card at most 460 wide, centred in the view, which scrolls when short; its
//     colours come from renkler, read at paint time and again on renkOlayi (a view that switches
//     between light and dark colours hands both).
class DpxDurumKarti : public QWidget {
    Q_OBJECT
public:
    enum class Cerceve { kart, yok, ortali };

    struct Renkler {
        QRgb yuzey;
        QRgb kenar;
        QRgb metin;
        QRgb ikincilMetin;
    };

    struct Ayar {
        bool yukleniyor = false; // the busy bar; nothing else is shown
        Ikon simge{};
        QString baslik{};
        QString metin{};
        QRgb ton = 0; // the icon's circle, or the text without a title; 0: the theme's error red
        QList<QWidget *> eylemler{}; // taken over
        Cerceve cerceve = Cerceve::kart;
        std::function<Renkler(const QWidget *)> renkler{}; // ortali; the light theme without it
        QEvent::Type renkOlayi = QEvent::None;
    };

    explicit DpxDurumKarti(Ayar ayar, QWidget *ust = nullptr);

    // The busy bar in a frame.
    static DpxDurumKarti *yukleniyor(Cerceve cerceve, QWidget *ust = nullptr);
    // The text of a failure in red, with "Tekrar dene" when a retry is given.
    static DpxDurumKarti *hata(const QString &metin, std::function<void()> tekrarDene, Cerceve cerceve,
                               QWidget *ust = nullptr);
    // A right the user does not hold: the grey lock, "Bu bölüm için yetkiniz yok" and the text;
    // no retry, which cannot help.
    static DpxDurumKarti *yetkisiz(const QString &metin, Cerceve cerceve, QWidget *ust = nullptr);
    // The "Tekrar dene" button of the kit, for a card's actions.
    static QWidget *tekrarDeneDugmesi(std::function<void()> tekrarDene, bool birincil = false);

    bool yukleniyorMu() const { return yukleniyor_; }
    const QString &baslik() const { return baslik_; }
    const QString &metin() const { return metin_; }
    QRgb ton() const { return ton_; }
    // The labels of the kit buttons among the actions, in order.
    QStringList eylemEtiketleri() const;

private:
    QString baslik_;
    QString metin_;
    QRgb ton_;
    bool yukleniyor_;
    QList<QWidget *> eylemler_;
};

} // namespace tarvix
