#pragma once

// The small pieces the production screen and windows share: the badge, a list tab's frame, a
// caption over a value, a clickable list row, a section heading, the frame of the detail windows
// and their write runner.
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/uretim/uretim_yazici.h"
#include "app/kit/dpx_sayi.h"

#include <QFrame>
#include <QList>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLayout;

class QLabel;
class QVBoxLayout;
class QScrollArea;

namespace tarvix {

class DpxDonenSimge;

// A pill badge: the text bold in the colour, on the same colour at 10 %.
QLabel *urRozet(const QString &metin, QRgb renk, QWidget *ust = nullptr);
// A plain-text label (server texts never read as markup).
QLabel *urEtiket(const QString &metin, qreal px, int agirlik, QRgb renk, QWidget *ust = nullptr);
// A section heading: small grey bold, upper-cased without the Turkish dotted capital.
QLabel *urBaslik(const QString &metin, QWidget *ust = nullptr);
// A caption over a value (14 px extra bold, dark or in the colour).
QWidget *urDeger(const QString &baslik, const QString &deger, std::optional<QRgb> renk = std::nullopt);

// The white frame of a list: rounded, a light border, content clipped.
class UrPanel : public QFrame {
    Q_OBJECT
public:
    explicit UrPanel(QWidget *ust = nullptr);
};

// A clickable list row: a title over a subtitle, an optional badge at the right.
class UrSatirOgesi : public QFrame {
    Q_OBJECT
public:
    struct Ayar {
        QString baslik;
        QString alt;
        QString rozet{};
        QRgb rozetRengi = 0;
        std::function<void()> tikla{};
    };
    explicit UrSatirOgesi(Ayar ayar, QWidget *ust = nullptr);
    const QString &baslik() const { return ayar_.baslik; }
    void tikla() const;

protected:
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    Ayar ayar_;
};

// The frame of the detail windows: a header with the title and "Kapat", the scrolling body and,
// when there are actions, a band of them at the right, wrapping. Every close (Kapat, Esc, a click
// outside) ends the dialog with the window's changed flag.
class UrPencere : public QWidget {
    Q_OBJECT
public:
    explicit UrPencere(QWidget *ust = nullptr);

    void baslikAyarla(const QString &baslik);
    QString baslik() const;
    // The body, taken over; the last one goes.
    void govdeAyarla(QWidget *govde);
    QWidget *govde() const { return govde_; }
    // The actions, taken over; empty: no band. mesgul: a small spinner in their place.
    void eylemlerAyarla(QList<QWidget *> eylemler, bool mesgul = false);
    QList<QWidget *> eylemler() const { return eylemler_; }

    bool degisti() const { return degisti_; }
    void degistiAyarla() { degisti_ = true; }
    // Closes the dialog with the changed flag (or true).
    void kapat(bool sonuc);
    void kapat() { kapat(degisti_); }

    QSize sizeHint() const override;
    // As tall as its content at that width, at most 820.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QLabel *baslik_;
    QScrollArea *kaydirma_;
    QWidget *govde_ = nullptr;
    QWidget *eylemBandi_;
    QWidget *cizgi_;
    QList<QWidget *> eylemler_;
    bool degisti_ = false;
};

// A spinner in the middle, the body of a window that is loading.
QWidget *urBekleme();
// A grey text in the middle, the body of a window whose first load failed.
QWidget *urHataGovdesi(const QString &metin);

// Puts yeni in the place of eski in dizi (at its end while there is none) and keeps it as eski.
// The old widget is hidden and goes at the next turn: a part of it may be running the click that
// got here.
void urYerineKoy(QLayout *dizi, QWidget *&eski, QWidget *yeni);

// The band of a write whose outcome is open: its text and the only ways on (the same write again
// under its id, or letting it go once the user has looked).
// The modules' band with production's two ways on.
class UrBelirsizBant : public BelirsizBant {
    Q_OBJECT
public:
    UrBelirsizBant(std::function<void()> yeniden, std::function<void()> vazgec, QWidget *ust = nullptr);
};

class DpxGirdi;

// A quantity field: digits, "." and ","; when it loses the focus it shows the value it will send
// in its edit form (read by the kit's one reader, written by urSayi), so "1.234" reads as 1234
// before the save; a text refused or asked about stays as typed.
DpxGirdi *urMiktarGirdisi(const QString &metin, const QString &ipucu = {}, QWidget *ust = nullptr);
// Production's quantities: up to six decimals from 0 below 10^12, "12.50" asked.
DpxSayiKurali urMiktarKurali();
// The value a quantity field sends: 0 for an empty or refused text.
double urMiktarOku(const QString &metin);
// The reader's sentence for a refused quantity; none when it reads or is empty.
std::optional<QString> urMiktarHatasi(const QString &metin);

// Runs one write of a detail window: the toast with the server's message (else basari) on
// success, "İşlem yapılamadı" with the error on a refusal; an open outcome is left to the window's
// band. The writer's outcome.
QCoro::Task<UrYazici::Sonuc> urYaz(QWidget *baglam, UrYazici *yazici, Json govde, Json ek, QString basari);

} // namespace tarvix
