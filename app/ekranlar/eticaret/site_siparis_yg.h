#pragma once

// The re-shipments of an order: one card each (its state, lines, carrier, last notification and
// actions: status with the buyer's notification, manual carrier, tracking, cancel) and the create
// dialog. Every write goes on the uncertain-write flow under its re-shipment (or order) key.

#include "app/ekranlar/eticaret/site_siparis_veri.h"
#include "app/ekranlar/eticaret/site_siparis_yazma.h"

#include <QMap>

#include <QFrame>

#include <qcoro/qcorotask.h>

#include <functional>

namespace tarvix {

class Kapsayici;

// The next status a re-shipment's status dialog offers first.
QString ssYgSonrakiDurum(const QString &durum);
// A cost as the manual dialog shows it: two decimals with a comma, empty for none.
QString ssYgBedelMetni(const std::optional<double> &bedel);
// The information line: carrier, cost and the method word joined by " · ".
QString ssYgBilgi(const SsYenidenGonderim &y);

class SsYgKarti : public QFrame {
    Q_OBJECT
public:
    SsYgKarti(Kapsayici &oturum, SsYenidenGonderim yg, std::function<void()> degisti, QWidget *ust = nullptr);

    const SsYenidenGonderim &yg() const { return yg_; }
    // The labels of the action row as shown; none while busy or cancelled.
    QStringList eylemler() const;

private:
    void kur();
    void calistir(const QString &ek, Json govde, QString basari);

    Kapsayici &oturum_;
    SsYenidenGonderim yg_;
    std::function<void()> degisti_;
    bool mesgul_ = false;
    QWidget *govde_ = nullptr;
    // One flow per action ("durum", "elle", "iptal"), each with its band.
    QMap<QString, SsYazmaAkisi *> akislar_;
};

// The create dialog over the order; true only when a re-shipment was created.
QCoro::Task<bool> ssYgOlusturPenceresi(QWidget *baglam, Kapsayici *oturum, SsDetay detay);

} // namespace tarvix
