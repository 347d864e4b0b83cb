#pragma once

// The cafe module header below the shell: the normal header with its band and tab strip, the
// thin one-row strip with its own layout, the brand mark, the tabs and the KPI chips.

#include "app/ekranlar/kafe/kafe_sekme.h"
#include "app/ekranlar/kafe/kit/kf_gecis.h"

#include <QAbstractButton>
#include <QLayout>
#include <QList>
#include <QMap>
#include <QWidget>

#include <functional>
#include <optional>

class QScrollArea;
class QWidgetItem;

namespace tarvix {

class KfSayiRozeti;
class KfYazi;

// Makes one header action (usually a KafeBaslikDugmesi). The thin strip makes each action once
// for every measure it may show, so the actions come as makers rather than widgets.
using KafeEylemUretici = std::function<QWidget *()>;

namespace kafe {

// The roles of the thin strip's children, and the slots of the normal header's band.
enum class Rol { marka, sekme, kpi, eylem };
enum class Yer { sol, kpi, sag };

// The thin strip's one-row layout, gap 12. The brand and the tab strip stay at the left; flush
// right the first action group (widest first) that fits beside every KPI chip, else the last
// (narrowest) one; the KPI chips that still fit end one gap before it, the others hidden from the
// last one back. Only the chosen group and the fitting chips are shown.
class SeritYerlesim : public QLayout {
public:
    struct Parca {
        Rol rol = Rol::marka;
        QWidget *w = nullptr;
        QWidgetItem *oge = nullptr;
        bool gorunur = true;
        QPoint konum{}; // from the layout's top-left corner
    };

    explicit SeritYerlesim(int bosluk = 12, QWidget *ust = nullptr);
    ~SeritYerlesim() override;

    // Adds w with its role; a new child starts as the brand.
    void ekle(QWidget *w, Rol rol = Rol::marka);
    // A changed role lays the strip out again; the same role does nothing.
    void rolAyarla(QWidget *w, Rol rol);
    int bosluk() const { return bosluk_; }
    // A different gap lays the strip out again; the same one does nothing.
    void boslukAyarla(int bosluk);
    const QList<Parca> &parcalar() const { return parcalar_; }
    // How many times the strip was laid out, for tests of what asks for a new layout.
    int yerlesimSayisi() const { return yerlesimSayisi_; }

    void addItem(QLayoutItem *oge) override;
    int count() const override { return int(parcalar_.size()); }
    QLayoutItem *itemAt(int i) const override;
    QLayoutItem *takeAt(int i) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    void setGeometry(const QRect &alan) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;

private:
    void yenidenDiz();

    QList<Parca> parcalar_;
    int bosluk_;
    int yerlesimSayisi_ = 0;
};

// The normal header's band: the actions keep their whole width at the right, the left block gets
// what they leave up to its maximum (320 at dar, 560 otherwise), the KPI strip the rest, ending
// 16 before the actions; every slot centred on the height.
class SeritDuzeni : public QLayout {
public:
    explicit SeritDuzeni(int solEnGenis, int bosluk = 16, QWidget *ust = nullptr);
    ~SeritDuzeni() override;

    void yerlestir(Yer yer, QWidget *w);
    QWidget *yerdeki(Yer yer) const;
    int solEnGenis() const { return solEnGenis_; }
    // A different maximum lays the band out again; the same one does nothing.
    void solEnGenisAyarla(int enGenis);

    void addItem(QLayoutItem *oge) override;
    int count() const override;
    QLayoutItem *itemAt(int i) const override;
    QLayoutItem *takeAt(int i) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    void setGeometry(const QRect &alan) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;

private:
    QWidgetItem *ogeler_[3] = {nullptr, nullptr, nullptr};
    int solEnGenis_;
    int bosluk_;
};

// The brand: a 32 × 32 ink square with the amber mug, "Zelpa Kafe" when adGoster, a divider.
class Marka : public QWidget {
    Q_OBJECT
public:
    explicit Marka(bool adGoster, QWidget *ust = nullptr);
    bool adGoster() const { return adGoster_; }

private:
    bool adGoster_;
};

// One tab: its label, its icon when icons are on, a brand count when above 0. The selected tab
// has bold brand text and a 3 px brand underline; a hovered one that is not selected the hover
// background. Without an action it does nothing and keeps the arrow.
class Sekme : public KfUzerindeDugme {
    Q_OBJECT
public:
    struct Ayar {
        QString etiket{};
        Ikon simge{};
        bool ikonlu = true;
        bool secili = false;
        int sayi = 0;
        std::function<void()> eylem{};
        int yukseklik = 44;
    };

    explicit Sekme(Ayar ayar, QWidget *ust = nullptr);

    const Ayar &ayar() const { return ayar_; }
    bool secili() const { return ayar_.secili; }
    const KfRenkler &renkler() const { return gecis_->hedef(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void durumuUygula() override;

    Ayar ayar_;
    KfRenkGecisi *gecis_;
    KfSayiRozeti *rozet_ = nullptr;
};

// The row of tabs, scrolling sideways when wider than its room. The cash tab reads "Garson" with
// the person-with-tie icon in waiter mode; the current tab has no action; another calls secildi.
class SekmeSeridi : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QList<KafeSekme> sekmeler{};
        KafeSekme secili = KafeSekme::kasa;
        bool garson = false;
        bool ikonlu = true;
        int yukseklik = 44;
        QMap<KafeSekme, int> sayilar{};
        std::function<void(KafeSekme)> secildi{};
    };

    explicit SekmeSeridi(Ayar ayar, QWidget *ust = nullptr);

    QList<Sekme *> sekmeler() const { return sekmeler_; }
    Sekme *sekme(KafeSekme s) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QList<Sekme *> sekmeler_;
    QList<KafeSekme> degerler_;
    QWidget *satir_;
};

// One KPI chip, 32 high: the label (the tone's foreground at 85 %, or muted) and the extra-bold
// value (the tone's foreground, or ink) in the tone's colours or soft and line; the value carries
// the KPI's key, the chip its tooltip.
class KpiHap : public QWidget {
    Q_OBJECT
public:
    explicit KpiHap(KafeKpi kpi, QWidget *ust = nullptr);
    const KafeKpi &kpi() const { return kpi_; }
    // New texts, tone and tooltip in place (a clock that moves every second).
    void kpiAyarla(KafeKpi kpi);

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void renkleriUygula();

    KafeKpi kpi_;
    KfYazi *etiket_;
    KfYazi *deger_;
};

// The normal header's KPI chips, 8 apart, scrolling sideways and anchored at the right end; the
// window onto them holds only whole chips (the first ones go out of view, never half).
class KpiSeridi : public QWidget {
    Q_OBJECT
public:
    explicit KpiSeridi(QList<KafeKpi> kpiler, QWidget *ust = nullptr);

    QList<KpiHap *> haplar() const { return haplar_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    QScrollArea *alan_;
    QList<KpiHap *> haplar_;
};

// The thin header: a 56 high white band with a line under it ("kafe-kabuk-serit"): the brand
// (without its name at dar), the tab strip when given, the KPI chips, and the actions once per
// measure from the strip's own down to dar, each group in a scope of its measure.
class InceSerit : public QWidget {
    Q_OBJECT
public:
    InceSerit(KafeSeritOlcu olcu, QWidget *sekmeSeridi, QList<KafeKpi> kpiler,
              QList<KafeEylemUretici> eylemler, QWidget *ust = nullptr);

    SeritYerlesim *yerlesim() const { return yerlesim_; }
    // The action groups, widest measure first.
    QList<QWidget *> eylemGruplari() const { return gruplar_; }
    KafeSeritOlcu olcu() const { return olcu_; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    KafeSeritOlcu olcu_;
    SeritYerlesim *yerlesim_;
    QList<QWidget *> gruplar_;
};

// The normal header ("kafe-kabuk-baslik"): a white block with a line under it; a 76 high band of
// the left block (the tab's icon, "ZELPA KAFE", the title, the subtitle), the KPI strip and the
// actions, and the tab strip across the full width beneath.
class NormalBaslik : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        KafeSekme sekme = KafeSekme::kasa;
        QString baslik{};
        QString altBaslik{};
        KafeSeritOlcu olcu = KafeSeritOlcu::genis;
        QWidget *sekmeSeridi = nullptr; // taken over
        QWidget *kpiSeridi = nullptr;   // taken over; none: no KPI slot
        QWidget *eylemler = nullptr;    // taken over; none: no right slot
    };

    explicit NormalBaslik(Ayar ayar, QWidget *ust = nullptr);

    SeritDuzeni *bant() const { return bant_; }
    QWidget *solBlok() const { return sol_; }
    KfYazi *baslik() const { return baslik_; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    SeritDuzeni *bant_;
    QWidget *sol_;
    KfYazi *baslik_;
};

// A row of actions 4 apart, with room above and to the right for the count badges that reach over
// their buttons' corners.
QWidget *kafeEylemSatiri(const QList<KafeEylemUretici> &eylemler, QWidget *ust = nullptr);

} // namespace kafe

} // namespace tarvix
