/*
 * Holds the values behind the form for an agreement or a package template, and turns them into a
 * request body and back. A state starts in ac, which fills it from an existing record, from a
 * template to copy, or from defaults. The option lists feed the form's choices, denetle returns
 * the first reason to refuse, and govde writes the JSON. govdedenDoldur reads such a body back
 * into the fields, so the keys and the zero-or-blank conventions of these two must change
 * together.
 */
#include "app/ekranlar/dijital/paket/dj_paket_formu_durumu.h"

#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/ekranlar/dijital/dj_tutar.h"

#include <nlohmann/json.hpp>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

// A missing date becomes an empty string, so the body carries the key even when no day is set.
std::string gunAnahtari(const std::optional<QDate> &g) {
    return g ? tarihAnahtari(*g).toStdString() : std::string();
}

} // namespace

DjPaketFormuDurumu DjPaketFormuDurumu::ac(DjPaketVerisi veri, std::optional<DjPaket> mevcut, bool sablon,
                                          std::optional<DjPaket> kaynak, QDate bugun) {
    DjPaketFormuDurumu d;
    d.veri = std::move(veri);
    // An existing record decides its own kind; the sablon argument counts only for a new one.
    d.sablon = mevcut ? mevcut->isSablon : sablon;
    if (mevcut) {
        const DjPaket &m = *mevcut;
        d.cariId = m.cariId;
        d.ad = m.paketAdi;
        // A fee of 0 is shown as a blank field, and so is a limit below 1; govde sends 0 when a
        // field yields no number.
        d.ucret = m.aylikUcret > 0 ? djTutarMetni(m.aylikUcret) : QString();
        d.limit = m.icerikLimiti >= 1 ? QString::number(m.icerikLimiti) : QString();
        d.reklam = m.reklamYonetimiDahil;
        d.rapor = m.raporlamaDahil;
        d.oto = m.otomatikYenilensin;
        d.baslangic = djPaketTarihi(m.baslangicTarihi);
        d.bitis = djPaketTarihi(m.bitisTarihi);
        // An empty collection state leaves the field's default in place.
        if (!m.tahsilatDurumu.isEmpty())
            d.tahsilat = m.tahsilatDurumu;
        d.durum = m.durum;
    } else if (!d.sablon) {
        // Only a new agreement starts today; a new template gets no start date.
        d.baslangic = bugun;
    }
    // Moved only after the fields above have been copied, since the parameter's contents can't be
    // relied on afterwards.
    d.mevcut = std::move(mevcut);
    if (kaynak) {
        d.sablonId = kaynak->id;
        // Runs last, so the source's terms replace any already filled in from mevcut.
        d.uygula(*kaynak);
    }
    return d;
}

QString DjPaketFormuDurumu::baslik() const {
    if (sablon)
        return yeniMi() ? QStringLiteral("Yeni Paket Şablonu") : QStringLiteral("Şablonu Düzenle");
    return yeniMi() ? QStringLiteral("Yeni Anlaşma") : QStringLiteral("Anlaşmayı Düzenle");
}

// Copies the commercial terms only; customer, dates and states stay as they are.
void DjPaketFormuDurumu::uygula(const DjPaket &t) {
    ad = t.paketAdi;
    ucret = t.aylikUcret > 0 ? djTutarMetni(t.aylikUcret) : QString();
    limit = t.icerikLimiti >= 1 ? QString::number(t.icerikLimiti) : QString();
    reklam = t.reklamYonetimiDahil;
    rapor = t.raporlamaDahil;
    oto = t.otomatikYenilensin;
}

QList<std::pair<qint64, QString>> DjPaketFormuDurumu::musteriSecenekleri() const {
    // Id 0 stands for no choice, which denetle refuses for an agreement because it is below 1.
    QList<std::pair<qint64, QString>> l{{0, QStringLiteral("— Müşteri seçin —")}};
    bool listede = false;
    for (const auto &[ad, id] : veri.cariler)
        listede = listede || id == cariId;
    if (mevcut && mevcut->cariId > 0 && !listede) {
        const QString a = mevcut->cariAdi.trimmed();
        // A blank name falls back to the id, so customer 7 reads "Müşteri #7".
        l.append({mevcut->cariId, a.isEmpty() ? QStringLiteral("Müşteri #%1").arg(mevcut->cariId) : a});
    }
    for (const auto &[ad, id] : veri.cariler)
        l.append({id, ad.isEmpty() ? QStringLiteral("Müşteri #%1").arg(id) : ad});
    return l;
}

QList<std::pair<qint64, QString>> DjPaketFormuDurumu::sablonSecenekleri() const {
    QList<std::pair<qint64, QString>> l{{0, QStringLiteral("— Şablon kullanma —")}};
    for (const DjPaket &t : veri.liste.sablonlar)
        l.append({t.id, t.paketAdi + QStringLiteral(" · ") + tl(t.aylikUcret) + QStringLiteral("/ay")});
    return l;
}

// Checks run in order and stop at the first failure. The third text of each Red is the body key of
// the field concerned.
std::optional<DjPaketFormuDurumu::Red> DjPaketFormuDurumu::denetle() const {
    if (ad.trimmed().isEmpty())
        return Red{QStringLiteral("Paket adı boş"), QStringLiteral("Anlaşmanın ya da şablonun adını yazın."),
                   QStringLiteral("paket_adi")};
    if (!sablon && cariId < 1)
        return Red{QStringLiteral("Müşteri seçilmedi"),
                   QStringLiteral("Anlaşmanın ait olduğu müşteriyi seçin."), QStringLiteral("cari_id")};
    if (const std::optional<QString> red = djTutarRed(ucret))
        return Red{QStringLiteral("Geçersiz ücret"), *red, QStringLiteral("aylik_ucret")};
    if (const std::optional<QString> red = djAdetRed(limit))
        return Red{QStringLiteral("Geçersiz içerik limiti"), *red, QStringLiteral("icerik_limiti")};
    // Compared only when both dates are set. Equal days pass: 10 May to 10 May is accepted, 10 May
    // to 9 May is refused.
    if (!sablon && baslangic && bitis && *bitis < *baslangic)
        return Red{QStringLiteral("Geçersiz tarih"), QStringLiteral("Bitiş tarihi başlangıçtan önce olamaz."),
                   QStringLiteral("bitis_tarihi")};
    return std::nullopt;
}

Json DjPaketFormuDurumu::govde() const {
    Json g = Json::object();
    // The id is present only for an existing record; a new one is sent without it.
    if (mevcut)
        g["id"] = mevcut->id;
    g["is_sablon"] = sablon ? 1 : 0;
    g["cari_id"] = sablon ? 0 : cariId;
    g["paket_adi"] = ad.trimmed().toStdString();
    g["aylik_ucret"] = djTutarOku(ucret).value_or(0);
    g["icerik_limiti"] = djAdetOku(limit).value_or(0);
    g["reklam_yonetimi_dahil"] = reklam ? 1 : 0;
    g["raporlama_dahil"] = rapor ? 1 : 0;
    g["otomatik_yenilensin"] = oto ? 1 : 0;
    // A template keeps what the server holds of its dates and states.
    const bool kendi = !sablon;
    g["baslangic_tarihi"] = kendi
                                ? gunAnahtari(baslangic)
                                : gunAnahtari(mevcut ? djPaketTarihi(mevcut->baslangicTarihi) : std::nullopt);
    g["bitis_tarihi"] =
        kendi ? gunAnahtari(bitis) : gunAnahtari(mevcut ? djPaketTarihi(mevcut->bitisTarihi) : std::nullopt);
    // For a template, the state comes from the stored record, not from the form; an empty result
    // is sent as "bekliyor".
    QString t = kendi ? tahsilat : (mevcut ? mevcut->tahsilatDurumu : QString());
    g["tahsilat_durumu"] = t.isEmpty() ? std::string("bekliyor") : t.toStdString();
    // A new record goes out as "aktif" whatever durum holds.
    g["durum"] = yeniMi() ? std::string("aktif") : durum.toStdString();
    return g;
}

// Leaves mevcut, sablon and sablonId untouched, so the state must already be opened for the right
// record. A body that isn't an object changes nothing.
void DjPaketFormuDurumu::govdedenDoldur(const Json &g) {
    if (!g.is_object())
        return;
    ad = djGovdeMetni(g, "paket_adi");
    cariId = qint64(djGovdeSayisi(g, "cari_id"));
    ucret = djGovdeSayisi(g, "aylik_ucret") > 0 ? djTutarMetni(djGovdeSayisi(g, "aylik_ucret")) : QString();
    limit = djGovdeSayisi(g, "icerik_limiti") >= 1
                ? QString::number(qint64(djGovdeSayisi(g, "icerik_limiti")))
                : QString();
    reklam = djGovdeSayisi(g, "reklam_yonetimi_dahil") != 0;
    rapor = djGovdeSayisi(g, "raporlama_dahil") != 0;
    oto = djGovdeSayisi(g, "otomatik_yenilensin") != 0;
    // A template's dates and collection state are skipped here because govde takes them from
    // mevcut anyway.
    if (!sablon) {
        baslangic = djPaketTarihi(djGovdeMetni(g, "baslangic_tarihi"));
        bitis = djPaketTarihi(djGovdeMetni(g, "bitis_tarihi"));
        if (const QString t = djGovdeMetni(g, "tahsilat_durumu"); !t.isEmpty())
            tahsilat = t;
    }
    if (const QString d = djGovdeMetni(g, "durum"); !d.isEmpty())
        durum = d;
}

// False for a new record and for a template, even if durum was altered.
bool DjPaketFormuDurumu::durumDegisiyor() const {
    return mevcut && !sablon && durum != mevcut->durum;
}

} // namespace tarvix
