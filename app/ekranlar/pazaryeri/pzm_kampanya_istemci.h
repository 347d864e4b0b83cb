#pragma once

// The ad-campaign analysis' calls over the hub client: the analysis over chosen imports and days,
// a report file's preview, saving a file as an import (a write under the caller's request id) and
// deleting an import (a write under one id per confirmed delete), and the analysis' cached read.

#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_kampanya.h"
#include "app/ekranlar/pazaryeri/pzm_saglayicilar.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

struct HttpCokParca;

class PzmKampanyaIstemci {
public:
    explicit PzmKampanyaIstemci(PzmIstemci istemci) : istemci_(std::move(istemci)) {}

    QCoro::Task<PzmKampanyaAnalizi> kampanyaAnalizi(QString kanal, qint64 aktarim, QString bas,
                                                    QString bit) const;
    QCoro::Task<PzmKaOnizleme> kampanyaOnizle(QString kanal, QString dosyaAdi, QByteArray veri) const;
    QCoro::Task<PzmKaKayitSonucu> kampanyaKaydet(QString kanal, QString dosyaAdi, QByteArray veri,
                                                 QString kampanya, QString bas, QString bit, bool kdvDahil,
                                                 QString istekKimligi) const;
    QCoro::Task<QString> kampanyaSil(QString kanal, qint64 id, QString istekKimligi) const;

    // The text fields in order, then the one file part "dosyalar[]".
    static HttpCokParca _kampanyaFormu(const QString &dosyaAdi, const QByteArray &veri,
                                       const QList<std::pair<QString, QString>> &alanlar = {});

private:
    PzmIstemci istemci_;
};

// The analysis' cache key: the channel, one import (0: the selection of all), the first and last day.
struct PzmKampanyaAnahtari {
    QString kanal{};
    qint64 aktarim = 0;
    QString bas{}, bit{};
    bool operator==(const PzmKampanyaAnahtari &) const = default;
};
size_t qHash(const PzmKampanyaAnahtari &a, size_t seed = 0) noexcept;
class PzmKampanyaAnaliziSaglayici final : public PzmSaglayici<PzmKampanyaAnahtari, PzmKampanyaAnalizi> {
public:
    explicit PzmKampanyaAnaliziSaglayici(Kapsayici &kapsayici);
};
PzmKampanyaAnaliziSaglayici &pzmKampanyaAnaliziProvider(Kapsayici &kapsayici);

} // namespace tarvix
