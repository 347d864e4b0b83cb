#pragma once

#include "app/ekranlar/depo/urun_sorgusu.h"
#include "app/ekranlar/depo/urunler/urun_listesi.h"
#include "app/kit/dpx_hucre.h"
#include "app/kit/dpx_tablo_modeli.h"

#include <QWidget>

#include <exception>
#include <functional>
#include <optional>

class QTimer;

namespace tarvix {

class DpxKartBasligi;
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
// "Yok" at 0, and a red figure without the unit below 0. Whole numbers.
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

QList<DpxSutun> urunSutunlari(bool matris, bool yazabilir);
// The least width of the table; in less it scrolls sideways.
int urunTablosuEnAzGenisligi(bool matris);
// One row's cells in the column order; kopyalanan is the barcode just copied (its icon a check).
DpxSatir urunSatiri(const UrunSatiri &u, const UrunMatrisi &matris, bool yazabilir,
                    const UrunTabloEylemleri &eylemler, const QString &kopyalanan = {});

// The table card: the title with the count, the filter bar it is given, then the error with
// "Tekrar dene", the spinner of the first load, the empty state, or the matrix switch, the table
// and the pager.
class UrunTabloKarti : public QWidget {
    Q_OBJECT
public:
    struct Durum {
        const UrunListesi *liste = nullptr;
        UrunSorgusu sorgu;
        std::exception_ptr hata;
        bool yukleniyor = false;
        bool yazabilir = false;
        bool matrisMesgul = false;
    };
    struct Eylemler {
        UrunTabloEylemleri satir;
        std::function<void(const UrunSorgusu &)> filtrele;
        std::function<void()> tekrar;
        std::function<void(bool)> matris;
    };
    UrunTabloKarti(QWidget *filtreler, Eylemler eylemler, QWidget *ust = nullptr);
    void ayarla(const Durum &durum);

    QString altBaslik() const;
    DpxTablo *tablo() const { return tablo_; }
    QWidget *sayfalama() const { return sayfalama_; }
    QWidget *matrisAnahtari() const { return anahtar_; }
    QWidget *govde() const { return govde_; }

private:
    // What decides the body's widgets: a turn to another page of the same shape keeps them.
    struct TabloSekli {
        bool matris = false;
        bool matrisAcik = false;
        bool matrisMesgul = false;
        bool yazabilir = false;
        bool operator==(const TabloSekli &) const = default;
    };

    void satirlariKur();
    void sayfalamayiKur();

    Eylemler eylemler_;
    std::optional<TabloSekli> sekil_;
    Durum durum_;
    std::optional<UrunListesi> liste_;
    DpxKartBasligi *baslik_ = nullptr;
    QWidget *baslikYeri_;
    QWidget *govdeYeri_;
    QWidget *govde_ = nullptr;
    DpxTablo *tablo_ = nullptr;
    QWidget *sayfalama_ = nullptr;
    QWidget *anahtar_ = nullptr;
    QString kopyalanan_;
    QTimer *kopyaSayaci_;
};

} // namespace tarvix
