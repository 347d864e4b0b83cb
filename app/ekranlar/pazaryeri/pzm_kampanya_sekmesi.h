#pragma once

// A channel's "Reklam Analizi" tab, a thin view over PzmKampanyaDenetleyici: the import and day
// filters, the bands, the summary tiles, where the spend went, the suggestions, the products with
// their decisions (each with its calculator) and the imports with their deletion; "Rapor içe
// aktar" opens the import window.

#include "app/ekranlar/pazaryeri/pzm_izinler.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class DpxDonenSimge;
class DpxDugme;
class DpxSeciciTaban;
class Kapsayici;
class PzmKampanyaDenetleyici;

class PzmKampanyaSekmesi : public QWidget {
    Q_OBJECT
public:
    PzmKampanyaSekmesi(Kapsayici &oturum, PzmKanal kanal, PzmIzinler izinler, QWidget *ust = nullptr);
    ~PzmKampanyaSekmesi() override;

    PzmKampanyaDenetleyici &denetleyici() const { return *d_; }
    // The window after its confirmation; kept apart for tests.
    QCoro::Task<> sil(qint64 id);
    QCoro::Task<> aktar();

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void ciz();
    void araclariGuncelle();
    QCoro::Task<> gunSec(bool baslangic);
    QWidget *icerikYap();
    QWidget *ozet();
    QWidget *dagilim();
    QWidget *oneriler();
    QWidget *urunler();
    QWidget *aktarimlar();
    int icerikGenisligi() const;

    Kapsayici &oturum_;
    std::unique_ptr<PzmKampanyaDenetleyici> d_;
    DpxSeciciTaban *secici_ = nullptr;
    DpxDugme *bas_ = nullptr;
    DpxDugme *bit_ = nullptr;
    DpxDugme *temizle_ = nullptr;
    DpxDonenSimge *donen_ = nullptr;
    DpxDugme *aktar_ = nullptr;
    QScrollArea *kaydir_ = nullptr;
    QVBoxLayout *govde_ = nullptr;
    QPointer<QWidget> icerik_;
    int sutun_ = 0;
    // Where the page was before its content was drawn again, until the new content is that long.
    int hedefKonum_ = -1;
};

} // namespace tarvix
