#pragma once

#include "app/ekranlar/takvim/ortak/tk_zaman_yerlesimi.h"

#include <QDateTime>
#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QScrollArea;

namespace tarvix {

// What the week or day grid shows and whom it tells.
struct TkZamanGirdisi {
    QList<QDate> gunler; // one (day view), seven or five
    TkGunEtkinlikleri etkinlikler;
    TkGunTatilleri tatiller;
    TkOzelRenkler ozelRenkler;
    int dilimDk = 30;
    QList<int> mesaiGunleri{1, 2, 3, 4, 5};
    int mesaiBas = 9 * 60;
    int mesaiSon = 18 * 60;
    QDateTime simdi;
    std::optional<QDate> vurgu;
    int gorunumYuksekligi = 600; // of the scrolling grid, 420…1100
    bool olusturabilir = false;
    std::shared_ptr<const void> sahip; // keeps the events the day lists point into alive

    std::function<void(const QDateTime &, bool saatVar)> zamanEylemi;
    std::function<void(const QDateTime &, const QDateTime &)> aralikEylemi;
    std::function<void(const TkEtkinlik &)> etkinlikEylemi;
};

namespace takvim_zaman {
class UstBant;
class Izgara;
} // namespace takvim_zaman

// The week and day grid: a header of day names, a band of holidays and all-day chips, and a
// scrolling 24-hour grid painted in one widget, where overlapping events stand side by side and an
// overnight event is split at midnight. With the create right a click on a time, a drag over a
// range (also across days) or a click on the band starts a new event.
class TakvimZamanGorunumu : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSaatSutunu = 58;

    explicit TakvimZamanGorunumu(QWidget *ust = nullptr);

    // The scroll position stays where it is across rebuilds.
    void girdiAyarla(TkZamanGirdisi girdi);
    const TkZamanGirdisi &girdi() const { return girdi_; }
    const TkZamanOlcegi &olcek() const { return olcek_; }

    // The placed blocks of a shown day, and where each stands in the grid widget.
    const QList<TkZamanBlogu> &bloklar(int gunIndeksi) const;
    QRectF blokAlani(int gunIndeksi, const TkZamanBlogu &b) const;
    QWidget *izgara() const;
    QWidget *ustBant() const;
    QScrollArea *kaydirma() const { return kaydirma_; }

private:
    friend class takvim_zaman::UstBant;
    friend class takvim_zaman::Izgara;

    TkZamanGirdisi girdi_;
    TkZamanOlcegi olcek_;
    QList<QList<TkZamanBlogu>> bloklar_;
    QList<QList<const TkEtkinlik *>> tumGun_;              // each day's all-day items, in list order
    QHash<const TkEtkinlik *, TkEtkinlikPaleti> paletler_; // read once per rebuild, not per paint
    takvim_zaman::UstBant *bant_;
    takvim_zaman::Izgara *izgara_;
    QScrollArea *kaydirma_;
    bool ilkKuruldu_ = false;
    std::optional<int> bekleyenKaydirma_;
};

} // namespace tarvix
