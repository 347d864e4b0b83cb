#pragma once

#include "platform/korumali_depo.h"

#include <memory>

namespace tarvix {

// The protected store on the system keyring (Secret Service or KWallet through QtKeychain), under
// the service "Tarvix". Nothing ever falls back to a plain file: where no keyring service answers,
// the store says so once in the log, reports itself unavailable (saklama() yalnizBellek) from then
// on and keeps values in memory for the rest of the session only: its calls then still succeed.
class KeychainKorumaliDepo final : public KorumaliDepo {
public:
    static inline const QString kHizmet = QStringLiteral("Tarvix");

    KeychainKorumaliDepo();
    ~KeychainKorumaliDepo() override;

    bool kullanilabilir() const override;
    KorumaliSaklama saklama() const override;
    QCoro::Task<KorumaliSaklama> saklamaBelirle() override;
    QCoro::Task<KorumaliOkuma> oku(QString anahtar) override;
    QCoro::Task<QString> yaz(QString anahtar, QString deger) override;
    QCoro::Task<QString> sil(QString anahtar) override;

    struct Durum;

private:
    // Shared with the running keyring jobs, which may end after the store is gone.
    std::shared_ptr<Durum> durum_;
};

} // namespace tarvix
