/*
 * Carries a task into editable form values and back out as the JSON body to save, and pairs such
 * bodies with request ids. The cancel question and the body both take their status from
 * etkinDurum, so the status asked about is the one sent. Ids are kept per action in an object
 * obtained from the session.
 */
#include "app/ekranlar/dijital/gorev/dj_gorev_formu.h"

#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/plan/dijital_plan_penceresi.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <nlohmann/json.hpp>

namespace tarvix {

using namespace tarvix::dijital;

void DjGorevFormu::doldur(const DjGorev &g, const QString &yedekDurum) {
    gorev = g;
    baslik = g.baslik;
    aciklama = g.aciklama;
    cariId = g.cariId;
    cariAdi = g.cariAdi;
    sorumluPersonelId = g.sorumluPersonelId;
    sorumluAd = g.sorumluAd;
    oncelik = g.oncelik.isEmpty() ? QStringLiteral("normal") : g.oncelik;
    teslim = djGunOku(g.teslimTarihi);
    durum = g.durum.isEmpty() ? yedekDurum : g.durum;
    // Taken after the fallback, so a task filled in as "iptal" by yedekDurum counts as already
    // cancelled and is not asked about.
    ilkDurum = durum;
}

QString DjGorevFormu::etkinDurum(const DjSozluk &durumlar) const {
    if (!durum.isEmpty())
        return durum;
    // Map order decides: "iptal" then "devam" gives "devam", while an empty map or one with only
    // "iptal" falls through.
    for (const auto &[kod, ad] : durumlar)
        if (kod != u"iptal")
            return kod;
    return QStringLiteral("bekliyor");
}

std::optional<std::pair<QString, QString>> DjGorevFormu::denetle() const {
    const QString b = baslik.trimmed();
    if (b.isEmpty())
        return std::pair{QStringLiteral("Başlık boş"), QStringLiteral("Görevin başlığını yazın.")};
    // Counts UTF-16 units after trimming: 255 passes, 256 is refused, and an emoji may count as
    // two.
    if (b.size() > kBaslikSiniri)
        return std::pair{QStringLiteral("Başlık çok uzun"),
                         QStringLiteral("En fazla %1 karakter (şu an %2).").arg(kBaslikSiniri).arg(b.size())};
    return std::nullopt;
}

bool DjGorevFormu::iptalSorulur(const DjSozluk &durumlar) const {
    return etkinDurum(durumlar) == u"iptal" && ilkDurum != u"iptal";
}

Json DjGorevFormu::govde(const DjSozluk &durumlar) const {
    Json g = Json::object();
    if (gorevId > 0)
        g["id"] = gorevId;
    g["baslik"] = baslik.trimmed().toStdString();
    g["cari_id"] = cariId > 0 ? Json(cariId) : Json(nullptr);
    g["sorumlu_personel_id"] = sorumluPersonelId > 0 ? Json(sorumluPersonelId) : Json(nullptr);
    g["oncelik"] = oncelik.toStdString();
    g["teslim_tarihi"] = teslim ? tarihAnahtari(*teslim).toStdString() : std::string();
    g["durum"] = etkinDurum(durumlar).toStdString();
    g["aciklama"] = aciklama.trimmed().toStdString();
    return g;
}

QString DjGorevKimlikleri::kimlik(const QString &eylem, const Json &govde) {
    const auto it = kimlikler_.constFind(eylem);
    // Only the last body per action is remembered: sending A, B, then A again yields three
    // different ids.
    if (it != kimlikler_.constEnd() && it->first == govde)
        return it->second;
    const QString yeni = modulIslemIdUret();
    kimlikler_.insert(eylem, {govde, yeni});
    return yeni;
}

// Once settled, even an identical body gets a fresh id.
void DjGorevKimlikleri::bitti(const QString &eylem) {
    kimlikler_.remove(eylem);
}

DjGorevKimlikleri &djGorevKimlikleri(Kapsayici &oturum) {
    return oturum.al<DjGorevKimlikleri>();
}

} // namespace tarvix
