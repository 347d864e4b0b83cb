#pragma once

#include "app/asistan/araclar/araclar_kar.h"
#include "app/asistan/araclar/araclar_net.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

class QLabel;
class QVBoxLayout;

namespace tarvix {
class DpxGirdi;
class DpxSeciciTaban;
template <class T> class DpxSecici;
} // namespace tarvix

namespace tarvix::araclar {

class AracSayi;
class AraclarVeriSaglayici;

// The breakdown of one marketplace sale: rows from the sale price down to the net profit, the
// VAT offset's balloon on its row, and the margin, break-even price and net figures under it.
class KarDokumPaneli : public QWidget {
    Q_OBJECT
public:
    KarDokumPaneli(const KarSonuc &sonuc, double komisyonOrani, QWidget *ust = nullptr);
    // The rows as shown ("label", "value"), and the summary items.
    const QList<QPair<QString, QString>> &satirlar() const { return satirlar_; }
    const QList<QPair<QString, QString>> &ozet() const { return ozet_; }
    QString balon() const { return balon_; }

private:
    QList<QPair<QString, QString>> satirlar_, ozet_;
    QString balon_;
};

// A negative amount as "−" (U+2212) and tl of its size.
QString karEksi(double x);
// The VAT offset balloon's rich text.
QString karMahsupBalonu(const KarSonuc &s);

// "Satış Fiyatı Hesapla": the sale price's profit after the marketplace's cuts, its break-even
// price and the price of a wanted margin; a marketplace's settings fill commission and shipping.
class MpFiyatAraci : public QWidget {
    Q_OBJECT
public:
    explicit MpFiyatAraci(AraclarVeriSaglayici *veri, QWidget *ust = nullptr);
    ~MpFiyatAraci() override;

    // The fields by their labels' keys: "maliyet", "urunKdv", "komisyon", "kargo", "ekMasraf",
    // "giderKdv", "stopaj", "satis", "hedef".
    AracSayi *alan(const QString &anahtar) const;
    void pazaryeriSec(const QString &anahtar);
    void minFiyat();
    void hedefBul();
    KarSonuc hesap(std::optional<double> hedef = std::nullopt) const;
    // Whether every field but the target reads (the breakdown waits for a refused one).
    bool okunur() const;
    QString bilgi() const;
    QString uyari() const { return uyari_; }
    QString komisyonTabani() const { return taban_; }
    KarDokumPaneli *dokum() const { return dokum_; }

private:
    QCoro::Task<> ayarlariGetir(QString anahtar, quint64 nesil);
    void ciz();

    QPointer<AraclarVeriSaglayici> veri_;
    struct Alanlar;
    std::unique_ptr<Alanlar> a_;
    QLabel *bilgi_ = nullptr;
    QVBoxLayout *sonucYeri_ = nullptr;
    QWidget *sonuc_ = nullptr;
    KarDokumPaneli *dokum_ = nullptr;
    QString taban_ = QStringLiteral("dahil");
    QString uyari_;
    quint64 secimNesli_ = 0;
};

// The customer's table of the net earnings tool, drawn in one pass (a quote of hundreds of lines
// redraws in a frame).
class NbSonucTablosu : public QWidget {
    Q_OBJECT
public:
    explicit NbSonucTablosu(QWidget *ust = nullptr);
    void ayarla(QStringList basliklar, QList<QStringList> satirlar);
    const QStringList &basliklar() const { return basliklar_; }
    const QList<QStringList> &satirlar() const { return satirlar_; } // the last row is "GENEL TOPLAM"
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {200, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QStringList basliklar_;
    QList<QStringList> satirlar_;
};

// A name cell of the copied table: a cell a spreadsheet would run as a formula ("=", "+", "-",
// "@" first) is kept as text, and tabs and line breaks become spaces.
QString nbKopyaHucresi(const QString &metin);

// "Net Kazanç ↔ Teklif Fiyatı": the lines of a quote with what the customer sees, what stays with
// the user, and the customer's table to copy.
class NetKazancAraci : public QWidget {
    Q_OBJECT
public:
    explicit NetKazancAraci(QWidget *ust = nullptr);
    ~NetKazancAraci() override;

    void belgeSec(const QString &belge);
    void girdiSec(const QString &girdi);
    void yontemSec(const QString &yontem);
    AracSayi *oranAlani(const QString &anahtar) const; // "kdv", "pay", "stopaj"
    void ekle();
    void sil(int sira);
    int kalemSayisi() const;
    DpxGirdi *kalemAdi(int sira) const;
    AracSayi *kalemTutari(int sira) const;
    // Puts the customer's table on the clipboard as tab-separated text; the text it put there.
    QString kopyala();
    bool kopyalandi() const { return kopyalandi_; }
    NbSonucTablosu *tablo() const { return tablo_; }
    QStringList sonucDegerleri() const; // the result box's three values
    QString kopyaMetni() const;

private:
    void degisti();
    void ciz();
    void kopyaDugmesiniGoster();
    NbAyar ayar() const;

    struct Durum;
    std::unique_ptr<Durum> d_;
    NbSonucTablosu *tablo_ = nullptr;
    bool kopyalandi_ = false;
};

// "KDV Hesaplayıcı".
class KdvAraci : public QWidget {
    Q_OBJECT
public:
    explicit KdvAraci(QWidget *ust = nullptr);
    AracSayi *tutar() const { return tutar_; }
    AracSayi *oran() const { return oran_; }
    void turSec(const QString &tur);
    QStringList degerler() const;

private:
    void ciz();
    AracSayi *tutar_, *oran_;
    QString tur_ = QStringLiteral("dahil");
    QList<QLabel *> degerler_;
};

// "İskonto Hesaplayıcı": the rate and the discounted price follow each other, never both at once.
class IskontoAraci : public QWidget {
    Q_OBJECT
public:
    explicit IskontoAraci(QWidget *ust = nullptr);
    AracSayi *liste() const { return liste_; }
    AracSayi *oran() const { return oran_; }
    AracSayi *son() const { return son_; }
    QStringList degerler() const;

private:
    void oranDegisti();
    void sonDegisti();
    void ciz();
    AracSayi *liste_, *oran_, *son_;
    QList<QLabel *> degerler_;
};

// "Döviz Kur Çevirici": over the bulletin's rates of the reference data.
class DovizAraci : public QWidget {
    Q_OBJECT
public:
    explicit DovizAraci(AraclarVeriSaglayici *veri, QWidget *ust = nullptr);
    ~DovizAraci() override;
    void kaynakSec(const QString &kod);
    void hedefSec(const QString &kod);
    void tipSec(const QString &tip);
    void ters();
    AracSayi *tutar() const { return tutar_; }
    // The result as shown: the lines of the box, or the red line, or the loading or missing note.
    QStringList gorunen() const;
    QString kaynak() const;
    QString hedef() const { return hedef_; }

private:
    void ciz();

    QPointer<AraclarVeriSaglayici> veri_;
    AracSayi *tutar_ = nullptr;
    QVBoxLayout *govde_ = nullptr;
    QWidget *icerik_ = nullptr;
    QString kaynak_; // empty: the first rate's code
    QString hedef_ = QStringLiteral("TRY");
    QString tip_ = QStringLiteral("doviz_satis");
    QStringList gorunen_;
};

} // namespace tarvix::araclar
