#pragma once

#include "app/ekranlar/depo/doviz/doviz_kayitlari.h"
#include "app/ekranlar/depo/ortak/gecisli_dugme.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_renk.h"
#include "app/kit/ikon.h"

#include <QList>
#include <QPointF>
#include <QWidget>

#include <functional>
#include <optional>

namespace tarvix {

class DpxGirdi;
class DpxSayfalama;
class DpxTablo;

// The currency screen's texts.
// "05.03.2025" of a date text (its first ten characters split at "-"); "—" when empty; any
// other shape as it is.
QString dovizTarih(const QString &metin);
// The date and, from 16 characters on, " HH:mm" (characters 12 to 16).
QString dovizTarihSaat(const QString &metin);
// sayiTr with that many decimals, no sign; "—" without a value.
QString dovizTl(std::optional<double> sayi, int ondalik = 2);
// "$", "€", "£"; none for another code.
QString dovizSembolu(const QString &kod);

// The trend line of one code: its rates above zero from the oldest history row to the newest.
QList<double> seyirDegerleri(const DovizSayfasi &sayfa, const QString &kod);
// The points of the line in a width and height: evenly spaced, the lowest 1 px above the bottom,
// the highest 1 px below the top; a flat series counts its span as 1.
QList<QPointF> seyirNoktalari(const QList<double> &degerler, qreal genislik, qreal yukseklik);
// The change against the previous bulletin: "▲ 0,00%" (red) or "▼ 1,25%" (green); none
// without both rates or with a previous rate of 0 or less.
struct KurDegisimi {
    QString metin;
    bool artis = false;
};
std::optional<KurDegisimi> kurDegisimi(const DovizSayfasi &sayfa, const QString &kod);
// The grey line of a rate card: "Sabit kur", or the kind's label with " · marj %2,50" when a
// margin is set.
QString kurAltSatiri(const DovizSayfasi &sayfa, const QString &kod);
// The row of rate cards: 5 columns from 1180 px, 3 from 900, 2 from 560, else 1.
int kurKartiSutunu(int genislik);

// The product status pill: text and tone of a status key.
DpxPill::Veri dovizDurumPili(const QString &durum);

// The products card's pager: shown with more than one page; its text and its two buttons.
struct DovizSayfaBilgisi {
    bool var = false;
    QString metin; // "26–50 / 60"
    bool onceki = false;
    bool sonraki = false;
};
DovizSayfaBilgisi dovizSayfaBilgisi(qint64 toplam, int sayfa, int adet);

// The trend line painter: one 1.6 px blue stroke through the values.
class SeyirBoyaci : public QWidget {
    Q_OBJECT
public:
    explicit SeyirBoyaci(QList<double> degerler, QWidget *ust = nullptr);
    const QList<double> &degerler() const { return degerler_; }
    void degerlerAyarla(QList<double> degerler);
    int boyamaSayisi() const { return boyama_; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QList<double> degerler_;
    int boyama_ = 0;
};

// The status filter pill: blue when selected, pale grey under the mouse.
class DovizFiltrePili : public DepoGecisliDugme {
    Q_OBJECT
public:
    DovizFiltrePili(const QString &etiket, bool secili, std::function<void()> dokun, QWidget *ust = nullptr);
    const QString &etiket() const { return etiket_; }
    bool secili() const { return secili_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString etiket_;
    bool secili_;
};

// A notice strip: the icon and bold title in the tone's colour, the text under them, an
// optional block under the text and an optional button at the right.
struct DovizSeritRenkleri {
    QRgb ton, zemin, kenar;
};
QWidget *dovizSeridi(Ikon simge, DovizSeritRenkleri renkler, const QString &baslik, const QString &metin,
                     QWidget *ek = nullptr, QWidget *dugme = nullptr);

// The cards of the page, each a plain view of it.
QWidget *kurKarti(const DovizSayfasi &sayfa, const QString &kod);
QWidget *dovizBilgiKarti(Ikon simge, DpxRenk ton, const QString &baslik, const QString &deger,
                         const QString &satir);
QWidget *bultenKarti(const DovizSayfasi &sayfa);
QWidget *dovizGecmisKarti(const DovizSayfasi &sayfa);

// The rate cards and the two info tiles, wrapped by the width (kurKartiSutunu).
class KurKartlari : public QWidget {
    Q_OBJECT
public:
    explicit KurKartlari(const DovizSayfasi &sayfa, QWidget *ust = nullptr);
    const QList<QWidget *> &kartlar() const { return kartlar_; }
    int sutun() const { return sutun_; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    QList<QWidget *> kartlar_;
    int sutun_ = 1;
};

// The products priced in a foreign currency with their filters and pager. A filter or page
// change hands the screen a whole new query; the search field is the screen's, shown here.
class DovizUrunlerKarti : public QWidget {
    Q_OBJECT
public:
    DovizUrunlerKarti(const DovizSayfasi &sayfa, const DovizSorgusu &sorgu, DpxGirdi *arama,
                      std::function<void(const DovizSorgusu &)> sorguAyarla, QWidget *ust = nullptr);

    QList<DovizFiltrePili *> piller() const { return piller_; }
    DpxTablo *tablo() const { return tablo_; }
    QString sayfaMetni() const { return sayfaMetni_; }
    // The pager's arrows while they lead somewhere; else null.
    QWidget *oncekiDugmesi() const;
    QWidget *sonrakiDugmesi() const;
    QWidget *bos() const { return bos_; }

private:
    QList<DovizFiltrePili *> piller_;
    DpxTablo *tablo_ = nullptr;
    QString sayfaMetni_;
    DpxSayfalama *sayfalama_ = nullptr;
    QWidget *bos_ = nullptr;
};

} // namespace tarvix
