#pragma once

#include "app/ekranlar/depo/urun_sorgusu.h"
#include "app/kit/dpx_liste_ekrani.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class BarkodIstasyonu;
class DpxDugme;
class IstasyonYeri;
class Kapsayici;
class UrunAltKartlar;
class UrunFiltreleri;
class UrunKpiSeridi;
class UrunTabloKarti;
class UrunlerDenetleyici;
struct MatrisHucresi;
struct UrunSatiri;

// "/depo/urunler": the product cards a page at a time under the warehouse header, with search,
// filters, the pager, the marketplace stock matrix, the summary tiles above and the summary cards
// below the table. A user who may write records movements, switches cards active or passive and
// pushes stock to a marketplace from here. On the kit's list frame over the paged list
// (UrunlerDenetleyici).
class DepoUrunlerEkrani : public DpxListeEkrani {
    Q_OBJECT
public:
    // Opens the new-product wizard in the given window with the list's category and brand choices
    // and completes with the new card's id, or none when it was cancelled; `belirsiz` is called
    // when the create's answer was lost. Without one the screen offers no "Yeni Ürün".
    using YeniUrunAcici = std::function<QCoro::Task<std::optional<qint64>>(
        QWidget *baglam, Kapsayici &oturum, QStringList kategoriler, QStringList markalar,
        std::function<void()> belirsiz)>;

    DepoUrunlerEkrani(Kapsayici &oturum, UrunSorgusu sorgu, YeniUrunAcici yeniUrun = {},
                      QWidget *ust = nullptr);
    ~DepoUrunlerEkrani() override;

    UrunlerDenetleyici &denetleyici() const { return *denetleyici_; }
    UrunFiltreleri *filtreler() const { return filtreler_; }
    UrunTabloKarti *tablo() const { return tablo_; }
    UrunKpiSeridi *kpiler() const { return kpiler_; }
    UrunAltKartlar *altKartlar() const { return altKartlar_; }
    // The header's "Yeni Ürün", null without the write right or without a wizard.
    DpxDugme *yeniUrunDugmesi() const { return yeniUrunDugmesi_; }
    // The header's "Hızlı Stok Girişi" and the barcode station, null without the write right.
    DpxDugme *hizliGirisDugmesi() const { return hizliGirisDugmesi_; }
    BarkodIstasyonu *istasyon() const;

    // The row and matrix actions, open for tests.
    QCoro::Task<> durumDegistir(UrunSatiri satir);
    QCoro::Task<> stokGonder(UrunSatiri satir, MatrisHucresi hucre);
    QCoro::Task<> matris(bool acik);

protected:
    void showEvent(QShowEvent *olay) override;

private:
    void yenile();
    void basligiKur();
    QCoro::Task<> yeniUrun();
    QCoro::Task<> kartAc(qint64 id);
    QCoro::Task<> hareket(UrunSatiri satir);

    Kapsayici &oturum_;
    YeniUrunAcici yeniUrunAcici_;
    UrunlerDenetleyici *denetleyici_;
    DpxDugme *yeniUrunDugmesi_ = nullptr;
    DpxDugme *hizliGirisDugmesi_ = nullptr;
    IstasyonYeri *istasyon_ = nullptr;
    bool baslikYazabilir_ = false;
    bool baslikKuruldu_ = false;
    UrunKpiSeridi *kpiler_;
    UrunFiltreleri *filtreler_;
    UrunTabloKarti *tablo_;
    UrunAltKartlar *altKartlar_;
    int gosterilenBaslik_ = -1;
};

} // namespace tarvix
