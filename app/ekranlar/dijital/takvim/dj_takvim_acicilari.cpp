#include "app/ekranlar/dijital/takvim/dj_takvim_acicilari.h"

#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/gorev/dijital_gorev_penceresi.h"
#include "app/ekranlar/secili_rota.h"

#include <algorithm>

namespace tarvix {

QString DjTakvimAcicilari::planlayiciRotasi(const QString &gun, qint64 cariId) {
    QString rota = QStringLiteral("/dijital-operasyonlar/planlayici?ay=") + gun.left(7);
    if (cariId >= 1)
        rota += QStringLiteral("&cari_id=") + QString::number(cariId);
    return rota;
}

QString DjTakvimAcicilari::gorevlerRotasi(qint64 cariId) {
    QString rota = QStringLiteral("/dijital-operasyonlar/gorevler");
    if (cariId >= 1)
        rota += QStringLiteral("?cari_id=") + QString::number(cariId);
    return rota;
}

QCoro::Task<bool> DjTakvimAcicilari::planAc(QWidget *, Kapsayici &oturum, QString gun, qint64,
                                            qint64 cariId) {
    ekranaGit(oturum, planlayiciRotasi(gun, cariId));
    co_return false;
}

QCoro::Task<bool> DjTakvimAcicilari::planYeni(QWidget *, Kapsayici &oturum, QString gun, qint64 cariId) {
    ekranaGit(oturum, planlayiciRotasi(gun, cariId));
    co_return false;
}

QCoro::Task<bool> DjTakvimAcicilari::gorevAc(QWidget *baglam, Kapsayici &oturum, qint64 cariId,
                                             qint64 gorevId) {
    return dijitalGorevPenceresi(baglam, oturum, cariId, std::nullopt, gorevId);
}

// A task made from a day of the calendar is due that day.
QCoro::Task<bool> DjTakvimAcicilari::gorevYeni(QWidget *baglam, Kapsayici &oturum, qint64 cariId, QString gun) {
    DjGorev taslak;
    taslak.cariId = std::max<qint64>(0, cariId);
    taslak.teslimTarihi = gun;
    return dijitalGorevPenceresi(baglam, oturum, cariId, taslak);
}

} // namespace tarvix
