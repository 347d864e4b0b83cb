#pragma once

// The two bodies of the reservation book: the card with its action bar fitted to its width, and
// the day chart of one day, painted in one widget (rows of tables, lanes 120 minutes apart, the
// reservation blocks and the red now-line), so five hundred reservations cost no widgets.

#include "app/ekranlar/kafe/kafe_masa.h"
#include "app/ekranlar/kafe/kafe_rez_gorunum.h"
#include "app/ekranlar/kafe/kafe_rezervasyon.h"

#include <QHash>
#include <QPixmap>
#include <QScrollArea>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;

namespace tarvix {

namespace kafe {

// The grid behind the chart's rows: hour lines from x = 168, fainter half hours, a bottom line.
struct IzgaraBoyaci {
    qreal saatGenisligi = 84;
    int saatSayisi = 14;
    void ciz(QPainter &ressam, const QSizeF &boyut) const;
    // Only another hour width or hour count repaints.
    bool yenidenBoyar(const IzgaraBoyaci &onceki) const {
        return onceki.saatGenisligi != saatGenisligi || onceki.saatSayisi != saatSayisi;
    }
};

struct RezKartEylemleri {
    std::function<void()> detay, masaAc, duzenle;
    std::function<void(KafeRezDurum)> durum;
};

// One reservation: the status stripe, the time column with the party and the timing text, the
// name with its badge, the place, the phone, the note and, for writers, the action bar.
class RezKarti : public QWidget {
    Q_OBJECT
public:
    RezKarti(KafeRezervasyon r, std::optional<int> dakikaFarki, bool eylemGoster, bool mesgul,
             RezKartEylemleri eylemler, QWidget *ust = nullptr);
    const KafeRezervasyon &rezervasyon() const { return r_; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    void cubuguKur();
    KafeRezervasyon r_;
    std::optional<KafeRezZamanlama> zamanlama_;
    bool eylemGoster_, mesgul_;
    RezKartEylemleri eylemler_;
    QWidget *cubuk_ = nullptr;
    qreal kurulanGenislik_ = -1;
};

// The day chart. Rows: each hall's band, its tables, then "Masa atanmamış" when any reservation
// has no known table. A tap on a block reports its reservation.
class Cizelge : public QWidget {
    Q_OBJECT
public:
    Cizelge(QList<KafeSalon> salonlar, QList<KafeRezervasyon> rezervasyonlar, std::optional<int> simdiDk,
            std::function<void(const KafeRezervasyon &)> tikla, QWidget *ust = nullptr);

    struct Satir {
        enum Tur { salon, masa, atanmamis } tur = masa;
        QString ad{}, alt{};
        qint64 masaId = 0;
        QList<int> rezervasyonlar{}; // indexes
        QList<int> seritler{};
        int yukseklik = 56;
    };
    const QList<Satir> &satirlar() const { return satirlar_; }
    const KafeRezCizelgeAraligi &aralik() const { return aralik_; }
    // The hour width for the available width: at least 84, else filling it.
    qreal saatGenisligi() const { return saat_; }
    // The block of a reservation, in the widget's coordinates; empty when it is not shown.
    QRectF blokAlani(qint64 id) const;
    // The x of a minute of the day.
    qreal x(int dakika) const;
    // Lays the chart out for an available width.
    void genislikAyarla(int genislik);

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    bool event(QEvent *olay) override;

private:
    const KafeRezervasyon *blokta(const QPointF &nokta) const;
    qreal baslikUstu() const;
    QList<KafeSalon> salonlar_;
    QList<KafeRezervasyon> rezervasyonlar_;
    std::optional<int> simdi_;
    std::function<void(const KafeRezervasyon &)> tikla_;
    QList<Satir> satirlar_;
    KafeRezCizelgeAraligi aralik_;
    qreal saat_ = 84;
    // Each block drawn once for its size: a repaint only copies the blocks in sight.
    mutable QHash<qint64, QPixmap> bloklar_;
};

// The chart's scroller: the hour width follows the width it is given.
class CizelgeAlani : public QScrollArea {
    Q_OBJECT
public:
    explicit CizelgeAlani(Cizelge *cizelge, QWidget *ust = nullptr);

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    Cizelge *cizelge_;
};

} // namespace kafe

} // namespace tarvix
