#pragma once

// The "iadeler" tab of the idefix channel screen: the four tiles, search and filter, the last
// sync, one card per return with its rows, states and actions (one at a time across the tab),
// the open stock and money writes under the list; and its two windows, the rejection request and
// a return for a parcel that came without a code.

#include "app/ekranlar/pazaryeri/kanal/kanal_sekme_yerleri.h"
#include "app/ekranlar/pazaryeri/pzm_sonraki_cizim.h"

#include <QPointer>
#include <QRgb>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

namespace tarvix {

class DpxBos;
class DpxDugme;
class DpxKpi;
class DpxPill;
class IdefixIadeDenetleyici;
class Kapsayici;
struct IdfIadeSatiri;
struct IdfIadeYazimi;
struct KanalYazimSonucu;

// The pieces the returns, their windows and the questions share: a small coloured label, the red
// error band (hidden while it has no text) and its text, and a multi-line field that cuts input
// beyond its limit.
DpxPill *idfPill(const QString &metin, QRgb renk, QWidget *ust);
QLabel *idfHataBandi(QWidget *ust);
void idfBantAyarla(QLabel *bant, const QString &metin);
QPlainTextEdit *idfCokSatirli(const QString &ipucu, const QString &anahtar, int enCok, int satir,
                              QWidget *ust);
// The thin line of a reload over shown data: blue while on, through the palette.
void idfIlerlemeAyarla(QWidget *cizgi, bool acik);
// The head of the returns' and questions' drawing: the reload line and the old-data band eski for
// what the tab's controller holds, then the tab's frame; false while there is no list to draw.
bool idfSekmeBasi(const KanalSekmeIskeleti &iskelet, QLabel *eski, const KanalSekmeDenetleyici &d);

class IdefixIadelerSekmesi : public QWidget {
    Q_OBJECT
public:
    explicit IdefixIadelerSekmesi(Kapsayici &oturum, QWidget *ust = nullptr);
    ~IdefixIadelerSekmesi() override;

    IdefixIadeDenetleyici &denetleyici() { return *d_; }
    // A row's confirmed write, the rejection window and the creation window, each under the tab's
    // lock from its first dialog to the reload.
    void satirIsi(IdfIadeYazimi y, bool sor);
    void red(const IdfIadeSatiri &s);
    void olustur();

Q_SIGNALS:
    // The waiting count of a newer list differs from the one before: the channel's badges read
    // again.
    void bekleyenDegisti();

private:
    void ciz();
    void cizBekle();

    IdefixIadeDenetleyici *d_;
    PzmSonrakiCizim sonrakiCizim_;
    KanalSekmeIskeleti iskelet_;
    KanalListeYerleri yerler_;
    QLabel *eski_, *senkronSatiri_;
    DpxDugme *senkron_, *olustur_, *yenile_;
    QList<DpxKpi *> kutular_;
};

// The rejection window: true when the request was sent, false when its outcome is open, none
// when closed.
QCoro::Task<std::optional<bool>> idfRedPenceresi(QWidget *baglam, IdefixIadeDenetleyici &d, QString satirId,
                                                 QString baslik);
// The creation window, answering the same way.
QCoro::Task<std::optional<bool>> idfIadeOlusturPenceresi(QWidget *baglam, IdefixIadeDenetleyici &d);

} // namespace tarvix
