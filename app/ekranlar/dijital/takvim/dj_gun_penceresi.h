#pragma once

#include "app/ekranlar/dijital/dj_takvim_filtre.h"
#include "app/ekranlar/dijital/gonderi/dj_takvim_verisi.h"

#include <QDate>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class Kapsayici;

// One item of the day window: its badge, text (three lines at most), the small parts (state,
// kind, hour, account, client, "Zelpa AI") and the refusal or error in red; one tap target.
class GunSatiri : public QWidget {
    Q_OBJECT
public:
    GunSatiri(const DjTakvimOgesi &o, std::function<void()> dokun, QWidget *ust = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;

private:
    std::function<void()> dokun_;
};

// Every item of one day, following the month of the filter it was opened with while it is open;
// "Paylaşım planla" for a day from today when a new post may be made. Closes on a tap outside.
class GunPenceresi : public QWidget {
    Q_OBJECT
public:
    GunPenceresi(Kapsayici &oturum, TakvimFiltre filtre, QDate gun,
                 std::function<void(const QDate &)> yeniGonderi,
                 std::function<void(const DjTakvimOgesi &)> ogeAc, QDate bugun = QDate::currentDate(),
                 QWidget *ust = nullptr);

    int satirSayisi() const;
    QString sayiMetni() const;
    void ciz();

private:
    SaglayiciAilesi<TakvimFiltre, DjTakvimAy>::Izleme izleme_;
    QDate gun_;
    QDate bugun_;
    std::function<void(const QDate &)> yeniGonderi_;
    std::function<void(const DjTakvimOgesi &)> ogeAc_;
    QLabel *sayi_ = nullptr;
    QWidget *liste_ = nullptr;
    QVBoxLayout *listeDuzeni_ = nullptr;
};

QCoro::Task<> gunPenceresi(QWidget *baglam, Kapsayici &oturum, TakvimFiltre filtre, QDate gun,
                           std::function<void(const QDate &)> yeniGonderi,
                           std::function<void(const DjTakvimOgesi &)> ogeAc);

} // namespace tarvix
