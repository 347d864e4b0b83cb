/*
 * Defines the cached account reads as small classes, each binding one call of the session's client
 * to a loader. The shared base constructor adds the retry rule and, when asked, the link to the
 * refresh counter. Statement and invoice reads take a longer way: a coroutine marks the account as
 * being read, awaits the client, settles the account's open deletions from the answer and only
 * then returns it.
 */
#include "app/ekranlar/cari/cari_saglayicilar.h"

#include "app/ekranlar/cari/cari_hata_metni.h"
#include "app/ekranlar/cari/cari_silme_kayitlari.h"
#include "app/ekranlar/cari/cari_yetki.h"
#include "app/ekranlar/ortak/tazelenen_aile.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

namespace tarvix {

// Covers the same three fields that operator== compares. A field left out of the comparison must
// stay out of the hash too, since equal keys need equal hashes.
size_t qHash(const CariFaturaAnahtari &a, size_t seed) noexcept {
    return qHashMulti(seed, a.id, a.sayfa, a.yon);
}

template <typename A, typename T>
CariSaglayici<A, T>::CariSaglayici(Kapsayici &kapsayici, typename SaglayiciAilesi<A, T>::Yukleyici yukleyici,
                                   bool tazelenir)
    : SaglayiciAilesi<A, T>(std::move(yukleyici), crYenidenDene) {
    if (tazelenir)
        tazelemeyeBagla(cariTazelemeProvider(kapsayici), this);
}

namespace {

// The loads run on the session's client; each is a plain function call, never a coroutine lambda.
CariIstemci &istemci(Kapsayici &k) {
    return cariIstemciProvider(k);
}

// Counts a settling read of the account while it runs, however it ends.
class SuruyorIsareti {
public:
    SuruyorIsareti(Kapsayici &k, qint64 cariId) : okumalar_(&cariSilmeOkumalariProvider(k)), cari_(cariId) {
        okumalar_->basla(cari_);
    }
    ~SuruyorIsareti() {
        if (okumalar_)
            okumalar_->bitir(cari_);
    }
    // A copy would call bitir a second time for a single basla and upset the count.
    SuruyorIsareti(const SuruyorIsareti &) = delete;
    SuruyorIsareti &operator=(const SuruyorIsareti &) = delete;

private:
    // Guarded because the record may be destroyed while a read is suspended; the destructor then
    // skips bitir.
    QPointer<CariSilmeOkumalari> okumalar_;
    qint64 cari_;
};

// The account's statement and invoice pages as the screens read them: each fresh read also
// settles the open deletions of the account's movements it shows the outcome of.
QCoro::Task<CariEkstre> ekstreOku(Kapsayici *k, CariIstemci *c, CariEkstreAnahtari a) {
    // The mark lives in the coroutine's frame, so it stays set across the wait and is cleared on
    // return as well as when the client's call throws.
    const SuruyorIsareti isaret(*k, a.first);
    CariEkstre e = co_await c->ekstre(a.first, a.second);
    // Runs while the mark is still set, and only with an answer in hand: an exception from the
    // await skips it and leaves the deletions open.
    cariSilmeleriSonuclandir(*k, a.first, e);
    co_return e;
}

QCoro::Task<CariSayfa<CariFatura>> faturalariOku(Kapsayici *k, CariIstemci *c, CariFaturaAnahtari a) {
    const SuruyorIsareti isaret(*k, a.id);
    CariSayfa<CariFatura> s = co_await c->faturalar(a.id, a.sayfa, a.yon);
    cariSilmeleriSonuclandir(*k, a.id, s);
    co_return s;
}

} // namespace

CariListeSaglayici::CariListeSaglayici(Kapsayici &k)
    : CariSaglayici(
          k, [&c = istemci(k)](CariSorgusu s) { return c.liste(std::move(s)); }, true) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(CariListeSaglayici, cariListeProvider)

CariOzetSaglayici::CariOzetSaglayici(Kapsayici &k)
    : CariSaglayici(
          k, [&c = istemci(k)](int) { return c.ozet(); }, true) {}
// The loader above ignores its int argument, so a key other than 0 would only ask for the same
// data again.
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(CariOzetSaglayici, cariOzetProvider)

CariDetaySaglayici::CariDetaySaglayici(Kapsayici &k)
    : CariSaglayici(
          k, [&c = istemci(k)](qint64 id) { return c.detay(id); }, true) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(CariDetaySaglayici, cariDetayProvider)

CariSeritSaglayici::CariSeritSaglayici(Kapsayici &k)
    : CariSaglayici(
          k, [&c = istemci(k)](qint64 id) { return c.serit(id); }, true) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(CariSeritSaglayici, cariSeritProvider)

CariEkstreSaglayici::CariEkstreSaglayici(Kapsayici &k)
    : CariSaglayici(
          k, [k = &k, c = &istemci(k)](CariEkstreAnahtari a) { return ekstreOku(k, c, a); }, true) {}
// The loader above passes both pointers as arguments, so the coroutine holds its own copies and
// does not depend on the lambda's captures after its first wait.
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(CariEkstreSaglayici, cariEkstreProvider)

CariFaturaSaglayici::CariFaturaSaglayici(Kapsayici &k)
    : CariSaglayici(
          k, [k = &k, c = &istemci(k)](CariFaturaAnahtari a) { return faturalariOku(k, c, std::move(a)); },
          true) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(CariFaturaSaglayici, cariFaturaProvider)

CariTeklifSaglayici::CariTeklifSaglayici(Kapsayici &k)
    : CariSaglayici(
          k, [&c = istemci(k)](CariTeklifAnahtari a) { return c.teklifler(a.first, a.second); }, true) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(CariTeklifSaglayici, cariTeklifProvider)

CariFormSecenekSaglayici::CariFormSecenekSaglayici(Kapsayici &k)
    : CariSaglayici(
          k, [&c = istemci(k)](int) { return c.formSecenekleri(); }, false) {}
// The false above skips tazelemeyeBagla, so a turn of the refresh counter does not reach this
// family.
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(CariFormSecenekSaglayici, cariFormSecenekProvider)

CariSiniflandirmaSaglayici::CariSiniflandirmaSaglayici(Kapsayici &k)
    : CariSaglayici(
          k, [&c = istemci(k)](int) { return c.siniflandirmalar(); }, false) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(CariSiniflandirmaSaglayici, cariSiniflandirmaProvider)

CariHareketSozlukSaglayici::CariHareketSozlukSaglayici(Kapsayici &k)
    : CariSaglayici(
          k, [&c = istemci(k)](int) { return c.hareketTurleri(); }, false) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(CariHareketSozlukSaglayici, cariHareketSozlukProvider)

} // namespace tarvix
