#pragma once

#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/teams/teams_hata.h"
#include "app/teams/teams_models.h"
#include "app/teams/teams_workspace_models.h"

#include <QHash>
#include <QString>

#include <memory>
#include <utility>

namespace tarvix {
class Kapsayici;
}

// The workspace's creates on the one uncertain-write flow: a message, a file, a new group, a
// direct conversation, a meeting, a project. None is sent again by itself; an open outcome is
// settled by what the next read shows, by "Tekrar dene" under the same id, or by the member's
// "Kaydedildi say".
namespace tarvix::teams {

using TeamsMesajAkisi = YazmaAkisi<TeamsMessage, TeamsHata>;
using TeamsSohbetAkisi = YazmaAkisi<TeamsConversation, TeamsHata>;
using TeamsToplantiAkisi = YazmaAkisi<TeamsMeetingDetail, TeamsHata>;
using TeamsProjeAkisi = YazmaAkisi<TeamsProjectDetail, TeamsHata>;

// The signed-in member's pending workspace writes ("bekleyen_teams_…"); none without a session.
std::shared_ptr<BekleyenYazmalar> teamsBekleyenYazmalar(Kapsayici &kapsayici);

// A flow made for the workspace: no automatic resend, the pending file under anahtar. olusturur:
// a form's one create (a project, a meeting), which once found stored is never made again.
template <class T>
YazmaAkisi<T, TeamsHata> *teamsAkisi(Kapsayici &kapsayici, const QString &anahtar,
                                     typename YazmaAkisi<T, TeamsHata>::Sonuclandirma geriOku, QObject *ust,
                                     bool olusturur = false) {
    YazmaAkisiAyari ayar;
    ayar.otomatikTekrar = 0;
    ayar.olusturur = olusturur;
    auto *akis = new YazmaAkisi<T, TeamsHata>({}, std::move(geriOku), ayar, ust);
    if (auto dosya = teamsBekleyenYazmalar(kapsayici))
        akis->bekleyenDosyasiAyarla(std::move(dosya), anahtar);
    return akis;
}

// What one step of a workspace flow came to: the result when stored, else the text of a state
// error when one was thrown (an earlier write still open: nothing was sent).
template <class T> struct TeamsAdimi {
    std::optional<T> sonuc;
    std::optional<QString> durumHatasi;
};
template <class T> QCoro::Task<TeamsAdimi<T>> teamsAdimi(QCoro::Task<std::optional<T>> gorev) {
    TeamsAdimi<T> a;
    try {
        a.sonuc = co_await gorev;
    } catch (const std::exception &h) {
        a.durumHatasi = QString::fromUtf8(h.what());
    }
    co_return a;
}

// One write on akis (ek kept in the pending file with it), read as a step.
template <class Akis>
auto teamsYaz(Akis &akis, Json govde, typename Akis::Gonderim gonderim, Json ek = Json::object()) {
    auto yazma = akis.yaz(std::move(govde), std::move(gonderim), std::move(ek));
    return teamsAdimi(std::move(yazma));
}

// The open sends of one chat view: its message flow and one flow per file.
class TeamsSohbetAkislari {
public:
    TeamsSohbetAkislari(Kapsayici &kapsayici, qint64 sohbetId, QObject *ust);

    TeamsMesajAkisi &mesaj() { return *mesaj_; }
    // The flow of a file by its name and size, made on first use.
    TeamsMesajAkisi &dosya(const QString &ad, qint64 boyut);
    // The open (uncertain) flows: the message first, then the files.
    QList<TeamsMesajAkisi *> acik() const;
    QList<TeamsMesajAkisi *> hepsi() const;

    static QString mesajAnahtari(qint64 sohbetId);
    static QString dosyaAnahtari(qint64 sohbetId, const QString &ad, qint64 boyut);

private:
    Kapsayici &kapsayici_;
    qint64 sohbetId_;
    QObject *ust_;
    TeamsMesajAkisi *mesaj_;
    QHash<QString, TeamsMesajAkisi *> dosyalar_;
    QList<QString> dosyaSirasi_;
};

} // namespace tarvix::teams
