#pragma once

#include "app/ekranlar/ortak/tazeleme_sayaci.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

namespace tarvix {

class AuthNotifier;
class Kapsayici;
class YetkiReddi;

// The full name of a calendar right, short forms taken: "create" and " calendar.create " are
// "calendar.create"; "manage", "manage_settings" and "ayar" the settings right; "export" and
// "disa_aktar" the export right; any other word "calendar." and that word.
QString tkYetenekAdi(const QString &ad);

// What the signed-in user may do in the calendar. Nothing without a user: a right the client could
// not load is not held (the server still decides).
struct TkYetki {
    bool view = false;
    bool create = false;
    bool edit = false;
    bool delete_ = false;
    bool manage_settings = false;
    bool export_ = false;

    // The user's rights (MobileUser::can) but those the server refused since sign-in.
    static TkYetki kullanicidan(const std::optional<MobileUser> &kullanici,
                                const QSet<QString> &reddedilenler);
    // The right of a name, short forms taken; a name that is no calendar right is not held.
    bool izin(const QString &ad) const;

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
