/*
 * Opens an invoice's detail screen, keeping the path to return to in the shared FatDonus, and
 * opens web panel pages after checking their path.
 */
#include "app/ekranlar/fatura/fat_gezinti.h"

#include "app/core/siteyi_ac.h"
#include "app/ekranlar/secili_rota.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDebug>

namespace tarvix {

void FatDonus::ayarla(qint64 id, const QString &donus) {
    deger_ = Deger{id, donus};
    Q_EMIT degisti();
}

FatDonus &fatDonusProvider(Kapsayici &kapsayici) {
    return kapsayici.al<FatDonus>();
}

QString fatWebDetayYolu(qint64 id) {
    return QStringLiteral("/faturalar/detay?id=") + QString::number(id);
}

// The return path is stored first, so it is already there when the screen opens.
void fatDetayaGit(Kapsayici &kapsayici, qint64 id, const QString &donus) {
    fatDonusProvider(kapsayici).ayarla(id, donus);
    ekranaGit(kapsayici, fatWebDetayYolu(id));
}

// "//host/x" also starts with a slash but names another host, hence the second test. A refused
// path is logged, cut to 80 characters.
bool fatWebdeAc(const QString &yol) {
    // A path the server sent may be anything: only the panel's own pages open.
    if (!yol.startsWith(QLatin1Char('/')) || yol.startsWith(QStringLiteral("//")) || !siteAdresi(yol)) {
        qWarning().noquote() << "[fatura] web paneli yolu açılmadı:" << yol.left(80);
        return false;
    }
    siteyiAc(yol);
    return true;
}

} // namespace tarvix
