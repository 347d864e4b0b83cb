/*
 * Downloads the login page in the current language, reads its slides and holds them for the
 * screen. iste starts the first download; after that each change signalled by DilNotifier starts
 * another through baslat. A failed fetch ends in the built-in slide, so durum_ only moves between
 * yukleniyor and hazir.
 */
#include "app/giris/giris_senaryolari.h"

#include "app/core/tokensiz_istemci.h"
#include "app/giris/dil_notifier.h"
#include "app/giris/giris_adresleri.h"
#include "app/giris/senaryo_cozucu.h"
#include "app/tarvix_shared/core/api/api_taban_url.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

QCoro::Task<GirisSenaryoListesi> girisSenaryolariniGetir(QPointer<TokensizIstemci> istemci, QUrl apiTaban,
                                                         QString dil, GirisSayfasiSinirlari sinirlar) {
    GirisSenaryoListesi sonuc;
    sonuc.sayfa = girisSayfasiAdresi(apiTaban, dil);
    TokensizIstek istek;
    istek.adres = sonuc.sayfa;
    istek.kabul = QByteArrayLiteral("text/html");
    istek.baglanti = sinirlar.baglanti;
    istek.alim = sinirlar.alim;
    istek.enFazlaBayt = sinirlar.enFazlaBayt;
    istek.ayniKaynak = true;
    std::optional<TokensizYanit> yanit;
    if (istemci)
        yanit = co_await istemci->getir(istek);
    if (yanit) {
        // Relative picture addresses resolve against this, so the address of the answer replaces
        // the requested one.
        sonuc.sayfa = yanit->adres;
        try {
            sonuc.senaryolar = senaryolariCoz(QString::fromUtf8(yanit->govde));
        } catch (const HtmlVarlikHatasi &) {
            sonuc.senaryolar.clear();
        }
    }
    if (sonuc.senaryolar.isEmpty())
        sonuc.senaryolar = {varsayilanSenaryo(dil)};
    co_return sonuc;
}

GirisSenaryolari::GirisSenaryolari(Kapsayici &kapsayici)
    : GirisSenaryolari(dilProvider(kapsayici), tokensizIstemciProvider(kapsayici), apiTabanUrl()) {}

GirisSenaryolari::GirisSenaryolari(DilNotifier &dil, TokensizIstemci &istemci, QUrl apiTaban,
                                   GirisSayfasiSinirlari sinirlar, QObject *ust)
    : QObject(ust), dilNotifier_(dil), istemci_(&istemci), apiTaban_(std::move(apiTaban)),
      sinirlar_(sinirlar) {
    connect(&dilNotifier_, &DilNotifier::degisti, this, [this] {
        // Before iste a change needs no download, as the first one reads the language of that
        // moment.
        if (!istendi_)
            return;
        baslat();
        Q_EMIT degisti();
    });
}

void GirisSenaryolari::iste() {
    if (istendi_)
        return;
    istendi_ = true;
    baslat();
}

GirisSenaryolari::~GirisSenaryolari() = default;

void GirisSenaryolari::baslat() {
    durum_ = Durum::yukleniyor;
    // Switching from tr to en during the first download raises nesil_ from 1 to 2; the tr result
    // returns with 1 and is dropped.
    yukle(dilNotifier_.deger(), ++nesil_);
}

QCoro::Task<> GirisSenaryolari::yukle(QString dil, int nesil) {
    // The object may be destroyed during the wait, so the download works on local copies and bu is
    // tested before any member is touched.
    QPointer<GirisSenaryolari> bu(this);
    const QPointer<TokensizIstemci> istemci = istemci_;
    const QUrl taban = apiTaban_;
    const GirisSayfasiSinirlari sinirlar = sinirlar_;
    GirisSenaryoListesi liste = co_await girisSenaryolariniGetir(istemci, taban, dil, sinirlar);
    if (!bu || nesil != bu->nesil_)
        co_return;
    bu->liste_ = std::move(liste);
    bu->listeDili_ = dil;
    bu->durum_ = Durum::hazir;
    Q_EMIT bu->degisti();
}

GirisSenaryolari &girisSenaryolariProvider(Kapsayici &kapsayici) {
    return kapsayici.al<GirisSenaryolari>();
}

} // namespace tarvix
