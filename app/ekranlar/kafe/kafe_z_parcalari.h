#pragma once

// The pieces of the day's close: the notice band of the close and register windows, the titled
// sections, text tables and figure tiles of the X report and the Z tab, the banknote count with
// its total, the difference box, the period tables and the X report view.

#include "app/ekranlar/kafe/kafe_z_veri.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/kit/ikon.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QBoxLayout;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace tarvix {

class KfIkonDugme;

namespace kafe {

// A notice band: the text wrapped on the tone's background inside its border, 10 px corners.
class ZBant : public QWidget {
    Q_OBJECT
public:
    ZBant(QString metin, KfTon ton, QWidget *ust = nullptr);

    QString metin() const;
    const KfTon &ton() const { return ton_; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    KfTon ton_;
    QLabel *yazi_;
};

// Two parts side by side (widths 5 : 6) from a width of `esik`, else one above the other with the
// second first: the Z tab's summary and count.
class IkiliDuzen : public QWidget {
    Q_OBJECT
public:
    IkiliDuzen(QWidget *sol, QWidget *sag, int esik, QWidget *ust = nullptr);
    bool yanYana() const;

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    QBoxLayout *duzen_;
    int esik_;
};

} // namespace kafe

// Upper case by the locale-independent rule ("i" becomes "I"), for the figure tiles' titles.
QString kafeDuzBuyukHarf(const QString &metin);

// A figure tile: the icon in a square of the tone, the small grey title in capitals, the value in
// large figures and an optional sub-line.
class KfKpi : public QWidget {
    Q_OBJECT
public:
    KfKpi(QString baslik, QString deger, std::optional<QString> alt, Ikon simge, KfTon ton,
          QWidget *ust = nullptr);

    QString deger() const;
    QString alt() const;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QLabel *deger_;
    QLabel *alt_ = nullptr;
    QRgb kareRengi_ = 0;
    QWidget *kare_ = nullptr;
};

// A titled section card: icon, title and actions in its header, the body under it.
class KafeZBolum : public QWidget {
    Q_OBJECT
public:
    KafeZBolum(QString baslik, Ikon simge, QList<QWidget *> eylemler, QWidget *govde, QWidget *ust = nullptr);
};

// A table of text rows under column headers, an optional total row, or only the empty text.
class KafeZTablo : public QWidget {
    Q_OBJECT
public:
    KafeZTablo(QStringList basliklar, QList<QStringList> satirlar, std::optional<QStringList> toplam,
               QString bosMetin, QString anahtar = {}, QWidget *ust = nullptr);

    int satirSayisi() const { return satirSayisi_; }
    bool toplamVar() const { return toplamVar_; }

private:
    int satirSayisi_ = 0;
    bool toplamVar_ = false;
};

// One summary row: label left, value right; emphasised or muted.
struct KafeZSatirBilgisi {
    QString etiket;
    QString deger;
    bool vurgulu = false;
    bool soluk = false;
    bool ayrac = false; // a divider in place of a row
};
QWidget *kafeZSatirlari(const QList<KafeZSatirBilgisi> &satirlar);

// ---- The count ----

// The denominations in kuruş, in display order: the notes from 200 ₺, the coins down to 10 kr.
const QList<int> &kafeKupurler();
// "50 kr" below 100 kuruş, else the whole lira and " ₺".
QString kafeKupurEtiketi(int kurus);
// The sum of denomination × count over the counts of 0 or more, in lira.
double kafeSayimToplami(const QMap<int, int> &sayimlar);

// The drawer count, one row per denomination: its chip, "Bir azalt", the count (digits, at most
// five) and "Bir artır". It reads the counts it is given and reports every change as
// (denomination, count); it never keeps a count of its own. One column below 440 wide, two from
// there.
class KafeBanknotSayimi : public QWidget {
    Q_OBJECT
public:
    using Degisti = std::function<void(int kupur, int adet)>;

    KafeBanknotSayimi(QMap<int, int> sayimlar, Degisti degisti, QWidget *ust = nullptr);

    // The window's new counts: the minus buttons follow.
    void sayimlariAyarla(const QMap<int, int> &sayimlar);
    QLineEdit *alan(int kupur) const { return alanlar_.value(kupur); }
    bool ikiSutun() const;

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void yaz(int kupur, int adet);

    QMap<int, int> sayimlar_;
    Degisti degisti_;
    QMap<int, QLineEdit *> alanlar_;
    QMap<int, KfIkonDugme *> azaltlar_;
    QBoxLayout *duzen_;
};

// ---- Differences ----

// The estimated difference of the Z tab: neutral "FARK" / "Sayım bekleniyor" without a count,
// green "FARK YOK" below half a kuruş, amber surplus, red shortage.
struct KafeFarkGorunumu {
    KfTon ton;
    QString baslik;
    QString deger;
};
KafeFarkGorunumu kafeFarkKutusuGorunumu(std::optional<double> fark);
QWidget *kafeFarkKutusu(std::optional<double> fark);

// A stored closing's difference: "Fark yok" green, "Fazla …" amber, "Açık …" red.
QString kafeFarkMetni(double fark);
KfTon kafeFarkTonu(double fark);
// The result view's difference row: its label and whether its amount is red (at least one kuruş).
QString kafeSonucFarkEtiketi(double fark);
bool kafeSonucFarkKirmizi(double fark);

// A time stamp as day.month.year hour:minute, "—" for none.
QString kafeZTarih(const QString &zaman);

// ---- Period tables ----

QWidget *kafeYontemTablosu(const KafeDonemOzeti &d);
QWidget *kafeKullaniciTablosu(const KafeDonemOzeti &d);
QWidget *kafeKdvTablosu(const KafeDonemOzeti &d);
QList<KafeZSatirBilgisi> kafeSatisOzeti(const KafeDonemOzeti &d);

// The interim X report of the open period, closing nothing.
class KafeXRaporu : public QWidget {
    Q_OBJECT
public:
    explicit KafeXRaporu(const KafeKasaOzeti &ozet, QWidget *ust = nullptr);
    // The info band's text.
    static QString bilgiMetni(const KafeKasaOzeti &ozet);
    bool genis() const;

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void yerlestir();

    QList<QWidget *> kutular_;
    QGridLayout *kutuDuzeni_;
    QBoxLayout *bolumDuzeni_;
    int sonGenislik_ = -1;
};

} // namespace tarvix
