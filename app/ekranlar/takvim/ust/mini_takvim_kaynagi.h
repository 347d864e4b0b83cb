#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QRgb>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class Kapsayici;

// What the mini calendar shows of an event.
struct MiniOlay {
    QString baslik;
    std::optional<QDate> gun{};   // the start day; none when "start_date" is no date
    QString baslangicTarihi;      // yyyy-MM-dd, or empty
    QString saat;                 // HH:mm, or empty
    std::optional<QDate> bitis{}; // the last day as read, none when unreadable
    bool tumGun = false;
    bool tamamlandi = false;
    bool iptal = false;
    QRgb renk = 0;
};

struct MiniOzelGun {
    QString baslik;
    int kalan = 0;
};

// The company calendar as the top-bar mini calendar uses it: its reads and its one write, and the
// user's calendar rights. The session's one is built over the calendar client; tests put in one
// of their own.
class MiniTakvimKaynagi : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    static std::unique_ptr<MiniTakvimKaynagi> olustur(Kapsayici &oturum);

    // Events from bas to son (both local midnights), in the server's order.
    std::function<QCoro::Task<QList<MiniOlay>>(QDate bas, QDate son)> etkinlikler{};
    std::function<QCoro::Task<QList<MiniOlay>>()> yaklasan{};
    std::function<QCoro::Task<QList<MiniOzelGun>>()> ozelGunler{};
    std::function<QCoro::Task<void>(Json govde)> olustur_{};
    // The user text of a failure of the calls above.
    std::function<QString(std::exception_ptr hata)> hataMetni{};

    bool gorebilir() const { return gorebilir_; }
    bool ekleyebilir() const { return ekleyebilir_; }
    void yetkiAyarla(bool gorebilir, bool ekleyebilir);

Q_SIGNALS:
    void yetkiDegisti();

private:
    bool gorebilir_ = false;
    bool ekleyebilir_ = false;
};

// Whether a read failed for want of the source's call (a std::logic_error: the program's own
// fault, not worth a retry) rather than in the server.
bool miniKaynakEksik(std::exception_ptr hata);

// The failure's text, whatever was thrown.
QString miniTakvimHataMetni(MiniTakvimKaynagi &kaynak, std::exception_ptr hata);

} // namespace tarvix
