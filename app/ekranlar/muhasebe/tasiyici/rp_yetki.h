#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

#include <initializer_list>
#include <optional>

namespace tarvix {

class Kapsayici;
struct MobileUser;

// The signed-in user's report and accounting rights, less those the server refused in this
// sign-in.
struct RpYetki {
    bool raporGor = true;        // "reports.view"
    bool raporAktar = true;      // "reports.export"
    bool muhasebeGor = true;     // "accounting.view"
    bool muhasebeDuzenle = true; // "accounting.edit"
    bool vergiAyari = true;      // "accounting.tax_settings" (the owner holds it too)
    bool finansEkle = true;      // "finance.create"

    // Nobody signed in: every right the refused set leaves.
    static RpYetki kullanicidan(const MobileUser *kullanici, const QSet<QString> &reddedilen);

    bool operator==(const RpYetki &) const = default;
};

// A report's "izinler" block: right word → granted. A key the block holds decides over the
// user's right (rpIzin).
struct RpIzinler {
    QMap<QString, bool> degerler;

    // A list grants each of its texts; an object reads each value leniently (crB); anything else
    // is the empty block.
    static RpIzinler json(const Json &deger);
    static const RpIzinler &bos();
    // The value of the first of the keys the block holds.
    std::optional<bool> oku(std::initializer_list<QStringView> anahtarlar) const;

    bool operator==(const RpIzinler &) const = default;
};

bool rpIzin(bool varsayilan, const RpIzinler &izinler, std::initializer_list<QStringView> anahtarlar);

// The session's rights (rpYetkiProvider), computed again whenever the signed-in user or the
// refused set changes; degisti only for a real change.
class RpYetkiDurumu : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    explicit RpYetkiDurumu(Kapsayici &oturum);

    const RpYetki &yetki() const { return yetki_; }

Q_SIGNALS:
    void degisti();

private:
    void hesapla();

    Kapsayici &oturum_;
    RpYetki yetki_;
};

RpYetkiDurumu &rpYetkiProvider(Kapsayici &oturum);
// The rights now.
RpYetki rpYetki(Kapsayici &oturum);

} // namespace tarvix
