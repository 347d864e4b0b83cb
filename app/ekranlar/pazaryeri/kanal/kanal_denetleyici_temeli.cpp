/*
 * Guards actions with a single flag and numbers the reads, so an answer overtaken by a newer read
 * is dropped.
 */
#include "app/ekranlar/pazaryeri/kanal/kanal_denetleyici_temeli.h"

#include "app/ekranlar/pazaryeri/kanal/kanal_okumasi.h"

#include <QPointer>

namespace tarvix {

bool KanalDenetleyiciTemeli::kilitAl() {
    if (mesgul_)
        return false;
    mesgul_ = true;
    Q_EMIT degisti();
    return true;
}

void KanalDenetleyiciTemeli::kilidiBirak() {
    mesgul_ = false;
    Q_EMIT degisti();
}

QCoro::Task<bool> KanalDenetleyiciTemeli::sonOku(KanalIstemci istemci, QString yol, AzSorgu sorgu) {
    QPointer<KanalDenetleyiciTemeli> ben(this);
    const int no = ++okumaNo_;
    yukleniyor_ = true;
    hata_.reset();
    Q_EMIT degisti();
    QCoro::Task<KanalOkumasi> okuma = kanalOku(std::move(istemci), std::move(yol), std::move(sorgu));
    KanalOkumasi okunan = co_await std::move(okuma);
    // If read 1 answers after read 2 began, 1 no longer equals okumaNo_; storing it would
    // overwrite newer data and lower yukleniyor_ while read 2 still runs.
    if (!ben || no != okumaNo_)
        co_return false;
    if (okunan.veri)
        veri_ = std::move(okunan.veri);
    else
        hata_ = okunan.hata;
    yukleniyor_ = false;
    co_return true;
}

} // namespace tarvix
