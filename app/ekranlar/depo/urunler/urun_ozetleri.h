#pragma once

#include "app/ekranlar/depo/urun_sorgusu.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace tarvix {

struct StokDurumDagilimi;
struct UrunBasligi;
struct UrunOzeti;

// The columns of the tile grid for the width and n tiles: tiles at least 190 px wide, 12 px
// apart, at most n and at least 1 column.
int ozetIzgaraSutunu(int genislik, int n);
// The lower cards' columns for the width: 3 from 1150 px, 2 from 880 px, else 1.
int altKartSutunu(int genislik);
// count × 100 / toplam, rounded; 0 when toplam is 0.
int yuzdePay(qint64 sayi, qint64 toplam);
// "05.03 09:07" of "2024-03-05 09:07:00" (its first blank read as "T"); "—" when unreadable.
QString istasyonSaati(const QString &createdAt);

// One entry of the stock-state legend.
struct StokDurumOgesi {
    QString etiket;
    qint64 sayi = 0;
    QColor renk;
    std::optional<QString> filtre; // the "durum" a click sets; none: not clickable
};
QList<StokDurumOgesi> stokDurumOgeleri(const StokDurumDagilimi &d);

// One segment of the ring: its start and sweep in degrees, clockwise from the top.
struct HalkaDilimi {
    double bas = 0;
    double aci = 0;
    QColor renk;
    bool operator==(const HalkaDilimi &) const = default;
};
// The segments of the shares in legend order; shares of 0 or less are skipped.
QList<HalkaDilimi> halkaDilimleri(const QList<std::pair<double, QColor>> &paylar);

// The ring: one arc per segment, as thick as 0.52 of the radius, filling its square.
class HalkaGrafigi : public QWidget {
    Q_OBJECT
public:
    explicit HalkaGrafigi(QWidget *ust = nullptr);
    void dilimleriAyarla(QList<HalkaDilimi> dilimler);
    const QList<HalkaDilimi> &dilimler() const { return dilimler_; }
    int boyamaSayisi() const { return boyama_; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QList<HalkaDilimi> dilimler_;
    int boyama_ = 0;
};

// The five tiles above the table; a tap filters the list.
class UrunKpiSeridi : public QWidget {
    Q_OBJECT
public:
    UrunKpiSeridi(std::function<void(const UrunSorgusu &)> filtrele, QWidget *ust = nullptr);
    void ayarla(const UrunOzeti &ozet, const UrunSorgusu &sorgu);
    QList<QWidget *> kutular() const { return kutular_; }
    int sutun() const { return sutun_; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void yerlestir();
    std::function<void(const UrunSorgusu &)> filtrele_;
    UrunSorgusu sorgu_;
    QList<QWidget *> kutular_;
    int sutun_ = 1;
};

// The three cards under the table: the most moved products, the stock-state ring with its
// legend, and the latest barcode-station actions.
class UrunAltKartlar : public QWidget {
    Q_OBJECT
public:
    struct Eylemler {
        // A legend entry's change of the current query (page 1).
        std::function<void(const UrunSorgusu::Degisim &)> filtrele;
        std::function<void(qint64)> kartAc;
        std::function<void()> tumHareketler;
    };
    explicit UrunAltKartlar(Eylemler eylemler, QWidget *ust = nullptr);
    void ayarla(const UrunBasligi &baslik);
    QList<QWidget *> kartlar() const { return kartlar_; }
    HalkaGrafigi *halka() const { return halka_; }
    int sutun() const { return sutun_; }

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void yerlestir();
    Eylemler eylemler_;
    QList<QWidget *> kartlar_;
    HalkaGrafigi *halka_ = nullptr;
    int sutun_ = 0;
};

} // namespace tarvix
