#pragma once

// The product table of menu management: the column choice for the pane's width, the header with
// its select-all box, the rows as a model and a painted view (only the rows in sight are drawn,
// and only their pictures fetched), and the selection bar that replaces the filter chips. The
// table holds no state: every action goes back to the screen.

#include "app/ekranlar/kafe/kafe_menu.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QListView>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;

namespace tarvix {

class KfOnayKutusu;
class KfYazi;
class TokensizIstemci;

// The optional columns shown for a width.
struct KafeMenuSutunlari {
    bool kategori = false;
    bool secenekler = false;
    bool stok = false;
    bool istasyon = false;
    bool tumUrunler = true;

    static constexpr int kSabit = 484;  // check, handle, picture, price, switches, actions
    static constexpr int kAdEnAz = 340; // what the name keeps at least
    // Station 96, category 150 (all-products view only), options 132, stock 112, in this order;
    // the first that does not fit hides itself and every later one.
    static KafeMenuSutunlari genislik(bool tumUrunler, int genislik);
    bool operator==(const KafeMenuSutunlari &) const = default;
};

// "2 varyant · 3 opsiyon", empty without either.
QString kafeSecenekMetni(const KafeUrun &urun);
// "Reçeteli", "Stoklu" or empty.
QString kafeStokMetni(const KafeUrun &urun);
// The second line of a row: the category (all-products view, column hidden), "KDV %…", and the
// options, stock and station texts of the hidden columns.
QString kafeMenuAltSatir(const KafeUrun &urun, const std::optional<KafeKategori> &kategori,
                         const KafeMenuSutunlari &sutunlar);

// The rows of the table.
class KafeMenuModeli : public QAbstractListModel {
    Q_OBJECT
public:
    struct Girdi {
        QList<KafeUrun> urunler;
        KafeMenu menu;
        QSet<qint64> secili;
        bool islemde = false;
        bool surukleme = false; // the drag permission
        bool operator==(const Girdi &) const = default;
    };

    explicit KafeMenuModeli(TokensizIstemci *gorseller, QObject *ust = nullptr);

    void ayarla(Girdi girdi);
    const Girdi &girdi() const { return g_; }
    const KafeUrun &urun(int satir) const { return g_.urunler.at(satir); }
    KfTon ton(int satir) const;
    QImage gorsel(int satir) const;

    int rowCount(const QModelIndex &ust = {}) const override;
    QVariant data(const QModelIndex &konum, int rol) const override;

private:
    QPointer<TokensizIstemci> gorseller_;
    Girdi g_;
    mutable QHash<QString, QImage> resimler_;
    mutable QSet<QString> istenen_;
};

// The painted rows, 60 high. A tap outside a row's controls edits the product.
class KafeMenuTablosu : public QListView {
    Q_OBJECT
public:
    // A cell's place in a row of the given width (from its left edge).
    enum class Hucre {
        yok,
        secim,
        tutamac,
        gorsel,
        ad,
        kategori,
        secenekler,
        stok,
        istasyon,
        fiyat,
        qr,
        aktif,
        duzenle,
        dahaFazla
    };
    static QRect hucreAlani(Hucre hucre, int genislik, const KafeMenuSutunlari &sutunlar);
    static constexpr int kSatir = 60;

    struct Eylemler {
        std::function<void(const KafeUrun &, bool)> secim{};
        std::function<void(const KafeUrun &)> duzenle{};
        std::function<void(const KafeUrun &, bool)> aktif{};
        std::function<void(const KafeUrun &, bool)> qr{};
        std::function<void(const KafeUrun &, QWidget *yer)> dahaFazla{}; // the row's menu
        std::function<void(int eski, int yeni)> tasindi{};               // a drag ended here
    };

    KafeMenuTablosu(TokensizIstemci *gorseller, Eylemler eylemler, QWidget *ust = nullptr);

    KafeMenuModeli *model() const { return model_; }
    const KafeMenuSutunlari &sutunlar() const { return sutunlar_; }
    void sutunlarAyarla(const KafeMenuSutunlari &sutunlar);
    // What a tap at that point of the viewport does (tests drive it through this).
    void tikla(const QPoint &yer);
    QRect satirAlani(qint64 urunId) const;
    int suruklenen() const { return suruklenen_; }

protected:
    void mousePressEvent(QMouseEvent *olay) override;
    void mouseMoveEvent(QMouseEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void leaveEvent(QEvent *olay) override;

private:
    KafeMenuModeli *model_;
    Eylemler eylemler_;
    KafeMenuSutunlari sutunlar_;
    QWidget *menuYeri_; // where a row's menu opens from
    int suruklenen_ = -1;
    int birakma_ = -1;
    friend class KafeMenuSatirCizici;
};

// The header row: the select-all box (partly checked when some visible ones are chosen), the
// lock while the order cannot be changed, and the captions of the shown columns.
class KafeMenuTabloBasligi : public QWidget {
    Q_OBJECT
public:
    KafeMenuTabloBasligi(std::function<void(bool)> tumunuSec, QWidget *ust = nullptr);
    // deger: true all, false none, none some of the visible ones.
    void ayarla(const KafeMenuSutunlari &sutunlar, std::optional<bool> deger, bool etkin, bool surukleme);
    KfOnayKutusu *tumu() const { return tumu_; }

private:
    std::function<void(bool)> tumunuSec_;
    QHBoxLayout *dizi_;
    KfOnayKutusu *tumu_ = nullptr;
    QString imza_;
};

} // namespace tarvix
