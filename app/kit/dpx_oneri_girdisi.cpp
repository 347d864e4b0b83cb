/*
 * Suggests from a string list held in memory by supplying DpxOtomatik with a search, a row look
 * and a pick action; the base class runs the pause, the list and the keys.
 */
#include "dpx_oneri_girdisi.h"

#include "dpx_girdi.h"

#include <QLineEdit>

namespace tarvix {

namespace {

// Turkish lower case: the dotted and dotless capitals first, which the default rule gets wrong.
QString turkceKucuk(QString metin) {
    metin.replace(QChar(u'I'), QChar(u'ı')).replace(QChar(u'İ'), QChar(u'i'));
    return metin.toLower();
}

QCoro::Task<QList<QString>> oneriAra(QStringList oneriler, QString sorgu) {
    co_return DpxOneriGirdisi::suz(oneriler, sorgu);
}

} // namespace

QStringList DpxOneriGirdisi::suz(const QStringList &oneriler, const QString &sorgu) {
    const QString kirpilmis = sorgu.trimmed();
    const QString aranan = turkceKucuk(kirpilmis);
    QStringList sonuc;
    for (const QString &oneri : oneriler) {
        if (sonuc.size() >= kEnFazlaOneri)
            break;
        // The typed text is compared exactly, so ankara still offers Ankara; an empty query
        // matches every non-empty entry, up to the limit.
        if (oneri != kirpilmis && turkceKucuk(oneri).contains(aranan))
            sonuc.append(oneri);
    }
    return sonuc;
}

DpxOneriGirdisi::DpxOneriGirdisi(QStringList oneriler, const QString &ipucu, const QString &metin,
                                 QWidget *parent)
    : DpxOtomatik<QString>(ayarlar(this, ipucu, metin), parent), oneriler_(std::move(oneriler)) {}

DpxOtomatik<QString>::Ayar DpxOneriGirdisi::ayarlar(DpxOneriGirdisi *alan, const QString &ipucu,
                                                    const QString &metin) {
    Ayar ayar;
    ayar.metin = metin;
    ayar.ipucu = ipucu;
    ayar.ara = [alan](QString sorgu) {
        // The list is read when the search runs, so setOneriler takes effect from the next one;
        // ayarlar itself runs before oneriler_ exists and only stores the pointer.
        return oneriAra(alan->oneriler_, std::move(sorgu));
    };
    ayar.satir = [](const QString &oneri) {
        return DpxAcSatiri{oneri, {}, QFont::DemiBold};
    };
    // Writing the text from here is no user edit, so it starts no new search.
    ayar.secildi = [alan](const QString &oneri) {
        alan->girdi()->setMetin(oneri);
        alan->girdi()->alan()->setCursorPosition(static_cast<int>(oneri.size()));
    };
    ayar.enAzUzunluk = 1;
    ayar.bekleme = std::chrono::milliseconds(80);
    return ayar;
}

} // namespace tarvix
