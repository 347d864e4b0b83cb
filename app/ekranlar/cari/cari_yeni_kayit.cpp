#include "app/ekranlar/cari/cari_yeni_kayit.h"

#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/cari/cari_hata.h"
#include "app/ekranlar/cari/cari_istemci.h"
#include "app/ekranlar/ortak/oturum_bekleyenleri.h"
#include "app/ekranlar/ortak/yazma_akisi.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace tarvix {

namespace {

// Pages of the newest accounts under the name that are looked through before giving up.
constexpr int kEnFazlaSayfa = 4;

QString metin(const Json &govde, const char *anahtar) {
    return crS(azAlan(govde, anahtar)).trimmed();
}

bool ayni(const QString &a, const QString &b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// A row that is what the body would have made; the server fills a code left empty.
bool govdeyeUyar(const CariSatiri &s, const Json &govde) {
    const QString kod = metin(govde, "cari_kodu");
    return ayni(s.baslik, metin(govde, "baslik")) && ayni(s.unvan, metin(govde, "unvan")) &&
           cariTipNormal(s.cariTipi) == cariTipNormal(metin(govde, "cari_tipi")) &&
           yalnizRakam(s.vergiNo) == yalnizRakam(metin(govde, "vergi_no")) &&
           ayni(s.eposta, metin(govde, "email")) && ayni(s.telefon, metin(govde, "telefon")) &&
           (kod.isEmpty() || ayni(s.cariKodu, kod));
}

QCoro::Task<CariDetay> gonder(Kapsayici *kapsayici, Json govde, QString kimlik) {
    co_return co_await cariIstemciProvider(*kapsayici)
        .kaydet(std::nullopt, std::move(govde), std::move(kimlik));
}

} // namespace

std::function<QCoro::Task<CariDetay>(QString)> cariYeniGonderimi(Kapsayici &kapsayici, Json govde) {
    Kapsayici *k = &kapsayici;
    return [k, govde](QString kimlik) {
        return gonder(k, govde, std::move(kimlik));
    };
}

QCoro::Task<std::optional<CariDetay>> cariYeniKaydiBul(CariIstemci *istemci, Json govde) {
    const QString ad = metin(govde, "baslik");
    if (ad.isEmpty())
        co_return std::nullopt;
    // Newest first: a create that went through is at the top of its name's accounts.
    CariSorgusu sorgu;
    sorgu.q = ad;
    sorgu.siralama = QStringLiteral("yeni");
    sorgu.limit = 100;
    for (int sayfa = 1; sayfa <= kEnFazlaSayfa; ++sayfa) {
        sorgu.sayfa = sayfa;
        const CariListe liste = co_await istemci->liste(sorgu);
        for (const CariSatiri &s : liste.satirlar)
            if (govdeyeUyar(s, govde))
                co_return co_await istemci->detay(s.id);
        if (liste.satirlar.isEmpty() || sayfa >= liste.sayfaSayisi)
            break;
    }
    co_return std::nullopt;
}

CariYeniAkisi *cariYeniAkisiKur(Kapsayici &kapsayici, QObject *ust, bool &acik) {
    CariIstemci *istemci = &cariIstemciProvider(kapsayici);
    // The read-back looks for the body the flow holds, so a create taken up from disk is found too.
    CariYeniAkisi::GovdeliSonuclandirma bul = [istemci](QString, Json govde) {
        return cariYeniKaydiBul(istemci, std::move(govde));
    };
    auto *akis = new CariYeniAkisi(
        {}, std::move(bul),
        YazmaAkisiAyari{.gecikme = std::chrono::milliseconds(0), .otomatikTekrar = 0, .olusturur = true},
        ust);
    if (auto dosya = kullanicininBekleyenYazmalari(kapsayici, QStringLiteral("cari"));
        !dosya->yol().isEmpty())
        akis->bekleyenDosyasiAyarla(std::move(dosya), QStringLiteral("cari:yeni"));
    Kapsayici *k = &kapsayici;
    acik = akis->bekleyeniGeriYukle([k](const Json &govde) { return cariYeniGonderimi(*k, govde); });
    return akis;
}

} // namespace tarvix
