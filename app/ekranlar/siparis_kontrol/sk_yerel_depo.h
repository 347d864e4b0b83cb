#pragma once

#include "app/ekranlar/siparis_kontrol/sk_gecmis.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace tarvix {

// This computer's state of the order-check station in "siparis_kontrol.json", in the user's
// private data folder (0700, the file 0600): the sound switch and today's history of one user of
// one company. Each change reads the whole file, sets one key and writes it all back (keys it does
// not know kept); a missing or damaged file reads as defaults and failed writes are dropped.
class SkYerelDepo {
public:
    using Saat = std::function<QDateTime()>;

    explicit SkYerelDepo(QString yol, Saat saat = {});
    // The file under the per-user data folder.
    static SkYerelDepo varsayilan();

    const QString &yol() const { return yol_; }

    // On unless "ses_acik" is the boolean false.
    bool sesAcik() const;
    void sesAyarla(bool acik);
    // The stored entries of today for that company and user; nothing for any other.
    QList<SkGecmisKaydi> gecmisYukle(qint64 firma, qint64 kullanici) const;
    bool gecmisKaydet(const QList<SkGecmisKaydi> &kayitlar, qint64 firma, qint64 kullanici);

private:
    Json oku() const;
    bool yaz(const Json &icerik);

    QString yol_;
    Saat saat_;
};

} // namespace tarvix
