/*
 * Holds the calendar's month, client and state, and signals when they change. Each setter edits a
 * copy of the filter and passes it to ayarla, the one place that stores it and emits degisti.
 */
#include "app/ekranlar/dijital/dj_takvim_filtre.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

QDate ayGunu(const QString &ay) {
    // The shape is checked first, then the date itself: "2025-13" passes here but parses to an
    // invalid date.
    if (ay.size() != 7 || ay.at(4) != u'-')
        return {};
    return QDate::fromString(ay + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
}

} // namespace

QString busAy(const QDate &gun) {
    return gun.toString(QStringLiteral("yyyy-MM"));
}

TakvimFiltreNotifier::TakvimFiltreNotifier(Kapsayici &) : TakvimFiltreNotifier(QDate::currentDate()) {}

TakvimFiltreNotifier::TakvimFiltreNotifier(const QDate &bugun) {
    filtre_.ay = busAy(bugun);
}

void TakvimFiltreNotifier::setAy(const QString &ay) {
    if (!ayGunu(ay).isValid())
        return;
    TakvimFiltre f = filtre_;
    f.ay = ay;
    ayarla(std::move(f));
}

void TakvimFiltreNotifier::setCari(qint64 cariId) {
    TakvimFiltre f = filtre_;
    // A negative id becomes 0, which stands for every client.
    f.cariId = std::max<qint64>(0, cariId);
    ayarla(std::move(f));
}

void TakvimFiltreNotifier::setDurum(const QString &durum) {
    TakvimFiltre f = filtre_;
    f.durum = durum.trimmed();
    ayarla(std::move(f));
}

void TakvimFiltreNotifier::kaydirAy(int adim) {
    const QDate gun = ayGunu(filtre_.ay);
    if (!gun.isValid())
        return;
    TakvimFiltre f = filtre_;
    // Counting from the first of the month avoids any clipping of short months: "2025-12" moved by
    // 1 gives "2026-01".
    f.ay = busAy(gun.addMonths(adim));
    ayarla(std::move(f));
}

void TakvimFiltreNotifier::setFiltre(TakvimFiltre f) {
    if (!ayGunu(f.ay).isValid())
        f.ay = filtre_.ay;
    f.cariId = std::max<qint64>(0, f.cariId);
    f.durum = f.durum.trimmed();
    ayarla(std::move(f));
}

void TakvimFiltreNotifier::ayarla(TakvimFiltre f) {
    // An equal filter emits nothing, so setting the same value again causes no new read.
    if (f == filtre_)
        return;
    filtre_ = std::move(f);
    Q_EMIT degisti();
}

TakvimFiltreNotifier &dijitalTakvimFiltreProvider(Kapsayici &oturum) {
    return oturum.al<TakvimFiltreNotifier>();
}

} // namespace tarvix
