#pragma once

#include "app/kabuk/tepsi_bilgisi.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>

namespace tarvix {

// The reminders' share of the tray for the signed-in session: the calendar module fills it while
// the main shell keeps its reminder service (the shell itself knows no module), the shell reads it
// into the tray's snapshot.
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
