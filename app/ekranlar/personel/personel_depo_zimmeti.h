#pragma once

// The warehouse's asset page per person ("/depo/zimmet" with "gorunum" "kisi"), as the staff
// asset screen shows it when the server has no staff asset endpoint: only the people and the
// figures, read by the staff module itself.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

struct DepoZimmetKisisi {
    QString anahtar;
    QString ad;
    QString departman;
    std::optional<qint64> userId;
    qint64 kalem = 0;
    qint64 gecikmis = 0;
    double toplamDeger = 0;
    QString enYakinIade;

    static DepoZimmetKisisi json(const Json &m);
    // Under the name: the department, else "Sistem kullanıcısı" for a user, else "Sistem dışı kişi".
    QString altSatir() const;
};

struct DepoZimmetKpi {
    qint64 kisi = 0;
    qint64 aktif = 0;
    qint64 gecikmis = 0;
    double toplamDeger = 0;
};

struct DepoZimmetSayfasi {
    QList<DepoZimmetKisisi> kisiler;
    std::optional<DepoZimmetKpi> kpi;

    static DepoZimmetSayfasi json(const Json &veri);
};

// The query of the per-person page: the status filter ("" or "gecikmis") and the search.
QList<std::pair<QString, QString>> depoZimmetSorgusu(const QString &durum, const QString &q);

} // namespace tarvix
