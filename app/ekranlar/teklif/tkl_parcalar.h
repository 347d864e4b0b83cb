#pragma once

// The small screen pieces every quote screen shares, so the editor, the list, the send screen and
// the contract screens look alike. None holds state or calls the server; every data text is
// plain text.

#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/ikon.h"

#include <QAbstractButton>
#include <QColor>
#include <QRgb>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <optional>

class QAction;
class QMenu;

namespace tarvix {

// A section's loading or failed state: the busy bar without a failure; else the failure's text
// (a plug in grey when the server lacks the route, a warning in red otherwise), "Tekrar dene"
// unless the right was refused, and "Web panelinde aç" for a missing route, a 403, a 404 or a
// server failure when a web path is given.
class TklDurumKarti : public DpxDurumKarti {
    Q_OBJECT
public:
    TklDurumKarti(std::exception_ptr hata, std::function<void()> yeniden = {}, QString webYolu = {},
                  QWidget *ust = nullptr);
    // What the card offers for a failure, without a window.
    struct Eylemler {
        bool tekrar = false;
        bool web = false;
    };
    static Eylemler eylemler(std::exception_ptr hata, bool yenidenVar, bool webYoluVar);
};

// An inline notice in one of three tones (error over info over warning): the icon, the wrapping
// message, an optional trailing control, an optional close cross "Kapat".
class TklUyari : public QWidget {
    Q_OBJECT
public:
    enum class Ton { uyari, bilgi, hata };
    struct Ayar {
        QString mesaj{};
        Ikon simge{};
        QWidget *son = nullptr; // taken over
        bool hata = false;
        bool bilgi = false;
        std::function<void()> kapat{};
    };
    explicit TklUyari(Ayar ayar, QWidget *ust = nullptr);
    Ton ton() const { return ton_; }
    static Ton tonu(bool hata, bool bilgi);

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    Ton ton_;
};

// An icon button with its tooltip: without an action disabled and light grey whatever colour is
// given; with one in the colour, slate grey by default.
class TklSimgeDugme : public QAbstractButton {
    Q_OBJECT
public:
    TklSimgeDugme(Ikon simge, const QString &ipucu, std::function<void()> eylem = {},
                  std::optional<QRgb> renk = std::nullopt, qreal boyut = 12, QWidget *ust = nullptr);
    QColor simgeRengi() const { return renk_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    Ikon simge_;
    qreal boyut_;
    QColor renk_;
};

// A quote status as a pill: the status colour at 10 % behind, 25 % as the border, a dot and the
// bold label in the colour; 12 px large, else 11.
class TklDurumRozeti : public QWidget {
    Q_OBJECT
public:
    TklDurumRozeti(const QString &etiket, QRgb renk, bool buyuk = false, QWidget *ust = nullptr);
    const QString &etiket() const { return etiket_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString etiket_;
    QColor renk_;
    bool buyuk_;
};

// A small coloured tag: the icon when given, a space only between an icon and a text, the bold
// text when not empty; the tooltip over the whole tag. An icon alone is the lock mark of sent
// quotes.
class TklEtiket : public QWidget {
    Q_OBJECT
public:
    TklEtiket(const QString &metin, QRgb arka, QRgb yazi, Ikon simge = {}, const QString &ipucu = {},
              QWidget *ust = nullptr);
};

// A popup-menu entry 36 high, its value the text deger: slate grey, red when dangerous, light grey
// and not choosable when closed.
QAction *tklMenuOgesi(QMenu *menu, const QString &deger, Ikon simge, const QString &metin, bool acik = true,
                      bool tehlike = false);
// A section of a quote page: a card whose header holds the blue icon, the title and, after two
// blanks, the grey subtitle on one line; a trailing element (a link, a picker) takes two parts of
// the width to the title's three. The body follows inside its room, 14 free below it.
class TklBolum : public DpxKart {
    Q_OBJECT
public:
    struct Ayar {
        Ikon simge{};
        QString baslik{};
        QString altBaslik{};
        QWidget *son = nullptr;   // taken over
        QWidget *govde = nullptr; // taken over
        QMargins bosluk{14, 4, 14, 0};
    };
    explicit TklBolum(Ayar ayar, QWidget *ust = nullptr);
    // The subtitle as the document changes (a line count, the customer's title).
    void altBaslikAyarla(const QString &altBaslik);

private:
    QString baslik_;
};

// The disabled heading "DURUMU DEĞİŞTİR" over a status menu's choices, 28 high.
QAction *tklMenuBasligi(QMenu *menu);

// The 1 px light grey rule that parts a panel's header from its body.
QWidget *tklCizgi(QWidget *ust);

} // namespace tarvix
