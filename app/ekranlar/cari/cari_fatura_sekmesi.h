#pragma once

#include "app/ekranlar/cari/cari_saglayicilar.h"
#include "app/ekranlar/cari/cari_veri.h"
#include "app/kit/dpx_tablo.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace tarvix {

// The "Faturalar" tab of the account detail screen: the invoices linked to the account, 20 a
// page, by direction, with their payment chips. It watches its own page of (account, page,
// direction); the screen's first page (page 1, both directions) is the same load.
class CariFaturaSekmesi : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        // Cancelled and rejected invoices of the account (the strip's count); 0 while unknown.
        qint64 gecersizAdet = 0;
        // Opens an application path; without it the quote module's opener.
        std::function<void(const QString &)> baglantiAc{};
    };

    CariFaturaSekmesi(Kapsayici &kapsayici, CariDetay detay, Ayar ayar, QWidget *ust = nullptr);
    CariFaturaSekmesi(Kapsayici &kapsayici, CariDetay detay, QWidget *ust = nullptr)
        : CariFaturaSekmesi(kapsayici, std::move(detay), Ayar{}, ust) {}
    ~CariFaturaSekmesi() override;

    void gecersizAdetAyarla(qint64 adet);
    // The direction ("", "giden", "gelen") goes back to page 1; a page keeps the direction.
    void yonAyarla(const QString &yon);
    void sayfaAyarla(int sayfa);
    int sayfa() const { return sayfa_; }
    const QString &yon() const { return yon_; }
    const std::optional<CariSayfa<CariFatura>> &sonSayfa() const { return son_; }
    DpxTablo *tablo() const { return tablo_; }

private:
    // What the card shows apart from its rows' cells: a re-read that gives the same is drawn
    // into the card in place (the busy line, the rows' cells), so a hover, a focus or a pressed
    // part over the rows stays and nothing flickers; anything else builds the card anew.
    struct KartBicimi {
        enum class Tur { durum, bos, tablo } tur = Tur::durum;
        QList<qint64> faturalar{};
        qint64 toplam = 0;
        int sayfaBoyutu = 0;
        int sayfa = 0;
        QString yon{};
        bool iptalNotu = false;
        bool operator==(const KartBicimi &) const = default;
    };

    void izle();
    void yenile();
    KartBicimi bicim() const;
    QList<DpxSatir> satirlar(QList<double> &opakliklar);
    void baglantiAc(const QString &yol);
    void odendiIsaretle(const CariFatura &fatura);
    void odemeyiGeriAl(const CariFatura &fatura);

    Kapsayici &kapsayici_;
    CariDetay detay_;
    Ayar ayar_;
    int sayfa_ = 1;
    QString yon_;
    CariFaturaSaglayici::Izleme izleme_;
    QMetaObject::Connection izlemeBaglantisi_;
    std::optional<CariSayfa<CariFatura>> son_;
    QVBoxLayout *dizi_;
    QPointer<QWidget> kart_;
    std::optional<KartBicimi> kartBicimi_;
    QPointer<QWidget> mesgul_;
    QPointer<DpxTablo> tablo_;
};

} // namespace tarvix
