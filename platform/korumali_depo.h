#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace tarvix {

class Kapsayici;

// Where a store keeps what it is given.
enum class KorumaliSaklama {
    bilinmiyor,  // not reached yet: the first call tells
    kalici,      // the system keyring: values outlive the program
    yalnizBellek // no keyring service answers: values last until the program exits
};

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
    // False when this computer has no protected store; secrets then live only in memory for the
    // session and the user signs in at each start.
    virtual bool kullanilabilir() const = 0;
    // What the calls so far have shown. A call that answered success may have kept its value in
    // memory only: this tells the two apart.
    virtual KorumaliSaklama saklama() const {
        return kullanilabilir() ? KorumaliSaklama::kalici : KorumaliSaklama::yalnizBellek;
    }
    // saklama() once it is known: a store not reached yet is asked with a read of a key that
    // holds no secret. The store must outlive the wait unless it overrides this.
    virtual QCoro::Task<KorumaliSaklama> saklamaBelirle();
    virtual QCoro::Task<KorumaliOkuma> oku(QString anahtar) = 0;
    // Both answer an empty text on success, else the reason.
    virtual QCoro::Task<QString> yaz(QString anahtar, QString deger) = 0;
    virtual QCoro::Task<QString> sil(QString anahtar) = 0;

    // The store of this computer, made once by the container: the system keyring, or the
    // in-memory store when the environment variable TARVIX_KORUMALI_DEPO is "bellek" (tests, demos).
    static std::unique_ptr<KorumaliDepo> olustur(Kapsayici &kapsayici);
};

// A store that did not answer as asked; the text is its reason and never holds a secret.
class KorumaliDepoHatasi : public std::runtime_error {
public:
    explicit KorumaliDepoHatasi(const QString &neden) : std::runtime_error(neden.toStdString()) {}
};

// The store's reads and writes for callers that treat a failure as an error: KorumaliDepoHatasi
// instead of a result to look at. Free functions over the store, so a caller's wrapper is not
// touched after a suspension.
QCoro::Task<std::optional<QString>> depodanOku(KorumaliDepo &depo, QString anahtar);
QCoro::Task<> depoyaYaz(KorumaliDepo &depo, QString anahtar, QString deger);
QCoro::Task<> depodanSil(KorumaliDepo &depo, QString anahtar);

} // namespace tarvix
