#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace tarvix {

// One write of a module whose outcome is not known yet, as its pending file keeps it: the id it
// went under, the exact body to send again (without the id, which the send puts in), when it was
// stored, and what the module needs to show or settle it.
struct BekleyenYazma {
    QString kimlik;
    Json govde = Json::object();
    QDateTime zaman;
    Json ek = Json::object();

    // None for a record that must not be sent again: an id that is no lower-case UUID v4, a body
    // that is no object.
    static std::optional<BekleyenYazma> fromJson(const Json &deger);
    Json toJson() const;
    bool operator==(const BekleyenYazma &) const = default;
};

// A module's pending writes for one user of one company, one record per thing written under its
// key ("urun:12", "fatura:taslak-7"): "bekleyen_<modul>_<firma>_<kullanici>.json" in the folder
// "bekleyen" of the application-data folder. The folder is this user's alone (0700) and the file
// readable by this user only (0600), replaced whole by a fresh file renamed over it (never
// written through a link), so a crash leaves the old or the new content; a folder that is not
// ours alone is never read from, since a stored body is sent again under the user's token. A
// file that cannot be read as records is moved aside ("….bozuk") before the next record is put.
// The files are small: every call reads or replaces the whole file at once, on the calling
// thread.
class BekleyenYazmalar {
public:
    // modul: letters, digits and "_", a word that never changes once records exist; firma and
    // kullanici above 0. Otherwise the store has no file and keeps nothing. klasor: in place of the
    // default folder.
    BekleyenYazmalar(QString modul, qint64 firma, qint64 kullanici, QString klasor = {});

    // The file; empty when the store has none.
    const QString &yol() const { return yol_; }

    // Stores the record under the key, in place of the thing's earlier one; false when it did not
    // reach the disk, and then the write must not go.
    bool koy(const QString &anahtar, const BekleyenYazma &kayit);
    // Clears the key's record when it still holds that id (a later write of the thing stays);
    // false when a record of that id stays on disk.
    bool sil(const QString &anahtar, const QString &kimlik);
    std::optional<BekleyenYazma> al(const QString &anahtar) const;
    // Every record that may be sent again, in the file's order.
    QList<std::pair<QString, BekleyenYazma>> hepsi() const;

private:
    // The file's records by key; none when it exists but cannot be read (nothing is written over
    // it then, so no other thing's record is lost to a passing read failure).
    std::optional<Json> oku() const;
    bool yaz(const Json &kayitlar) const;

    QString yol_;
};

// What a read of the things (a list, a record) shows of a pending write of one of them.
enum class BekleyenDurumu {
    acik,     // nothing either way: the record stays to be settled
    yazilmis, // the read shows the write: it was stored
    eskimis,  // the thing moved on since (undone, cancelled, paid elsewhere): it is not taken up
};

// Settles the pending records a read has shown: each record that karar finds stored or stale is
// removed (when it still holds that id), with a note in the log naming the key and why, so that
// no later write of the thing takes up its id and body. The number removed.
int bekleyenleriSonuclandir(
    BekleyenYazmalar &dosya,
    const std::function<BekleyenDurumu(const QString &anahtar, const BekleyenYazma &)> &karar);

} // namespace tarvix
