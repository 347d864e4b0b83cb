#pragma once

#include "app/ekranlar/takvim/ust/mini_takvim_kaynagi.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

class QTimer;

namespace tarvix {

class Kapsayici;

// A month's events by day key, for the 42 days of its grid.
using MiniAyVerisi = QMap<QString, QList<MiniOlay>>;

struct MiniAyDurumu {
    MiniAyVerisi veri{};   // of the last successful load; empty before one
    bool yuklendi = false; // a load succeeded at least once
    bool hata = false;     // the latest load failed
    bool yukleniyor = false;
};

// The mini calendar's month data, one member per month (keyed by its first day). A member loads
// with one request for its 42 grid days while something watches it and is dropped, with any load
// still running, when the last watcher goes. A failed load is tried again after 200 ms, each pause
// twice the last up to 6.4 s, ten times at most.
class MiniTakvimAylari : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    static constexpr int kEnFazlaTekrar = 10;

    explicit MiniTakvimAylari(Kapsayici &oturum);
    MiniTakvimAylari(MiniTakvimKaynagi &kaynak, QObject *ust);
    ~MiniTakvimAylari() override;

    // Keeps the month of ay loaded for as long as izleyen lives or until birak.
    void izle(const QDate &ay, QObject *izleyen);
    void birak(const QDate &ay, QObject *izleyen);
    MiniAyDurumu durum(const QDate &ay) const;
    bool izleniyor(const QDate &ay) const;
    // Every watched month loads again; its data stays until the new one comes.
    void gecersizKil();

    // The pause before the n-th retry (n from 1), in milliseconds.
    static int beklemeMs(int n);
    // The month data from the events of the grid that starts on ilk.
    static MiniAyVerisi ayVerisi(const QList<MiniOlay> &olaylar, const QDate &ilk);

Q_SIGNALS:
    void degisti(QDate ay);

private:
    struct Uye {
        QList<QPointer<QObject>> izleyenler;
        MiniAyDurumu durum;
        quint64 nesil = 0;
        int tekrar = 0;
        QTimer *zamanlayici = nullptr;
    };

    void yukle(const QDate &ay);
    QCoro::Task<> yukleIs(QDate ay, quint64 nesil);
    void temizle(const QDate &ay);

    MiniTakvimKaynagi &kaynak_;
    QMap<QDate, Uye> uyeler_;
    quint64 sonNesil_ = 0;
};

} // namespace tarvix
