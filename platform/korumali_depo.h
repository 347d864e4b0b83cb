#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

struct KorumaliOkuma {
    std::optional<QString> deger; // none when the key holds nothing
    QString hata;                 // empty on success
    bool basarili() const { return hata.isEmpty(); }
};

// The per-user protected key-value store for secrets (session token, device id, lock keys).
// Values never reach a plain file.
class KorumaliDepo {
public:
    virtual ~KorumaliDepo();
    // False when this computer has no protected store; the caller then keeps secrets only in
    // memory for the session.
    virtual bool kullanilabilir() const = 0;
    virtual QCoro::Task<KorumaliOkuma> oku(QString anahtar) = 0;
    // Both answer an empty text on success, else the reason.
    virtual QCoro::Task<QString> yaz(QString anahtar, QString deger) = 0;
    virtual QCoro::Task<QString> sil(QString anahtar) = 0;
};

} // namespace tarvix
