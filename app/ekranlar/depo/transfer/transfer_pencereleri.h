#pragma once

#include "app/ekranlar/depo/depo_hareketi.h"
#include "app/ekranlar/depo/islem_kimligi.h"
#include "app/ekranlar/depo/yeni_kayit_govdesi.h"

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
QCoro::Task<std::optional<qint64>> yeniTransferPenceresi(QWidget *baglam, Kapsayici &oturum,
                                                         QList<IdAd> depolar);

// The new-transfer dialog's body (public for tests). It keeps its operation id while its input
// stays the same, so "Transferi Aç" again after an answer that never came can only bring back
// the first transfer.
class YeniTransferGovdesi : public YeniKayitGovdesi {
    Q_OBJECT
public:
    YeniTransferGovdesi(Kapsayici &oturum, QList<IdAd> depolar, Sorular sorular = {}, QWidget *ust = nullptr);

    std::optional<qint64> cikis() const { return cikis_; }
    std::optional<qint64> hedef() const { return hedef_; }
    DpxSecici<qint64> *cikisSecici() const { return cikisSecici_; }
    DpxSecici<qint64> *hedefSecici() const { return hedefSecici_; }
    DpxGirdi *aciklamaAlani() const { return aciklama_; }
    void cikisAyarla(qint64 id);
    void hedefAyarla(qint64 id);

    QCoro::Task<> kaydet();
    QString girdi() const override;

private:
    std::optional<qint64> cikis_;
    std::optional<qint64> hedef_;
    DpxSecici<qint64> *cikisSecici_;
    DpxSecici<qint64> *hedefSecici_;
    DpxGirdi *aciklama_;
};

} // namespace tarvix
