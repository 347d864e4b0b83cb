#include "app/ekranlar/dijital/takvim/dj_takvim_acicilari.h"

#include "app/ekranlar/secili_rota.h"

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

QCoro::Task<bool> DjTakvimAcicilari::gorevAc(QWidget *, Kapsayici &oturum, qint64 cariId, qint64) {
    ekranaGit(oturum, gorevlerRotasi(cariId));
    co_return false;
}

QCoro::Task<bool> DjTakvimAcicilari::gorevYeni(QWidget *, Kapsayici &oturum, qint64 cariId, QString) {
    ekranaGit(oturum, gorevlerRotasi(cariId));
    co_return false;
}

} // namespace tarvix
