#pragma once

// The side drawer of one queued invoice: everything known about it (summary, buyer, amounts,
// attempts, last error, lines, history), the TYE explanation, and the actions the server allows
// and the user's create right permits. It closes with nothing, the issued invoice's id (a
// qint64) or a route (a text) that the queue screen follows.

#include "app/ekranlar/fatura/fat_kuyruk.h"
#include "app/ekranlar/fatura/fat_saglayicilar.h"

#include <QVariant>
#include <QWidget>

#include <qcoro/qcorotask.h>

namespace tarvix {

class DpxTablo;
class FinCekmeceGovde;
class Kapsayici;

// The lines of a queued invoice, amounts in the currency's symbol; at least 560 wide.
DpxTablo *fatKuyrukKalemTablosu(const QList<FatKuyrukKalem> &kalemler, const QString &paraBirimi,
                                QWidget *ust = nullptr);

// The outgoing list filtered to the item's buyer: its tax number, or its title when there is none,
// over the last three months.
QString fatKuyrukAramaRotasi(const FatKuyrukOzet &ozet);

class FatKuyrukDetayPaneli : public QWidget {
    Q_OBJECT
public:
    FatKuyrukDetayPaneli(Kapsayici &oturum, FatKuyrukOzet ozet, QWidget *ust = nullptr);
    ~FatKuyrukDetayPaneli() override;

    // The summary shown: the detail's once it came, the list row's until then.
    FatKuyrukOzet gosterilen() const;
    FinCekmeceGovde *govde() const { return govde_; }
    // The labels of the button row, in order.
    QStringList dugmeEtiketleri() const;
    // (label, value) of the rows shown.
    QList<std::pair<QString, QString>> satirlar() const { return satirlar_; }
    // Runs an action of the row ("dene", "gonder", "taslak", "iptal").
    QCoro::Task<> islemYap(QString islem);

private:
    void ciz();

    Kapsayici &oturum_;
    FatKuyrukOzet ozet_;
    FatKuyrukDetaySaglayici::Izleme detay_;
    FatSecenekSaglayici::Izleme secenekler_;
    FinCekmeceGovde *govde_ = nullptr;
    QList<std::pair<QString, QString>> satirlar_;
};

// Opens the drawer (640 wide) for the item; ends with the drawer's result.
QCoro::Task<QVariant> fatKuyrukDetayPenceresi(QWidget *baglam, Kapsayici &oturum, FatKuyrukOzet ozet);

} // namespace tarvix
