#pragma once

#include "platform/korumali_depo.h"

#include <QHash>

#include <memory>

namespace tarvix {

// A protected store that lives in memory only: used in tests and demos, so that secrets stay out
// of files and are forgotten at exit. It stands for the keyring, and can stand for a computer
// without one.
class BellekKorumaliDepo final : public KorumaliDepo {
public:
    using Degerler = QHash<QString, QString>;

    // What the stores standing for one keyring share: as a keyring outlives the program's
    // container, an application started again within one process finds the same values, and a
    // missing keyring service is missing for every store.
    struct Ortak {
        Degerler degerler;
        bool hizmetYok = false;
    };

    BellekKorumaliDepo() : ortak_(std::make_shared<Ortak>()) {}
    explicit BellekKorumaliDepo(std::shared_ptr<Ortak> ortak) : ortak_(std::move(ortak)) {}

    bool kullanilabilir() const override { return !ortak_->hizmetYok; }
    KorumaliSaklama saklama() const override {
        return ortak_->hizmetYok ? KorumaliSaklama::yalnizBellek : KorumaliSaklama::kalici;
    }
    QCoro::Task<KorumaliOkuma> oku(QString anahtar) override;
    QCoro::Task<QString> yaz(QString anahtar, QString deger) override;
    QCoro::Task<QString> sil(QString anahtar) override;

    // For tests: make the next calls fail with this reason (empty: succeed again).
    void hataVer(const QString &neden) { hata_ = neden; }
    // For tests and demos: behave as the keyring store does where no keyring service answers.
    // Calls still succeed (in memory), but the store reports that nothing outlives the program.
    void anahtarZinciriYokSay(bool yok) { ortak_->hizmetYok = yok; }
    const Degerler &icerik() const { return ortak_->degerler; }

private:
    std::shared_ptr<Ortak> ortak_;
    QString hata_;
};

} // namespace tarvix
