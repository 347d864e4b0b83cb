#pragma once

#include "app/ekranlar/depo/ortak/gecisli_dugme.h"
#include "app/ekranlar/depo/panel/depo_paneli_verisi.h"
#include "app/ekranlar/depo/urunler/urun_ozetleri.h"
#include "app/kit/dpx_hucre.h"
#include "app/kit/ikon.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QBoxLayout;
class QVBoxLayout;

namespace tarvix {

class DpxKpi;
class DpxTablo;
class Kapsayici;

// The tile grid: columns floor((width + 10) / (minimum + 10)), at most n and at least 1.
int panelIzgaraSutunu(int genislik, int n, int enAzGenislik);
// Each tile's width for that many columns, 10 px apart.
int panelIzgaraKutusu(int genislik, int sutun);

// The colour of slice i of the stock distribution, ring and legend alike (seven, then again).
QColor panelDilimRengi(int sira);
// The ring's arcs: each slice from the running total of the shares before it, clockwise from the
// top; the last one always ends at 100 %, so the ring closes whatever the shares add up to.
QList<HalkaDilimi> panelHalkaDilimleri(const QList<DagilimDilimi> &dilimler);

// The drift warning's first line: the difference without its sign.
QString sapmaBasligi(const BakiyeSapmasi &sapma);
// The whole warning in simple markup.
QString sapmaMetni(const BakiyeSapmasi &sapma);

// The fill level as the bar shows it: rounded, halves away from zero ("73%").
QString dolulukYuzdesi(double yuzde);
// The capacity cell: the bar in the server's tone and the rounded percentage, with the note
// under it; without a percentage one grey line ("Kapasite girilmemiş", or "—" with a note).
DpxHucre dolulukHucresi(std::optional<double> yuzde, const QString &sinif,
                        const std::optional<QString> &not_);
// A number and, when there is one, its unit in small grey.
DpxHucreSatiri sayiBirim(const QString &sayi, const QString &birim);
// The district and the city that are there, "İlçe, Şehir"; "Konum girilmemiş" without either.
QString depoKonumMetni(const QString &ilce, const QString &sehir);

// A quick-action tile: an accent bar at the left, the icon, a bold title over a grey subtitle,
// a soft shadow under the mouse.
class HizliDugme : public DepoGecisliDugme {
    Q_OBJECT
public:
    HizliDugme(Ikon simge, QRgb renk, const QString &baslik, const QString &altBaslik,
               std::function<void()> eylem, QWidget *ust = nullptr);

    const QString &baslik() const { return baslik_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    Ikon simge_;
    QRgb renk_;
    QString baslik_;
    QString altBaslik_;
};

// Tiles of one minimum width in rows (panelIzgaraSutunu), as tall as its rows.
class PanelIzgara : public QWidget {
    Q_OBJECT
public:
    PanelIzgara(int enAzGenislik, QList<QWidget *> kutular, QWidget *ust = nullptr);

    const QList<QWidget *> &kutular() const { return kutular_; }
    int sutun() const { return sutun_; }
    int kutuGenisligi() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void yerlestir();

    int enAz_;
    QList<QWidget *> kutular_;
    int sutun_ = 1;
};

// Everything of the dashboard under its header, a plain view of one record: the tiles, the
// warehouses, the quick actions (for a user who may write), critical stock beside the
// distribution from 960 px (under it below), and the latest movements. Each action navigates,
// opens the station or a dialog, or calls the edit action it was given. A new record replaces
// the cards; the distribution card stays while its slices do.
class DepoPanelIcerik : public QWidget {
    Q_OBJECT
public:
    static constexpr int kYanYanaEsik = 960;

    DepoPanelIcerik(Kapsayici &oturum, std::function<void(const DepoSatiri &)> duzenle,
                    QWidget *ust = nullptr);
    ~DepoPanelIcerik() override;

    void ayarla(const DepoPanelVerisi &veri);

    PanelIzgara *kpiler() const { return kpiler_; }
    DpxTablo *depoTablosu() const { return depoTablosu_; }
    QWidget *sapmaSeridi() const { return sapma_; }
    PanelIzgara *hizliIslemler() const { return hizli_; }
    DpxTablo *kritikTablosu() const { return kritikTablosu_; }
    HalkaGrafigi *halka() const { return halka_; }
    DpxTablo *hareketTablosu() const { return hareketTablosu_; }
    QWidget *kritikKarti() const { return kritik_; }
    QWidget *dagilimKarti() const { return dagilim_; }
    bool yanYana() const { return yanYana_; }

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    QWidget *kpiKur(const DepoKpi &kpi);
    QWidget *depoOzetiKur(const DepoPanelVerisi &veri);
    QWidget *hizliKur();
    QWidget *kritikKur(const QList<KritikUrun> &kritik);
    QWidget *dagilimKur(const QList<DagilimDilimi> &dilimler, double toplam);
    QWidget *hareketlerKur(const QList<DepoHareketi> &hareketler);
    void ciftiYerlestir();

    Kapsayici &oturum_;
    std::function<void(const DepoSatiri &)> duzenle_;
    QVBoxLayout *dizi_;
    QBoxLayout *cift_;
    QList<QWidget *> kartlar_; // the cards of the last record, but the distribution
    PanelIzgara *kpiler_ = nullptr;
    DpxTablo *depoTablosu_ = nullptr;
    QWidget *sapma_ = nullptr;
    PanelIzgara *hizli_ = nullptr;
    QWidget *kritik_ = nullptr;
    DpxTablo *kritikTablosu_ = nullptr;
    QWidget *dagilim_ = nullptr;
    HalkaGrafigi *halka_ = nullptr;
    std::optional<std::pair<QList<DagilimDilimi>, double>> sonDagilim_;
    DpxTablo *hareketTablosu_ = nullptr;
    bool yanYana_ = true;
};

// The dashboard's error block: "Depo verisi yüklenemedi", the message and "Tekrar Dene".
class PanelHatasi : public QWidget {
    Q_OBJECT
public:
    PanelHatasi(const QString &metin, std::function<void()> tekrar, QWidget *ust = nullptr);
    const QString &metin() const { return metin_; }
    QWidget *tekrarDugmesi() const { return tekrar_; }

private:
    QString metin_;
    QWidget *tekrar_;
};

} // namespace tarvix
