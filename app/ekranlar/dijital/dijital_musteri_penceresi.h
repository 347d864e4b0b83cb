#pragma once

#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

class QLabel;
class QProgressBar;
class QScrollArea;

namespace tarvix {

class DpxDugme;
class Kapsayici;

// The client profiles read for their windows, per session: two windows (or the list's edit and a
// window) of one profile share one read, and a refresh in one shows in both.
TARVIX_OTURUM_SAGLAYICISI(DijitalMusteriDetaylari, dijitalMusteriDetayProvider,
                          SaglayiciAilesi<qint64, DjMusteriDetay>);

// One client's window: name, state and service, the ways to this client's composer, calendar,
// payments, files and ads, the service facts, the connected social accounts with "Hesap Bağla",
// and (by right) "Düzenle" and "Sil". F5 reads the profile again; so does coming back to the
// program after the consent page was opened in the browser.
class DijitalMusteriDetayi : public QWidget {
    Q_OBJECT
public:
    DijitalMusteriDetayi(Kapsayici &oturum, qint64 id, QWidget *ust = nullptr);
    ~DijitalMusteriDetayi() override;

    qint64 id() const { return id_; }
    // Something was saved or deleted from here: the opener reads its list again.
    bool degisti() const { return degisti_; }
    bool tarayiciBekleniyor() const { return tarayiciBekleniyor_; }
    const SaglayiciDurumu<DjMusteriDetay> &durum() const { return izleme_.durum(); }
    // The buttons of the action row and the header by their labels, as shown now.
    QStringList dugmeler() const;

    void tazele();
    // The connect flow: the platform, the server's address, the browser; afterwards the window
    // waits for the program to become active again.
    QCoro::Task<> hesapBagla();
    QCoro::Task<> duzenle();
    QCoro::Task<> sil();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void ciz();
    QWidget *govdeYap(const DjMusteriDetay &m);
    void git(const QString &rota);
    void uygulamaDurumu(Qt::ApplicationState durum);

    Kapsayici &oturum_;
    qint64 id_;
    DijitalMusteriDetaylari::Izleme izleme_;
    QWidget *baslik_ = nullptr;
    QProgressBar *cubuk_ = nullptr;
    QScrollArea *kaydirma_ = nullptr;
    DpxDugme *baglaDugmesi_ = nullptr;
    bool degisti_ = false;
    bool hazirlaniyor_ = false;
    bool tarayiciBekleniyor_ = false;
};

// The client window as a modal box over baglam's window (a click outside closes it); true when
// something was saved or deleted from it.
QCoro::Task<bool> dijitalMusteriPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 id);

// Asks twice, deletes the profile and reports it; true when it was deleted, and also when the
// outcome is open (the opener's list then shows what the server holds).
QCoro::Task<bool> dijitalMusteriSil(QWidget *baglam, Kapsayici &oturum, QString ad, qint64 id);

// The content calendar for one client (0: every client): the shared filter set, the state
// cleared, then the calendar's route.
void dijitalMusteriTakvimi(Kapsayici &oturum, qint64 cariId);

} // namespace tarvix
