#pragma once

// The stock synchronisation screen's pieces above the matrix: a tinted band, the alert boxes, the
// summary tiles (rows of as many 170 px tiles as fit), the warning bands and the report card, and
// the time form their lines use.

#include "app/ekranlar/eticaret/ssy_veri.h"
#include "app/kit/dpx_renk.h"

#include <QDateTime>
#include <QFrame>
#include <QList>

class QLabel;

namespace tarvix {

// A server time as day.month.year hour:minute in the zone the text carries; other text unchanged.
QString ssyTarih(const QString &metin);

// A rounded band tinted in one tone with an information icon and a text.
QFrame *ssyBant(const QString &metin, DpxRenk ton, QWidget *ust = nullptr);

// The channel alerts (red) and the protection records (amber), 50 lines each at most; null when
// there are none.
QWidget *ssyAlarmlar(const QList<SsyAlarm> &alarmlar, QWidget *ust = nullptr);

// The warning bands from the counts.
QWidget *ssyUyarilar(const SsyOzet &ozet, QWidget *ust = nullptr);

// The report card of a run started on this screen; kanalAdi names a marketplace id.
QWidget *ssyRaporKarti(const SsySenkronRaporu &rapor, const QDateTime &zaman, const SsyDurum &durum,
                       QWidget *ust = nullptr);

// The six summary tiles, floor((W + 10) / 170) a row (1 to 6), 10 px apart.
class SsyOzetKutulari : public QWidget {
    Q_OBJECT
public:
    explicit SsyOzetKutulari(QWidget *ust = nullptr);
    void ayarla(const SsyOzet &ozet);
    // The tiles a row takes at that width, each at least as wide as the widest tile's caption
    // asks: a caption is never cut at the tile's edge.
    int sutunSayisi(int genislik) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void yerlestir(int genislik);
    int kutuEnAz() const;
    QList<QFrame *> kutular_;
    QList<QLabel *> sayilar_;
};

} // namespace tarvix
