#pragma once

// An order's invoice windows and the flow that opens them: the preview of what will be issued, the
// approval that issues (or forwards the issued invoice to the marketplace) under one request id,
// and pzmFaturaAkisi, the one entry the order detail and the hub's home tab call.

#include "app/ekranlar/pazaryeri/pzm_fatura.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <exception>
#include <memory>
#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class BekleyenYazmalar;
class DpxDugme;
class DpxOnayKutusu;
class Kapsayici;

// "Fatura önizleme": loads the preview (with the hub's read retries) and closes with true on
// "Faturayı kes…", which stays disabled until a preview has loaded. Enter does nothing inside.
class PzmFaturaOnizlemePenceresi : public QWidget {
    Q_OBJECT
public:
    PzmFaturaOnizlemePenceresi(Kapsayici &oturum, QString kanal, QString no, QWidget *ust = nullptr);

    const std::optional<PzmFaturaOnizleme> &onizleme() const { return onizleme_; }
    bool yukleniyor() const { return yukleniyor_; }
    DpxDugme *vazgec() const { return vazgec_; }
    DpxDugme *kes() const { return kes_; }
    QWidget *govde() const { return govde_; }
    // Reads the preview again (the state card's retry).
    QCoro::Task<> yukle();

Q_SIGNALS:
    void yuklendi();

protected:
    void showEvent(QShowEvent *olay) override;

private:
    void ciz();
    QWidget *icerik(const PzmFaturaOnizleme &o);

    Kapsayici &oturum_;
    QString kanal_, no_;
    std::optional<PzmFaturaOnizleme> onizleme_;
    std::exception_ptr hata_;
    bool yukleniyor_ = false;
    bool basladi_ = false;
    QVBoxLayout *govdeYeri_;
    QScrollArea *kaydirma_;
    QWidget *govde_ = nullptr;
    DpxDugme *vazgec_, *kes_;
};

// "Fatura kesim onayı" / "Faturayı pazaryerine ilet": the approval over PzmFaturaOnayDenetleyici.
// It cannot be closed while a send or a check runs; closing it disposes the flow.
class PzmFaturaOnayPenceresi : public QWidget {
    Q_OBJECT
public:
    PzmFaturaOnayPenceresi(Kapsayici &oturum, QString kanal, QString no,
                           std::optional<PzmFaturaOnizleme> onizleme, PzmFaturaModu mod,
                           QWidget *ust = nullptr, std::shared_ptr<BekleyenYazmalar> bekleyen = {});

    PzmFaturaOnayDenetleyici &denetleyici() const { return *d_; }
    bool kapatilabilir() const { return d_->kapatilabilir(); }
    DpxDugme *sol() const { return sol_; }
    DpxDugme *birincil() const { return birincil_; }
    DpxOnayKutusu *onayKutusu() const { return onay_; }
    // The stage's bands (rebuilt on every change).
    QWidget *durum() const { return durum_; }
    DpxDugme *sorgula() const { return sorgula_; }

protected:
    void showEvent(QShowEvent *olay) override;

private:
    void ciz();

    PzmFaturaOnayDenetleyici *d_;
    std::optional<PzmFaturaOnizleme> onizleme_;
    QVBoxLayout *durumYeri_;
    QScrollArea *kaydirma_;
    QWidget *alan_;
    QWidget *durum_ = nullptr;
    DpxOnayKutusu *onay_ = nullptr;
    DpxDugme *sorgula_ = nullptr;
    // "An earlier request is open" when the window took one up: it goes once the write settles.
    QWidget *devralinanBant_ = nullptr;
    DpxDugme *sol_, *birincil_;
};

// The flow: an open invoice write of the order (pending file) goes straight to its approval;
// without "can_issue" and "can_upload" the "Fatura işlemi yok" dialog; with "can_upload" only the
// forwarding approval; otherwise the preview, then the issuing approval. After an approval window
// closes the hub reloads (while the caller's view still exists). Completes when the last window
// has closed.
QCoro::Task<> pzmFaturaAkisi(QWidget *baglam, Kapsayici &oturum, PzmFatura durum, QString kanal, QString no);

// The same from an order number alone: the order's invoice state read first (with the hub's read
// retries; a failure is shown and ends it).
QCoro::Task<> pzmSiparisFaturasi(QWidget *baglam, Kapsayici &oturum, QString kanal, QString no);

} // namespace tarvix
