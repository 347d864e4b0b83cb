#pragma once

// The small display pieces the account screens are built from: icons, badge colours, the initials
// tile, the notice band and the popup menu entries. They keep no state and report taps through
// callbacks.

#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/ikon.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <utility>

class QAction;
class QBoxLayout;
class QLabel;
class QMenu;
class QProgressBar;
class QPainter;
class QRectF;
class QScrollArea;
class QVBoxLayout;

namespace tarvix {

namespace cari_ikon {
inline constexpr Ikon kKullanicilar{0xf0c0};
inline constexpr Ikon kAra{0xf002};
inline constexpr Ikon kUyari{0xf071};
inline constexpr Ikon kTik{0xf00c};
inline constexpr Ikon kDaire{0xf111, IkonStili::Cizgi};
inline constexpr Ikon kKalem{0xf303};
inline constexpr Ikon kDahaFazla{0xf142};
inline constexpr Ikon kDisli{0xf013};
inline constexpr Ikon kHuni{0xf0b0};
inline constexpr Ikon kYukari{0xf077};
inline constexpr Ikon kArti{0xf067};
inline constexpr Ikon kFatura{0xf570};
} // namespace cari_ikon

// (background, text) of an account type's badge.
std::pair<QColor, QColor> cariTipRenkleri(const QString &tip);
// (background, text) of the initials tile; |tohum| mod 8, so an account keeps its colour.
std::pair<QColor, QColor> cariAvatarRenkleri(qint64 tohum);

// The badge looks of the account screens, as kit pills.
struct CariRozet {
    static DpxPill::Veri veri(const QString &metin, const QColor &arka, const QColor &yazi);
    static DpxPill::Veri tip(const QString &tip);
    static DpxPill::Veri durum(bool aktif);
};

// The orange "<n> yeni fatura" badge of a passive account that still gets invoices.
struct PasifFaturaRozeti {
    static DpxPill::Veri veri(qint64 adet);
    static QString ipucu(qint64 adet);
};

// Draws the initials tile in alan (a square).
void cariAvatarCiz(QPainter &ressam, const QRectF &alan, const QString &ad, qint64 tohum);

class CariAvatar : public QWidget {
    Q_OBJECT
public:
    CariAvatar(QString ad, qint64 tohum, int boyut = 34, QWidget *ust = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString ad_;
    qint64 tohum_;
};

// The status of an account view: hata none, loading; else the error's text (cariHataMetni) in red,
// with "Tekrar dene" when a retry is given.
DpxDurumKarti *cariDurumKarti(std::exception_ptr hata, std::function<void()> tekrarDene = {},
                              DpxDurumKarti::Cerceve cerceve = DpxDurumKarti::Cerceve::kart,
                              QWidget *ust = nullptr);

// A plain label in that pixel size, weight and colour.
QLabel *cariEtiket(const QString &metin, qreal boyut, int agirlik, const QColor &renk,
                   QWidget *ust = nullptr);

// The thin busy line over an account view whose data is being read again ("cari-ilerleme").
QProgressBar *cariInceBar(QWidget *ust = nullptr);

// The scrolling page of an account screen, added to its root layout: no frame, no horizontal
// bar, the content (named icerikAdi) a column 20 px in from the sides, 18 from the top, 24 from
// the bottom, 14 between its parts.
struct CariKaydirma {
    QScrollArea *kaydirma;
    QWidget *icerik;
    QVBoxLayout *dizi;
};
CariKaydirma cariKaydirmaKur(QWidget *ekran, QBoxLayout *kok, const QString &icerikAdi);

// A full-width notice in the amber warning or the red danger tone.
class CariUyari : public QWidget {
    Q_OBJECT
public:
    CariUyari(const QString &metin, Ikon ikon, QWidget *baglanti = nullptr, bool tehlike = false,
              QWidget *ust = nullptr);
    QString metin() const { return metin_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString metin_;
    bool tehlike_;
};

// A disabled caption in a popup menu that heads a group.
QAction *cariMenuBasligi(QMenu *menu, const QString &metin);
// A menu entry whose data is deger; tehlike wins over secili.
QAction *cariMenuOgesi(QMenu *menu, const QString &deger, Ikon ikon, const QString &etiket,
                       bool secili = false, bool tehlike = false);

} // namespace tarvix
