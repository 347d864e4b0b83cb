#pragma once

// The small display pieces the account screens are built from; the pager and the tab strip are
// also used by the finance screens. They keep no state beyond the mouse-over look and report
// taps through callbacks.

#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <optional>
#include <utility>

class QAction;
class QHBoxLayout;
class QMenu;
class QPainter;
class QRectF;

namespace tarvix {

namespace cari_ikon {
inline constexpr Ikon kKullanicilar{0xf0c0};
inline constexpr Ikon kAra{0xf002};
inline constexpr Ikon kGeri{0xf060};
inline constexpr Ikon kYenile{0xf2f9};
inline constexpr Ikon kUyari{0xf071};
inline constexpr Ikon kTik{0xf00c};
inline constexpr Ikon kDaire{0xf111, IkonStili::Cizgi};
inline constexpr Ikon kIlk{0xf100};
inline constexpr Ikon kOnceki{0xf104};
inline constexpr Ikon kSonraki{0xf105};
inline constexpr Ikon kSon{0xf101};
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

// The page header card: optional back button, icon tile, title and subtitle on the left, the
// action buttons on the right; the two groups wrap under each other when narrow.
class CariBaslik : public DpxKart {
    Q_OBJECT
public:
    CariBaslik(const QString &baslik, const QString &altBaslik, Ikon ikon, std::function<void()> geri,
               QList<QWidget *> eylemler, QWidget *ust = nullptr);
};

// A view that loads (hata none: a spinner) or failed (the error's text in red, "Tekrar dene"
// when a retry is given).
class CariDurumKarti : public DpxKart {
    Q_OBJECT
public:
    CariDurumKarti(std::exception_ptr hata, std::function<void()> tekrarDene = {}, QWidget *ust = nullptr);
};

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

struct CariSekme {
    QString etiket;
    Ikon ikon;
    std::optional<QString> rozet{};
    int hataSayisi = 0;
};

// A row of tabs over a thin rule; tapping a tab reports its index, the selected one too.
class CariSekmeSeridi : public QWidget {
    Q_OBJECT
public:
    CariSekmeSeridi(QList<CariSekme> sekmeler, int secili, std::function<void(int)> secildi,
                    QWidget *ust = nullptr);
    QList<QAbstractButton *> dugmeler() const { return dugmeler_; }

private:
    QList<QAbstractButton *> dugmeler_;
};

// The pager bar under a table: the count text, the page size choice and the page buttons. It
// never changes the page itself: the owner decides and builds it anew.
class CariSayfalama : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        int sayfa = 1;
        int sayfaSayisi = 1;
        qint64 toplam = 0;
        qint64 bas = 0;
        qint64 bit = 0;
        std::function<void(int)> sayfaDegisti{};
        std::optional<int> boyut{};
        std::function<void(int)> boyutDegisti{};
    };
    explicit CariSayfalama(Ayar ayar, QWidget *ust = nullptr);

    // The page numbers to show around sayfa; std::nullopt stands for a gap.
    static QList<std::optional<int>> pencere(int sayfa, int sayfaSayisi);
    // "Toplam 2.350 kayıt · 51–75 arası", as plain text.
    QString sayimMetni() const { return sayim_; }
    // The page buttons in order; a gap is a disabled "…". Empty with one page.
    QList<QAbstractButton *> dugmeler() const { return dugmeler_; }
    QWidget *boyutSecici() const { return boyutSecici_; }

private:
    QString sayim_;
    QList<QAbstractButton *> dugmeler_;
    QWidget *boyutSecici_ = nullptr;
};

// A disabled caption in a popup menu that heads a group.
QAction *cariMenuBasligi(QMenu *menu, const QString &metin);
// A menu entry whose data is deger; tehlike wins over secili.
QAction *cariMenuOgesi(QMenu *menu, const QString &deger, Ikon ikon, const QString &etiket,
                       bool secili = false, bool tehlike = false);

} // namespace tarvix
