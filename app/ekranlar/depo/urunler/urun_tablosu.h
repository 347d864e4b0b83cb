#pragma once

#include "app/ekranlar/depo/urun_sorgusu.h"
#include "app/ekranlar/depo/urunler/urun_listesi.h"
#include "app/kit/dpx_hucre.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_tablo_modeli.h"

#include <QWidget>

#include <exception>
#include <functional>
#include <optional>

class QTimer;

namespace tarvix {

class DpxTablo;

// What the product table's rows do; each may be empty.
struct UrunTabloEylemleri {
    std::function<void(qint64)> kartAc;
    std::function<void(const UrunSatiri &)> hareket;
    std::function<void(const UrunSatiri &)> hareketleriGor;
    std::function<void(const UrunSatiri &)> durumDegistir;
    std::function<void(const UrunSatiri &, const MatrisHucresi &)> stokGonder;
    std::function<void(const QString &)> barkodKopyala;
};

// The stock badge: amber for low stock (above 0, at most a set minimum), green above 0, red
// "Yok" at 0, and a red figure without the unit below 0. The quantity as every display writes it.
DpxPill::Veri urunStokRozeti(double stok, double minStok, const QString &birim);
// The stock value: the positive stock times the unit cost, "—" when that is not above 0.
QString urunDegerMetni(const UrunSatiri &u);
// The warehouse cell's name ("Dağıtılmamış" without balances, "Depo #id" without a name), the
// "+N" of the other warehouses (0 for none) and the tooltip listing every balance.
struct UrunDepoOzeti {
    QString ad;
    int digerleri = 0;
    QString ipucu;
};
UrunDepoOzeti urunDepoOzeti(const UrunSatiri &u);
// "/depo/hareketler?q=" + the code, or the name when the code is empty, encoded.
QString urunHareketRotasi(const UrunSatiri &u);

// A marketplace cell can be pushed: the user may write, the cell allows quick stock, and the
// marketplace's stock differs from the main stock (a missing one differs).
bool mpItilebilir(const MatrisHucresi &h, bool yazabilir, qint64 anaStok);
// The cell's tooltip: name, sale label and, when it can be pushed, the hint, joined by " · ".
QString mpIpucu(const MatrisHucresi &h, bool itilebilir);

// The pager's page window for page sayfa of sayfaSayisi (a gap as std::nullopt): at most seven
// numbers around the page, with the first and the last page beyond a gap.
QList<std::optional<int>> urunSayfaPenceresi(int sayfa, int sayfaSayisi);
// The number of pages of toplam rows, adet a page (25 when below 1); 1 for none.
int urunSayfaSayisi(qint64 toplam, int adet);

// Every column in any room: in less than the least width (the barcode station open beside it at
// 1400 px, a window of 1100) the table scrolls sideways, its row actions staying in view.
QList<DpxSutun> urunSutunlari(bool matris, bool yazabilir);
// The least width of the table; in less it scrolls sideways.
int urunTablosuEnAzGenisligi(bool matris);
// One row's cells in the column order; kopyalanan is the barcode just copied (its icon a check).
DpxSatir urunSatiri(const UrunSatiri &u, const UrunMatrisi &matris, bool yazabilir,
                    const UrunTabloEylemleri &eylemler, const QString &kopyalanan = {});

// The table card: the kit's list card with the title and the count, the filter bar it is given,
// then the error with "Tekrar dene", the busy bar of the first load, the empty state, or the
// matrix switch, the table and the pager with the page size choice.
class UrunTabloKarti : public DpxListeKarti {
    Q_OBJECT
public:
    struct Durum {
        // The list's state as its controller gives it (listeGorunumu).
        Gorunum gorunum;
        const UrunListesi *liste = nullptr;
        UrunSorgusu sorgu;
        bool yazabilir = false;
        bool matrisMesgul = false;
    };
    struct Eylemler {
        UrunTabloEylemleri satir;
        std::function<void(const UrunSorgusu &)> filtrele;
        std::function<void(bool)> matris;
    };
    UrunTabloKarti(QWidget *filtreler, Eylemler eylemler, QWidget *ust = nullptr);
    void goster(Durum durum);

    QString altBaslik() const;
    DpxTablo *tablo() const { return gosterilenTablo(); }
    QWidget *sayfalama() const { return DpxListeKarti::sayfalama(); }
    QWidget *matrisAnahtari() const { return tabloUstu(); }

private:
    void satirlariKur();
    void sutunlariKur();

    Eylemler eylemler_;
    std::optional<UrunListesi> liste_;
    bool yazabilir_ = false;
    bool sutunlarKuruldu_ = false;
    bool matrisAcik_ = false;
    bool sutunMatris_ = false;
    bool sutunYazabilir_ = false;
    QString kopyalanan_;
    QTimer *kopyaSayaci_;
};

} // namespace tarvix
