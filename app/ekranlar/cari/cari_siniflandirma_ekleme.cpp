/*
 * Builds the create flow of each classification and supplies what it runs on: the request body,
 * the function that sends it and the lookup that tells whether it arrived. akis() makes a flow on
 * first use, ties it to the user's pending file and then restores a waiting attempt, with
 * gonderim() rebuilding the sender from the stored body. Sending and lookup both read the
 * classification and the name back out of that body, so a restored attempt needs nothing else.
 */
#include "app/ekranlar/cari/cari_siniflandirma_ekleme.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/cari/cari_hata.h"
#include "app/ekranlar/cari/cari_istemci.h"
#include "app/ekranlar/ortak/oturum_bekleyenleri.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace tarvix {

namespace {

// The result is 1 or 2 whatever number the body holds: 2 stays 2, 7 becomes 1.
int tipi(const Json &govde) {
    return azI(azAlan(govde, "tip")) == 2 ? 2 : 1;
}

// Body and id come by value because the coroutine keeps running after its caller has returned;
// references could dangle at the first suspension.
QCoro::Task<SiniflandirmaSatiri> gonder(CariIstemci *istemci, Json govde, QString kimlik) {
    const int tip = tipi(govde);
    const QString ad = crS(azAlan(govde, "baslik"));
    co_return co_await istemci->siniflandirmaEkle(tip, ad, std::move(kimlik));
}

} // namespace

CariSiniflandirmaEklemeleri::CariSiniflandirmaEklemeleri(Kapsayici &oturum) : oturum_(oturum) {}

CariSiniflandirmaEklemeleri::~CariSiniflandirmaEklemeleri() {
    // Open attempts stay in the pending file for this user's next sign-in.
    for (CariSiniflandirmaAkisi *a : akislar_)
        if (a)
            a->kapat();
}

Json CariSiniflandirmaEklemeleri::govde(int tip, const QString &ad) {
    return Json{{"baslik", ad.trimmed().toStdString()}, {"tip", tip == 2 ? 2 : 1}};
}

std::function<QCoro::Task<SiniflandirmaSatiri>(QString)>
CariSiniflandirmaEklemeleri::gonderim(const Json &govde) const {
    CariIstemci *istemci = &cariIstemciProvider(oturum_);
    return [istemci, govde](QString kimlik) {
        return gonder(istemci, govde, std::move(kimlik));
    };
}

CariSiniflandirmaAkisi &CariSiniflandirmaEklemeleri::akis(int tip) {
    const int i = tip == 2 ? 1 : 0;
    if (akislar_[i])
        return *akislar_[i];
    CariIstemci *istemci = &cariIstemciProvider(oturum_);
    // The read-back looks for the body the flow holds, so an attempt taken up from disk is found too.
    CariSiniflandirmaAkisi::GovdeliSonuclandirma bul = [istemci](QString, Json g) {
        return cariSiniflandirmaBul(istemci, std::move(g));
    };
    // The user's second press is the resend: none goes by itself.
    auto *a = new CariSiniflandirmaAkisi(
        {}, std::move(bul),
        YazmaAkisiAyari{.gecikme = std::chrono::milliseconds(0), .otomatikTekrar = 0, .olusturur = true},
        this);
    akislar_[i] = a;
    // i + 1 turns the slot back into the classification number, so slot 1 waits under
    // "siniflandirma:2:yeni". The file has to be set before the restore below, which takes the
    // attempt from it.
    if (auto dosya = kullanicininBekleyenYazmalari(oturum_, QStringLiteral("cari")); !dosya->yol().isEmpty())
        a->bekleyenDosyasiAyarla(std::move(dosya), QStringLiteral("siniflandirma:%1:yeni").arg(i + 1));
    a->bekleyeniGeriYukle([this](const Json &g) { return gonderim(g); });
    return *a;
}

CariSiniflandirmaEklemeleri &cariSiniflandirmaEklemeleri(Kapsayici &oturum) {
    return oturum.al<CariSiniflandirmaEklemeleri>();
}

QCoro::Task<std::optional<SiniflandirmaSatiri>> cariSiniflandirmaBul(CariIstemci *istemci, Json govde) {
    const QString ad = crS(azAlan(govde, "baslik")).trimmed();
    const int tip = tipi(govde);
    const SiniflandirmaListesi liste = co_await istemci->siniflandirmalar();
    // Rows marked genel never count as the created one. Of several equal names the highest id
    // wins: with 4 and 9 both matching, 9 is returned.
    std::optional<SiniflandirmaSatiri> bulunan;
    // The server keeps a name once in its classification, whatever its case.
    for (const SiniflandirmaSatiri &s : tip == 2 ? liste.tip2 : liste.tip1)
        if (!s.genel && s.baslik.trimmed().compare(ad, Qt::CaseInsensitive) == 0 &&
            (!bulunan || s.id > bulunan->id))
            bulunan = s;
    co_return bulunan;
}

} // namespace tarvix
