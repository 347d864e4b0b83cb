#pragma once

#include "app/ekranlar/dijital/dijital_musteriler_denetleyici.h"
#include "app/ekranlar/dijital/dj_liste_ekrani.h"
#include "app/ekranlar/dijital/dj_yetki.h"

#include <qcoro/qcorotask.h>

namespace tarvix {

class DpxDugme;
class DpxGirdi;
class DpxKpi;
class DpxListeKarti;
template <class T> class DpxMiniSecim;

// "Müşteri Operasyonları": the agency's client profiles under the module header, with the three
// tiles, the search and the status choice, the table and "Daha fazla". A row's menu leads to the
// composer, the content calendar and the social accounts of that client.
class DijitalMusterilerEkrani : public DjListeEkrani {
    Q_OBJECT
public:
    DijitalMusterilerEkrani(Kapsayici &oturum, const QString &durum, QWidget *ust = nullptr);
    ~DijitalMusterilerEkrani() override;

    DijitalMusterilerDenetleyici &denetleyici() const { return *denetleyici_; }
    DpxGirdi *arama() const { return arama_; }
    DpxDugme *dahaDugmesi() const;
    QList<DpxKpi *> kutucuklar() const { return kutucuklar_; }
    // What a row's menu offers, by key, for the rights shown now.
    QStringList menuAnahtarlari() const;
    void eylem(const DjMusteriSatiri &satir, const QString &anahtar);
    // The client's window; the list is read again when something changed there.
    QCoro::Task<> detay(DjMusteriSatiri satir);
    // The empty form; the list is read again after a save.
    QCoro::Task<> yeniMusteri();

private:
    void yenile();
    void kutucuklariYenile();
    void tabloyuYenile();
    void menuAc(const DjMusteriSatiri &satir);
    QCoro::Task<> silIste(DjMusteriSatiri satir);
    QCoro::Task<> duzenle(DjMusteriSatiri satir);

    Kapsayici &oturum_;
    DijitalMusterilerDenetleyici *denetleyici_;
    DijitalYetkiSaglayici::Izleme yetki_;
    DpxListeKarti *kart_ = nullptr;
    DpxGirdi *arama_ = nullptr;
    DpxMiniSecim<QString> *durum_ = nullptr;
    QList<DpxKpi *> kutucuklar_;
    qint64 mesgulSatir_ = 0; // the row whose profile loads for its form
};

} // namespace tarvix
