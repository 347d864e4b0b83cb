#pragma once

#include "platform/korumali_depo.h"

#include <QHash>

namespace tarvix {

// A protected store that lives in memory only: used in tests, and where no keyring service
// runs, so that secrets stay out of files and are forgotten at exit.
class BellekKorumaliDepo final : public KorumaliDepo {
public:
    bool kullanilabilir() const override { return true; }
    QCoro::Task<KorumaliOkuma> oku(QString anahtar) override;
    QCoro::Task<QString> yaz(QString anahtar, QString deger) override;
    QCoro::Task<QString> sil(QString anahtar) override;

    // For tests: make the next calls fail with this reason (empty: succeed again).
    void hataVer(const QString &neden) { hata_ = neden; }
    const QHash<QString, QString> &icerik() const { return degerler_; }

private:
    QHash<QString, QString> degerler_;
    QString hata_;
};

} // namespace tarvix
