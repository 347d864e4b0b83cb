#pragma once

#include "app/ekranlar/personel/personel_izinleri.h"
#include "app/ekranlar/personel/personel_veri.h"

#include <QObject>

#include <optional>

namespace tarvix {

class AuthNotifier;
class Kapsayici;
class YetkiReddi;

// The signed-in user's staff rights, recomputed when the user or the session's refused rights
// change: a right the server refused in this sign-in counts as not held.
class PersonelOturumIzinleri : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    explicit PersonelOturumIzinleri(Kapsayici &kapsayici);
    PersonelOturumIzinleri(AuthNotifier &auth, YetkiReddi &ret, QObject *ust = nullptr);

    const PersonelIzinleri &deger() const { return deger_; }

Q_SIGNALS:
    void degisti();

private:
    void hesapla();

    AuthNotifier &auth_;
    YetkiReddi &ret_;
    PersonelIzinleri deger_;
};

PersonelOturumIzinleri &personelOturumIzinleriProvider(Kapsayici &kapsayici);

// The rights that apply on a screen: its list's own block; else the staff options' block when
// the options are loaded and carry one; else the signed-in user's.
PersonelIzinleri prIzinler(const std::optional<PersonelIzinleri> &verilen,
                           const std::optional<PersonelSecenekleri> &secenekler,
                           const PersonelIzinleri &oturum);

} // namespace tarvix
