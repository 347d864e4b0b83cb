/*
 * Keeps secrets in the system keyring through QtKeychain jobs and moves to a map in memory once
 * the keyring proves absent. A call builds a job, calistir() runs it and hands back its outcome,
 * and the coroutine then decides between success, an error text and the memory path. All of them
 * share one Durum, held by shared pointer, which remembers whether the keyring has answered.
 */
#include "platform/keychain_korumali_depo.h"

#include <QDebug>
#include <QHash>
#include <QTimer>

#include <qcoro/qcorosignal.h>
#include <qt6keychain/keychain.h>

namespace tarvix {

// saklama starts as bilinmiyor and becomes kalici or yalnizBellek; kalici can still turn into
// yalnizBellek, but nothing leads back from there.
struct KeychainKorumaliDepo::Durum {
    KorumaliSaklama saklama = KorumaliSaklama::bilinmiyor;
    // Filled only by writes that ended in memory; values already in the keyring are not copied
    // here.
    QHash<QString, QString> bellek;

    // bilinmiyor counts as available, so that the first call tries the keyring.
    bool kullanilabilir() const { return saklama != KorumaliSaklama::yalnizBellek; }

    // A keyring that answered, whatever it answered, is there.
    void yanitVerdi() {
        // Only the unknown state is settled here, so a late answer from a job still running cannot
        // undo a switch to memory.
        if (saklama == KorumaliSaklama::bilinmiyor)
            saklama = KorumaliSaklama::kalici;
    }

    // The first sign of a missing keyring turns the store to memory for good, with one log line.
    void bellegeGec(const QString &neden) {
        // Several jobs may be waiting when the keyring fails; only the first to report it logs.
        if (!kullanilabilir())
            return;
        saklama = KorumaliSaklama::yalnizBellek;
        qWarning().noquote() << "[korumali-depo] Sistem anahtar zinciri kullanılamıyor (" + neden +
                                    "); gizli bilgiler yalnızca bu oturum boyunca bellekte tutulacak, "
                                    "her açılışta yeniden giriş gerekecek.";
    }
};

namespace {

struct IsSonucu {
    QKeychain::Error hata = QKeychain::NoError;
    QString hataMetni;
    QString deger;
};

// No service to talk to, as opposed to a keyring that refused or failed one request.
bool anahtarZinciriYok(QKeychain::Error hata) {
    // OtherError counts as absence too, so such a failure moves the store to memory, while a
    // denied access, for example, goes back to the caller as an error.
    return hata == QKeychain::NoBackendAvailable || hata == QKeychain::NotImplemented ||
           hata == QKeychain::OtherError;
}

QString hataAciklamasi(const IsSonucu &sonuc) {
    return sonuc.hataMetni + QStringLiteral(", hata kodu ") + QString::number(sonuc.hata);
}

// Takes ownership of ham. The coroutine resumes from within the job's own finished signal, so the
// job is released with deleteLater() rather than destroyed while it is still emitting.
QCoro::Task<IsSonucu> calistir(QKeychain::Job *ham) {
    // Deleted by us, after its result has been read.
    std::unique_ptr<QKeychain::Job, void (*)(QKeychain::Job *)> is(
        ham, [](QKeychain::Job *j) { j->deleteLater(); });
    // Otherwise the job would also delete itself once finished, besides the deletion above.
    is->setAutoDelete(false);
    // Keeps QtKeychain from storing in plain settings; a missing backend comes back as an error
    // instead.
    is->setInsecureFallback(false);
    // Started from the event loop, so that the wait below is in place before it can finish.
    QTimer::singleShot(0, is.get(), [j = is.get()] { j->start(); });
    co_await qCoro(is.get(), &QKeychain::Job::finished);
    IsSonucu sonuc{is->error(), is->errorString(), {}};
    // Only read jobs carry a text; for writes and deletions deger stays empty.
    if (auto *okuma = qobject_cast<QKeychain::ReadPasswordJob *>(is.get());
        okuma && sonuc.hata == QKeychain::NoError)
        sonuc.deger = okuma->textData();
    co_return sonuc;
}

// The state and the key are taken by value, so they live in the coroutine's frame while the job
// runs, even if the store is destroyed meanwhile.
QCoro::Task<KorumaliOkuma> oku(std::shared_ptr<KeychainKorumaliDepo::Durum> durum, QString anahtar) {
    if (durum->kullanilabilir()) {
        auto *is = new QKeychain::ReadPasswordJob(KeychainKorumaliDepo::kHizmet);
        is->setKey(anahtar);
        const IsSonucu sonuc = co_await calistir(is);
        if (!anahtarZinciriYok(sonuc.hata))
            durum->yanitVerdi();
        if (sonuc.hata == QKeychain::NoError)
            co_return KorumaliOkuma{sonuc.deger, {}};
        // A missing entry is no failure: the result has no error text, just as for a key missing
        // from memory.
        if (sonuc.hata == QKeychain::EntryNotFound)
            co_return KorumaliOkuma{};
        if (!anahtarZinciriYok(sonuc.hata))
            co_return KorumaliOkuma{std::nullopt, hataAciklamasi(sonuc)};
        durum->bellegeGec(hataAciklamasi(sonuc));
    }
    if (const auto it = durum->bellek.constFind(anahtar); it != durum->bellek.constEnd())
        co_return KorumaliOkuma{*it, {}};
    co_return KorumaliOkuma{};
}

QCoro::Task<QString> yaz(std::shared_ptr<KeychainKorumaliDepo::Durum> durum, QString anahtar, QString deger) {
    if (durum->kullanilabilir()) {
        auto *is = new QKeychain::WritePasswordJob(KeychainKorumaliDepo::kHizmet);
        is->setKey(anahtar);
        is->setTextData(deger);
        const IsSonucu sonuc = co_await calistir(is);
        if (!anahtarZinciriYok(sonuc.hata))
            durum->yanitVerdi();
        if (sonuc.hata == QKeychain::NoError)
            co_return QString();
        if (!anahtarZinciriYok(sonuc.hata))
            co_return hataAciklamasi(sonuc);
        // Falls through to the map, so the value that found no keyring is kept and the write still
        // succeeds.
        durum->bellegeGec(hataAciklamasi(sonuc));
    }
    durum->bellek.insert(anahtar, deger);
    co_return QString();
}

QCoro::Task<QString> sil(std::shared_ptr<KeychainKorumaliDepo::Durum> durum, QString anahtar) {
    if (durum->kullanilabilir()) {
        auto *is = new QKeychain::DeletePasswordJob(KeychainKorumaliDepo::kHizmet);
        is->setKey(anahtar);
        const IsSonucu sonuc = co_await calistir(is);
        if (!anahtarZinciriYok(sonuc.hata))
            durum->yanitVerdi();
        // Deleting what is not there counts as done.
        if (sonuc.hata == QKeychain::NoError || sonuc.hata == QKeychain::EntryNotFound)
            co_return QString();
        if (!anahtarZinciriYok(sonuc.hata))
            co_return hataAciklamasi(sonuc);
        durum->bellegeGec(hataAciklamasi(sonuc));
    }
    durum->bellek.remove(anahtar);
    co_return QString();
}

QCoro::Task<KorumaliSaklama> saklamaBelirle(std::shared_ptr<KeychainKorumaliDepo::Durum> durum) {
    // The value read is of no interest: any outcome, even a missing entry, settles the state
    // inside oku().
    if (durum->saklama == KorumaliSaklama::bilinmiyor)
        co_await oku(durum, QStringLiteral("tvx_saklama_yoklamasi"));
    co_return durum->saklama;
}

} // namespace

KeychainKorumaliDepo::KeychainKorumaliDepo() : durum_(std::make_shared<Durum>()) {}

KeychainKorumaliDepo::~KeychainKorumaliDepo() = default;

bool KeychainKorumaliDepo::kullanilabilir() const {
    return durum_->kullanilabilir();
}

KorumaliSaklama KeychainKorumaliDepo::saklama() const {
    return durum_->saklama;
}

QCoro::Task<KorumaliSaklama> KeychainKorumaliDepo::saklamaBelirle() {
    // The qualified name picks the free coroutine, which the member would otherwise hide. It gets
    // its own reference to the state and never touches this object.
    return tarvix::saklamaBelirle(durum_);
}

QCoro::Task<KorumaliOkuma> KeychainKorumaliDepo::oku(QString anahtar) {
    return tarvix::oku(durum_, std::move(anahtar));
}

QCoro::Task<QString> KeychainKorumaliDepo::yaz(QString anahtar, QString deger) {
    return tarvix::yaz(durum_, std::move(anahtar), std::move(deger));
}

QCoro::Task<QString> KeychainKorumaliDepo::sil(QString anahtar) {
    return tarvix::sil(durum_, std::move(anahtar));
}

} // namespace tarvix
