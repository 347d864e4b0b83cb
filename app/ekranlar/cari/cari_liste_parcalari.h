#pragma once

// The parts of the account list around the table: summary cards, filter panel, selection strip
// and empty state. They hold no state of their own and report through callbacks.

#include "app/ekranlar/cari/cari_liste_veri.h"
#include "app/ekranlar/cari/cari_sorgusu.h"
#include "app/kit/dpx_renk.h"
#include "app/kit/ikon.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QHBoxLayout;

namespace tarvix {

class DpxBos;
class DpxDugme;
class DpxGirdi;
template <class T> class DpxSecici;

// How many summary cards stand in a row at this width, and how wide each is.
struct CariKartYerlesimi {
    int sutun = 1;
    qreal genislik = 0;
    static CariKartYerlesimi hesapla(qreal genislik);
};

// The five cards' texts; the values "—" while the summary is missing.
struct CariOzetKartiVerisi {
    QString baslik;
    DpxRenk ton;
    QString deger;
    std::optional<QColor> renk;
    QString alt;   // rich text; empty while the summary is missing
    QString durum; // the status a click applies; empty: no click
    Ikon ikon{};
};
QList<CariOzetKartiVerisi> cariOzetKartlari(const std::optional<CariOzet> &ozet);

class CariOzetKartlari : public QWidget {
    Q_OBJECT
public:
    CariOzetKartlari(const std::optional<CariOzet> &ozet, std::function<void(const QString &)> durumSec,
                     QWidget *ust = nullptr);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    void yerlestir();
    QList<QWidget *> kartlar_;
};

// The filter panel. The search field lives as long as the panel; guncelle redraws the rest.
class CariFiltrePaneli : public QWidget {
    Q_OBJECT
public:
    struct Geri {
        std::function<void()> ekFiltreDegistir;
        std::function<void(const QString &)> aramaDegisti;
        std::function<void(const QString &)> aramayiUygula;
        std::function<void(const CariSorgusu &)> uygula;
        std::function<void()> temizle;
    };
    CariFiltrePaneli(Geri geri, const QString &arama, QWidget *ust = nullptr);

    void guncelle(const CariSorgusu &sorgu, const std::optional<CariOzet> &ozet, bool ekAcik);
    DpxGirdi *arama() const { return ara_; }
    void aramaMetniAyarla(const QString &metin);

protected:
    // The card around it sizes by the panel's minimum: the wrapped rows must count.
    void resizeEvent(QResizeEvent *olay) override;

private:
    Geri geri_;
    DpxGirdi *ara_;
    QWidget *ust_; // the first row without the search field
    QWidget *ek_ = nullptr;
    QWidget *degisken_ = nullptr;
};

// The light blue band over the table while rows are selected.
class CariSecimSeridi : public QWidget {
    Q_OBJECT
public:
    struct Geri {
        std::function<void()> csv;
        std::function<void()> temizle;
        std::function<void()> acikKapat;
        std::function<void(int)> otoOdendi;
    };
    CariSecimSeridi(int adet, bool kaydediliyor, bool duzenle, Geri geri, QWidget *ust = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;
};

// No rows: with a filter, the way back; without, the first account (when it may be added).
DpxBos *cariBosDurum(bool filtreVar, bool ekle, std::function<void()> temizle, std::function<void()> yeni);

} // namespace tarvix
