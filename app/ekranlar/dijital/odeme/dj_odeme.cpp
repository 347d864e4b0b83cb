/*
 * Turns the server's JSON into payment records, fetches them a page at a time and words their item
 * and state for display. A query goes from the session's provider to odemeSayfasi(), whose answer
 * is unpacked from the page down to the single payment by the nested json() functions. The
 * read-back of an uncertain write calls odemeSayfasi() directly, without the provider. The label
 * functions work on the parsed values alone and need no session.
 */
#include "app/ekranlar/dijital/odeme/dj_odeme.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <nlohmann/json.hpp>

namespace tarvix {

namespace {

// One look-up of the key, not a search for it and another to take it: a page's every field is
// read on the way to the screen.
const Json &al(const Json &v, const char *anahtar) {
    // The result refers into v when the key is present, so v has to outlive it.
    return azAlan(v, anahtar);
}

// A whole number, 1 when missing or null.
qint64 birdenBaslar(const Json &v, const char *anahtar) {
    // Just null turns into 1; a page number that was sent as 0 is not raised.
    const Json &d = al(v, anahtar);
    return d.is_null() ? 1 : djI(d);
}

} // namespace

DjOdeme DjOdeme::json(const Json &v) {
    DjOdeme o;
    o.id = djI(al(v, "id"));
    o.cariId = djI(al(v, "cari_id"));
    o.donemAy = djI(al(v, "donem_ay"));
    o.donemYil = djI(al(v, "donem_yil"));
    o.cariAdi = djS(al(v, "cari_adi"));
    o.odemeKalemi = djS(al(v, "odeme_kalemi"));
    o.odemeKalemiAd = djS(al(v, "odeme_kalemi_ad"));
    o.vadeTarihi = djS(al(v, "vade_tarihi"));
    o.tahsilatTarihi = djS(al(v, "tahsilat_tarihi"));
    o.durum = djS(al(v, "durum"));
    const QString efektif = djS(al(v, "efektif_durum"));
    // Needs o.durum to be read already. Stored "bekliyor" with "efektif_durum" "gecikti" keeps
    // both values apart; without the second key both fields say "bekliyor".
    o.efektifDurum = efektif.isEmpty() ? o.durum : efektif;
    o.durumAd = djS(al(v, "durum_ad"));
    o.tahsilatNotlari = djS(al(v, "tahsilat_notlari"));
    o.tutar = crD(al(v, "tutar"));
    o.faturaKesildi = crB(al(v, "fatura_kesildi_mi"), false);
    return o;
}

QString DjOdeme::donemMetni() const {
    if (donemAy < 1)
        return QStringLiteral("—");
    return _iki(donemAy) + u'/' + QString::number(donemYil);
}

DjOdemeToplam DjOdemeToplam::json(const Json &v) {
    return {.bekleyen = crD(al(v, "bekleyen")),
            .geciken = crD(al(v, "geciken")),
            .tahsilEdilenBuAy = crD(al(v, "tahsil_edilen_bu_ay"))};
}

// Given an empty object, as odemeSayfasi() passes for unusable data, this yields page 1 of 1, so a
// loop over the pages ends after the first.
DjOdemeListesi DjOdemeListesi::json(const Json &veri) {
    DjOdemeListesi l;
    l.odemeler = djKayitlar<DjOdeme>(al(veri, "items"));
    l.musteriler = djKayitlar<DjCariSecenek>(al(veri, "musteriler"));
    l.kalemler = djSozluk(al(veri, "kalemler"));
    l.durumlar = djSozluk(al(veri, "durumlar"));
    l.toplam = DjOdemeToplam::json(djM(al(veri, "toplam")));
    l.sayfa = birdenBaslar(veri, "sayfa");
    l.toplamSayfa = birdenBaslar(veri, "toplam_sayfa");
    return l;
}

DjOdemeSayfasi DjOdemeSayfasi::json(const Json &veri) {
    DjOdemeSayfasi s;
    s.liste = DjOdemeListesi::json(veri);
    // -1 keeps "not told" apart from a real count of 0. The object test comes first because at()
    // throws on other JSON types.
    s.kayitSayisi = veri.is_object() && veri.contains("kayit_sayisi") ? djI(veri.at("kayit_sayisi")) : -1;
    return s;
}

QCoro::Task<DjOdemeSayfasi> odemeSayfasi(const DijitalIstemci &istemci, qint64 cariId, QString durum,
                                         int sayfa) {
    DijitalIstemci::Sorgu sorgu;
    if (cariId > 0)
        sorgu.append({QStringLiteral("cari_id"), QString::number(cariId)});
    if (!durum.isEmpty())
        sorgu.append({QStringLiteral("durum"), durum});
    sorgu.append({QStringLiteral("sayfa"), QString::number(std::max(1, sayfa))});
    // Copied before the first suspension: the parameter is a reference, and the caller's client
    // need not live until the answer comes.
    const DijitalIstemci c = istemci;
    QString yol = QStringLiteral("/dijital/odemeler");
    const Json zarf = co_await c.getir(std::move(yol), std::move(sorgu));
    // Read where it lies: a copy of the data (every row and client of the page) cost as much as
    // reading it.
    static const Json kBosNesne = Json::object();
    // Refers into zarf, which stays alive in the coroutine's frame until the page has been built.
    const Json &veri = al(zarf, "data");
    // Data that is not an object, null for instance, is read as an empty page and not as a
    // failure. Both branches are const lvalues, so the choice copies nothing.
    co_return DjOdemeSayfasi::json(veri.is_object() ? veri : kBosNesne);
}

DijitalOdemelerSaglayici::DijitalOdemelerSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi<DjOdemeSorgusu, DjOdemeSayfasi>(
          [&oturum](DjOdemeSorgusu s) {
              // The client is fetched anew for each load. oturum is captured by reference and must
              // outlive this provider.
              return odemeSayfasi(dijitalIstemciProvider(oturum), s.cariId, s.durum, s.sayfa);
          },
          &djYenidenDene) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(DijitalOdemelerSaglayici, dijitalOdemelerProvider)

QString djOdemeKalemAdi(const DjOdeme &odeme, const DjSozluk &sozluk) {
    // A label of blanks counts as none. The order matters: the record's own wording wins over the
    // dictionary, even when both know the code.
    if (const QString kendi = odeme.odemeKalemiAd.trimmed(); !kendi.isEmpty())
        return kendi;
    if (const QString s = djEtiket(sozluk, odeme.odemeKalemi); !s.isEmpty())
        return s;
    static const std::pair<const char *, const char *> kKalemler[] = {
        {"aylik_hizmet_bedeli", "Aylık Hizmet Bedeli"},
        {"reklam_butcesi", "Reklam Bütçesi"},
        {"yonetim_ucreti", "Yönetim Ücreti"},
        {"diger", "Diğer"}};
    // "reklam_butcesi" without any label becomes "Reklam Bütçesi"; a code outside this table falls
    // through and is shown as it is.
    for (const auto &[kod, ad] : kKalemler)
        if (odeme.odemeKalemi == QLatin1String(kod))
            return QString::fromUtf8(ad);
    return odeme.odemeKalemi.isEmpty() ? QStringLiteral("—") : odeme.odemeKalemi;
}

// The code alone picks the colours, while the label replaces just the text. "gecikti" with the
// label "Süresi doldu" shows that label in the "cikis" tone; an unknown code shows itself in
// "muted".
DpxPill::Veri djOdemeDurumPiliVerisi(const QString &durum, const QString &etiket) {
    static const std::tuple<const char *, const char *, const char *> kDurumlar[] = {
        {"bekliyor", "Bekliyor", "fire"},
        {"tahsil_edildi", "Tahsil Edildi", "giris"},
        {"gecikti", "Gecikti", "cikis"},
        {"iptal", "İptal", "muted"},
        {"yok", "Kayıt yok", "muted"}};
    QString ad = durum.isEmpty() ? QStringLiteral("—") : durum;
    QString ton = QStringLiteral("muted");
    // The codes in the table are distinct, so at most one row matches and the loop needs no early
    // exit.
    for (const auto &[kod, metin, renk] : kDurumlar)
        if (durum == QLatin1String(kod)) {
            ad = QString::fromUtf8(metin);
            ton = QString::fromLatin1(renk);
        }
    if (const QString e = etiket.trimmed(); !e.isEmpty())
        ad = e;
    const auto [arka, yazi] = DpxPill::pillRenkleri(ton);
    return {ad, arka, yazi, Ikon{}};
}

DpxPill *djOdemeDurumPili(const QString &durum, const QString &etiket, QWidget *ust) {
    return new DpxPill(djOdemeDurumPiliVerisi(durum, etiket), ust);
}

} // namespace tarvix
