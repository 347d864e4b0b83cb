#pragma once

// Pieces the transfer, count and asset screens share: the server date as the warehouse shows it,
// the wrapping KPI row, the filter pill, the summary box and the failure's card.

#include "app/ekranlar/depo/ortak/gecisli_dugme.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/ikon.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QBoxLayout;
class QGridLayout;
class QLabel;
class QProgressBar;
class QScrollArea;
class QVBoxLayout;

namespace tarvix {

// "14.03.2025" of "2025-03-14" or "2025-03-14 09:30:00" (from the first ten characters split at
// "-", each part as received); "—" for the empty text; any other shape unchanged.
QString depoTarihMetni(const QString &metin);

// Tiles per row of a KPI row as wide as genislik: 5 from 1180, 3 from 900, 2 from 560, else 1.
int depoKpiSutunu(int genislik);

// The frame of a warehouse screen: a scrolling page (18 px around, 14 between its parts) added to
// kok, the place of the module header at its top and under it the 2 px line that runs while a
// newer read is on its way.
struct DepoSayfasi {
    QScrollArea *kaydirma;
    QWidget *sayfa;
    QVBoxLayout *icerik;
    QWidget *baslikYeri;
    QProgressBar *ilerleme;
};
DepoSayfasi depoSayfasiKur(QWidget *ekran, QBoxLayout *kok);

// A row of KPI tiles, 12 px apart, wrapping by its width: tiles per row from the rule.
class DepoKpiSirasi : public QWidget {
    Q_OBJECT
public:
    explicit DepoKpiSirasi(QWidget *ust = nullptr,
                           std::function<int(int genislik)> sutunKurali = depoKpiSutunu);
    void ayarla(QList<DpxKpi::Ayar> kutular);
    QList<DpxKpi *> kutular() const { return kutular_; }
    int sutun() const { return sutun_; }

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void yerlestir();
    std::function<int(int)> kural_;
    QGridLayout *izgara_;
    QList<DpxKpi *> kutular_;
    int sutun_ = 0;
};

// A filter choice: a rounded label with an optional icon, filled blue with white text when
// selected, else white with a slate border that turns pale grey under the mouse (120 ms).
class DepoFiltrePili : public DepoGecisliDugme {
    Q_OBJECT
public:
    DepoFiltrePili(const QString &metin, bool secili, std::function<void()> tikla, Ikon simge = {},
                   QWidget *ust = nullptr);
    const QString &metin() const { return metin_; }
    bool secili() const { return secili_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString metin_;
    bool secili_;
    Ikon simge_;
};

// Pages of which one is shown, as tall as that one (a stacked widget is as tall as its tallest
// page, which would stretch a short error card or a short detail to the height of a long list).
class DepoYigin : public QWidget {
    Q_OBJECT
public:
    explicit DepoYigin(QWidget *ust = nullptr);
    int ekle(QWidget *sayfa);
    void goster(int sira);
    void goster(QWidget *sayfa);
    int gosterilen() const { return gosterilen_; }

private:
    QList<QWidget *> sayfalar_;
    int gosterilen_ = -1;
};

// A small upper-cased grey caption over a large bold value.
class DepoOzetKutusu : public QWidget {
    Q_OBJECT
public:
    DepoOzetKutusu(const QString &baslik, const QString &deger, std::optional<QColor> renk = std::nullopt,
                   QWidget *ust = nullptr);
    QString deger() const;

private:
    QLabel *deger_;
};

// The failure's card with its retry in yer's layout, laid again only when its text is not the one
// shown (gosterilen keeps it) or the place is empty, so that a read failing again keeps the card
// the user may be pressing.
void depoHataKartiKoy(QWidget *yer, QString &gosterilen, const QString &metin, std::function<void()> tekrar);

} // namespace tarvix
