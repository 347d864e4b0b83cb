#pragma once

// What the account detail screen shows and does, without a window: the reads it watches, the
// selected tab, the statement's row limit, the busy flag of a status change, the values derived
// from the reads and the actions of the header.

#include "app/ekranlar/cari/cari_saglayicilar.h"
#include "app/ekranlar/cari/cari_yetki.h"

#include <qcoro/qcorotask.h>

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

class QWidget;

namespace tarvix {

class Kapsayici;

class CariDetayDenetleyici : public QObject {
    Q_OBJECT
public:
    // The tabs' route keys, in order.
    static const QStringList &sekmeAnahtarlari();
    // The tab a route key opens: its exact position in the list, else the summary.
    static int baslangicSekmesi(const QString &sekme);
    static constexpr int kIlkLimit = 500;
    static constexpr int kTumLimit = 5000;

    // An id of 0 or below watches nothing.
    CariDetayDenetleyici(Kapsayici &kapsayici, qint64 id, const QString &sekme, QObject *ust = nullptr);

    Kapsayici &kapsayici() const { return kapsayici_; }
    qint64 id() const { return id_; }
    bool gecerli() const { return id_ > 0; }
    int sekme() const { return sekme_; }
    int ekstreLimiti() const { return ekstreLimiti_; }
    bool mesgul() const { return mesgul_; }
    CariYetki yetki() const;

    const SaglayiciDurumu<CariDetay> *detay() const;
    const SaglayiciDurumu<CariSerit> *serit() const;
    const SaglayiciDurumu<CariEkstre> *ekstre() const;
    const SaglayiciDurumu<CariSayfa<CariFatura>> *faturalar() const;
    const SaglayiciDurumu<CariSayfa<CariTeklif>> *teklifler() const;

    // The strip's, else the detail's, else the statement's balance summary.
    std::optional<CariBakiyeOzet> bakiyeOzet() const;
    std::optional<double> bakiye() const;
    QString sonHareketTarihi() const;
    // The thin progress line: the detail or the strip loads again while no status change runs.
    bool ilerlemeVar() const;
    // Invoices left out of the totals, 0 while the strip has no value.
    qint64 gecersizAdet() const;
    // The counts on the tabs; none while their source has no value.
    std::optional<qint64> sekmeSayisi(int sekme) const;

    void sekmeSec(int sekme);
    void tumunuYukle();
    // Reloads every account view.
    void tazele();
    // Runs a header action; baglam is the screen the dialogs belong to.
    QCoro::Task<> eylem(QString anahtar, QPointer<QWidget> baglam);
    void listeyeDon();
    void faturalariAc(const QString &yon);

Q_SIGNALS:
    void degisti();
    void sekmeDegisti(int sekme);

private:
    template <typename Aile, typename A>
    void izle(Aile &aile, typename Aile::Izleme &izleme, const A &anahtar);
    void mesgulAyarla(bool mesgul);

    Kapsayici &kapsayici_;
    qint64 id_;
    int sekme_;
    int ekstreLimiti_ = kIlkLimit;
    bool mesgul_ = false;
    CariDetaySaglayici::Izleme detay_;
    CariSeritSaglayici::Izleme serit_;
    CariEkstreSaglayici::Izleme ekstre_;
    CariFaturaSaglayici::Izleme faturalar_;
    CariTeklifSaglayici::Izleme teklifler_;
};

} // namespace tarvix
