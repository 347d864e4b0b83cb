#pragma once

// The building blocks every report tab (and the accounting screens) share, thin over the kit:
// bands, warning lists, tiles, the responsive grid and the two-panel row, report cards, the
// toolbar, the period bar with its chips, the stepper, the label/value row, the report notes, the
// CSV button and the state cards. Server texts are always plain text.

#include "app/ekranlar/muhasebe/raporlar/rapor_kayitlari.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"
#include "app/kit/dpx_renk.h"
#include "app/kit/ikon.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QBoxLayout;
class QGridLayout;

class QLabel;

namespace tarvix {

class DpxDugme;
class DpxKart;
class Kapsayici;

// A message band of a tone ("bilgi", "uyari", "hata"), with an optional link after the text.
class RpBant : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString ton = QStringLiteral("bilgi");
        QString metin;
        QString ipucu{};
        QString baglanti{};                 // the link's text
        std::function<void()> baglantiAc{}; // what it opens
        Ikon simge{};
    };
    explicit RpBant(Ayar ayar, QWidget *ust = nullptr);
    const QString &metin() const { return ayar_.metin; }

private:
    Ayar ayar_;
};

// One band per warning not hidden by gizle; an empty widget when none is left.
QWidget *rpUyariListesi(const QList<RpUyari> &uyarilar, std::function<bool(const RpUyari &)> gizle = {});

// A figure tile (the kit's DpxKpi).
QWidget *rpKpi(Ikon simge, DpxRenk ton, const QString &baslik, const QString &deger, const QString &not_ = {},
               const QString &ipucu = {}, std::optional<QColor> degerRengi = std::nullopt);

// Tiles or cards in equal columns, 12 px apart: as many as fit at enAzGenislik, at most enCokSutun
// and never more than there are items.
class RpIzgara : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAra = 12;
    RpIzgara(QList<QWidget *> ogeler, int enAzGenislik, int enCokSutun, QWidget *ust = nullptr);
    static int sutunSayisi(int genislik, int enAzGenislik, int enCokSutun, int adet);
    int sutunSayisi() const { return sutun_; }

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void diz(int sutun);
    QList<QWidget *> ogeler_;
    int enAz_, enCok_;
    int sutun_ = 0;
    QGridLayout *izgara_;
};

// Two panels side by side in the given proportions, stacked below esik.
class RpIkiPanel : public QWidget {
    Q_OBJECT
public:
    RpIkiPanel(QWidget *sol, QWidget *sag, int solFlex, int sagFlex, int esik, QWidget *ust = nullptr);

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    QBoxLayout *dizi_;
    QWidget *sol_, *sag_;
    int solFlex_, sagFlex_, esik_;
};

// A report card: a header with title and subtitle (and something at its right), over a body.
DpxKart *rpKart(Ikon simge, const QString &baslik, const QString &altBaslik, QWidget *govde,
                QWidget *sondaki = nullptr);

// A wide table in a card: it scrolls sideways inside it, the card's white showing through, and the
// area is as tall as the table with room for the scroll bar.
QWidget *rpYanKaydirma(QWidget *tablo);

// The toolbar over a report body: left and right groups, wrapping when narrow.
QWidget *rpAracCubugu(QList<QWidget *> sol, QList<QWidget *> sag);

// The period bar: a chip per preset and "Özel" (the range picker), the current period's label.
class RpDonemCubugu : public QWidget {
    Q_OBJECT
public:
    RpDonemCubugu(RpDonemSecimi secim, std::function<void(const RpDonemSecimi &)> degisince,
                  QWidget *ust = nullptr);
    // The chips' labels, the selected one first marked with "*": for tests.
    QStringList cipler() const;

private:
    RpDonemSecimi secim_;
};

// A stepper: previous, the label, next.
QWidget *rpAdimlayici(const QString &metin, std::function<void()> onceki, std::function<void()> sonraki,
                      bool oncekiAcik, bool sonrakiAcik, const QString &oncekiIpucu,
                      const QString &sonrakiIpucu, int enAzGenislik);

// A label and its value in one row, an optional note under the label.
QWidget *rpHesapSatiri(const QString &etiket, const QString &deger,
                       QColor renk = {}, // the text colour when invalid
                       const QString &not_ = {}, bool ustCizgi = false, bool kalin = false);

// The period's notes, the extra notes and the left-out invoices, each a band.
QWidget *rpRaporNotlari(const RpDonemYanki *donem, const RpKapsamDisi *kapsamDisi,
                        const QStringList &ekNotlar = {});

// "CSV": runs the export of a report with the query of the moment.
class RpCsvDugmesi : public QWidget {
    Q_OBJECT
public:
    RpCsvDugmesi(Kapsayici &oturum, QString rapor, std::function<Json()> sorgu, QWidget *ust = nullptr);
    bool mesgul() const { return mesgul_; }

private:
    void calistir();
    Kapsayici &oturum_;
    QString rapor_;
    std::function<Json()> sorgu_;
    DpxDugme *dugme_;
    bool mesgul_ = false;
};

// The refusal card: the header stays, the text says so.
QWidget *rpYetkiKarti(const QString &metin = QStringLiteral("Bu raporu görüntüleme yetkiniz yok."));
// The card of a route the server lacks, with "Web panelinde aç" on the report's web path; with
// none, the embedded form inside another card, without the button.
QWidget *rpUcYokKarti(const QString &webYolu);
// A plain one-line label in the kit's font of that size and weight, in that colour, centred
// vertically.
QLabel *rpYazi(const QString &metin, qreal boyut, QFont::Weight agirlik, QRgb renk,
               Qt::Alignment hiza = Qt::AlignLeft);

} // namespace tarvix
