#pragma once

// What the support alerts saw at their last look, so a restart does not announce old replies
// again: per user and company, the tickets with unread replies and each one's signature. One file
// for every user of the computer, "destek_bildirim.json" in the per-user data folder (0700, the
// file 0600); keys it does not know are carried along.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QMap>
#include <QString>

#include <optional>

namespace tarvix {

class Kapsayici;

// The lenient whole number of the trace file and the unread answer: an integer, a number
// truncated, or a trimmed text that spells one.
std::optional<qint64> destekTamSayi(const Json &j);

struct DestekIz {
    // Ticket id → unread replies at the last look (only tickets with at least 1).
    QMap<qint64, qint64> talepler;
    // Ticket id → "son_mesaj_at|durum" at the last look, only for ids in talepler.
    QMap<qint64, QString> imzalar;
    QDateTime zaman;

    qint64 toplam() const;
    bool operator==(const DestekIz &) const = default;
};

// The file, read once (an unreadable or broken file counts as no trace), then held in memory and
// written back whole on every change through the private-file writer.
class DestekDosyaDeposu {
public:
    static constexpr const char *kDosyaAdi = "destek_bildirim.json";

    explicit DestekDosyaDeposu(Kapsayici &);
    explicit DestekDosyaDeposu(QString yol) : yol_(std::move(yol)) {}

    const QString &yol() const { return yol_; }
    std::optional<DestekIz> oku(qint64 kullanici, qint64 firma);
    // False when the file could not be written; the trace in memory stands all the same.
    bool yaz(qint64 kullanici, qint64 firma, const DestekIz &iz);
    int yazimSayisi() const { return yazimSayisi_; }

private:
    Json &kok();

    QString yol_;
    std::optional<Json> kok_;
    int yazimSayisi_ = 0;
};

} // namespace tarvix
