#pragma once

// The point of sale's product panel, its middle column: the search field, the category pills
// headed by the favourites, the frequently added products and all products, a guidance band while
// nothing can be added, and the product cards. A tap hands the product to the screen; a
// right-click or a long press asks for the options window even for a plain product; the star
// marks a favourite of this computer for the company. The grid is a model and a view: only the
// tiles in sight are drawn, and only their pictures are fetched.

#include "app/ekranlar/kafe/kafe_pos_gorunum.h"

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QListView>
#include <QPointer>
#include <QSet>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace tarvix {

class KfGirdi;
class TokensizIstemci;

// The tone of a category: the palette entry at its place in the menu's whole category list (six,
// then again from the first); the neutral tone for a category the menu does not list.
KfTon kafeKategoriTonu(const KafeMenu &menu, qint64 kategoriId);
// At most two initials: the first characters of the first two words that begin with a letter or
// a digit, in Turkish upper case; empty when no word does.
QString kafeBasHarfler(const QString &ad);

// The pills' selections besides the categories.
inline constexpr qint64 kKafeFavoriler = -1;
inline constexpr qint64 kKafeSikEklenenler = -2;

// The products the grid shows: the favourites or the frequently added ones (in their order, those
// still on sale) while no search text is typed, else the state's products.
QList<KafeUrun> kafeGosterilenUrunler(const KafePosDurumu &durum, const QList<qint64> &favoriler,
                                      const QList<qint64> &sikEklenenler);

// The tiles' measures for the products shown: at most 230 wide while they are eight or fewer, else
// 184; 172 high with a picture somewhere in the list, else 136, and 24 more while few.
struct KafeUrunKaroOlcusu {
    int enGenis = 184;
    int yukseklik = 136;
    int gorsel = 52;

    bool operator==(const KafeUrunKaroOlcusu &) const = default;
};
KafeUrunKaroOlcusu kafeUrunKaroOlcusu(const QList<KafeUrun> &urunler);

// How many tiles a row of the grid holds in a viewport that wide, and each tile's width: as many
// as keep a tile at most enGenis wide, but never so many that a tile is narrower than
// kKafeUrunKaroEnDar, and never so wide a row that the view wraps it (a narrow product column at
// 1100 px still shows two tiles a row). aralik is the gap between the tiles.
inline constexpr int kKafeUrunKaroEnDar = 84;
struct KafeUrunSutunlari {
    int sutun = 1;
    int karo = 0;

    bool operator==(const KafeUrunSutunlari &) const = default;
};
KafeUrunSutunlari kafeUrunSutunlari(int genislik, int enGenis, int aralik);

// A product picture's address when it may be fetched: http or https only. The picture goes
// through the tokenless client, never with the session's token.
std::optional<QUrl> kafeUrunGorselAdresi(const QString &adres);

// The products of the grid with their tones, favourites and pictures once loaded.
class KafeUrunModeli : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kGorselKenari = 360; // pictures are kept this wide, whatever they were

    explicit KafeUrunModeli(TokensizIstemci *gorseller, QObject *ust = nullptr);

    struct Girdi {
        QList<KafeUrun> urunler;
        std::optional<KafeMenu> menu;
        QSet<qint64> favoriler;
        bool etkin = false;

        bool operator==(const Girdi &) const = default;
    };
    void ayarla(const Girdi &girdi);
    const Girdi &girdi() const { return g_; }
    const KafeUrunKaroOlcusu &olcu() const { return olcu_; }
    std::optional<KafeUrun> urun(int satir) const;
    KfTon ton(int satir) const;
    bool favori(int satir) const;
    // The picture of the row, when loaded; asks for it otherwise.
    QImage gorsel(int satir) const;
    // Addresses asked for (tests).
    const QSet<QString> &istenenler() const { return istenen_; }

    int rowCount(const QModelIndex &ust = {}) const override;
    QVariant data(const QModelIndex &konum, int rol) const override;

private:
    QPointer<TokensizIstemci> gorseller_;
    Girdi g_;
    KafeUrunKaroOlcusu olcu_;
    QList<KfTon> tonlar_;
    mutable QHash<QString, QImage> resimler_;
    mutable QSet<QString> istenen_;
};

// The grid of product cards. A left tap reports the product, a right-click or a long press the
// product with the options window asked for, the star a favourite's toggle (also on a disabled
// card); a disabled card takes no other tap.
class KafeUrunIzgarasi : public QListView {
    Q_OBJECT
public:
    explicit KafeUrunIzgarasi(TokensizIstemci *gorseller, QWidget *ust = nullptr);

    KafeUrunModeli *model() const { return model_; }
    int karoGenisligi() const { return karoGenisligi_; }
    QRect karoAlani(qint64 urunId) const;
    // The star's place inside a tile.
    static QRectF yildizAlani(const QRectF &karo);
    int uzerindeki() const { return uzerinde_; }
    // The tooltip at a point of the viewport: the star's "Favorilere ekle" / "Favorilerden
    // çıkar" over the star, the product's own elsewhere (empty off the tiles).
    QString ipucu(const QPoint &yer) const;

    std::function<void(const KafeUrun &, bool secenekle)> secildi;
    std::function<void(qint64 urunId)> favori;

    static constexpr int kAralik = 10;
    static constexpr int kUzunBasmaMs = 500;

protected:
    void resizeEvent(QResizeEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void mouseMoveEvent(QMouseEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    bool viewportEvent(QEvent *olay) override;

private:
    void izgarayiAyarla();
    // The tile at a point of the viewport, and the tile's rectangle there.
    std::optional<std::pair<int, QRectF>> karo(const QPoint &yer) const;

    KafeUrunModeli *model_;
    int karoGenisligi_ = 184;
    int uzerinde_ = -1;
    int basilan_ = -1;
    bool uzunBasildi_ = false;
    QTimer *uzunBasma_;
};

class KafeUrunPaneli : public QWidget {
    Q_OBJECT
public:
    struct Eylemler {
        std::function<void(const QString &)> aramaDegisti{};
        std::function<void(qint64)> kategoriSec{};
        std::function<void(const KafeUrun &, bool secenekle)> urun{};
        std::function<void(qint64 urunId)> favori{};
        std::function<void()> menuYenile{};
    };

    KafeUrunPaneli(Eylemler eylemler, TokensizIstemci *gorseller, QWidget *ust = nullptr);

    void goster(const KafePosGorunumu &g, const QList<qint64> &favoriler, const QList<qint64> &sikEklenenler);
    // The search field, for the screen's Ctrl+F and Esc.
    KfGirdi *aramaKutusu() const { return arama_; }
    void aramayiTemizle();
    KafeUrunIzgarasi *izgara() const { return izgara_; }
    // What the body shows now: "yukleniyor", "hata", "bos", "izgara".
    const QString &govdeTuru() const { return govdeTuru_; }

private:
    void aramaSonunuKur(bool dolu);
    void haplariKur(const KafePosGorunumu &g, int favoriSayisi, bool sikVar);
    void bantKur(const KafePosGorunumu &g);
    void govdeKur(const KafePosGorunumu &g, const QList<qint64> &favoriler,
                  const QList<qint64> &sikEklenenler);

    Eylemler eylemler_;
    KfGirdi *arama_;
    QWidget *aramaSonu_;
    QHBoxLayout *aramaSonuDizisi_;
    std::optional<bool> aramaDolu_;
    QScrollArea *hapAlani_;
    QString hapImzasi_;
    QWidget *bantYeri_;
    QVBoxLayout *bantDizisi_;
    QString bantImzasi_;
    KafeUrunIzgarasi *izgara_;
    QWidget *durumYeri_;
    QVBoxLayout *durumDizisi_;
    QString durumImzasi_;
    QString govdeTuru_;
};

} // namespace tarvix
