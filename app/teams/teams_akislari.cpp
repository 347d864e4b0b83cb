/*
 * Holds the write flows of one conversation's sends: one for messages, made in the constructor,
 * and one per file, made when dosya first meets its name and size. The key built from the
 * conversation id names a flow's pending record, so its format must stay the same between runs.
 */
#include "app/teams/teams_akislari.h"

#include "app/ekranlar/ortak/oturum_bekleyenleri.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix::teams {

std::shared_ptr<BekleyenYazmalar> teamsBekleyenYazmalar(Kapsayici &kapsayici) {
    return oturumunBekleyenYazmalari(kapsayici, QStringLiteral("teams"));
}

TeamsSohbetAkislari::TeamsSohbetAkislari(Kapsayici &kapsayici, qint64 sohbetId, QObject *ust)
    : kapsayici_(kapsayici), sohbetId_(sohbetId), ust_(ust),
      mesaj_(teamsAkisi<TeamsMessage>(kapsayici, mesajAnahtari(sohbetId), {}, ust)) {}

QString TeamsSohbetAkislari::mesajAnahtari(qint64 sohbetId) {
    return QStringLiteral("mesaj:%1").arg(sohbetId);
}

QString TeamsSohbetAkislari::dosyaAnahtari(qint64 sohbetId, const QString &ad, qint64 boyut) {
    // The name is put in last, so a "%1" inside it is not taken for a place marker: conversation 7
    // with rapor.pdf of 2048 bytes gives "dosya:7:2048:rapor.pdf".
    return QStringLiteral("dosya:%1:%2:%3").arg(sohbetId).arg(boyut).arg(ad);
}

TeamsMesajAkisi &TeamsSohbetAkislari::dosya(const QString &ad, qint64 boyut) {
    const QString anahtar = dosyaAnahtari(sohbetId_, ad, boyut);
    if (TeamsMesajAkisi *a = dosyalar_.value(anahtar))
        return *a;
    auto *a = teamsAkisi<TeamsMessage>(kapsayici_, anahtar, {}, ust_);
    dosyalar_.insert(anahtar, a);
    // The hash has no order of its own; this list gives hepsi and acik the order of first use.
    dosyaSirasi_.append(anahtar);
    return *a;
}

QList<TeamsMesajAkisi *> TeamsSohbetAkislari::hepsi() const {
    QList<TeamsMesajAkisi *> l{mesaj_};
    for (const QString &a : dosyaSirasi_)
        l.append(dosyalar_.value(a));
    return l;
}

QList<TeamsMesajAkisi *> TeamsSohbetAkislari::acik() const {
    QList<TeamsMesajAkisi *> l;
    for (TeamsMesajAkisi *a : hepsi())
        if (a->asama() == YazmaAsamasi::belirsiz)
            l.append(a);
    return l;
}

} // namespace tarvix::teams
