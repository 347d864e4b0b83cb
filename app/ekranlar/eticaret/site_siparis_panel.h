#pragma once

// The detail panel of one web store order beside (or instead of) the list: the header with its
// status badge, date and total; the order actions; customer, shipping, lines and amounts; the
// estimated profit; the re-shipments; the manual shipping expense. Every change made from it
// reloads the detail, the action data and the month panel.

#include "app/ekranlar/eticaret/site_siparis_istemci.h"

#include <QFrame>

#include <functional>

class QScrollArea;

namespace tarvix {

class Kapsayici;
struct SsYazmaSonucu;

// One row of the profit section: its label, value and colour (invalid: the default).
struct SsKarSatiri {
    QString etiket;
    QString deger;
    QColor renk{};
    bool kalin = false;
};
// The profit rows, then the grey notes, in the panel's order.
QList<SsKarSatiri> ssKarSatirlari(const SsKar &kar);
QStringList ssKarNotlari(const SsKar &kar);
// The address value: district and city, then the address above them.
QString ssAdres(const SsDetay &d);

class SsDetayPaneli : public QFrame {
    Q_OBJECT
public:
    SsDetayPaneli(Kapsayici &oturum, QString no, std::function<void()> kapat, QWidget *ust = nullptr);
    ~SsDetayPaneli() override;

    const QString &no() const { return no_; }
    // Reloads the detail, the action data and every month panel.
    void tazele();

private:
    void yenile();
    QWidget *govdeKur(const SsDetay &d);
    void giderGir();
    void giderSil();

    Kapsayici &oturum_;
    QString no_;
    std::function<void()> kapat_;
    SsDetaySaglayici::Izleme izleme_;
    QScrollArea *kaydirma_;
    QWidget *govde_ = nullptr;
    std::optional<SsDetay> son_;
    QObject *giderKaydetAkisi_;
    QObject *giderSilAkisi_;
};

} // namespace tarvix
