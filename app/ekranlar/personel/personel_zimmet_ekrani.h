#pragma once

#include "app/ekranlar/personel/personel_depo_zimmeti.h"
#include "app/ekranlar/personel/personel_iskelet.h"
#include "app/ekranlar/personel/personel_saglayicilar.h"

#include <QPointer>
#include <QString>

#include <optional>

class QTimer;

namespace tarvix {

class DpxGirdi;
class DpxTablo;
class Kapsayici;

// The asset totals of a summary: active and overdue items, and the value (none when hidden; a row
// without a value counting as 0).
struct ZimmetToplamlari {
    qint64 kisi = 0; // holders with at least one active item
    qint64 aktifKalem = 0;
    qint64 gecikmis = 0;
    std::optional<double> toplamDeger;

    static ZimmetToplamlari hesapla(const ZimmetOzeti &ozet);
};
// The rows the card lists: every one, or only those with an overdue item.
QList<ZimmetOzetSatiri> zimmetSatirlari(const ZimmetOzeti &ozet, bool yalnizGecikmis);
// A row's status: the overdue count, "Hepsi iade" with nothing active, else "Zamanında".
QString zimmetDurumu(const ZimmetOzetSatiri &satir);

// Who holds which assets, for "/personel/zimmet": a read-only view of the warehouse's asset
// records per employee (handing out and taking back stay on the warehouse's screen, which the
// header's button opens). Four tiles, the band on items given to people without a staff card, and
// the card "Kimde Ne Var" with its chips (every holder, those with overdue items, returned ones
// included) and the search, held back 320 ms while typing. A long list scrolls inside the card,
// which then fills the page's view.
class PersonelZimmetEkrani : public PersonelIskelet {
    Q_OBJECT
public:
    explicit PersonelZimmetEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~PersonelZimmetEkrani() override;

    void _tazele();
    // The warehouse's asset screen, on a person when a key is given (percent-encoded).
    void _depodaAc(const QString &kisi = {});
    void yalnizGecikmisAyarla(bool acik);
    void iadeDahilAyarla(bool acik);
    const PrZimmetAnahtari &anahtar() const { return anahtar_; }
    bool yalnizGecikmis() const { return yalnizGecikmis_; }
    DpxGirdi *arama() const { return arama_; }
    // The server has no staff asset endpoint: the warehouse's per-person list is shown instead.
    bool depoYedegiAcik() const { return depoModu_; }
    const std::optional<DepoZimmetSayfasi> &depoSayfasi() const { return depo_; }
    void depoDurumuAyarla(const QString &durum);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void izle();
    void tabloYuksekliginiAyarla();
    void ciz();
    void aramaDegisti(const QString &metin);
    void depoCiz();
    QCoro::Task<> depoYukle();

    Kapsayici &oturum_;
    PrZimmetAnahtari anahtar_;
    std::optional<ZimmetOzetiSaglayici::Izleme> ozet_;
    std::optional<ZimmetOzeti> son_;
    bool yalnizGecikmis_ = false;
    QWidget *govde_;
    DpxGirdi *arama_;
    QTimer *bekleme_;
    bool depoModu_ = false;
    std::optional<DepoZimmetSayfasi> depo_;
    std::exception_ptr depoHata_;
    QString depoDurum_;
    int depoNesli_ = 0;
    QPointer<DpxTablo> uzunTablo_; // a long list's table, which scrolls itself
    int kartCercevesi_ = 0;
};

} // namespace tarvix
