#pragma once

#include "app/ekranlar/takvim/ortak/tk_dagitim.h"

#include <qcoro/qcorotask.h>

#include <QDate>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

// What the list shows and whom it tells.
struct TkListeGirdisi {
    QList<QDate> gunler;
    TkGunEtkinlikleri etkinlikler;
    TkGunTatilleri tatiller;
    TkOzelRenkler ozelRenkler;
    QDate bugun;
    std::shared_ptr<const void> sahip;
    std::function<void(const TkEtkinlik &)> etkinlikEylemi;
};

// One row of a day in the list: its time text on that day ("Tüm gün", "22:00 – 24:00", the start
// alone for an event without an end).
QString tkListeSaati(const TkEtkinlik &e, const QDate &gun);
// A day's rows: all-day items first, then by their start on that day.
QList<const TkEtkinlik *> tkListeSirasi(const QList<const TkEtkinlik *> &liste, const QDate &gun);

namespace takvim_liste {
class Boya;
}

// The list view: the shown days that have events, each under a header with its weekday, up to two
// holiday pills and its date, one painted row per event. The empty state when no day has one.
class TakvimListeGorunumu : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBaslikYuksekligi = 38;
    static constexpr int kSatirYuksekligi = 42;

    explicit TakvimListeGorunumu(QWidget *ust = nullptr);
    void girdiAyarla(TkListeGirdisi girdi);
    const TkListeGirdisi &girdi() const { return girdi_; }

    // The listed days with their rows, as drawn.
    struct Gun {
        QDate gun;
        QList<const TkEtkinlik *> satirlar;
    };
    const QList<Gun> &gunler() const { return gunler_; }
    bool bos() const { return gunler_.isEmpty(); }
    // Where a row stands in the painted list (in the list widget's coordinates).
    QRectF satirAlani(int gun, int satir) const;
    QWidget *boya() const;

private:
    friend class takvim_liste::Boya;

    TkListeGirdisi girdi_;
    QList<Gun> gunler_;
    QWidget *bosDurum_;
    takvim_liste::Boya *boya_;
};

// What the day list ended with: an event chosen, the day view asked for, or nothing.
struct TkGunListesiSonucu {
    std::optional<TkEtkinlik> etkinlik;
    bool gunGorunumu = false;
};

// The modal list of all items of one day over baglam's window: the holiday badge, one chip per
// event with its start time, "Kapat" and "Gün görünümünde aç".
QCoro::Task<TkGunListesiSonucu> takvimGunListesiPenceresi(QWidget *baglam, QList<TkEtkinlik> etkinlikler,
                                                          QDate gun, TkOzelRenkler ozel,
                                                          QList<TkTatil> tatiller);

} // namespace tarvix
