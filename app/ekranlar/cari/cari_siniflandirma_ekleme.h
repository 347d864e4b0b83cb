#pragma once

// A new name of an account classification, created on the shared uncertain-write flow: one
// creating flow per classification (1 and 2) for the session, so a name whose answer was lost is
// held where it was typed, read back from the classification lists before anything goes again,
// and sent again only as the same body under the same request id ("X-Istek-Kimligi"). The attempt
// waits in the user's pending file ("cari", key "siniflandirma:<tip>:yeni") before it is sent, so
// the next visit, also after a restart, takes it up.

#include "app/ekranlar/cari/cari_secenek_veri.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class CariHata;
class CariIstemci;
class Kapsayici;
template <class T, class E> class YazmaAkisi;

using CariSiniflandirmaAkisi = YazmaAkisi<SiniflandirmaSatiri, CariHata>;

class CariSiniflandirmaEklemeleri : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    explicit CariSiniflandirmaEklemeleri(Kapsayici &oturum);
    ~CariSiniflandirmaEklemeleri() override;

    // The flow of classification tip (1 or 2), made on first use (an attempt the pending file
    // holds is taken up as open).
    CariSiniflandirmaAkisi &akis(int tip);
    // The body of a new name and its send under the id the flow gives it.
    static Json govde(int tip, const QString &ad);
    std::function<QCoro::Task<SiniflandirmaSatiri>(QString)> gonderim(const Json &govde) const;

private:
    Kapsayici &oturum_;
    CariSiniflandirmaAkisi *akislar_[2] = {nullptr, nullptr};
};

CariSiniflandirmaEklemeleri &cariSiniflandirmaEklemeleri(Kapsayici &oturum);

// The read-back: the classification row the body made (its name in its classification, the
// newest when several are), none when the server has none; throws when it cannot be asked.
QCoro::Task<std::optional<SiniflandirmaSatiri>> cariSiniflandirmaBul(CariIstemci *istemci, Json govde);

} // namespace tarvix
