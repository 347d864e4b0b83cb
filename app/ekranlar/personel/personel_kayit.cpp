/*
 * Holds the rules for personnel records: which statuses a record kind has, which moves lead from
 * one to another, and when a record may be edited or deleted. Four built-in kinds serve as
 * defaults, and KayitTuru::json lays a JSON definition over the built-in one with the same key,
 * field by field. KayitSatiri::json reads single records, whose own flags, when present, outrank
 * the rules of their kind. gecisDugmeleri then joins kind, status, user rights and the record's
 * own transitions into the buttons to show. An unset optional means "not stated" throughout and
 * leads to a fallback, while a set but empty list is a real answer.
 */
#include "app/ekranlar/personel/personel_kayit.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/ortak/metin_tablosu.h"
#include "app/ekranlar/personel/personel_okuyucular.h"
#include "app/ekranlar/personel/personel_rotalari.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <nlohmann/json.hpp>

namespace tarvix {

namespace {

using Gecisler = QList<std::pair<QString, QList<KayitGecisi>>>;

// The four flags are positional bools, in the order account, salary, cash, reversal, so a swapped
// pair compiles silently and changes who sees the button in gecisDugmeleri.
KayitGecisi gecis(const char *hedef, const char *etiket, const char *yetki, bool hesap = false,
                  bool maas = false, bool nakit = false, bool ters = false) {
    return {.hedef = QString::fromUtf8(hedef),
            .etiket = QString::fromUtf8(etiket),
            .yetki = QString::fromUtf8(yetki),
            .hesapGerekir = hesap,
            .maasGerekir = maas,
            .nakitGerekir = nakit,
            .tersKayit = ters};
}

PrSozluk sozluk(std::initializer_list<std::pair<const char *, const char *>> satirlar) {
    PrSozluk s;
    for (const auto &[k, e] : satirlar)
        s.append({QString::fromUtf8(k), QString::fromUtf8(e)});
    return s;
}

// In these definitions a status without an entry in gecisler is final. The edit and delete lists
// are set even when empty: an empty silinemezDurumlar locks nothing, whereas leaving it unset
// would bring in the general rule of kilitliDurum.
QList<KayitTuru> yerlesikTurler() {
    KayitTuru izin{
        .anahtar = QStringLiteral("leave"),
        .baslik = QStringLiteral("İzin Yönetimi"),
        .tekil = QStringLiteral("İzin Talebi"),
        .varsayilanDurum = QStringLiteral("pending"),
        .durumlar = sozluk({{"pending", "Beklemede"},
                            {"approved", "Onaylandı"},
                            {"rejected", "Reddedildi"},
                            {"cancelled", "İptal"}}),
        .baslangicDurumlari = {QStringLiteral("pending")},
        .tarihli = true,
        .izinTurlu = true,
        .baslangicZorunlu = true,
        .bitisZorunlu = true,
        .gecisler = {{QStringLiteral("pending"),
                      {gecis("approved", "Onayla", "approve"), gecis("rejected", "Reddet", "approve")}},
                     {QStringLiteral("approved"), {gecis("cancelled", "İptal Et", "edit")}}},
        .duzenlenebilirDurumlar = QStringList{QStringLiteral("pending")},
        .silinemezDurumlar = QStringList{QStringLiteral("approved")}};
    // A completed work record has no further transition but stays editable, unlike the other
    // kinds, where editing ends once the first status is left. Only the start date is required.
    KayitTuru mesai{
        .anahtar = QStringLiteral("work"),
        .baslik = QStringLiteral("Mesai Takibi"),
        .tekil = QStringLiteral("Mesai Kaydı"),
        .varsayilanDurum = QStringLiteral("completed"),
        .durumlar = sozluk({{"planned", "Planlandı"}, {"completed", "Tamamlandı"}, {"cancelled", "İptal"}}),
        .baslangicDurumlari = {QStringLiteral("planned"), QStringLiteral("completed")},
        .tarihli = true,
        .baslangicZorunlu = true,
        .gecisler = {{QStringLiteral("planned"),
                      {gecis("completed", "Tamamlandı", "edit"), gecis("cancelled", "İptal Et", "edit")}}},
        .duzenlenebilirDurumlar = QStringList{QStringLiteral("planned"), QStringLiteral("completed")},
        .silinemezDurumlar = QStringList{}};
    // Money moves at "paid", so that step asks for account, salary and cash together. Cancelling a
    // paid advance is marked as a reversal and needs salary and cash but no account, which also
    // exempts it from the payment right checked in gecisDugmeleri. Cancelling an approved one
    // needs the edit right alone.
    KayitTuru avans{
        .anahtar = QStringLiteral("advance"),
        .baslik = QStringLiteral("Avans Talepleri"),
        .tekil = QStringLiteral("Avans Talebi"),
        .varsayilanDurum = QStringLiteral("pending"),
        .durumlar = sozluk({{"pending", "Beklemede"},
                            {"approved", "Onaylandı"},
                            {"paid", "Ödendi"},
                            {"rejected", "Reddedildi"},
                            {"cancelled", "İptal"}}),
        .baslangicDurumlari = {QStringLiteral("pending")},
        .tutarli = true,
        .gecisler = {{QStringLiteral("pending"),
                      {gecis("approved", "Onayla", "approve"), gecis("rejected", "Reddet", "approve")}},
                     {QStringLiteral("approved"),
                      {gecis("paid", "Ödendi", "approve", true, true, true),
                       gecis("cancelled", "İptal Et", "edit")}},
                     {QStringLiteral("paid"),
                      {gecis("cancelled", "İptal Et (ters kayıt)", "edit", false, true, true, true)}}},
        .duzenlenebilirDurumlar = QStringList{QStringLiteral("pending")},
        .silinemezDurumlar = QStringList{QStringLiteral("approved"), QStringLiteral("paid")}};
    KayitTuru performans{.anahtar = QStringLiteral("performance"),
                         .baslik = QStringLiteral("Performans Takibi"),
                         .tekil = QStringLiteral("Performans Değerlendirmesi"),
                         .varsayilanDurum = QStringLiteral("completed"),
                         .durumlar = sozluk({{"draft", "Taslak"}, {"completed", "Tamamlandı"}}),
                         .baslangicDurumlari = {QStringLiteral("draft"), QStringLiteral("completed")},
                         .tarihli = true,
                         .puanli = true,
                         .gecisler = {{QStringLiteral("draft"), {gecis("completed", "Tamamlandı", "edit")}}},
                         .duzenlenebilirDurumlar = QStringList{QStringLiteral("draft")},
                         .silinemezDurumlar = QStringList{}};
    return {izin, mesai, avans, performans};
}

// A flag under either key (the first present and not null), else the default.
bool bayrak(const Json &m, std::string_view a, std::string_view b, bool yoksa) {
    const Json &v = crYoksa(m, a, b);
    return v.is_null() ? yoksa : crB(v, yoksa);
}

// Keeps "absent" apart from "false", so callers can fall back to the rule of the kind. The
// presence check must come first, because reading a missing key through the const operator[] of
// nlohmann::json is undefined.
std::optional<bool> varsaBayrak(const Json &m, std::string_view a) {
    if (!m.is_object() || !m.contains(a))
        return std::nullopt;
    return crB(m[std::string(a)]);
}

} // namespace

KayitGecisi KayitGecisi::json(const Json &m) {
    KayitGecisi g;
    g.hedef = prIlk({&azAlan(m, "hedef"), &azAlan(m, "durum"), &azAlan(m, "kod")});
    g.etiket = prIlk({&azAlan(m, "etiket"), &azAlan(m, "ad"), &azAlan(m, "hedef")});
    // Whatever is not "approve" in some letter case, a missing value included, becomes "edit", so
    // gecisDugmeleri has just two rights to tell apart.
    g.yetki =
        prS(azAlan(m, "yetki")).toLower() == u"approve" ? QStringLiteral("approve") : QStringLiteral("edit");
    g.hesapGerekir = crB(azAlan(m, "hesap_gerekir"));
    g.maasGerekir = crB(azAlan(m, "maas_gerekir"));
    g.nakitGerekir = crB(azAlan(m, "nakit_gerekir"));
    g.tersKayit = crB(azAlan(m, "ters_kayit"));
    // Stays unset when the key is absent; gecisDugmeleri treats that as allowed and rejects only
    // an explicit false.
    g.izinli = varsaBayrak(m, "izinli");
    return g;
}

// Built once on first use and kept for the whole run, so the returned reference stays valid.
const QList<KayitTuru> &KayitTuru::yerlesikler() {
    static const QList<KayitTuru> turler = yerlesikTurler();
    return turler;
}

std::optional<KayitTuru> KayitTuru::yerlesik(const QString &anahtar) {
    for (const KayitTuru &t : yerlesikler())
        if (t.anahtar == anahtar)
            return t;
    return std::nullopt;
}

// Each field is taken from the JSON if given, then from the built-in kind, and last from the key
// or a plain default. A definition for "leave" holding just a title therefore keeps the built-in
// statuses, date rules and transitions, while an unknown key starts with no statuses and its flags
// off.
KayitTuru KayitTuru::json(const QString &anahtar, const Json &m) {
    const std::optional<KayitTuru> y = yerlesik(anahtar);
    KayitTuru t;
    t.anahtar = anahtar;
    t.baslik = prIlk({&azAlan(m, "etiket"), &azAlan(m, "baslik"), &azAlan(m, "title")});
    if (t.baslik.isEmpty())
        t.baslik = y ? y->baslik : anahtar;
    t.tekil = prIlk({&azAlan(m, "tekil"), &azAlan(m, "singular")});
    if (t.tekil.isEmpty())
        t.tekil = y ? y->tekil : anahtar;
    // Statuses are replaced as a whole, not merged: a JSON table with two entries hides the
    // remaining built-in labels.
    t.durumlar = prSozluk(crYoksa(m, "durumlar", "statuses"));
    if (t.durumlar.isEmpty() && y)
        t.durumlar = y->durumlar;
    t.varsayilanDurum = prIlk({&azAlan(m, "varsayilan"), &azAlan(m, "default_status")});
    if (t.varsayilanDurum.isEmpty() && y)
        t.varsayilanDurum = y->varsayilanDurum;
    const Json &bas = azAlan(m, "baslangic_durumlari");
    t.baslangicDurumlari = bas.is_array() ? _metinListesi(bas) : y ? y->baslangicDurumlari : QStringList{};
    t.tarihli = bayrak(m, "tarihli", "uses_dates", y && y->tarihli);
    t.tutarli = bayrak(m, "tutarli", "uses_amount", y && y->tutarli);
    t.puanli = bayrak(m, "puanli", "uses_score", y && y->puanli);
    // This flag has a single spelling, so the same key fills both places.
    t.izinTurlu = bayrak(m, "izin_turlu", "izin_turlu", y ? y->izinTurlu : anahtar == u"leave");
    t.baslangicZorunlu = bayrak(m, "baslangic_zorunlu", "baslangic_zorunlu", y && y->baslangicZorunlu);
    t.bitisZorunlu = bayrak(m, "bitis_zorunlu", "bitis_zorunlu", y && y->bitisZorunlu);
    const Json &gecisler = azAlan(m, "gecisler");
    // An object replaces the built-in transitions completely, even when it is empty, which leaves
    // the kind without buttons.
    if (gecisler.is_object()) {
        for (auto it = gecisler.begin(); it != gecisler.end(); ++it) {
            QList<KayitGecisi> liste;
            // Entries without a target status are dropped, since a button for them would lead
            // nowhere.
            for (const Json &g : prL(it.value()))
                if (KayitGecisi k = KayitGecisi::json(g); !k.hedef.isEmpty())
                    liste << k;
            t.gecisler.append({QString::fromStdString(it.key()), liste});
        }
    } else if (y) {
        t.gecisler = y->gecisler;
    }
    const Json &duz = azAlan(m, "duzenlenebilir");
    // Three outcomes: an array is taken as it is, without one the built-in list applies, and with
    // neither the value stays unset, which duzenlenebilir reads as "editable in every status".
    t.duzenlenebilirDurumlar = duz.is_array() ? std::optional<QStringList>(_metinListesi(duz))
                               : y            ? y->duzenlenebilirDurumlar
                                              : std::nullopt;
    const Json &sil = azAlan(m, "silinemez");
    // Same order as above, but unset here means that silinemez asks kilitliDurum.
    t.silinemezDurumlar = sil.is_array() ? std::optional<QStringList>(_metinListesi(sil))
                          : y            ? y->silinemezDurumlar
                                         : std::nullopt;
    return t;
}

// Gives the statuses offered for a new record, default first. For the built-in "work" kind the
// start list is planned, completed and the default is completed, so the result is completed,
// planned. It is empty if there is neither a start list nor a default.
PrSozluk KayitTuru::yeniKayitDurumlari() const {
    const QStringList kaynak =
        baslangicDurumlari.isEmpty() ? QStringList{varsayilanDurum} : baslangicDurumlari;
    PrSozluk s;
    for (const QString &d : kaynak) {
        // Skips blanks and codes already added, so each status appears once and the search for the
        // default below can stop at its first hit.
        if (d.isEmpty() || prSozlukEtiketi(s, d))
            continue;
        s.append({d, prSozlukEtiketi(durumlar, d).value_or(d)});
    }
    for (qsizetype i = 0; i < s.size(); ++i)
        if (s[i].first == varsayilanDurum) {
            // Moving rather than swapping keeps the other statuses in their order.
            s.move(i, 0);
            break;
        }
    return s;
}

// An unknown code is shown as it stands, and an empty one as a dash.
QString KayitTuru::durumEtiketi(const QString &durum) const {
    if (const std::optional<QString> e = prSozlukEtiketi(durumlar, durum))
        return *e;
    return durum.isEmpty() ? QStringLiteral("—") : durum;
}

QList<KayitGecisi> KayitTuru::gecislerDurumdan(const QString &durum) const {
    for (const auto &[kaynak, liste] : gecisler)
        if (kaynak == durum)
            return liste;
    return {};
}

bool KayitTuru::duzenlenebilir(const QString &durum) const {
    return !duzenlenebilirDurumlar || duzenlenebilirDurumlar->contains(durum);
}

bool KayitTuru::silinemez(const QString &durum) const {
    return silinemezDurumlar ? silinemezDurumlar->contains(durum) : kilitliDurum(durum);
}

QString KayitTuru::rota() const {
    return QStringLiteral("/personel/") + kayitTuruYolu(anahtar);
}

KayitSatiri KayitSatiri::json(const Json &m) {
    KayitSatiri k;
    const auto ilk = [&m](std::string_view a, std::string_view b) {
        return prIlk({&azAlan(m, a), &azAlan(m, b)});
    };
    k.id = crI(azAlan(m, "id"));
    k.tur = ilk("tur", "record_type");
    k.personelId = prId(azAlan(m, "personel_id"));
    k.personelAd = ilk("personel_ad", "user_name");
    k.sicilNo = ilk("sicil_no", "sicil");
    k.baslik = ilk("baslik", "title");
    k.izinTuru = prS(azAlan(m, "izin_turu"));
    k.baslangic = ilk("baslangic", "starts_at");
    k.bitis = ilk("bitis", "ends_at");
    k.durum = ilk("durum", "status");
    k.durumEtiket = prS(azAlan(m, "durum_etiket"));
    k.notlar = ilk("notlar", "notes");
    k.olusturma = ilk("olusturma", "created_at");
    k.onaylayan = prS(azAlan(m, "onaylayan"));
    k.onayTarihi = prS(azAlan(m, "onay_tarihi"));
    k.durumNotu = prS(azAlan(m, "durum_notu"));
    k.gunSayisi = prDn(azAlan(m, "gun_sayisi"));
    k.sureSaat = prDn(azAlan(m, "sure_saat"));
    k.puan = prDn(azAlan(m, "puan"));
    k.tutarGizli = crB(azAlan(m, "tutar_gizli"));
    // A hidden amount is not read even if the JSON carries one, so it cannot reach the row.
    if (!k.tutarGizli)
        k.tutar = prDn(azAlan(m, "tutar"));
    k.duzenlenebilirMi = varsaBayrak(m, "duzenlenebilir");
    k.silinebilirMi = varsaBayrak(m, "silinebilir");
    // Only an array sets the record's own transitions. An empty array counts as set, and handing
    // it to gecisDugmeleri removes all the buttons; without an array the rules of the kind stand
    // alone.
    if (const Json &g = azAlan(m, "gecisler"); g.is_array()) {
        QList<KayitGecisi> liste;
        for (const Json &e : prL(g))
            liste << KayitGecisi::json(e);
        k.kendiGecisleri = liste;
    }
    return k;
}

QString KayitSatiri::tutarMetni() const {
    return prTutarMetni(tutar, tutarGizli);
}

// The record's own flag decides alone, bypassing both the edit right and the status rule.
bool KayitSatiri::duzenlenebilir(const KayitTuru &t, const PersonelIzinleri &izinler) const {
    if (duzenlenebilirMi)
        return *duzenlenebilirMi;
    return izinler.duzenle && t.duzenlenebilir(durum);
}

// Takes no rights, so a true result says nothing about whether this user may delete.
bool KayitSatiri::silinebilir(const KayitTuru &t) const {
    return silinebilirMi ? *silinebilirMi : !t.silinemez(durum);
}

QString KayitSatiri::tarih() const {
    return baslangic.isEmpty() ? olusturma : baslangic;
}

// Matches exact lowercase codes in English or Turkish. Codes outside the table, such as
// "cancelled", get the passive class.
QString durumSinifi(const QString &d) {
    static const QList<std::pair<QStringList, QString>> siniflar{
        {{"pending", "beklemede", "planned", "planlandi", "draft", "taslak"}, QStringLiteral("bekliyor")},
        {{"approved", "onaylandi", "completed", "tamamlandi", "aktif", "active"}, QStringLiteral("olumlu")},
        {{"paid", "odendi"}, QStringLiteral("odendi")},
        {{"rejected", "reddedildi"}, QStringLiteral("olumsuz")}};
    for (const auto &[anahtarlar, sinif] : siniflar)
        if (anahtarlar.contains(d))
            return sinif;
    return QStringLiteral("pasif");
}

// The fallback for kinds without their own delete list.
bool kilitliDurum(const QString &d) {
    return d == u"approved" || d == u"onaylandi" || d == u"paid" || d == u"odendi";
}

// Each transition from the status must pass all checks, and the order of the kind is kept. For an
// approved advance, a user with only the edit right gets "İptal Et"; "Ödendi" also needs the
// approve and salary rights, with neither cash nor payment denied.
QList<KayitGecisi> gecisDugmeleri(const KayitTuru &tur, const QString &durum, const PersonelIzinleri &izinler,
                                  const std::optional<QList<KayitGecisi>> &kayitGecisleri) {
    QList<KayitGecisi> sonuc;
    for (const KayitGecisi &g : tur.gecislerDurumdan(durum)) {
        if (!(g.yetki == u"approve" ? izinler.onayla : izinler.duzenle))
            continue;
        if ((g.maasGerekir || g.hesapGerekir) && !izinler.maas)
            continue;
        // Cash and payment block only on an explicit false, while the salary right above must be
        // granted.
        if ((g.nakitGerekir || g.hesapGerekir) && izinler.nakit == false)
            continue;
        if (g.hesapGerekir && izinler.odeme == false)
            continue;
        // The record's list can only narrow the choice: a target it names that the kind lacks for
        // this status is not added.
        if (kayitGecisleri) {
            bool izinli = false;
            for (const KayitGecisi &k : *kayitGecisleri)
                if (k.hedef == g.hedef && k.izinli != false)
                    izinli = true;
            if (!izinli)
                continue;
        }
        sonuc << g;
    }
    return sonuc;
}

// Also covers "asset", which has no built-in record kind here.
QString turKisaEtiket(const QString &kod) {
    return tablodakiMetin(kod,
                          {{u"leave", u"İzin"},
                           {u"work", u"Mesai"},
                           {u"advance", u"Avans"},
                           {u"performance", u"Performans"},
                           {u"asset", u"Zimmet"}},
                          kod.isEmpty() ? QStringLiteral("—") : kod);
}

} // namespace tarvix
