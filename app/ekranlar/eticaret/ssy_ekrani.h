#pragma once

// "E-Ticaret SSY" ("/eticaret/ssy"): the module header with its tabs and the suggestions,
// synchronisation and refresh buttons; under it the open write's band in a slot of its own (it
// takes its room from the top of the view, so the page does not move under the pointer); in the
// page the alerts, the summary tiles, the warning bands, the report of a run started here and the
// matrix of warehouse products ×
// marketplaces (40 rows a page, its cells painted on one table) with its filters. The flows are
// the controller's (SsyDenetleyici); the screen draws it and starts them.

#include "app/ekranlar/eticaret/ssy_veri.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class DpxGirdi;
class DpxModulBaslik;
class DpxSayfalama;
class DpxTablo;
class Kapsayici;
class SsyDenetleyici;
class SsyOzetKutulari;
struct SsyAlarm;
struct SsyDepoUrunu;
struct SsyPazaryeri;
template <class T> class DpxSecici;

class SsyEkrani : public QWidget {
    Q_OBJECT
public:
    explicit SsyEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~SsyEkrani() override;

    SsyDenetleyici *denetleyici() const { return d_; }
    DpxTablo *matris() const { return matris_; }

private:
    void ciz();
    void ustuKur();
    void belirsizBandiniKur();
    void dolguyuAyarla();
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void matrisiKur();
    // The steps that show the page built hidden for the first state, each on its own turn.
    void gosterimAdiminiAt();
    void sayfaParcasiniGoster(QWidget *parca);
    QList<QWidget *> alarmKutusuListesi() const;
    // The product's picture address, its picture asked for once while the screen lives: queued
    // here, asked by resimleriIste.
    std::optional<QString> kucukResimIste(const SsyDepoUrunu &u, const QString &panelTabani);
    // Asks for the queued pictures, a few milliseconds' worth a turn: starting forty requests at
    // once held a page's first frame for tens of milliseconds.
    void resimleriIste();
    struct MatrisGirdisi;
    struct KucukResimler;

    Kapsayici &oturum_;
    SsyDenetleyici *d_;
    DpxModulBaslik *baslik_;
    DpxDugme *oneriDugmesi_;
    DpxDugme *senkronDugmesi_;
    DpxDugme *yenileDugmesi_;
    QScrollArea *govde_;
    QVBoxLayout *sayfaDuzeni_;
    QWidget *bekleme_;
    QWidget *hataKarti_;
    QWidget *ust_;
    QWidget *belirsizYeri_;
    const void *bantAkisi_ = nullptr; // the open write the band stands for
    QWidget *matrisKarti_;
    DpxGirdi *arama_;
    DpxSecici<qint64> *pazaryeriSecici_;
    DpxSecici<QString> *eslemeSecici_;
    DpxTablo *matris_;
    QWidget *bosMatris_;
    DpxSayfalama *sayfalama_;
    QWidget *matrisAltBaslik_;
    // What the upper part was built from: it is built again only when the state or report changes.
    const void *ustKimligi_ = nullptr;
    const void *raporKimligi_ = nullptr;
    int acikYazmaSayisi_ = -1;
    bool hataGorundu_ = false;
    // The alert boxes (up to a hundred word-wrapped lines, the costliest part to lay out), the
    // summary tiles and the warning bands, with what they show: a reload that brings the same
    // keeps them as they are.
    QPointer<QWidget> alarmKutulari_;
    QList<SsyAlarm> gosterilenAlarmlar_;
    QPointer<QWidget> ozetKutulari_;
    QPointer<QWidget> uyarilar_;
    SsyOzet gosterilenOzet_;
    bool duzenlerdi_ = false;
    // The thumbnails by address, shared with the cells that draw them: they are read when the
    // matrix paints, so a picture that comes in only repaints it.
    std::shared_ptr<KucukResimler> resimler_;
    QStringList istenecekResimler_;
    QTimer *resimZamanlayici_;
    QTimer *gosterimZamanlayici_;
    int gosterimAdimi_ = -1;   // the next step of showing the first state's page, -1 none
    qsizetype kutuSirasi_ = 0; // the alert boxes that showing has shaped, or shown
    // What the matrix's page was drawn from: a reload that brings the same rows and cells for it
    // leaves the table as it is, without building and measuring its rows again.
    std::unique_ptr<MatrisGirdisi> matrisGirdisi_;
    // The listing the matrix shows pages of (search, filters, count, columns) and the height its
    // pages keep.
    QString matrisListesi_;
    int matrisEnAzYuksekligi_ = 0;
    QWidget *matrisDolgusu_;
};

} // namespace tarvix
