#pragma once

// The finance tab's daily chart: income bars with the net-profit line and the dashed previous
// month, orders or items per day. Painted by one painter (no widget per bar); pointing at a day
// highlights its column and writes its figures under the chart, a click opens the day.

#include "app/ekranlar/pazaryeri/pzm_finans.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPainter;

namespace tarvix {

enum class PzmGrafikTuru { gelir, siparis, urun };

// The chart's painter: pure drawing over the sorted days, so a repaint is cheap and testable.
class PzmGrafikBoyayici {
public:
    static constexpr double kSol = 58, kUst = 8, kAlt = 20;
    using Gunler = std::shared_ptr<const QList<PzmFinansGunu>>;

    PzmGrafikBoyayici(Gunler gunler, PzmGrafikTuru tur, QColor renk, bool onceki,
                      std::optional<int> uzerinde);

    void paint(QPainter &p, QSizeF boyut) const;
    bool shouldRepaint(const PzmGrafikBoyayici &eski) const;
    // The day under x in an area of the width, or none (left of the plot, no days).
    static std::optional<int> gunIndeksi(double x, double genislik, int adet);
    // The short money text of the income axis: "1,2 Mn", "1,5 B", "−950".
    static QString _kisa(double v);
    // The five grid labels from the bottom, as painted.
    QStringList izgaraEtiketleri() const;

private:
    void _cizgi(QPainter &p, const QList<double> &degerler, const std::function<double(double)> &y,
                QColor renk, double w, bool kesik) const;
    static void _yaz(QPainter &p, const QString &metin, QPointF nokta, bool sagaYasla);
    QList<QList<double>> seriler() const;
    std::pair<double, double> aralik() const;

    Gunler gunler_;
    PzmGrafikTuru tur_;
    QColor renk_;
    bool onceki_;
    std::optional<int> uzerinde_;
};

// The days sorted by date and whether any has a previous-month figure.
QList<PzmFinansGunu> pzmGrafikGunleri(const QList<PzmFinansGunu> &gunler);
bool pzmGrafikOncekiVar(const QList<PzmFinansGunu> &gunler);
// The line under the chart for the hovered day, or the hint.
QString pzmGrafikAltYazi(const QList<PzmFinansGunu> &sirali, std::optional<int> uzerinde, bool onceki);

class PzmFinansGrafik : public QWidget {
    Q_OBJECT
public:
    PzmFinansGrafik(QList<PzmFinansGunu> gunler, QColor renk, QColor yumusak, QColor kenar, QString ayEtiketi,
                    std::function<void(const QString &)> gunAc, QWidget *ust = nullptr);

    PzmGrafikTuru tur() const { return tur_; }
    void turSec(PzmGrafikTuru tur);
    std::optional<int> uzerinde() const { return uzerinde_; }
    QWidget *alan() const;
    QString altYazi() const;

private:
    class Alan;
    void kontrolleriKur();
    void guncelle();

    std::shared_ptr<const QList<PzmFinansGunu>> gunler_;
    bool onceki_;
    QColor renk_, yumusak_, kenar_;
    std::function<void(const QString &)> gunAc_;
    PzmGrafikTuru tur_ = PzmGrafikTuru::gelir;
    std::optional<int> uzerinde_;
    QWidget *kontroller_ = nullptr;
    Alan *alan_ = nullptr;
    QLabel *alt_ = nullptr;
};

} // namespace tarvix
