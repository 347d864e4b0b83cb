#pragma once

#include "app/ekranlar/ortak/tazeleme_sayaci.h"

#include <QObject>

namespace tarvix {

class AuthNotifier;
class Kapsayici;
class YetkiReddi;

// What the signed-in user may do in the calendar.
struct TkYetki {
    bool view = true;
    bool create = true;
    bool edit = true;
    bool delete_ = true;
    bool manage_settings = true;
    bool export_ = true;

    bool operator==(const TkYetki &) const = default;
};

// TkYetki of the session, recomputed whenever the user or the session's refused rights
// (YetkiReddi) change.
class TkYetkiNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    explicit TkYetkiNotifier(Kapsayici &kapsayici);
    TkYetkiNotifier(AuthNotifier &auth, YetkiReddi &ret, QObject *ust = nullptr);

    const TkYetki &deger() const { return deger_; }

Q_SIGNALS:
    void degisti(const tarvix::TkYetki &yetki);

private:
    void hesapla();

    AuthNotifier &auth_;
    YetkiReddi &ret_;
    TkYetki deger_;
};

TkYetkiNotifier &takvimYetkiProvider(Kapsayici &kapsayici);

// The refresh counter of the calendar views: adding one makes the open views reload.
class TakvimYenile : public TazelemeSayaci {
    Q_OBJECT
public:
    explicit TakvimYenile(Kapsayici &) {}
    TakvimYenile() = default;
};

TakvimYenile &takvimYenileProvider(Kapsayici &kapsayici);

} // namespace tarvix
