#pragma once

// The open order of the orders tab: header, action bar, products, buyer and cargo with the label
// history, the finance summary with its line cost edit, the return lines and the invoice card,
// all from the cached detail package of (channel, order number). It writes nothing itself: İşleme
// Al, label printing and the line edit are the hub's own windows, the invoice actions go out as
// faturaIstendi. A new order number is a new panel.

#include "app/ekranlar/pazaryeri/pzm_kanal.h"
#include "app/ekranlar/pazaryeri/pzm_saglayicilar.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QScrollArea;

namespace tarvix {

class Kapsayici;

class PzmSiparisDetayPaneli : public QWidget {
    Q_OBJECT
public:
    PzmSiparisDetayPaneli(Kapsayici &oturum, PzmKanal kanal, QString no, PzmIzinler izinler,
                          std::function<void()> kapat, QWidget *ust = nullptr);
    ~PzmSiparisDetayPaneli() override;

    const QString &no() const { return no_; }
    PzmSiparisAnahtari anahtar() const { return {kanal_.kod, no_}; }
    const SaglayiciDurumu<PzmDetayPaketi> &durum() const { return izleme_.durum(); }
    // The finance a line edit brought back, shown until the next yenile.
    const std::optional<PzmSiparisFinansi> &yerineFinans() const { return yerine_; }
    void yerineFinansAyarla(std::optional<PzmSiparisFinansi> finans);

    // Drops the replacement finance and reads the package again.
    void yenile();
    // Opens the line's cost window; a finance it returns replaces the shown one.
    QCoro::Task<> kalemDuzenle(PzmFinansKalemi kalem);

Q_SIGNALS:
    // "Fatura", "Önizle ve Kes" (iletim false) or "Pazaryerine ilet" (iletim true) was pressed.
    void faturaIstendi(QString kanal, QString no, bool iletim);

private:
    void ciz();
    QWidget *ustSerit(const PzmDetayPaketi *p);
    QWidget *eylemCubugu(const PzmDetayPaketi &p, const PzmIzinler &izin);
    QWidget *urunler(const PzmDetayPaketi &p);
    QWidget *aliciVeKargo(const PzmDetayPaketi &p);
    QWidget *finansBolumu(const PzmDetayPaketi &p, const PzmIzinler &izin);
    QWidget *iadeler(const QList<PzmIadeKalemi> &liste);
    QWidget *faturaKarti(const PzmDetayPaketi &p, const PzmIzinler &izin);
    QCoro::Task<> islemeAl();
    QCoro::Task<> etiket();

    Kapsayici &oturum_;
    PzmKanal kanal_;
    QString no_;
    PzmIzinler izinler_;
    std::function<void()> kapat_;
    PzmDetaySaglayici::Izleme izleme_;
    std::optional<PzmSiparisFinansi> yerine_;
    QWidget *ilerleme_;
    QScrollArea *kaydirma_;
};

} // namespace tarvix
