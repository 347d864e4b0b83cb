#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

namespace tarvix {

// One unread reminder as the tray lists it: the texts the calendar gives for it and what opens it.
struct TepsiHatirlatmasi {
    qint64 id = 0;
    QString zaman{};  // when it starts, as the bell writes it ("Bugün 14:30"); empty when unknown
    QString baslik{}; // never blank: the calendar gives "Hatırlatma" for a blank title
    qint64 etkinlikId = 0;
    QString gun{}; // the reminder's day, yyyy-MM-dd; empty when unknown

    bool operator==(const TepsiHatirlatmasi &) const = default;
};

// What the tray shows of the reminders for the signed-in session: the calendar fills it while the
// main shell keeps its reminder service, and makes its share of the tray from it
// (hatirlatmaTepsiKatkisi).
class TepsiHatirlatmalari : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    struct Durum {
        bool servisVar = false; // the reminder service runs for this user
        qint64 sayi = 0;        // unread, as the inbox counts them
        QList<TepsiHatirlatmasi> liste{};

        bool operator==(const Durum &) const = default;
    };

    struct Eylemler {
        std::function<QCoro::Task<>(TepsiHatirlatmasi)> ac{};
        // Failures reach the caller.
        std::function<QCoro::Task<>()> tumunuOku{};
        std::function<void()> zilAc{};
    };

    explicit TepsiHatirlatmalari(QObject *ust = nullptr) : QObject(ust) {}

    const Durum &durum() const { return durum_; }
    // degisti only when it differs.
    void ayarla(Durum durum);

    const Eylemler &eylemler() const { return eylemler_; }
    void eylemleriAyarla(Eylemler eylemler) { eylemler_ = std::move(eylemler); }

Q_SIGNALS:
    void degisti();

private:
    Durum durum_;
    Eylemler eylemler_;
};

} // namespace tarvix
