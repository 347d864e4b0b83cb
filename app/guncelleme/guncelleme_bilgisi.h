#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <stdexcept>

namespace tarvix {

// The running program's version, fixed by the build.
inline constexpr const char *kUygulamaSurumu = TARVIX_SURUM;

// What a check learned about a newer version. The empty value means none is offered.
struct GuncellemeBilgisi {
    bool guncellemeVar = false;
    bool zorunlu = false;
    QString surum{};
    QString indirmeAdresi{};
    QString ozet{}; // SHA-256 of the archive, 64 upper-case hex digits; empty when not given
    qint64 dosyaBoyutu = 0;
    QString notlar{};

    // Can be downloaded and checked from inside the program: an offer with an allowed address
    // and a well-formed digest.
    bool kurulabilir(const QStringList &hostlar) const;
    bool kurulabilir() const;
    GuncellemeBilgisi zorunluOlarak() const;

    bool operator==(const GuncellemeBilgisi &) const = default;
};

// Stages of an installation, in the order they run.
enum class GuncellemeAsamasi { indiriliyor, dogrulaniyor, baslatiliyor };

struct GuncellemeIlerleme {
    GuncellemeAsamasi asama = GuncellemeAsamasi::indiriliyor;
    double oran = 0.0; // 0.0 to 1.0
    qint64 alinan = 0;
    qint64 toplam = 0; // 0 when unknown
};

// A failure of the update meant for the user: what() is the Turkish text shown as it is.
class GuncellemeHatasi : public std::runtime_error {
public:
    explicit GuncellemeHatasi(const QString &mesaj)
        : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj) {}
    const QString &mesaj() const { return mesaj_; }

private:
    QString mesaj_;
};

// −1, 0 or 1. Only the first three numeric parts count; a suffix after "+", "-" or a blank is
// ignored, so "0.8.3-beta" equals "0.8.3".
int surumKarsilastir(const QString &a, const QString &b);

// "^[0-9A-F]{64}$"
bool ozetBicimindeMi(const QString &ozet);

// The hosts updates may come from: the build setting TARVIX_GUNCELLEME_SUNUCULARI (comma
// separated), or the API host when it names none.
QStringList izinliGuncellemeHostlari();

// An address the program may download an update from: https, or plain http to this computer,
// to one of the allowed hosts. The update's own address must pass this too, so the check never
// offers what the download would refuse.
bool indirmeAdresiUygunMu(const QString &adres, const QStringList &hostlar = izinliGuncellemeHostlari());
// An address "Tarayıcıdan indir" may open: https only, to an allowed host.
bool tarayiciAdresiUygunMu(const QString &adres, const QStringList &hostlar = izinliGuncellemeHostlari());

// The check's answer body read against the running version: the empty value for anything that
// offers no usable update; none when the body is not an object whose "success" is exactly true.
std::optional<GuncellemeBilgisi> guncellemeYanitiOku(const Json &govde, const QString &uygulamaSurumu,
                                                     const QStringList &hostlar = izinliGuncellemeHostlari());

} // namespace tarvix
