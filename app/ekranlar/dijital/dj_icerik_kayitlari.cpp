/*
 * Turns the server's JSON for posts, the calendar, plans, tasks, files and products into plain
 * records, and a few records back into JSON for sending. Reading runs from the outside in: a
 * record's json function reads its own fields and calls that of the records it holds, so a month
 * builds its items and these build their media. The web root is passed down the same way to
 * complete media addresses. Methods on the finished records then answer questions such as whether
 * an item may be moved, where a right sent by the server comes before a guess from the state.
 */
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dj_alan_okuyucular.h"
#include "app/ekranlar/ortak/dj_mutlak_url.h"

#include <QSet>

#include <cmath>

namespace tarvix {

using namespace dj_alan;

namespace {

// The states in which a post can still be moved; a failed one ("hata") is among them, a published
// one is not. The rights of a single post and of a calendar item both fall back on this, so a
// state added here changes both.
bool bekleyenDurum(const QString &durum) {
    return durum == u"beklemede" || durum == u"onay_bekliyor" || durum == u"ai_onay_bekliyor" ||
           durum == u"hata";
}

// A time the server wrote with a blank between date and time, read as local time.
QDateTime zamanOku(const QString &metin) {
    // Only the first blank left after trimming becomes the "T" of the ISO form: "2025-03-10
    // 14:30:00" is read as 2025-03-10T14:30:00. An empty or unreadable text gives an invalid
    // QDateTime, which callers must test for.
    QString t = metin.trimmed();
    if (const qsizetype bosluk = t.indexOf(u' '); bosluk >= 0)
        t[bosluk] = u'T';
    return QDateTime::fromString(t, Qt::ISODate);
}

} // namespace

DjMedya DjMedya::json(const Json &v, const QUrl &webKoku) {
    // An entry without a type is taken as "image", so type is filled after reading and toJson can
    // send it as it is.
    const QString tur = s(v, "type");
    return {.url = djMutlakUrl(s(v, "url"), webKoku),
            .rel = s(v, "rel"),
            .type = tur.isEmpty() ? QStringLiteral("image") : tur};
}

// Sends the address in the form it got on reading, together with the type; rel stays behind.
Json DjMedya::toJson() const {
    return Json{{"url", url.toStdString()}, {"type", type.toStdString()}};
}

QList<DjMedya> djMedyalar(const Json &v, const QUrl &webKoku) {
    return djKayitlar<DjMedya>(v, webKoku);
}

// The flag var tells whether the server sent rights at all. Without an object it stays unset, the
// other flags keep their defaults, and not even the state is consulted.
DjGonderiEylemleri DjGonderiEylemleri::json(const Json &e, const QString &durum) {
    DjGonderiEylemleri r;
    if (!e.is_object())
        return r;
    r.var = true;
    r.iptal = b(e, "iptal");
    r.sil = b(e, "sil");
    r.duzenle = b(e, "duzenle");
    r.platformdanKaldir = b(e, "platformdan_kaldir");
    r.oku = b(e, "oku");
    r.aiKarar = b(e, "ai_karar");
    r.gorselYenile = b(e, "gorsel_yenile");
    // A sent "tasi" wins even when it says no; the state decides only when the key is absent. Then
    // "beklemede" may be moved and "yayinlandi" may not.
    r.tasi = e.contains("tasi") ? b(e, "tasi") : bekleyenDurum(durum);
    return r;
}

DjGonderiParametreleri DjGonderiParametreleri::json(const Json &v) {
    DjGonderiParametreleri p;
    p.altText = djS(ilk(v, {"alt_text", "alt"}));
    p.locationId = s(v, "location_id");
    p.coverUrl = s(v, "cover_url");
    p.urunAd = s(v, "urun_ad");
    p.userTags = djMetinler(al(v, "user_tags"));
    p.collaborators = djMetinler(al(v, "collaborators"));
    p.shareToFeed = b(v, "share_to_feed", true);
    p.alsoStory = b(v, "also_story");
    p.ai = b(v, "ai");
    return p;
}

// A post's record carries the time of reading beside this block, so the caller passes it in. An
// empty okumaAt makes the block's own "okuma_at" count instead.
DjPlatformOkuma DjPlatformOkuma::json(const Json &v, const QString &okumaAt) {
    return {.postId = s(v, "post_id"),
            .message = s(v, "message"),
            .createdTime = s(v, "created_time"),
            .permalink = djS(ilk(v, {"permalink", "permalink_url"})),
            .pageName = s(v, "page_name"),
            .okumaAt = okumaAt.isEmpty() ? s(v, "okuma_at") : okumaAt};
}

DjGonderiDetay DjGonderiDetay::json(const Json &v, const QUrl &webKoku) {
    DjGonderiDetay g;
    g.id = i(v, "id");
    g.hesapId = i(v, "hesap_id");
    g.cariId = i(v, "cari_id");
    g.denemeSayisi = i(v, "deneme_sayisi");
    g.platform = s(v, "platform");
    g.kullaniciAdi = s(v, "kullanici_adi");
    g.hesapDurum = s(v, "hesap_durum");
    g.cariAdi = s(v, "cari_adi");
    g.icerikTuru = s(v, "icerik_turu");
    g.hesapAvatar = djMutlakUrl(s(v, "hesap_avatar"), webKoku);
    g.kapak = djMutlakUrl(s(v, "kapak"), webKoku);
    g.metin = djS(ilk(v, {"metin", "caption"}));
    g.planlananZaman = s(v, "planlanan_zaman");
    g.yayinlanmaAt = s(v, "yayinlanma_at");
    g.durum = s(v, "durum");
    g.onayLink = s(v, "onay_link");
    g.onaylayan = s(v, "onaylayan");
    g.redSebebi = s(v, "red_sebebi");
    g.sonHata = s(v, "son_hata");
    g.providerPostId = s(v, "provider_post_id");
    g.permalink = s(v, "permalink");
    g.createdAt = s(v, "created_at");
    g.onayGerekli = b(v, "onay_gerekli");
    g.medya = djMedyalar(al(v, "medya"), webKoku);
    g.parametreler = DjGonderiParametreleri::json(al(v, "parametreler"));
    // Without an object here platformOkuma keeps its initial value, and the time beside it is not
    // read either.
    if (const Json &o = al(v, "platform_okuma"); o.is_object())
        g.platformOkuma = DjPlatformOkuma::json(o, s(v, "platform_okuma_at"));
    // Has to come after durum has been read, because the right to move falls back on that state.
    g.eylemler = DjGonderiEylemleri::json(al(v, "eylemler"), g.durum);
    return g;
}

// Both conditions count: a link that remains on a post in another state is not offered, nor is a
// waiting post without a link.
bool DjGonderiDetay::onayLinkiGoster() const {
    return durum == u"onay_bekliyor" && !onayLink.isEmpty();
}

// A time that cannot be read counts as past, and so does one less than a minute ahead. At 14:00:00
// a post planned for 14:00:30 is past, while one for 14:01:00 is not.
bool DjGonderiDetay::saatiGecmis(const QDateTime &simdi) const {
    const QDateTime z = zamanOku(planlananZaman);
    return !z.isValid() || z < simdi.addSecs(60);
}

DjYayinSatiri DjYayinSatiri::json(const Json &v) {
    return {.ok = b(v, "ok"),
            .mesaj = djS(ilk(v, {"msg", "message"})),
            .permalink = s(v, "permalink"),
            .hesap = djS(ilk(v, {"hesap", "kullanici_adi"})),
            .gonderiId = i(v, "gonderi_id")};
}

int DjYayinSonucu::basariliSayisi() const {
    return int(std::count_if(sonuc.begin(), sonuc.end(), [](const DjYayinSatiri &r) { return r.ok; }));
}

DjTakvimOgesi DjTakvimOgesi::json(const Json &v, const QUrl &webKoku) {
    DjTakvimOgesi o;
    o.kaynak = s(v, "kaynak");
    // An item that names no source is treated as a post. The filled-in value exists only in this
    // field; ham keeps the answer without it.
    if (o.kaynak.isEmpty())
        o.kaynak = QStringLiteral("gonderi");
    o.id = i(v, "id");
    o.cariId = i(v, "cari_id");
    o.durum = s(v, "durum");
    o.icerikTuru = s(v, "icerik_turu");
    o.platformRenk = s(v, "platform_renk");
    o.kullaniciAdi = s(v, "kullanici_adi");
    o.cariAdi = s(v, "cari_adi");
    o.planlananZaman = s(v, "planlanan_zaman");
    o.planlananSaat = s(v, "planlanan_saat");
    o.redSebebi = s(v, "red_sebebi");
    o.sonHata = s(v, "son_hata");
    o.metin = s(v, "metin");
    // An item without a text, but with a title, shows the title in its place.
    if (o.metin.isEmpty())
        o.metin = s(v, "baslik");
    o.platform = djS(ilk(v, {"platform", "platform_adi"}));
    o.tarih = djS(ilk(v, {"tarih", "planlanan_tarih", "teslim_tarihi"}));
    o.kapak = djMutlakUrl(s(v, "kapak"), webKoku);
    o.ai = b(v, "ai");
    o.medya = djMedyalar(al(v, "medya"), webKoku);
    // The raw item is kept because tasinabilir, silinebilir and toplamGonderi look up their keys
    // in it later.
    o.ham = djM(v);
    return o;
}

// The first ten characters are the day, so "2025-03-10 14:30" gives "2025-03-10". With neither a
// date nor a planned time the result is empty, and a flat calendar list files such an item under
// the empty key.
QString DjTakvimOgesi::gun() const {
    return (tarih.isEmpty() ? planlananZaman : tarih).left(10);
}

QString DjTakvimOgesi::saat() const {
    // Five characters or more are cut to hours and minutes, "09:30:00" to "09:30". A shorter text
    // such as "9:30" is passed over in favour of the planned time.
    if (const QString t = planlananSaat.trimmed(); t.size() > 4)
        return t.left(5);
    const QDateTime z = zamanOku(planlananZaman);
    if (!z.isValid())
        return {};
    const QString hm = z.time().toString(QStringLiteral("HH:mm"));
    // Midnight in the planned time is taken as a date without an hour and gives an empty text;
    // "00:00" can appear only through planlananSaat.
    return hm == u"00:00" ? QString() : hm;
}

// The server's right comes first, in either direction. Only without one does the state decide, and
// then just for posts, so other calendar items stay where they are.
bool DjTakvimOgesi::tasinabilir() const {
    const Json &e = al(ham, "eylemler");
    if (e.is_object() && e.contains("tasi"))
        return b(e, "tasi");
    return isGonderi() && bekleyenDurum(durum);
}

bool DjTakvimOgesi::silinebilir() const {
    const Json &e = al(ham, "eylemler");
    if (e.is_object() && e.contains("sil"))
        return b(e, "sil");
    // Without a sent right, deleting is open to more states than moving: a post in any state but
    // "yayinlandi" and "isleniyor" qualifies.
    return isGonderi() && durum != u"yayinlandi" && durum != u"isleniyor";
}

// Accepts two shapes for the items, an object of days keyed by date or one flat list that is
// grouped here, and two for the special days. Users of the record see the same maps either way.
DjTakvimAy DjTakvimAy::json(const Json &veri, const QUrl &webKoku) {
    DjTakvimAy a;
    const Json &gunler = azAlan(veri, "gunler");
    if (gunler.is_object()) {
        for (auto it = gunler.begin(); it != gunler.end(); ++it) {
            // Taking this reference creates the day even if its value is no list, so each day the
            // server names is present in the map, perhaps without items.
            QList<DjTakvimOgesi> &gun = a.gunler[QString::fromStdString(it.key())];
            if (it->is_array())
                for (const Json &o : *it)
                    if (o.is_object())
                        gun << DjTakvimOgesi::json(o, webKoku);
        }
    } else {
        for (const Json &o : djL(ilk(veri, {"items", "ogeler"}))) {
            DjTakvimOgesi g = DjTakvimOgesi::json(o, webKoku);
            // In the flat form the item's own date picks the day, and items of one day keep the
            // order of the list.
            a.gunler[g.gun()] << g;
        }
    }
    const Json &ozel = azAlan(veri, "ozel_gunler");
    if (ozel.is_object()) {
        for (auto it = ozel.begin(); it != ozel.end(); ++it) {
            const QString gun = QString::fromStdString(it.key());
            // One text is one name, commas and all.
            a.ozelGunHaritasi[gun] = it->is_string()
                                         ? QStringList{QString::fromStdString(it->get<std::string>())}
                                         : djMetinler(*it);
        }
    } else if (ozel.is_array()) {
        // The older answer: a list of {"tarih", "ad"}.
        for (const Json &o : ozel)
            if (o.is_object()) {
                const QString ad = s(o, "ad").trimmed();
                // Names that share a date collect in one list, and a blank name was dropped above.
                // Cutting the date to ten characters keeps a time behind it from splitting one day
                // into two keys.
                if (!ad.isEmpty())
                    a.ozelGunHaritasi[s(o, "tarih").left(10)] << ad;
            }
    }
    a.veri = djM(veri);
    return a;
}

// Sends an empty object through the normal reading, so an empty month is built the same way as one
// from an answer without items.
DjTakvimAy DjTakvimAy::bos() {
    return json(Json::object(), QUrl());
}

QList<DjTakvimOgesi> DjTakvimAy::tumOgeler() const {
    QList<DjTakvimOgesi> l;
    for (const QList<DjTakvimOgesi> &g : gunler)
        l << g;
    return l;
}

// Counts by the raw "kaynak" in ham and not by the field, so an item whose source was filled in on
// reading does not add to the number.
int DjTakvimAy::toplamGonderi() const {
    int n = 0;
    for (const QList<DjTakvimOgesi> &g : gunler)
        for (const DjTakvimOgesi &o : g)
            n += djS(azAlan(o.ham, "kaynak")) == u"gonderi";
    return n;
}

// The items returned are copies; changing one leaves the month as it was.
QList<DjTakvimOgesi> DjTakvimAy::aiOnayBekleyenler() const {
    QList<DjTakvimOgesi> l;
    for (const QList<DjTakvimOgesi> &g : gunler)
        for (const DjTakvimOgesi &o : g)
            if (o.isGonderi() && o.durum == u"ai_onay_bekliyor")
                l << o;
    return l;
}

DjPlan DjPlan::json(const Json &v) {
    return {.id = djI(azAlan(v, "id")),
            .cariId = djI(azAlan(v, "cari_id")),
            .platformId = djI(azAlan(v, "platform_id")),
            .sorumluPersonelId = djI(azAlan(v, "sorumlu_personel_id")),
            .cariAdi = s(v, "cari_adi"),
            .platformAdi = s(v, "platform_adi"),
            .platformRenk = s(v, "platform_renk"),
            .icerikTuru = s(v, "icerik_turu"),
            .planlananTarih = s(v, "planlanan_tarih"),
            .planlananSaat = s(v, "planlanan_saat"),
            .baslik = s(v, "baslik"),
            .aciklama = s(v, "aciklama"),
            .hashtag = s(v, "hashtag"),
            .durum = s(v, "durum"),
            .sorumluAd = s(v, "sorumlu_ad"),
            .notlar = s(v, "notlar")};
}

// When djRenk yields no colour the palette's blue stands in, so callers need no check of their
// own.
QColor DjPlan::platformRengi() const {
    return djRenk(platformRenk).value_or(QColor::fromRgba(Tema::Palet::mavi600));
}

DjTopluPlanSatiri DjTopluPlanSatiri::json(const Json &v) {
    return {.icerikTuru = s(v, "icerik_turu"),
            .planlananTarih = s(v, "planlanan_tarih"),
            .planlananSaat = s(v, "planlanan_saat")};
}

// Writes the same three keys that json reads; rename a key in both places or a row will not
// survive the round trip.
Json DjTopluPlanSatiri::toJson() const {
    return Json{{"icerik_turu", icerikTuru.toStdString()},
                {"planlanan_tarih", planlananTarih.toStdString()},
                {"planlanan_saat", planlananSaat.toStdString()}};
}

Json DjPlanKurali::toJson() const {
    return Json{
        {"icerik_turu", icerikTuru.toStdString()}, {"siklik_tipi", siklikTipi.toStdString()}, {"adet", adet}};
}

DjGorev DjGorev::json(const Json &v) {
    DjGorev g;
    g.id = i(v, "id");
    g.cariId = i(v, "cari_id");
    g.sorumluPersonelId = i(v, "sorumlu_personel_id");
    g.baslik = s(v, "baslik");
    g.aciklama = s(v, "aciklama");
    g.cariAdi = s(v, "cari_adi");
    g.sorumluAd = s(v, "sorumlu_ad");
    g.teslimTarihi = s(v, "teslim_tarihi");
    g.durum = s(v, "durum");
    g.oncelik = s(v, "oncelik");
    // A task sent without a priority counts as "normal", so the field is filled after reading.
    if (g.oncelik.isEmpty())
        g.oncelik = QStringLiteral("normal");
    g.gecikti = b(v, "gecikti");
    return g;
}

DjGorevKolonu DjGorevKolonu::json(const Json &v) {
    DjGorevKolonu k{.durum = s(v, "durum"), .etiket = djS(ilk(v, {"label", "ad"}))};
    k.gorevler = djKayitlar<DjGorev>(al(v, "items"));
    return k;
}

DjSecenek DjSecenek::json(const Json &v) {
    DjSecenek r{.id = djI(ilk(v, {"id", "user_id"}))};
    r.ad = djS(ilk(v, {"ad", "name", "ad_soyad", "full_name"})).trimmed();
    // The name is put together from its two parts only when no ready one was found. Trimming
    // removes the blank that is left when one part is missing.
    if (r.ad.isEmpty())
        r.ad = (s(v, "first_name") + u' ' + s(v, "last_name")).trimmed();
    return r;
}

DjCariSecenek DjCariSecenek::json(const Json &v) {
    return {.id = djI(ilk(v, {"cari_id", "id"})),
            .ad = djS(ilk(v, {"cari_adi", "ad", "unvan", "name", "baslik"})).trimmed()};
}

DjPlatform DjPlatform::json(const Json &v) {
    return {.id = i(v, "id"),
            .ad = djS(ilk(v, {"ad", "platform_adi"})),
            .ikon = s(v, "ikon"),
            .aktif = crB(ilk(v, {"aktif", "durum"}), true)};
}

DjPlanMeta DjPlanMeta::json(const Json &veri) {
    DjPlanMeta m;
    QSet<qint64> gorulen;
    for (const Json &o : djL(ilk(veri, {"musteriler", "cariler"}))) {
        DjCariSecenek c = DjCariSecenek::json(o);
        // Customers with an id below 1 are left out, and of a repeated id only the first entry
        // stays: the ids 5, 5, 0, 7 leave 5 and 7 in that order.
        if (c.id < 1 || gorulen.contains(c.id))
            continue;
        gorulen.insert(c.id);
        m.musteriler << std::move(c);
    }
    m.platformlar = djKayitlar<DjPlatform>(al(veri, "platformlar"));
    m.icerikTurleri = djSozluk(al(veri, "icerik_turleri"));
    m.planDurumlari = djSozluk(al(veri, "plan_durumlari"));
    m.gorevDurumlari = djSozluk(al(veri, "gorev_durumlari"));
    m.oncelikler = djSozluk(al(veri, "oncelikler"));
    m.personeller = djKayitlar<DjSecenek>(al(veri, "personeller"));
    return m;
}

DjDosya DjDosya::json(const Json &v, const QUrl &webKoku) {
    DjDosya d;
    d.id = i(v, "id");
    d.dosyaBoyutu = i(v, "dosya_boyutu");
    d.cariAdi = s(v, "cari_adi");
    d.dosyaKategorisi = s(v, "dosya_kategorisi");
    d.kategoriAd = s(v, "kategori_ad");
    d.dosyaAdi = s(v, "dosya_adi");
    d.yukleyenAd = s(v, "yukleyen_ad");
    d.createdAt = s(v, "created_at");
    d.isLink = b(v, "is_link");
    QString adres = s(v, "url").trimmed();
    // The stored path serves only when "url" is empty or blank.
    if (adres.isEmpty())
        adres = s(v, "dosya_yolu").trimmed();
    // A link is kept as written, while the address of a file is completed with the web root. This
    // needs isLink to have been read already.
    d.adres = d.isLink ? adres : djMutlakUrl(adres, webKoku);
    d.ham = djM(v);
    return d;
}

// KB are rounded up, so a file of a single byte shows "1 KB" and 1500 bytes give (1500 + 1023) /
// 1024 = 2 KB. From 1048576 bytes on it is MB with one decimal and a comma: 1572864 bytes give
// "1,5 MB". A size below 1 gives an empty text.
QString DjDosya::boyutMetni() const {
    constexpr qint64 kMiB = 1024 * 1024;
    if (dosyaBoyutu < 1)
        return {};
    if (dosyaBoyutu >= kMiB)
        return QString::number(double(dosyaBoyutu) / kMiB, 'f', 1).replace(u'.', u',') +
               QStringLiteral(" MB");
    return QString::number((dosyaBoyutu + 1023) / 1024) + QStringLiteral(" KB");
}

DjUrun DjUrun::json(const Json &v, const QUrl &webKoku) {
    DjUrun u;
    u.id = i(v, "id");
    u.ad = s(v, "ad");
    u.kod = s(v, "kod");
    u.barkod = s(v, "barkod");
    u.gorselUrl = djMutlakUrl(s(v, "gorsel_url"), webKoku);
    // Comes after gorselUrl on purpose, since whether that address is filled goes into this
    // reading.
    u.gorselVar = b(v, "gorsel_var", !u.gorselUrl.isEmpty());
    u.gorselSayisi = i(v, "gorsel_sayisi");
    return u;
}

} // namespace tarvix
