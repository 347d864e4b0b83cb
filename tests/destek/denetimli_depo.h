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

    // Out of line: the coroutines' frames and the table of virtual functions are then compiled once,
    // not in every test that signs in.
    QCoro::Task<KorumaliOkuma> oku(QString anahtar) override;
    QCoro::Task<QString> yaz(QString anahtar, QString deger) override;
    QCoro::Task<QString> sil(QString anahtar) override;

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
