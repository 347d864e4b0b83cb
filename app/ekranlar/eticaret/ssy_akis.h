#pragma once

#include "app/ekranlar/eticaret/ssy_okuma.h"
#include "app/tarvix_shared/core/api/http_govde_akisi.h"

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace tarvix {

// The stock state's answer on its way from the connection to its reader: the client puts each
// piece in as it comes (on the UI thread), the reader on its worker takes them in order, waiting
// for the next, and lets each go as it takes the one after. Past kSinir waiting bytes the client
// is told to hold the rest on the connection, so the answer is never whole in memory beside the
// state being built from it. Once the reader is done (kapat), what still comes is dropped, so the
// request runs to its end without a reader.
class SsyAkis final : public HttpGovdeAkisi, public ssy::ParcaKaynagi {
public:
    static constexpr qsizetype kSinir = qsizetype(4) * 1024 * 1024;

    void basladi(int durum, const QByteArray &icerikTuru) override;
    void parca(QByteArray parca) override;
    bool dolu() const override;

    // The request is over, answered or not: no piece comes after this. The content type is
    // taken from here when the answer had no body.
    void bitir(const QByteArray &icerikTuru);
    // The answer's content type, once its head has come or the request is over.
    QByteArray tur();
    std::string_view sonraki() override;
    // The reader is done: what waits is let go and what comes is dropped.
    void kapat();

private:
    mutable std::mutex kilit_;
    std::condition_variable degisti_;
    std::deque<QByteArray> bekleyen_;
    qsizetype bekleyenBayt_ = 0;
    // The piece the reader is at, let go when it takes the next.
    QByteArray okunan_;
    QByteArray tur_;
    bool basladi_ = false;
    bool bitti_ = false;
    bool kapali_ = false;
};

} // namespace tarvix
