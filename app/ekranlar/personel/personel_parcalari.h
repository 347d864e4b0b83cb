#pragma once

// The staff screens' small frame pieces, thin uses of the kit's where it has one: the filter chip
// and the strip it stands in, the search field's look, the pager's text, the notice strip, the
// card header, the section caption, the two-line cell, a button fitted into its cell, a field's
// error line, the information card and a window's title bar. (The information card and the title
// bar are BilgiKarti and PencereBasligi: names with a leading underscore are reserved at namespace
// scope in C++.)

#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/ekranlar/ortak/liste_suzgecleri.h"
#include "app/kit/dpx_hucre.h"
#include "app/kit/ikon.h"

#include <QFont>
#include <QFrame>
#include <QList>
#include <QRgb>
#include <QString>

#include <functional>
#include <optional>

class QAbstractButton;
class QLabel;

namespace tarvix {

class DpxGirdi;
class DpxKartBasligi;
struct DpxSayfaHesabi;

// A filter chip: its label, the count in a small rounded badge after it, an icon; the selected
// one filled blue with white text, the others white with a grey border. A click calls the action.
class PrHap : public QFrame {
    Q_OBJECT
public:
    struct Ayar {
        QString etiket;
        std::optional<qint64> sayi{};
        std::optional<Ikon> simge{};
        bool secili = false;
        std::function<void()> eylem{};
    };
    explicit PrHap(Ayar ayar, QWidget *ust = nullptr);

    bool secili() const { return secili_; }
    // Selected or not in place: the chip's colours change, nothing is made again.
    void seciliAyarla(bool secili);
    QString etiket() const;
    // The badge's text, empty without a count.
    QString sayiMetni() const;

protected:
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;

private:
    void boya(bool uzerinde);

    bool secili_;
    std::function<void()> eylem_;
    QLabel *etiket_;
    QLabel *sayi_ = nullptr;
    // The frame's colours last applied: a style sheet is parsed and the chip polished again at
    // every change, so an unchanged one is not set again.
    QString stil_;
};

// A full-width light band with a rule under it, its children in wrapping rows 8 px apart.
QWidget *prSuzgecSeridi(QList<QWidget *> icerik, QWidget *ust = nullptr);

// The search field's look on the list frame's filter row: the magnifier before the text, the
// hint and the width. The frame's own pause (aramaBeklemesiAyarla, 320 ms on the staff lists)
// holds the query back while typing.
ListeSuzgecSatiri::Arama prAramaKutusu(const QString &ipucu, int genislik);
// That search field as a widget of its own, which a screen keeps across its strip's redraws so
// the text stays the user's while typing: starting with metin, each edit handed to degisti.
DpxGirdi *prAramaGirdisi(const QString &ipucu, int genislik, const QString &metin,
                         std::function<void(const QString &)> degisti);

// The staff pager's text: "Toplam 1.234 kayıt · Sayfa 2 / 25"; and the list card's settings that
// put it on the kit's pager (listeGorunumu).
QString prSayfaMetni(const DpxSayfaHesabi &hesap);
ListeGorunumAyari prListeGorunumu(std::function<QString(std::exception_ptr)> hataMetni,
                                  DpxBos::Ayar bos = {});

// The figure tiles in equal columns: as many of the least width as the room holds (never a last
// row of one tile when more than two columns would leave one), 12 px apart both ways, 14 px
// below.
class PrKpiIzgarasi : public QWidget {
public:
    PrKpiIzgarasi(QList<QWidget *> kutular, int enAzGenislik, QWidget *ust = nullptr);

    int sutunSayisi() const;
    const QList<QWidget *> &kutular() const { return kutular_; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override { return yerlestir(genislik, false); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    int yerlestir(int genislik, bool uygula) const;

    QList<QWidget *> kutular_;
    int enAzGenislik_;
};

// A notice strip: an icon and the text, then a link when given; blue for information, amber for a
// warning.
QWidget *prSerit(const QString &metin, bool uyari, const QString &baglanti = {},
                 std::function<void()> eylem = {}, QWidget *ust = nullptr);

// A card's header: the icon in its colour, the title, a grey subtitle and an element at the far
// right (the kit's card header).
DpxKartBasligi *prKartBasligi(Ikon simge, QRgb renk, const QString &baslik, const QString &altBaslik = {},
                              QWidget *sondaki = nullptr, QWidget *ust = nullptr);

// A wrapping plain-text label in that pixel size, weight and colour, on a clear ground.
QLabel *prYazi(const QString &metin, int piksel, QFont::Weight agirlik, QRgb renk, QWidget *ust = nullptr);

// A table cell's avatar: the name's initials on its colour, boyut px square.
DpxParca prAvatarParcasi(const QString &ad, qreal boyut);
// A table's two-line cell drawn by the table: the semi-bold name ("—" when empty; a link with an
// action) over a grey second line.
DpxHucre prIkiSatirHucresi(const QString &ust, const QString &alt, std::function<void()> eylem = {});

// A section caption: upper-cased, grey, small and bold with wide letter spacing.
QLabel *prBolumBasligi(const QString &metin, QWidget *ust = nullptr);

// A table's two-line cell: the bold name ("—" when empty; a link with an action) and a grey
// second line cut to one line.
QWidget *prIkiSatir(const QString &ad, const QString &alt = {}, std::function<void()> eylem = {},
                    QWidget *ust = nullptr);

// A button in a narrow cell, at its right: its text cut to the room it has.
QWidget *prSigdir(QAbstractButton *dugme, QWidget *ust = nullptr);

// A field's error in small red type; nothing shown for none or an empty text.
QLabel *prAlanHatasi(const std::optional<QString> &metin, QWidget *ust = nullptr);

// An information card in the page's column, at most 620 px wide and centred: the large icon in its
// tone, the bold title, the grey text and a wrapping row of buttons.
struct BilgiKarti {
    Ikon simge{};
    QRgb ton = 0;
    QString baslik{};
    QString metin{};
    QList<QWidget *> eylemler{};
};
QWidget *bilgiKarti(BilgiKarti ayar, QWidget *ust = nullptr);

// A window's title bar: the bold title and the close button "Kapat", which closes the window it
// stands in with the result false.
QWidget *pencereBasligi(const QString &baslik, QWidget *ust = nullptr);

} // namespace tarvix
