#pragma once

#include "app/tarvix_shared/core/api/token_storage.h"
#include "platform/korumali_depo.h"
#include "tests/destek/sahipli_bekleme.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <qcoro/qcorotimer.h>

#include <chrono>
#include <optional>

namespace tarvix::test {

// An in-memory protected store that records every operation in order, and fails (or never
// answers) for keys that begin with a chosen prefix. A read still waiting when the store goes
// ends as failed, from a later turn of the event loop.
class DenetimliDepo final : public KorumaliDepo {
public:
    bool kullanilabilir() const override { return true; }

    QCoro::Task<KorumaliOkuma> oku(QString anahtar) override {
        islemler.append(QStringLiteral("oku ") + anahtar);
        const bool askida = askidaMi(anahtar);
        const bool yavas = !askida && !yavasOneki.isEmpty() && anahtar.startsWith(yavasOneki);
        if (askida || yavas) {
            using namespace std::chrono;
            SahipliBekleme bekleme = sahipliBekle(&omur_, askida ? milliseconds(hours(1)) : milliseconds(20));
            if (!co_await bekleme) {
                KorumaliOkuma gitti; // the store is gone: nothing of it may be touched
                gitti.hata = QStringLiteral("depo kapandı");
                co_return gitti;
            }
        }
        KorumaliOkuma sonuc;
        if (hataliMi(anahtar))
            sonuc.hata = QStringLiteral("anahtar zinciri kilitli");
        else if (degerler.contains(anahtar))
            sonuc.deger = degerler.value(anahtar);
        co_return sonuc;
    }
    QCoro::Task<QString> yaz(QString anahtar, QString deger) override {
        islemler.append(QStringLiteral("yaz ") + anahtar + QLatin1Char('=') + deger);
        if (hataliMi(anahtar) || (!yazmaHataOneki.isEmpty() && anahtar.startsWith(yazmaHataOneki)))
            co_return QStringLiteral("anahtar zinciri kilitli");
        degerler.insert(anahtar, deger);
        co_return QString();
    }
    QCoro::Task<QString> sil(QString anahtar) override {
        islemler.append(QStringLiteral("sil ") + anahtar);
        if (hataliMi(anahtar))
            co_return QStringLiteral("anahtar zinciri kilitli");
        degerler.remove(anahtar);
        co_return QString();
    }

    std::optional<QString> deger(const QString &anahtar) const {
        return degerler.contains(anahtar) ? std::optional<QString>(degerler.value(anahtar)) : std::nullopt;
    }
    std::optional<QString> token() const { return deger(TokenStorage::kTokenAnahtari); }

    QHash<QString, QString> degerler;
    QStringList islemler;
    QString hataOneki;      // empty: nothing fails
    QString yazmaHataOneki; // only writes of these keys fail
    QString askidaOneki;    // reads of these keys never answer while the store lives
    QString yavasOneki;     // reads of these keys answer after 20 ms

private:
    QObject omur_; // goes with the store, ending the reads that wait
    bool hataliMi(const QString &anahtar) const {
        return !hataOneki.isEmpty() && anahtar.startsWith(hataOneki);
    }
    bool askidaMi(const QString &anahtar) const {
        return !askidaOneki.isEmpty() && anahtar.startsWith(askidaOneki);
    }
};

} // namespace tarvix::test
