#pragma once

#include "platform/korumali_depo.h"

#include <QHash>

#include <memory>

namespace tarvix {

// A protected store that lives in memory only: used in tests, and where no keyring service
// runs, so that secrets stay out of files and are forgotten at exit.
class BellekKorumaliDepo final : public KorumaliDepo {
public:
    using Degerler = QHash<QString, QString>;

    // Its own values, or values shared with other stores (as a keyring outlives the program's
    // container, when the application is started again within one process).
    BellekKorumaliDepo() : degerler_(std::make_shared<Degerler>()) {}
    explicit BellekKorumaliDepo(std::shared_ptr<Degerler> degerler) : degerler_(std::move(degerler)) {}

    bool kullanilabilir() const override { return true; }
    QCoro::Task<KorumaliOkuma> oku(QString anahtar) override;
    QCoro::Task<QString> yaz(QString anahtar, QString deger) override;
    QCoro::Task<QString> sil(QString anahtar) override;

    // For tests: make the next calls fail with this reason (empty: succeed again).
    void hataVer(const QString &neden) { hata_ = neden; }
    const Degerler &icerik() const { return *degerler_; }

private:
    std::shared_ptr<Degerler> degerler_;
    QString hata_;
};

} // namespace tarvix
