#pragma once

#include "app/ekranlar/depo/depo_hareketi.h"
#include "app/ekranlar/depo/islem_kimligi.h"

#include <QDate>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;

namespace tarvix {

class DpxGirdi;
class Kapsayici;
template <class T> class DpxSecici;

// "Yeni Transfer": the source and target warehouses, the date and a description; opens the empty
// transfer on the server and gives its id, none when closed. Not closed by a click outside.
QCoro::Task<std::optional<qint64>> yeniTransferPenceresi(QWidget *baglam, Kapsayici &oturum, QList<IdAd> depolar);

// The new-transfer dialog's body (public for tests). It keeps its operation id while its input
// stays the same, so "Transferi Aç" again after an answer that never came can only bring back
// the first transfer.
class YeniTransferGovdesi : public QWidget {
    Q_OBJECT
public:
    struct Sorular {
        std::function<void(const QString &baslik, const QString &detay)> hata;
        std::function<void(bool)> mesgul;
        std::function<void(qint64 id)> bitti;
        std::function<QCoro::Task<std::optional<QDate>>(QDate secili)> tarih;
    };

    YeniTransferGovdesi(Kapsayici &oturum, QList<IdAd> depolar, Sorular sorular = {}, QWidget *ust = nullptr);
    void sorularAyarla(Sorular sorular) { sorular_ = std::move(sorular); }

    std::optional<qint64> cikis() const { return cikis_; }
    std::optional<qint64> hedef() const { return hedef_; }
    QDate tarih() const { return tarih_; }
    DpxSecici<qint64> *cikisSecici() const { return cikisSecici_; }
    DpxSecici<qint64> *hedefSecici() const { return hedefSecici_; }
    DpxGirdi *aciklamaAlani() const { return aciklama_; }
    QLabel *tarihMetni() const { return tarihMetni_; }
    void cikisAyarla(qint64 id);
    void hedefAyarla(qint64 id);
    void tarihAyarla(const QDate &gun);

    QCoro::Task<> kaydet();
    QCoro::Task<> tarihSec();

private:
    Kapsayici &oturum_;
    Sorular sorular_;
    std::optional<qint64> cikis_;
    std::optional<qint64> hedef_;
    QDate tarih_;
    DpxSecici<qint64> *cikisSecici_;
    DpxSecici<qint64> *hedefSecici_;
    DpxGirdi *aciklama_;
    QLabel *tarihMetni_;
    bool mesgul_ = false;
    DepoIslemKimligi kimlik_;
};

} // namespace tarvix
