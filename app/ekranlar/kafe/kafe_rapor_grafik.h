#pragma once

// The day report's hourly chart: the painter of its axes, bars and labels, the card content with
// its information strip and legend that follows the pointer, and the small texts and colours the
// chart, the figures and the CSV share.

#include "app/ekranlar/kafe/kafe_rapor_veri.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QPainter;

namespace tarvix {

class KfYazi;

// 950 gives "950", 1 500 "1,5 B", 2 000 "2 B", 2 500 000 "2,5 Mn".
QString kafeKisaSayi(double x);
// Turkish lower case: "İ" to "i" and "I" to "ı" first.
QString kafeRaporKucuk(const QString &metin);
// The colour of a payment type, compared exactly; grey for another code.
QRgb kafeOdemeRengi(const QString &tip);

enum class KafeGrafikOlcut { ciro, adisyon };

using KafeSaatDegerleri = std::shared_ptr<const QMap<int, double>>;

namespace kafe {

// Draws the hourly chart in its whole size: four equal grid steps of a round size, one column per
// hour with the day's bar (and the comparison's beside it), the hour labels, the focused hour's band
// and the peak's value while no hour is focused.
class SaatlikBoyaci {
public:
    struct Girdi {
        int ilkSaat = 9;
        int sonSaat = 22;
        KafeSaatDegerleri gun{};
        KafeSaatDegerleri onceki{}; // none: no comparison
        std::optional<int> odak{};
        std::optional<int> zirve{};
        qreal solEksen = 48;
        qreal altBant = 24;
    };

    // Where each piece lies, for a size.
    struct Yerlesim {
        qreal taban = 0;
        qreal cizimYuksekligi = 0;
        qreal dilim = 0;
        double ust = 4;
        QMap<int, QRectF> gunCubuklari;
        QMap<int, QRectF> oncekiCubuklari;
        QList<int> etiketliSaatler;
        bool bos = true; // too small: nothing drawn
    };

    struct Stil {
        QRgb renk;
        int piksel = 11;
        bool kalin = false;
    };

    explicit SaatlikBoyaci(Girdi girdi) : girdi_(std::move(girdi)) {}

    const Girdi &girdi() const { return girdi_; }
    Yerlesim yerlesim(QSizeF boyut) const;
    void ciz(QPainter &ressam, QSizeF boyut) const;
    // The range, the focused or peak hour, or either map (by identity) differs.
    bool yenidenCizilmeli(const SaatlikBoyaci &onceki) const;

    // The smallest axis top of four steps of 1, 2, 2.5 or 5 times a power of ten that holds enBuyuk.
    static double tavan(double enBuyuk);
    // The text centred vertically on the point: its left edge there, its right edge or its centre.
    static void yaz(QPainter &ressam, const QString &metin, QPointF nokta, Qt::Alignment hiza,
                    const Stil &stil);
    static Stil varsayilanStil();

private:
    Girdi girdi_;
};

} // namespace kafe

// The strip's text: the title and its coloured items.
struct KafeSaatBilgisi {
    QString anahtar; // "kafe-rapor-saat-odak", "…-zirve", "…-sifir" or "…-bos"
    QString baslik;
    QList<std::pair<QString, QRgb>> ogeler;
    bool operator==(const KafeSaatBilgisi &) const = default;
};

// The chart card's content: the information strip with the legend beside it, and the plot, whose
// focused hour follows the pointer and the last press and is cleared when the pointer leaves.
class KafeSaatlikGrafik : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QList<KafeRaporSaat> saatlik{};
        std::optional<QList<KafeRaporSaat>> onceki{};
        KafeGrafikOlcut olcut = KafeGrafikOlcut::ciro;
        QString gunEtiketi{};
        QString karsilastirmaEtiketi{};
    };

    explicit KafeSaatlikGrafik(Ayar ayar, QWidget *ust = nullptr);

    // New data keeps the focused hour.
    void ayarla(Ayar ayar);
    const Ayar &ayar() const { return ayar_; }
    std::optional<int> odak() const { return odak_; }
    // The hour under x on a plot of width w; none over the axis gutter.
    std::pair<int, int> aralik() const;
    std::optional<int> saatBul(qreal x, qreal w) const;
    std::optional<int> zirve() const;
    KafeSaatBilgisi bilgi() const;
    const kafe::SaatlikBoyaci &boyaci() const { return *boyaci_; }
    QWidget *cizim() const { return cizim_; }

    // Test seams: as the pointer would.
    void odakla(std::optional<int> saat);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    double deger(const KafeRaporSaat &s) const;
    QString metin(double deger) const;
    void yenile();

    Ayar ayar_;
    std::optional<int> odak_;
    KafeSaatDegerleri gunDegerleri_;
    KafeSaatDegerleri oncekiDegerleri_;
    std::unique_ptr<kafe::SaatlikBoyaci> boyaci_;
    QWidget *serit_;
    QWidget *lejant_;
    QWidget *cizim_;
};

} // namespace tarvix
