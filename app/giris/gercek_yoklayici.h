#pragma once

#include "app/giris/baglanti_yoklayici.h"

#include <memory>

namespace tarvix {

class KorumaliDepo;

// The probes of the connection test on this computer: the system resolver, direct TCP and TLS
// sockets, an HTTP client of its own (following the process's proxy rule like every client),
// the protected store, and the proxy settings from the environment.
class GercekYoklayici final : public BaglantiYoklayici {
public:
    // The store must be the one that holds the session token. Without one, the prober opens a
    // store of its own with the same configuration (the same keyring service, or memory under
    // TARVIX_KORUMALI_DEPO=bellek).
    explicit GercekYoklayici(std::shared_ptr<KorumaliDepo> depo = {});
    ~GercekYoklayici() override;

    static constexpr int kGovdeSiniri = 2048;     // bytes of the answer read at most (then cut)
    static constexpr int kHttpSessizlikMs = 8000; // connect, head and every chunk of the body

    QCoro::Task<QStringList> dnsCoz(QString host) override;
    QCoro::Task<> tcpBaglan(QString host, int port) override;
    QCoro::Task<TlsSonucu> tlsElSikis(QString host, int port) override;
    QCoro::Task<HttpsSonucu> httpsGet(QUrl adres) override;
    QCoro::Task<KorumaliSaklama> guvenliDepoDene() override;
    QCoro::Task<CihazBilgisi> cihazBilgisi() override;

    std::optional<VekilAyari> vekilAyari() const override;
    bool vekilUygulandi() const override;
    QString vekilKarari(const QUrl &adres) const override;

    QString isletimSistemiSurumu() const override;
    QString uygulamaSurumu() const override;
    QDateTime simdi() const override;

private:
    std::shared_ptr<KorumaliDepo> depo_;
};

} // namespace tarvix
