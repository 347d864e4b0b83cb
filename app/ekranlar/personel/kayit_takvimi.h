#pragma once

// The leave and overtime records of one month drawn on the company calendar's month grid (its
// declared shared part): each record as a calendar event, spread over the grid's 42 days; a day
// or a range dragged over opens a new record with those days (with the create right), an event
// opens the record's details, "+N daha" the day's list.

#include "app/ekranlar/personel/personel_izinleri.h"
#include "app/ekranlar/personel/personel_kayit.h"
#include "app/ekranlar/personel/personel_saglayicilar.h"
#include "app/ekranlar/personel/personel_sorgulari.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <memory>

namespace tarvix {

class TakvimAyGorunumu;

// The 42 days of the month grid (Monday first) that holds the day's month.
QList<QDate> kayitTakvimGunleri(const QDate &ay);
// The calendar's read for a type's month: the grid's first and last day.
TakvimSorgusu kayitTakvimSorgusu(const QString &tur, const QDate &ay);

class KayitTakvimi : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        std::function<void(QDate)> ayDegisti{};
        std::function<void(QDate, QDate)> yeniKayit{};
    };

    KayitTakvimi(Kapsayici &oturum, KayitTuru tur, QDate ay, PersonelIzinleri izinler, Ayar ayar,
                 QWidget *ust = nullptr);
    ~KayitTakvimi() override;

    TakvimAyGorunumu *gorunum() const { return gorunum_; }
    const TakvimSorgusu &sorgu() const { return sorgu_; }
    // The record dialog of an item, the day dialog of a day (what the view's clicks open).
    void olayAc(qint64 id);
    void gunAc(const QDate &gun);
    // Where "today" comes from; the machine's day otherwise.
    void bugunAyarla(std::function<QDate()> bugun) { bugun_ = std::move(bugun); }

private:
    void ciz();

    Kapsayici &oturum_;
    KayitTuru tur_;
    QDate ay_;
    PersonelIzinleri izinler_;
    Ayar ayar_;
    TakvimSorgusu sorgu_;
    PersonelTakvimSaglayici::Izleme olaylar_;
    std::function<QDate()> bugun_;
    QWidget *ilerleme_;
    QWidget *durumYeri_;
    TakvimAyGorunumu *gorunum_;
};

} // namespace tarvix
